#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "audio/plugin/HeldChanges.h"

namespace ondrima {

/// A message that moves MIDI controllers, as their assignments decode it: a control change, pressure, a bend or a
/// note's velocity.
struct ControllerMessage {
    int channel = 0;  ///< From 1.
    int source = 0;   ///< As a controller's; kVelocitySource for a note, which kNoteOnVelocitySource hears if it is on.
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
/// it brought, in the order they came. Room for a fixed number is made with the plug-in. Any thread notes one without a
/// lock, a wait or memory; the holder of the processing lock takes them.
class HeldMessages {
public:
    struct Held {
        ControllerDecoder* decoder = nullptr;
        ControllerMessage message;
        HeldChanges::Mark mark = 0;  ///< The held changes up to it came before.
    };
    /// About a second of the densest MIDI, more than a state takes to load.
    static constexpr int kRoom = 1024;

    HeldMessages();

    /// False, with nothing noted, when the room is full.
    bool Note(const Held& held);
    bool IsEmpty() const { return taken.load(std::memory_order_acquire) == noted.load(std::memory_order_acquire); }
    /// The oldest, which stays held; none while the next one noted is still being written.
    std::optional<Held> Oldest() const;
    void DropOldest();

private:
    struct Cell {
        std::atomic<std::uint64_t> turn = 0;  ///< Whose the cell is: its place while free, one more once noted.
        Held held;
    };
    std::unique_ptr<Cell[]> cells;
    std::atomic<std::uint64_t> noted = 0;
    std::atomic<std::uint64_t> taken = 0;  ///< Written only by the taker
};

}  // namespace ondrima
