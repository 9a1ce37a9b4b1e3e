#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "audio/plugin/HeldChanges.h"

namespace ondrima {

/// A message that moves MIDI controllers, as their assignments decode it: a control change, pressure, a bend or a
/// note's velocity.
struct ControllerMessage {
    int channel = 0;  ///< From 1.
    /// As a controller's. kVelocitySource for a note, which kNoteOnVelocitySource hears if it is on;
    /// kNoteOnVelocitySource for a note-on that only those hear.
    int source = 0;
    double position = 0;  ///< From -1 to 1.
    bool noteOn = false;
};

/// What decodes controller messages against the MIDI assignments.
class ControllerDecoder {
public:
    virtual void Decode(const ControllerMessage& message) = 0;

protected:
    ~ControllerDecoder() = default;
};

/// Controller messages that came while the whole state was replaced, to be decoded after it with the assignments that
/// it brought. What a message sets depends only on its source's position, so of each source on each channel only the
/// last is held, in the place of its last arrival among the held parameter changes: decoded in that order they leave
/// what all of them would have, and no number of messages overflows the room. The last note-on's velocity is held
/// apart from that of the last note, which may be a note-off.
///
/// Any thread notes one without a lock, a wait or memory; the holder of the processing lock takes them.
class HeldMessages {
public:
    HeldMessages();

    /// Numbered among the arrivals of the held changes. The decoder is the same for every message.
    void Note(ControllerDecoder& decoder, const ControllerMessage& message, HeldChanges& arrivals);
    /// May say so a moment before a message that another thread is noting shows.
    bool IsEmpty() const { return held.load(std::memory_order_acquire) <= 0; }

    /// A held message, by its arrival and its place.
    using Listed = std::pair<std::uint64_t, int>;
    /// Those up to the mark, oldest first, until the next call. Takes no memory.
    std::span<const Listed> List(HeldChanges::Mark upTo);
    /// The message if it was still held as listed, and is no longer; nothing if it has been noted again since.
    std::optional<ControllerMessage> Claim(const Listed& listed);
    ControllerDecoder* Decoder() const { return decoder.load(std::memory_order_acquire); }
    /// The arrival of the oldest held, or kEveryChange if none is.
    HeldChanges::Mark Oldest() const;
    /// Forgets every held message up to the mark.
    void Drop(HeldChanges::Mark upTo);

private:
    static constexpr int kChannels = 16;
    static constexpr int kSourcesPerChannel = 132;  ///< 128 controllers, pressure, the bend and two velocities
    static constexpr int kRoom = kChannels * kSourcesPerChannel;

    struct Entry {
        std::atomic<double> position = 0;
        std::atomic<bool> noteOn = false;
        std::atomic<std::uint64_t> arrival = 0;  ///< 0 while nothing is held
    };
    bool Release(Entry& entry, std::uint64_t arrival);

    std::unique_ptr<Entry[]> entries;
    std::atomic<int> held = 0;
    std::atomic<ControllerDecoder*> decoder = nullptr;
    std::vector<Listed> listed;  ///< With room for every place
};

}  // namespace ondrima
