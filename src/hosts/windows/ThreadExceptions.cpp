// The C++ runtime's per-thread record of exceptions, in a thread-local slot of the system's own.
//
// The runtime keeps it in emulated thread-local storage, whose winpthreads keys make a record of every thread that
// throws: a duplicate of the thread's handle and an event. Those of a host's threads stay behind when the library is
// unloaded, and add up as a host loads and unloads it. These records are the library's to free.

#include "hosts/windows/ThreadExceptions.h"

#include <windows.h>

#include <cstdlib>

namespace {

/// The layout that the runtime reads and writes: a copy of the record of GCC 12.2's libsupc++, 16 bytes on x86-64. A
/// runtime of another version may lay it out otherwise, so a build with one stops here until the two are compared.
struct EhGlobals {
    void* caughtExceptions;
    unsigned int uncaughtExceptions;
};
static_assert(__GNUC__ == 12, "Compare the runtime's record of exceptions with EhGlobals, then allow this version.");
static_assert(sizeof(EhGlobals) == 16, "The size of the record in GCC 12.2.");

struct Record {
    EhGlobals globals;
    Record* previous;
    Record* next;
};

SRWLOCK recordsLock = SRWLOCK_INIT;
Record* records = nullptr;  ///< Of every thread that has one, so that unloading frees them all.
INIT_ONCE slotMade = INIT_ONCE_STATIC_INIT;
DWORD slot = TLS_OUT_OF_INDEXES;
bool forgotten = false;
EhGlobals afterUnloading{};

DWORD Slot() {
    const auto allocate = [](INIT_ONCE*, void*, void**) -> BOOL {
        slot = TlsAlloc();
        return slot != TLS_OUT_OF_INDEXES;
    };
    if (!InitOnceExecuteOnce(&slotMade, allocate, nullptr, nullptr)) std::abort();
    return slot;
}

Record* MakeRecord() {
    auto* record = static_cast<Record*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Record)));
    if (!record) std::abort();  // As the runtime does when it has no room for the record.
    AcquireSRWLockExclusive(&recordsLock);
    record->next = records;
    if (records) records->previous = record;
    records = record;
    ReleaseSRWLockExclusive(&recordsLock);
    TlsSetValue(Slot(), record);
    return record;
}

void Free(Record* record) {
    if (record->previous)
        record->previous->next = record->next;
    else
        records = record->next;
    if (record->next) record->next->previous = record->previous;
    HeapFree(GetProcessHeap(), 0, record);
}

EhGlobals* ThisThreadsGlobals() {
    if (forgotten) return &afterUnloading;
    const DWORD error = GetLastError();  // Which the code that throws may be about to report.
    auto* record = static_cast<Record*>(TlsGetValue(Slot()));
    if (!record) record = MakeRecord();
    SetLastError(error);
    return &record->globals;
}

}  // namespace

extern "C" EhGlobals* __cxa_get_globals() noexcept {
    return ThisThreadsGlobals();
}

extern "C" EhGlobals* __cxa_get_globals_fast() noexcept {
    return ThisThreadsGlobals();
}

namespace ondrima {

void ForgetThreadExceptions() {
    if (forgotten || slot == TLS_OUT_OF_INDEXES) return;
    auto* record = static_cast<Record*>(TlsGetValue(slot));
    if (!record) return;
    TlsSetValue(slot, nullptr);
    AcquireSRWLockExclusive(&recordsLock);
    Free(record);
    ReleaseSRWLockExclusive(&recordsLock);
}

void ForgetAllThreadExceptions() {
    forgotten = true;
    while (records) Free(records);
    if (slot != TLS_OUT_OF_INDEXES) TlsFree(slot);
}

}  // namespace ondrima
