/*
 * Plays the user at the desktop with mouse and key events, watches the screen and the plug-in's
 * windows for the effect, and counts what the process holds of the system's resources. Input is
 * only queued, so a step that depends on an effect polls for it through WaitUntil, which throws
 * when patience runs out. AsTheUser runs such steps on a second thread while the caller's handles
 * messages. For a leak check, take Resources::InUse or DescribeKernelHandles before and after the
 * work and pass both results to the comparing functions. Nothing is kept between calls.
 */
#include "host/windows/Desk.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "host/windows/EditorWindow.h"

// Last, because of its macros.
#include <windows.h>
// These need windows.h before them.
#include <tlhelp32.h>
#include <winternl.h>

extern "C" const void* RtlGetCurrentPeb();

namespace ondrima {
namespace {

std::int64_t CountHeapBytes() {
    HANDLE heaps[64];
    std::int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        // Keeps other threads from changing the heap during the walk, which goes from block to
        // block. The zeroed entry makes HeapWalk start at the first one.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        HeapUnlock(heap);
    }
    return bytes;
}

// Wine answers GetGuiResources and GetProcessHandleCount with 0, so both are counted by hand.

/// By the system's number of each kind, for a message that says which kind grew.
std::map<int, int> CountGdiObjects() {
    // Lays out one entry of the system's table as it lies in memory, 24 bytes in a 64-bit process.
    // The order and widths of the fields must stay, or every entry after the first is read askew.
    struct Entry {
        void* object;
        std::uint32_t owner;
        std::uint16_t unique;
        std::uint8_t type, flags;
        void* user;
    };
    // The offset, within the process's environment block, of the pointer to the table; it holds
    // for 64-bit processes only.
    constexpr int kTableOffset = 0xF8, kEntries = 0x10000;
    const auto* process = static_cast<const char*>(RtlGetCurrentPeb());
    const std::span table(*reinterpret_cast<const Entry* const*>(process + kTableOffset), kEntries);
    std::map<int, int> kinds;
    for (const Entry& entry : table)
        if (entry.type != 0) ++kinds[entry.type];
    return kinds;
}

// Handle values are multiples of 4, so the loops up to here probe 4 to 8188, which is 2047 values.
// A handle beyond that is neither counted nor described.
constexpr std::uintptr_t kLastHandle = 8192;

// The query fails for a value that is no open handle; the flags themselves are not used.
bool IsKernelHandle(std::uintptr_t handle) {
    DWORD flags;
    return GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags);
}

int CountKernelHandles() {
    int count = 0;
    for (std::uintptr_t handle = 4; handle < kLastHandle; handle += 4) count += IsKernelHandle(handle);
    return count;
}

std::string Narrow(const UNICODE_STRING& text) {
    // Length is in bytes and the text need not end in a zero, so the number of units is passed on:
    // "Thread" has 12 bytes, hence 6 units.
    const int units = text.Length / sizeof(wchar_t);
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.Buffer, units, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.Buffer, units, narrow.data(), narrow.size(), nullptr, nullptr);
    return narrow;
}

// Both queries share one buffer, and the names they return point into it. That works because
// Narrow copies the type's name out before the second query overwrites it. If the type can't be
// had, the description starts with "?"; if there is no name, it is the kind alone.
std::string DescribeKernelHandle(HANDLE handle) {
    alignas(8) char buffer[4096];
    std::string description = "?";
    if (NtQueryObject(handle, ObjectTypeInformation, buffer, sizeof buffer, nullptr) >= 0)
        description = Narrow(reinterpret_cast<const PUBLIC_OBJECT_TYPE_INFORMATION*>(buffer)->TypeName);
    std::ostringstream more;
    more << std::hex << std::showbase;
    if (description == "Thread")
        more << GetThreadId(handle);
    else if (description == "Process")
        more << GetProcessId(handle);
    // Wine answers at once for every kind, where Windows may wait on the name of a pipe.
    else if (NtQueryObject(handle, ObjectNameInformation, buffer, sizeof buffer, nullptr) >= 0)
        more << Narrow(reinterpret_cast<const OBJECT_NAME_INFORMATION*>(buffer)->Name);
    return more.str().empty() ? description : description + " " + more.str();
}

// The snapshot holds the threads of the whole system, hence the comparison of owners. The calling
// thread is counted too.
int CountThreads() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    int count = 0;
    THREADENTRY32 thread{sizeof thread};
    for (bool more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

bool IsOurs(HWND window) {
    // Stays 0 if the window has gone meanwhile, which matches no process of ours.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

/// Child windows go with their parents, so only the top-level and the message-only windows are counted, shown or not:
/// an editor that a host has closed is a hidden one of its own.
int CountWindows() {
    int count = 0;
    const auto countOne = [](HWND window, LPARAM counted) -> BOOL {
        *reinterpret_cast<int*>(counted) += IsOurs(window);
        return TRUE;
    };
    EnumWindows(countOne, reinterpret_cast<LPARAM>(&count));
    // EnumWindows leaves out message-only windows, so these are walked separately, each search
    // starting after the window found last.
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        count += IsOurs(window);
    return count;
}

/// Of this process, visible, and made by the plug-in.
bool IsPluginWindow(HWND window) {
    // A longer class name is cut to 31 characters, which still shows the prefix; if the call
    // fails, the name stays empty and does not match.
    wchar_t kind[32] = {};
    GetClassNameW(window, kind, std::size(kind));
    return IsOurs(window) && IsWindowVisible(window) && std::wstring_view(kind).starts_with(L"YWindow");
}

}  // namespace

void MovePointer(YPoint onScreen) {
    SetCursorPos(onScreen.x, onScreen.y);
}

// The event carries no position, so the button acts wherever the pointer is: call MovePointer
// first.
void SetButton(bool down, bool right) {
    const DWORD press = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD release = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    mouse_event(down ? press : release, 0, 0, 0, 0);
}

void TurnWheel(int notches) {
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, notches * WHEEL_DELTA, 0);
}

void SetKey(YKey key, bool down) {
    // The value goes out as the virtual-key code, so the enumerators of YKey must equal those
    // codes.
    const auto code = static_cast<BYTE>(key);
    keybd_event(code, MapVirtualKeyW(code, MAPVK_VK_TO_VSC), down ? 0 : KEYEVENTF_KEYUP, 0);
}

void PressKey(YKey key, YModifiers held) {
    const std::pair<bool, YKey> modifiers[] = {
        {held.ctrl, YKey::Ctrl}, {held.alt, YKey::Alt}, {held.shift, YKey::Shift}};
    for (const auto& [wanted, modifier] : modifiers)
        if (wanted) SetKey(modifier, true);
    SetKey(key, true);
    SetKey(key, false);
    // The window reads the modifiers as it handles the key, which may be a while after it was pressed.
    Sleep(20);
    for (const auto& [wanted, modifier] : modifiers)
        if (wanted) SetKey(modifier, false);
}

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Asks before the first pause, so a condition that already holds costs no time. Only the pauses
// count towards the patience, so a slow `done`, such as one that takes screenshots, makes the real
// wait longer.
void WaitUntil(const std::function<bool()>& done, const char* failure) {
    for (int waited = 0; !done(); waited += 10, Pause(10))
        if (waited > kPatience) throw std::runtime_error(failure);
}

void ClickAt(YPoint onScreen) {
    MovePointer(onScreen);
    Pause(kPointerRest);
    SetButton(true);
    Pause(50);
    SetButton(false);
}

void ClickAndWatch(YPoint onScreen, const YRect& watched) {
    MovePointer(onScreen);
    Pause(kPointerRest);
    // Taken after the rest and before the press, so that what the pointer's arrival alone changes,
    // such as a highlight, is not taken for the effect of the click.
    const YBitmap before = host::TakeScreenshot(watched);
    SetButton(true);
    Pause(50);
    SetButton(false);
    WaitUntil([&] { return Changed(watched, before); }, "The click did nothing.");
}

YRect Around(YPoint onScreen) {
    return YRect::FromSize(onScreen, {1, 1}).Grown(8, 8);
}

// One differing pixel is enough, and so is a picture of another size.
bool Changed(const YRect& area, const YBitmap& before) {
    return !std::ranges::equal(host::TakeScreenshot(area).Pixels(), before.Pixels());
}

YPoint WaitForWindow(std::wstring_view title) {
    std::optional<YRect> bounds;
    // Keeps the bounds that ended the wait, so no second search is needed that might miss the
    // window.
    WaitUntil([&] { return (bounds = FindPluginWindow(title)).has_value(); }, "No window came up.");
    return bounds->TopLeft();
}

// A window that is merely hidden counts as closed, since FindPluginWindow sees visible ones only.
void WaitForWindowToClose(std::wstring_view title) {
    WaitUntil([&] { return !FindPluginWindow(title); }, "A window stays open.");
}

void AsTheUser(const std::function<void()>& steps) {
    std::exception_ptr failure;
    std::atomic<bool> done = false;
    // An exception that left the thread would end the process, so it is carried over to the
    // caller. Popups are dismissed even after a failure, since a modal loop left open would hold
    // the host's thread. The thread is declared after the variables it writes, so they outlive it.
    std::jthread user([&] {
        try {
            steps();
        } catch (...) {
            failure = std::current_exception();
        }
        while (DismissPopups()) Pause(300);
        done = true;
    });
    host::PumpMessages(4 * kPatience, [&] { return done.load(); });
    user.join();
    // Read only after the join, so the other thread has finished writing it.
    if (failure) std::rethrow_exception(failure);
}

// Closes at most one window a call, so callers repeat it until it returns false. The message is
// posted, not sent: true means that a window was asked to close, not that it has gone.
bool DismissPopups() {
    bool found = false;
    const WNDENUMPROC dismiss = [](HWND window, LPARAM any) {
        if (!IsPluginWindow(window)) return TRUE;
        PostMessageW(window, WM_CLOSE, 0, 0);
        *reinterpret_cast<bool*>(any) = true;
        return FALSE;  // The front one first.
    };
    EnumWindows(dismiss, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::optional<YRect> FindPluginWindow(std::optional<std::wstring_view> title) {
    struct Search {
        std::optional<std::wstring_view> title;
        std::optional<YRect> found;
    } search{title, std::nullopt};
    const WNDENUMPROC match = [](HWND window, LPARAM any) {
        auto& search = *reinterpret_cast<Search*>(any);
        wchar_t text[128] = {};
        if (!IsPluginWindow(window)) return TRUE;
        // For a window of another thread this waits until that thread handles messages. An
        // untitled window matches no title, not even an empty one.
        if (search.title && (GetWindowTextW(window, text, std::size(text)) == 0 || *search.title != text)) return TRUE;
        RECT rect{};
        GetWindowRect(window, &rect);
        // RECT ends one past the last pixel while YRect includes it: left 100 and right 300 become
        // 100 to 299.
        search.found = YRect{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
        return FALSE;
    };
    EnumWindows(match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

Resources Resources::InUse() {
    const std::map<int, int> kinds = CountGdiObjects();
    int gdiObjects = 0;
    for (const auto& [kind, count] : kinds) gdiObjects += count;
    // Braces evaluate from left to right, so the heap is counted before `kinds` is copied, though
    // it already includes the map itself.
    return {CountHeapBytes(), gdiObjects, kinds, CountWindows(), CountKernelHandles(), CountThreads()};
}

std::string GdiObjectsBeyondTheSystemCache(const Resources& before, const Resources& after) {
    constexpr int kDeviceContext = 0x1, kRegion = 0x4, kSurface = 0x5;
    const auto count = [](const Resources& resources, int kind) {
        const auto found = resources.gdiKinds.find(kind);
        return found == resources.gdiKinds.end() ? 0 : found->second;
    };
    // Each new device context excuses one more region and one more surface. If contexts go from 10
    // to 13 and regions from 20 to 25, 23 regions are allowed and "0x4 by 2" is reported. With 70
    // new contexts only 64 are excused, giving "0x1 by 6"; a drop in contexts counts as 0 and
    // lowers no allowance.
    const int cached =
        std::clamp(count(after, kDeviceContext) - count(before, kDeviceContext), 0, Resources::kSystemDeviceContexts);
    std::ostringstream grown;
    for (const auto& [kind, number] : after.gdiKinds) {
        const bool partOfTheCache = kind == kDeviceContext || kind == kRegion || kind == kSurface;
        const int allowed = count(before, kind) + (partOfTheCache ? cached : 0);
        if (number > allowed) grown << std::hex << "0x" << kind << std::dec << " by " << number - allowed << " ";
    }
    return grown.str();
}

std::map<std::uintptr_t, std::string> DescribeKernelHandles() {
    std::map<std::uintptr_t, std::string> handles;
    for (std::uintptr_t handle = 4; handle < kLastHandle; handle += 4)
        if (IsKernelHandle(handle)) handles[handle] = DescribeKernelHandle(reinterpret_cast<HANDLE>(handle));
    return handles;
}

// The system reuses handle values, so a value present in both counts as gained if its description
// differs: 0x40 that was an Event and is now "Thread 0x2c" is listed. Reuse under the same
// description does not show, nor do handles that were closed.
std::string KernelHandlesGained(const std::map<std::uintptr_t, std::string>& before,
                                const std::map<std::uintptr_t, std::string>& after) {
    std::ostringstream gained;
    for (const auto& [handle, description] : after)
        if (const auto found = before.find(handle); found == before.end() || found->second != description)
            gained << std::hex << std::showbase << handle << ": " << description << "\n";
    return gained.str();
}

std::ostream& operator<<(std::ostream& stream, const Resources& resources) {
    stream << resources.heapBytes << " bytes of heap, " << resources.gdiObjects << " GDI objects (";
    // Hexadecimal sticks to the caller's stream, so each kind switches back to decimal for the
    // counts after it.
    for (const auto& [kind, count] : resources.gdiKinds)
        stream << std::hex << "0x" << kind << std::dec << ": " << count << " ";
    return stream << "by kind), " << resources.windows << " windows, " << resources.kernelHandles << " handles, "
                  << resources.threads << " threads";
}

}  // namespace ondrima
