#pragma once

// What the plug-in's library asks of the system on one thread. Its imports that allocate, touch files or throw are
// replaced in its own import table by wrappers that count the calls made on the watched thread, so the library is
// measured as it ships, with nothing of it rebuilt.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ondrima {

/// Calls by name.
struct Calls {
    /// All but the waits.
    int Total() const;
    int Waits() const;

    std::map<std::string, int> heap;   ///< Allocating or freeing memory, which may wait for the heap's lock.
    std::map<std::string, int> files;  ///< Opening, reading, writing, looking up or deleting files and folders.
    std::map<std::string, int> throws;
    std::map<std::string, int> host;  ///< Into the host, as the test host reports them.
    /// Entries into locks that another thread held, which this one then waited for. A block may wait for a short hold,
    /// as while the editor copies what it shows, but never for a state load.
    std::map<std::string, int> waits;
    /// The same waits by the lock waited for.
    std::map<const void*, int> waitedLocks;
    /// The longest of them, by the lock waited for: at most what the holder took, and near it when blocks come often.
    std::map<const void*, std::chrono::microseconds> longestWaits;
    /// How often it tried a lock and found it held, as a block does that a load keeps out; in no total.
    int refusedTries = 0;
    /// The first lock that it entered, whether it waited for it or not; tries are not entries.
    const void* firstEnteredLock = nullptr;
};

/// The refused tries of the thread that `CountedImports::During` watches, from the start of During to now.
int RefusedTries();

/// "0 calls" or "3 heap calls (malloc 2, free 1), 1 throw (RaiseException 1), 2 waits for a lock (...)".
std::ostream& operator<<(std::ostream& stream, const Calls& calls);

/// One at a time.
class CountedImports {
public:
    /// Counts the calls of the library that holds `anyAddress`. Throws std::runtime_error if the library lacks an
    /// import that is to be counted, since its wrapper would count nothing: a change of runtime must not blind this.
    explicit CountedImports(const void* anyAddress);
    /// Puts the library's imports back.
    ~CountedImports();
    CountedImports(const CountedImports&) = delete;
    CountedImports& operator=(const CountedImports&) = delete;

    /// Runs `work` on the calling thread, and gives the calls that the library made on that thread meanwhile, with the
    /// host calls noted there.
    Calls During(const std::function<void()>& work);
    /// Counts a call into the host if it comes from the thread that `During` watches. Any thread.
    void NoteHostCall(std::string_view name);

    /// The library's imports whose names say that they allocate, touch files or throw, but that are not counted.
    const std::vector<std::string>& GetUncounted() const { return uncounted; }

private:
    void Restore();

    struct Patch {
        void** slot;
        void* original;
    };

    std::vector<Patch> patches;
    std::vector<std::string> uncounted;
};

}  // namespace ondrima
