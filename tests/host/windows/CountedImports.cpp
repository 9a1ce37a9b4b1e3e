/*
 * Counts the calls that one thread makes from a loaded library into the C runtime and Windows, by
 * replacing entries in that library's import table with wrappers. The constructor finds the table,
 * remembers each original address and puts a wrapper in its place; the wrappers count and then
 * pass the call on. During clears the counters, marks the calling thread as watched, runs the work
 * and gathers the counters into a Calls. The counters, the watched thread and the notes on waits
 * are globals of this file, since a wrapper is a plain function with no object to reach, so one
 * installation can exist at a time. Restoring puts the original addresses back.
 */
#include "host/windows/CountedImports.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>

// The C runtime's own.
#include <io.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/utime.h>
// Last, because of their macros.
#include <windows.h>
// These need windows.h before them.
#include <shlobj.h>

namespace ondrima {
namespace {

/// A refusal is a try of a lock that found it held: no fault, but a block that went out unprocessed.
enum class Kind { Heap, File, Throw, Wait, Refusal };

// What a wrapper needs at run time. Both members are atomic because the library may call a wrapper
// from any of its threads while another thread installs or reads.
struct Slot {
    std::atomic<void*> original = nullptr;
    std::atomic<int> calls = 0;
};

// Zero means that no thread is watched, as no running thread has that id.
std::atomic<DWORD> watchedThread = 0;
/// The sections that the watched thread waited for, in the order of the waits; those beyond the room are not noted.
std::array<const void*, 4096> waitedSections;
/// How long each of those waits took.
std::array<std::chrono::steady_clock::duration, 4096> waitedTimes;
// Goes on counting past the room in the two arrays, so a reader must clamp it before using it as a
// length.
std::atomic<int> waitsNoted = 0;
/// The first section that the watched thread entered, whether it waited or not.
std::atomic<const void*> firstEntered = nullptr;
// Set from the start of a constructor until Restore, to keep a second installation from sharing
// the slots.
std::atomic<bool> installed = false;

bool IsWatched() {
    return GetCurrentThreadId() == watchedThread.load(std::memory_order_relaxed);
}

// Lets a string literal be a template argument, so that each imported name gets a slot and a
// wrapper of its own at compile time.
template <std::size_t N>
struct Name {
    // N includes the terminating null, so characters can be used as a C string.
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, characters); }
    char characters[N];
};

/// One slot per imported name.
template <Name name>
struct Named {
    static inline Slot slot;
};

template <Name name, class Signature>
struct Counter;

// Splits a function type into its result and arguments, so that Call has the shape of the function
// it replaces and can stand in its import entry.
template <Name name, class Result, class... Arguments>
struct Counter<name, Result(Arguments...)> {
    static Result Call(Arguments... arguments) {
        Slot& slot = Named<name>::slot;
        // Counted before the call is passed on, since RaiseException may leave by unwinding and
        // never come back here.
        if (IsWatched()) ++slot.calls;
        return reinterpret_cast<Result (*)(Arguments...)>(slot.original.load())(arguments...);
    }
};

// A variadic function cannot pass its arguments on, so these two hand them to the forms that take a list, from the same
// runtime.
int CountedPrintf(const char* format, ...) {
    if (IsWatched()) ++Named<"printf">::slot.calls;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vprintf(format, arguments);
    va_end(arguments);
    return written;
}

int CountedFprintf(FILE* file, const char* format, ...) {
    if (IsWatched()) ++Named<"fprintf">::slot.calls;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(file, format, arguments);
    va_end(arguments);
    return written;
}

/// Counts an entry that finds the section held by another thread.
void WINAPI CountedEnterCriticalSection(CRITICAL_SECTION* section);
BOOL WINAPI CountedTryEnterCriticalSection(CRITICAL_SECTION* section);

// Ties an imported name to the function written into its import entry and to the slot in which
// that function counts.
struct Import {
    const char* name;
    Kind kind;
    void* wrapper;
    Slot* slot;
};

template <Name name, class Signature>
Import Counted(Kind kind) {
    // The name is a template argument and so has static storage; the pointer to its characters
    // stays valid for the whole run.
    return {name.characters, kind, reinterpret_cast<void*>(&Counter<name, Signature>::Call), &Named<name>::slot};
}

/// With a wrapper of its own, which counts in the slot of that name.
template <Name name>
Import CountedWith(Kind kind, void* wrapper) {
    return {name.characters, kind, wrapper, &Named<name>::slot};
}

// In this calling convention the optional mode of the open functions travels in a register, as a fourth int would.
using OpenA = int(const char*, int, int);
using OpenW = int(const wchar_t*, int, int);
using SharedOpenW = int(const wchar_t*, int, int, int);

/// Every import of the library that allocates, touches files or throws, by the name it is imported by.
const std::vector<Import>& CountedImportList() {
    static const std::vector<Import> list = {
        Counted<"malloc", decltype(malloc)>(Kind::Heap),
        Counted<"calloc", decltype(calloc)>(Kind::Heap),
        Counted<"realloc", decltype(realloc)>(Kind::Heap),
        Counted<"free", decltype(free)>(Kind::Heap),
        Counted<"_aligned_malloc", decltype(_aligned_malloc)>(Kind::Heap),
        Counted<"_aligned_free", decltype(_aligned_free)>(Kind::Heap),
        Counted<"_strdup", decltype(_strdup)>(Kind::Heap),
        Counted<"HeapAlloc", decltype(HeapAlloc)>(Kind::Heap),
        Counted<"HeapReAlloc", decltype(HeapReAlloc)>(Kind::Heap),
        Counted<"HeapFree", decltype(HeapFree)>(Kind::Heap),
        Counted<"GlobalAlloc", decltype(GlobalAlloc)>(Kind::Heap),
        Counted<"GlobalFree", decltype(GlobalFree)>(Kind::Heap),
        Counted<"LocalAlloc", decltype(LocalAlloc)>(Kind::Heap),
        Counted<"LocalFree", decltype(LocalFree)>(Kind::Heap),

        Counted<"_open", OpenA>(Kind::File),
        Counted<"_wopen", OpenW>(Kind::File),
        Counted<"_wsopen", SharedOpenW>(Kind::File),
        Counted<"_read", decltype(_read)>(Kind::File),
        Counted<"_write", decltype(_write)>(Kind::File),
        Counted<"_close", decltype(_close)>(Kind::File),
        Counted<"_commit", decltype(_commit)>(Kind::File),
        Counted<"_chsize", decltype(_chsize)>(Kind::File),
        Counted<"_lseeki64", decltype(_lseeki64)>(Kind::File),
        Counted<"_filelengthi64", decltype(_filelengthi64)>(Kind::File),
        Counted<"_fstat64", decltype(_fstat64)>(Kind::File),
        Counted<"_wstat64", decltype(_wstat64)>(Kind::File),
        Counted<"_fdopen", decltype(_fdopen)>(Kind::File),
        Counted<"_wfopen", decltype(_wfopen)>(Kind::File),
        Counted<"fopen", decltype(fopen)>(Kind::File),
        Counted<"fclose", decltype(fclose)>(Kind::File),
        Counted<"fread", decltype(fread)>(Kind::File),
        Counted<"fwrite", decltype(fwrite)>(Kind::File),
        Counted<"fflush", decltype(fflush)>(Kind::File),
        Counted<"fgetpos", decltype(fgetpos)>(Kind::File),
        Counted<"fsetpos", decltype(fsetpos)>(Kind::File),
        Counted<"getc", decltype(getc)>(Kind::File),
        Counted<"ungetc", decltype(ungetc)>(Kind::File),
        Counted<"fputc", decltype(fputc)>(Kind::File),
        Counted<"fputs", decltype(fputs)>(Kind::File),
        Counted<"fputws", decltype(fputws)>(Kind::File),
        Counted<"vfprintf", decltype(vfprintf)>(Kind::File),
        CountedWith<"printf">(Kind::File, reinterpret_cast<void*>(&CountedPrintf)),
        CountedWith<"fprintf">(Kind::File, reinterpret_cast<void*>(&CountedFprintf)),
        Counted<"remove", decltype(remove)>(Kind::File),
        Counted<"_wunlink", decltype(_wunlink)>(Kind::File),
        Counted<"_wrename", decltype(_wrename)>(Kind::File),
        Counted<"_wchmod", decltype(_wchmod)>(Kind::File),
        Counted<"_wutime64", decltype(_wutime64)>(Kind::File),
        Counted<"CreateFileW", decltype(CreateFileW)>(Kind::File),
        Counted<"CreateFileA", decltype(CreateFileA)>(Kind::File),
        Counted<"ReadFile", decltype(ReadFile)>(Kind::File),
        Counted<"GetFileType", decltype(GetFileType)>(Kind::File),
        Counted<"GetFileSizeEx", decltype(GetFileSizeEx)>(Kind::File),
        Counted<"GetFileInformationByHandleEx", decltype(GetFileInformationByHandleEx)>(Kind::File),
        Counted<"CreateFileMappingA", decltype(CreateFileMappingA)>(Kind::File),
        Counted<"MapViewOfFile", decltype(MapViewOfFile)>(Kind::File),
        Counted<"UnmapViewOfFile", decltype(UnmapViewOfFile)>(Kind::File),
        Counted<"GetFileAttributesW", decltype(GetFileAttributesW)>(Kind::File),
        Counted<"SetFileAttributesW", decltype(SetFileAttributesW)>(Kind::File),
        Counted<"FindFirstFileW", decltype(FindFirstFileW)>(Kind::File),
        Counted<"FindNextFileW", decltype(FindNextFileW)>(Kind::File),
        Counted<"DeleteFileW", decltype(DeleteFileW)>(Kind::File),
        Counted<"MoveFileW", decltype(MoveFileW)>(Kind::File),
        Counted<"MoveFileExW", decltype(MoveFileExW)>(Kind::File),
        Counted<"CreateDirectoryW", decltype(CreateDirectoryW)>(Kind::File),
        Counted<"RemoveDirectoryW", decltype(RemoveDirectoryW)>(Kind::File),
        Counted<"GetVolumeInformationW", decltype(GetVolumeInformationW)>(Kind::File),
        Counted<"SHGetSpecialFolderPathW", decltype(SHGetSpecialFolderPathW)>(Kind::File),
        Counted<"SHGetFileInfoW", decltype(SHGetFileInfoW)>(Kind::File),

        // The unwinder raises one system exception for each throw.
        Counted<"RaiseException", decltype(RaiseException)>(Kind::Throw),

        CountedWith<"EnterCriticalSection">(Kind::Wait, reinterpret_cast<void*>(&CountedEnterCriticalSection)),
        CountedWith<"TryEnterCriticalSection">(Kind::Refusal, reinterpret_cast<void*>(&CountedTryEnterCriticalSection)),
    };
    return list;
}

void WINAPI CountedEnterCriticalSection(CRITICAL_SECTION* section) {
    // The exchange succeeds only while firstEntered is still null, so later entries leave the
    // first one in place.
    if (const void* none = nullptr; IsWatched()) firstEntered.compare_exchange_strong(none, section);
    // Trying first leaves the count of the section's own entries as it was: only a wait is counted.
    if (IsWatched() && TryEnterCriticalSection(section)) return;
    Slot& slot = Named<"EnterCriticalSection">::slot;
    // Goes through the saved address, as the library itself would have without the wrapper.
    const auto enter = [&] { reinterpret_cast<decltype(&EnterCriticalSection)>(slot.original.load())(section); };
    if (!IsWatched()) return enter();
    // Reached on the watched thread only after the try failed, so this entry has to wait for
    // another thread.
    ++slot.calls;
    const auto begin = std::chrono::steady_clock::now();
    enter();
    // The old value is the index: the wait that finds 4095 takes the last place, and the one that
    // finds 4096 is counted but not noted. The time is read once the section has been obtained, so
    // it covers the whole wait.
    if (const int place = waitsNoted++; place < std::ssize(waitedSections)) {
        waitedSections[place] = section;
        waitedTimes[place] = std::chrono::steady_clock::now() - begin;
    }
}

BOOL WINAPI CountedTryEnterCriticalSection(CRITICAL_SECTION* section) {
    Slot& slot = Named<"TryEnterCriticalSection">::slot;
    const BOOL entered = reinterpret_cast<decltype(&TryEnterCriticalSection)>(slot.original.load())(section);
    // A successful try is not counted; the library gets the same answer either way.
    if (!entered && IsWatched()) ++slot.calls;
    return entered;
}

/// Whether an import's name says that it allocates, touches files or throws.
bool LooksCountable(std::string_view name) {
    // These only name a thread's slot, a handle, a process, the clipboard, the library's own file, a time, an open
    // stream's number, files dropped on a window or a handler, or lock memory already had.
    static const std::set<std::string_view> harmless = {"TlsAlloc",
                                                        "DuplicateHandle",
                                                        "OpenProcess",
                                                        "OpenClipboard",
                                                        "GetModuleFileNameW",
                                                        "FileTimeToSystemTime",
                                                        "GetSystemTimeAsFileTime",
                                                        "_fileno",
                                                        "DragAcceptFiles",
                                                        "DragQueryFileW",
                                                        "RemoveVectoredExceptionHandler",
                                                        "GetCurrentDirectoryW",
                                                        "GlobalLock"};
    // The words are sought in lower case, so that CreateFileMappingW, for one, is caught by
    // "file". The harmless names are compared in their original spelling and must match exactly.
    std::string lower(name);
    // The parameter is unsigned because tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Parts of words on purpose: "director" matches both directory and directories. Names that
    // only free memory match none of these.
    constexpr std::string_view kWords[] = {"alloc",  "dup",   "open",   "file",   "director",
                                           "folder", "raise", "unlink", "rename", "remove"};
    return !harmless.contains(name) &&
           std::ranges::any_of(kWords, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

// Replaces one import entry. Its page may be read-only once the loader is done, so it is made
// writable for the store and then given its former protection back.
void Write(void** slot, void* value) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    // The last argument must not be null, or the call fails, so the variable is reused to take the
    // protection that is being replaced.
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

int Sum(const std::map<std::string, int>& calls) {
    int total = 0;
    for (const auto& [name, count] : calls) total += count;
    return total;
}

// Writes one group, or nothing if its sum is zero. With free 2 and malloc 3 as heap calls it
// writes ", 5 heap calls (free 2, malloc 3)".
void Print(std::ostream& stream, const std::map<std::string, int>& calls, const char* kind) {
    if (Sum(calls) == 0) return;
    stream << ", " << Sum(calls) << " " << kind << " (";
    const char* separator = "";
    // The exchange yields the old separator, which is empty for the first name and a comma from
    // then on.
    for (const auto& [name, count] : calls) stream << std::exchange(separator, ", ") << name << " " << count;
    stream << ")";
}

std::map<std::string, int> hostCalls;  // Only the watched thread changes it.

}  // namespace

int Calls::Waits() const {
    return Sum(waits);
}

// Waits and refused tries are left out, so the number printed first can be smaller than the sum of
// the groups after it when there were waits.
int Calls::Total() const {
    return Sum(heap) + Sum(files) + Sum(throws) + Sum(host);
}

std::ostream& operator<<(std::ostream& stream, const Calls& calls) {
    stream << calls.Total() << " calls";
    Print(stream, calls.heap, "heap calls");
    Print(stream, calls.files, "file calls");
    Print(stream, calls.throws, "throws");
    Print(stream, calls.host, "calls into the host");
    Print(stream, calls.waits, "waits for a lock");
    return stream;
}

CountedImports::CountedImports(const void* anyAddress) {
    // Tests and sets in one step, so of two threads constructing at once only one goes on. The one
    // that throws has changed nothing, and its destructor does not run, so the existing
    // installation stays as it is.
    if (installed.exchange(true)) throw std::logic_error("Only one library at a time is counted.");
    HMODULE module = nullptr;
    // Finds the module that contains the address. Its reference count is left alone, so nothing
    // has to be released, but the library must stay loaded for as long as the patches are in
    // place.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(anyAddress), &module);
    // A module handle is the address at which the module is loaded, and the offsets in its headers
    // count from there.
    const auto* base = reinterpret_cast<const char*>(module);
    const auto& headers =
        *reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);

    std::set<std::string> found;
    const IMAGE_DATA_DIRECTORY& directory = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // One descriptor for each library imported from; an entry without a name ends the table.
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         library->Name; ++library) {
        // Two tables run side by side: this one still holds the names, while the loader has
        // overwritten the other with the addresses of the functions. They must be stepped together
        // for a name to match its entry.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA64*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<void**>(const_cast<char*>(base) + library->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal has no name to look up.
            if (IMAGE_SNAP_BY_ORDINAL64(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            const auto& list = CountedImportList();
            const auto counted = std::ranges::find_if(list, [&](const Import& i) { return !strcmp(i.name, name); });
            if (counted == list.end()) {
                // Not on the list but suspicious by name, so it is kept for the caller to see
                // instead of silently going uncounted.
                if (LooksCountable(name)) uncounted.emplace_back(name);
                continue;
            }
            // The original must be stored before the wrapper goes in, because another thread of
            // the library may call through the entry at once.
            counted->slot->original = *slots;
            // Kept for each entry and not just for each name, so that Restore can put back exactly
            // what was there.
            patches.push_back({slots, *slots});
            Write(slots, counted->wrapper);
            found.insert(name);
        }
    }

    std::string missing;
    // A listed name that the library does not import would count zero forever and look like a good
    // result, so it is an error. The message lists all of them, each after a space.
    for (const Import& import : CountedImportList())
        if (!found.contains(import.name)) missing += std::string(" ") + import.name;
    if (!missing.empty()) {
        // The destructor does not run when a constructor throws, so the entries are put back here.
        Restore();
        throw std::runtime_error("The library does not import what is to be counted:" + missing + ".");
    }
}

CountedImports::~CountedImports() {
    Restore();
}

// Serves both the destructor and the failing constructor. The saved addresses in the slots stay,
// so a wrapper that is still running can finish its call.
void CountedImports::Restore() {
    for (const Patch& patch : patches) Write(patch.slot, patch.original);
    patches.clear();
    // Last, so that a new installation cannot begin while entries still hold wrappers.
    installed = false;
}

// Runs the work on the calling thread and returns what that thread did; what the work hands to
// other threads is not counted. Since the counters are shared, one run must end before another
// begins.
Calls CountedImports::During(const std::function<void()>& work) {
    for (const Import& import : CountedImportList()) import.slot->calls = 0;
    hostCalls.clear();
    waitsNoted = 0;
    firstEntered = nullptr;
    // Set after everything is cleared, so that counting starts from zero.
    watchedThread = GetCurrentThreadId();
    work();
    watchedThread = 0;

    Calls calls;
    for (const Import& import : CountedImportList()) {
        const int count = import.slot->calls;
        // Only names that were called appear in the maps.
        if (count == 0) continue;
        // Refused tries go into a plain number and not into a map by name.
        if (import.kind == Kind::Refusal) {
            calls.refusedTries += count;
            continue;
        }
        auto& kind = import.kind == Kind::Heap   ? calls.heap
                     : import.kind == Kind::File ? calls.files
                     : import.kind == Kind::Wait ? calls.waits
                                                 : calls.throws;
        kind[import.name] = count;
    }
    // Hands the map over and leaves an empty one behind.
    calls.host = std::exchange(hostCalls, {});
    calls.firstEnteredLock = firstEntered;
    // After 5000 waits only the first 4096 are read here, while the count by name in waits still
    // says 5000.
    for (int place = 0; place < std::min<int>(waitsNoted, std::ssize(waitedSections)); ++place) {
        ++calls.waitedLocks[waitedSections[place]];
        // A new entry starts at zero, so the maximum works from the first wait on: waits of 40 and
        // then 15 microseconds leave 40. Fractions of a microsecond are cut off.
        auto& longest = calls.longestWaits[waitedSections[place]];
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(waitedTimes[place]));
    }
    return calls;
}

// For the host to report that it was called; calls on other threads are ignored, which is what
// lets the map do without a lock. The name is copied into the key.
void CountedImports::NoteHostCall(std::string_view name) {
    if (IsWatched()) ++hostCalls[std::string(name)];
}

// Reads the running count, so the work can ask for it before During has returned. It keeps its
// value until the next run clears it.
int RefusedTries() {
    return Named<"TryEnterCriticalSection">::slot.calls;
}

}  // namespace ondrima
