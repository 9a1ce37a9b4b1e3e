/*
 * Runs the PortContract suite on the system's own window port, with Win32Desk playing the user.
 * Mouse and keyboard input is injected into the system rather than sent to a window, so it reaches
 * the port by the usual way, some time after the call. Settle therefore pumps until the queue has
 * stayed quiet.
 */
#include <windows.h>

#include "gui/window/PortContract.h"

namespace ondrima {

struct Win32Desk {
    WindowPort& Port() { return *port; }
    /// The display answers in its own time, so an empty queue must stay empty for a while.
    void Settle() {
        // Any arrival starts the 200 ms afresh: a message after 150 ms is pumped, and then a full
        // wait follows.
        do {
            while (port->Pump(false) != WindowPort::Pumped::Nothing) {
            }
        } while (MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_ALLINPUT) != WAIT_TIMEOUT);
    }
    // Without the leading colons this would call itself.
    void Sleep(int milliseconds) { ::Sleep(milliseconds); }
    void MovePointer(YPoint position) { port->SetPointer(position); }
    void Click(YPoint position) {
        port->SetPointer(position);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    }
    void DoubleClick(YPoint position) {
        Click(position);
        Click(position);
    }
    void TurnWheel(int notches) { mouse_event(MOUSEEVENTF_WHEEL, 0, 0, notches * kWheelNotch, 0); }
    // The virtual key of a letter is its capital's ASCII code, so 'a' (97) is sent as 65. This
    // holds for A to Z only.
    void TypeLetter(char16_t letter) {
        keybd_event(std::toupper(letter), 0, 0, 0);
        keybd_event(std::toupper(letter), 0, KEYEVENTF_KEYUP, 0);
    }
    void TypeWithCtrl(char16_t letter) {
        keybd_event(VK_CONTROL, 0, 0, 0);
        TypeLetter(letter);
        keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    }
    YColor PixelAt(WindowHandle handle, YPoint point) {
        const auto window = reinterpret_cast<HWND>(handle);
        const HDC context = GetDC(window);
        const COLORREF pixel = GetPixel(context, point.x, point.y);
        ReleaseDC(window, context);
        return YColor::FromRgb(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
    }

    std::unique_ptr<WindowPort> port = CreateSystemWindowPort();
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, PortContract, Win32Desk);

}  // namespace ondrima
