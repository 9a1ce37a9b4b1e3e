/*
 * Moves blocks of bytes to and from the system's clipboard through global memory. Two scope guards
 * close the clipboard and unlock the memory, also when an exception leaves the method. A failure
 * is thrown as a translated text followed by the system's own reason.
 */
#include "gui/window/win32/Win32Clipboard.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "base/core/SystemMessages.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

constexpr char kMemoryError[] = "A system memory error occurred. ";
constexpr char kAccessError[] = "Error accessing clipboard. ";

[[noreturn]] void Fail(const char* text) {
    // Read first, before the translation can make a call that replaces the system's last error.
    const YString reason = GetLastErrorText();
    throw YException(Translate(text) + reason);
}

class OpenedClipboard {
public:
    explicit OpenedClipboard(const char* failure) {
        if (!OpenClipboard(nullptr)) Fail(failure);
    }
    ~OpenedClipboard() { CloseClipboard(); }
};

class LockedMemory {
public:
    explicit LockedMemory(HGLOBAL memory) : memory(memory), start(static_cast<std::uint8_t*>(GlobalLock(memory))) {
        if (!start) Fail(kMemoryError);
    }
    ~LockedMemory() { GlobalUnlock(memory); }

    std::uint8_t* begin() const { return start; }
    std::uint8_t* end() const { return start + GlobalSize(memory); }

private:
    HGLOBAL memory;
    std::uint8_t* start;
};

}  // namespace

ClipboardFormat Win32Clipboard::RegisterClipboardFormatName(const YString& name) {
    return ClipboardFormat{RegisterClipboardFormatW(reinterpret_cast<const wchar_t*>(name.Data()))};
}

void Win32Clipboard::PutClipboardBlock(ClipboardFormat format, std::span<const std::uint8_t> block) {
    if (block.empty()) return;
    std::unique_ptr<void, decltype(&GlobalFree)> memory(GlobalAlloc(GHND | GMEM_DDESHARE, block.size()), GlobalFree);
    if (!memory) Fail(kMemoryError);
    // The lock lasts for this statement only, so the memory is unlocked before the clipboard gets
    // it.
    std::ranges::copy(block, LockedMemory(memory.get()).begin());

    const OpenedClipboard opened("Error opening system clipboard. ");
    EmptyClipboard();
    // Until this succeeds the memory is ours, and a throw frees it.
    if (!SetClipboardData(static_cast<UINT>(format), memory.get())) Fail(kAccessError);
    memory.release();  // It is the clipboard's now.
}

std::vector<std::uint8_t> Win32Clipboard::GetClipboardBlock(ClipboardFormat format, std::size_t most) {
    const OpenedClipboard opened(kAccessError);
    const HANDLE memory = GetClipboardData(static_cast<UINT>(format));
    if (!memory) Fail("There is no data in the clipboard. ");
    const LockedMemory block(memory);
    // The block stays the clipboard's, so it is copied and not freed: 4096 bytes with `most` at
    // 1000 give the first 1000.
    return {block.begin(), block.begin() + std::min<std::size_t>(block.end() - block.begin(), most)};
}

}  // namespace ondrima
