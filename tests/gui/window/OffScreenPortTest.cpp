/*
 * Runs the shared port contract on the off-screen port, by way of a desk that owns the port and
 * turns user actions into calls on it.
 */
#include "support/gui/OffScreenPort.h"

#include "gui/window/PortContract.h"

namespace ondrima {

struct OffScreenDesk {
    WindowPort& Port() { return port; }
    void Settle() { port.Settle(); }
    void Sleep(int milliseconds) { port.Wait(milliseconds); }
    void MovePointer(YPoint position) { port.MovePointer(position); }
    void Click(YPoint position) { port.Click(position); }
    void DoubleClick(YPoint position) { port.DoubleClick(position); }
    void TurnWheel(int notches) { port.TurnWheel(notches); }
    void TypeLetter(char16_t letter) { port.Type({&letter, 1}); }
    // Ctrl goes down before the letter and up after it, so the contract can expect four key events
    // in that order.
    void TypeWithCtrl(char16_t letter) {
        port.PressKey(YKey::Ctrl);
        TypeLetter(letter);
        port.ReleaseKey(YKey::Ctrl);
    }
    YColor PixelAt(WindowHandle window, YPoint point) { return port.GetPicture(window).ColorAt(point.x, point.y); }

    OffScreenPort port;
};

INSTANTIATE_TYPED_TEST_SUITE_P(OffScreen, PortContract, OffScreenDesk);

}  // namespace ondrima
