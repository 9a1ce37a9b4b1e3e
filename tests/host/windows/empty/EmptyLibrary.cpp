// A library of nothing, linked as the plug-in is. Once a load it does with the system and the C++ runtime what the
// plug-in does in its life: it registers a window class, runs and joins a thread that throws and catches, and shows a
// child window with a timer. What a process keeps of it after unloading is what the system and the runtime keep, and
// so the yardstick of what the plug-in may keep.
//
// The exception is thrown on the library's own thread, which ends before the library is unloaded: the runtime makes a
// record of each thread that throws, which a host's thread, outliving the library, would keep whole.

#include <windows.h>

#include <stdexcept>

namespace __gnu_cxx {
void __freeres();
}

namespace {

HINSTANCE library;
constexpr wchar_t kClassName[] = L"EmptyLibrary";

DWORD WINAPI ThrowAndCatch(void*) {
    try {
        throw std::runtime_error("Caught at once.");
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace

extern "C" {

__declspec(dllexport) bool InitDll() {
    return true;
}

__declspec(dllexport) bool ExitDll() {
    return true;
}

/// Returns once the child window of `parent` has had its timer's tick, and is gone again.
__declspec(dllexport) void UseOnce(HWND parent) {
    const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .hInstance = library, .lpszClassName = kClassName};
    RegisterClassW(&windowClass);

    const HANDLE thread = CreateThread(nullptr, 0, ThrowAndCatch, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);

    const HWND child =
        CreateWindowW(kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent, nullptr, library, nullptr);
    SetTimer(child, 1, 1, nullptr);
    MSG message;
    while (!PeekMessageW(&message, child, WM_TIMER, WM_TIMER, PM_REMOVE))
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_TIMER);
    KillTimer(child, 1);
    DestroyWindow(child);
    UnregisterClassW(kClassName, library);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) library = instance;
    if (reason == DLL_PROCESS_DETACH && !reserved) __gnu_cxx::__freeres();
    return TRUE;
}

}  // extern "C"
