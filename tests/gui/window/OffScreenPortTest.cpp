#include "support/gui/OffScreenPort.h"

#include "gui/window/PortContract.h"

namespace ondrima {

struct OffScreenDesk {
    WindowPort& Port() { return port; }
    void Settle() { port.Settle(); }
    void Sleep(int milliseconds) {
        port.Then([this, milliseconds] { port.Advance(milliseconds); });
    }
    void Click(YPoint position) { port.Click(position); }
    void TypeLetter(char16_t letter) { port.Type({&letter, 1}); }
    YColor PixelAt(WindowHandle window, YPoint point) { return port.GetPicture(window).ColorAt(point.x, point.y); }

    OffScreenPort port;
};

INSTANTIATE_TYPED_TEST_SUITE_P(OffScreen, PortContract, OffScreenDesk);

}  // namespace ondrima
