#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "audio/plugin/HeldSlot.h"

namespace ondrima {

class HeldChanges;

/// A message that moves MIDI controllers, as their assignments decode it: a control change, pressure, a bend or a
/// note's velocity.
struct ControllerMessage {
    int channel = 0;  ///< From 1.
    /// As a controller's, and kVelocitySource for a note, which kNoteOnVelocitySource hears too if it is on.
    int source = 0;
    double position = 0;  ///< From -1 to 1.
    bool noteOn = false;
};

/// What the note controllers hear of the keyboard, as their assignments decode it: a key pressed or let go, or a bend
/// while keys are held.
struct NoteMessage {
    enum class Kind { Press, Release, Bend };
    Kind kind = Kind::Press;
    int channel = 0;  ///< From 1.
    int key = 0;      ///< Of a press or a release.
    double bend = 0;  ///< The one that a press met, or a bend's own; from -1 to 1.
    /// Of a press: 1, or for presses of the key held as one 2 for any even number of them and 3 for any odd number
    /// from three on. A switch's press sets one of its two values, chosen by where the target is; once the target is at
    /// one of them, a press moves each of the two to a value fixed by the two alone: it keeps both, swaps them, or,
    /// where both lie on one side of 0.5, sends both to the same one. So from the second press on two more leave the
    /// target where it was, while three presses can leave another value than one.
    int presses = 1;
};

/// What decodes MIDI messages against the MIDI assignments.
class ControllerDecoder {
public:
    virtual void Decode(const ControllerMessage& message) = 0;
    virtual void Decode(const NoteMessage& message) = 0;

protected:
    ~ControllerDecoder() = default;
};

/// MIDI messages that could not be decoded at once, because another thread held the processing lock or a replacement
/// of the whole state was under way. They are decoded later, those after a replacement with the assignments that it
/// brought, and kept meanwhile in room made with the plug-in that no number of messages fills. Each record has the
/// place of its last arrival among the held parameter changes, and decoded in that order they leave what the messages
/// would have:
///
/// - What a controller's message sets depends only on its source's position, so of each source on each channel only
///   the last is held. Of the velocities, the last note-on's and the last note-off's are held apart, since the
///   controllers that hear only note-ons keep the one and the others hear whichever came last.
/// - Of each key on each channel, its last release, which the on/off note controllers follow, and its presses with
///   the bend that the last met: the pitch and the on/off follow the last press, and a switch only whether there were
///   one, an even number or an odd number beyond one (NoteMessage::presses).
/// - Of each channel, the last bend that came while keys were held, which the note controllers that follow the pitch
///   decode with the last note that the presses decoded before it have left.
///
/// A replacement's first take decodes the presses from before its mark with the assignments that it replaces, so
/// each key has two records of presses. A press joins the later record only if no mark under way lies between them
/// (or is being made); otherwise it takes a free record, and if both hold presses, it joins the later anyway, whose
/// presses then count as if they had all come with it, after that mark. Each record is taken at its own arrival.
///
/// The records keep less than the order of the messages where another source (the host, a controller or another note
/// controller) sets a switch's target between two presses of its keys on one side of a mark, or where a bend comes
/// between two presses of a key on another channel than its own: the presses then count as if they had come together,
/// at the last. What a press aims at is known only as it is decoded, with the assignments as they are then, so keeping
/// that order would take a record for each run of a key's presses between two other arrivals, of which a load may
/// see any number.
///
/// Any thread notes one without a lock, a wait or memory; the holder of the processing lock takes them. HeldChanges,
/// which owns these records, numbers and counts them and says which marks are under way.
class HeldMessages {
public:
    HeldMessages();
    using Message = std::variant<ControllerMessage, NoteMessage>;

private:
    friend class HeldChanges;

    static constexpr int kChannels = 16;
    static constexpr int kKeys = 128;
    /// 128 controllers, pressure and the bend, and then the velocity of the last note-off and of the last note-on. A
    /// velocity's place, and not a flag beside its arrival, says whether a note-on brought it: a claim may take a later
    /// velocity under an earlier word (HeldSlot), but never a note-off's as a note-on's.
    static constexpr int kSourcesPerChannel = 132;
    static constexpr int kPressRecords = 2;

    // The places, by kind.
    static constexpr int kFirstController = 0;
    static constexpr int kFirstPress = kFirstController + kChannels * kSourcesPerChannel;
    static constexpr int kFirstRelease = kFirstPress + kChannels * kKeys * kPressRecords;
    static constexpr int kFirstBend = kFirstRelease + kChannels * kKeys;
    static constexpr int kRoom = kFirstBend + kChannels;

    /// A record's word: the arrival, shifted, and below it for presses how many there were, as NoteMessage::presses
    /// counts them. Its value is the position or the bend. A press noted meanwhile may lend its bend to the presses
    /// claimed before it, which then give its pitch early, and it comes again in its place; it counts itself anew, so
    /// a tally is never torn.
    using Entry = HeldSlot;
    static constexpr int kLowBits = 2;
    static constexpr std::uint64_t kOnePress = 1, kEvenPresses = 2, kOddPresses = 3;
    static std::uint64_t ArrivalOf(std::uint64_t word) { return word >> kLowBits; }
    static int TallyOf(std::uint64_t word) { return static_cast<int>(word & ((1U << kLowBits) - 1)); }

    void Note(ControllerDecoder& decoder, const ControllerMessage& message, HeldChanges& owner);
    void Note(ControllerDecoder& decoder, const NoteMessage& message, HeldChanges& owner);
    /// Calls `visit(place, arrival)` for each place that holds a message.
    template <class Visit>
    void ForEachHeld(Visit visit) const {
        for (int place = 0; place < kRoom; ++place)
            if (const std::uint64_t word = entries[place].word.load(std::memory_order_acquire); word != 0)
                visit(place, ArrivalOf(word));
    }
    /// The message if it was still held at the arrival, and is no longer; nothing if it has been noted again since.
    std::optional<Message> Claim(int place, std::uint64_t arrival, HeldChanges& owner);
    ControllerDecoder* Decoder() const { return decoder.load(std::memory_order_acquire); }

    /// Holds the last at the place, replacing what was held there.
    void NoteLast(int place, double value, HeldChanges& owner);
    void NotePress(int channel, int key, double bend, HeldChanges& owner);
    Message MessageAt(int place, const Entry& entry, std::uint64_t word) const;

    std::unique_ptr<Entry[]> entries;
    std::atomic<ControllerDecoder*> decoder = nullptr;
};

}  // namespace ondrima
