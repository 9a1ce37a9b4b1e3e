#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace ondrima {

/// A request as it was taken for carrying out.
struct PendingRequest {
    int value = 0;
    /// Its place among the requests and the state loads, by its last arrival.
    std::uint64_t number = 0;
};

/// What the audio thread asks of the user-interface thread, as a step through the presets or a slot to switch to: one
/// word for each kind, noted without a lock, a wait or memory. Requests and the host's state loads are numbered
/// together as they come, and a state load voids every request numbered before it: a request is never added to one
/// from before the last load, a load drops those noted before it, and one that has been taken already is dropped where
/// it would be carried out, under the locks that a load holds from its mark until its state is in. A request that
/// comes while a load runs is carried out after it.
class PendingRequests {
public:
    /// One kind of request, waiting for the user-interface thread.
    class Entry {
        friend class PendingRequests;
        std::atomic<std::uint64_t> word = 0;  ///< The number in the upper bits and the value in the lower; 0 for none.
    };

    // Any thread, the audio thread too.

    /// In place of the one noted.
    void Replace(Entry& entry, int value);
    /// Adds to the one noted, unless that came before the last state load, and takes the place of this arrival.
    void Add(Entry& entry, int amount);
    /// Leaves none noted.
    void Drop(Entry& entry) { entry.word = 0; }
    /// Drops the one noted if it came before the last state load, and keeps one that came since.
    void DropBeforeStateLoad(Entry& entry);
    /// Leaves none noted.
    std::optional<PendingRequest> Take(Entry& entry);

    /// As a state load begins, once it holds the state lock and the plug-in lock: one load at a time. Whatever is
    /// numbered after it finds it marked.
    void BeginStateLoad();
    /// False for a request made before the state load that began last. The caller holds the locks, so that no load
    /// can come between the look and what it does.
    bool IsCurrent(const PendingRequest& request) const { return request.number > lastStateLoad; }

private:
    std::uint64_t Next() { return ++count; }

    /// 40 bits of number would last a thousand requests a second for thirty years.
    static constexpr int kValueBits = 24;
    static constexpr int kLargestValue = (1 << (kValueBits - 1)) - 1;
    static std::uint64_t Pack(std::uint64_t number, int value);
    static PendingRequest Unpack(std::uint64_t word);

    std::atomic<std::uint64_t> count = 0;
    /// The number of the last state load. It may run one ahead of the count while a load takes its number, and a
    /// request that gets that number counts as before the load.
    std::atomic<std::uint64_t> lastStateLoad = 0;
};

}  // namespace ondrima
