/*
 * Holds MIDI messages in a table of fixed size until a take can decode them, so that noting one
 * needs no memory. A controller, a release or a bend keeps its last value in a place of its own;
 * presses of a key are tallied over two records. A place's word carries the arrival above its low
 * bits, and 0 means free. Arrivals, marks and the count of what is held belong to the owning
 * HeldChanges, whose Take and Drop claim messages by place and arrival.
 */
#include "audio/plugin/HeldMessages.h"

#include "audio/plugin/HeldChanges.h"
#include "audio/plugin/YController.h"

namespace ondrima {

static_assert(kNoteOnVelocitySource == kVelocitySource + 1, "The two velocities close the sources of a channel");

HeldMessages::HeldMessages() : entries(std::make_unique<Entry[]>(kRoom)) {}

// Counts first, so that the owner never looks empty while a message shows, and takes the count
// back if Hold adds no newly held message. The low bits stay clear, as only presses have a tally.
void HeldMessages::NoteLast(int place, double value, HeldChanges& owner) {
    owner.Count();
    if (!entries[place].Hold(value, [&] { return owner.Arrive() << kLowBits; })) owner.Uncount();
}

void HeldMessages::Note(ControllerDecoder& from, const ControllerMessage& message, HeldChanges& owner) {
    const int channel = message.channel - 1;
    if (channel < 0 || channel >= kChannels || message.source < 0 || message.source > kVelocitySource) return;
    // Stored before the message can be seen, because a take dereferences the decoder for whatever
    // it claims.
    decoder.store(&from, std::memory_order_release);
    // A note-on velocity gets the extra place after the regular sources, so it and the channel's
    // other velocity don't overwrite each other.
    const bool noteOn = message.source == kVelocitySource && message.noteOn;
    NoteLast(kFirstController + channel * kSourcesPerChannel + (noteOn ? kNoteOnVelocitySource : message.source),
             message.position, owner);
}

void HeldMessages::Note(ControllerDecoder& from, const NoteMessage& message, HeldChanges& owner) {
    const int channel = message.channel - 1;
    if (channel < 0 || channel >= kChannels) return;
    // A bend is for the whole channel, so its key is not checked.
    if (message.kind != NoteMessage::Kind::Bend && (message.key < 0 || message.key >= kKeys)) return;
    decoder.store(&from, std::memory_order_release);
    switch (message.kind) {
        case NoteMessage::Kind::Press: return NotePress(channel, message.key, message.bend, owner);
        case NoteMessage::Kind::Release: return NoteLast(kFirstRelease + channel * kKeys + message.key, 0, owner);
        case NoteMessage::Kind::Bend: return NoteLast(kFirstBend + channel, message.bend, owner);
    }
}

void HeldMessages::NotePress(int channel, int key, double bend, HeldChanges& owner) {
    static_assert(kPressRecords == 2, "A press chooses between the later record and the other");
    Entry* const records = &entries[kFirstPress + (channel * kKeys + key) * kPressRecords];
    owner.Count();
    for (;;) {
        // Asked after arriving, so that a mark made before the arrival shows, or shows as being made.
        const std::uint64_t arrival = owner.Arrive();
        const std::uint64_t words[] = {records[0].word.load(std::memory_order_acquire),
                                       records[1].word.load(std::memory_order_acquire)};
        const int later = ArrivalOf(words[1]) > ArrivalOf(words[0]) ? 1 : 0;
        // Presses on either side of a mark stay apart, or a drop up to the mark would spare the
        // earlier one under its newer arrival. With 5 held and 8 arriving, a mark at 6 parts them.
        const bool joins = words[later] != 0 && !owner.MarkBetween(ArrivalOf(words[later]), arrival);
        // A free record, unless it joins the later; with both taken, the later.
        const int place = joins || words[1 - later] != 0 ? later : 1 - later;
        std::uint64_t seen = words[place];
        // One press, or one more than those held: an even number after an odd one, and after an even one an odd
        // number of at least three.
        const std::uint64_t tally = seen == 0 ? kOnePress : TallyOf(seen) == kEvenPresses ? kOddPresses : kEvenPresses;
        if (records[place].Replace(seen, bend, (arrival << kLowBits) | tally)) {
            // It joined presses that were already counted.
            if (seen != 0) owner.Uncount();
            return;
        }
        // Another thread noted or claimed it meanwhile: choose again, with a new arrival.
    }
}

HeldMessages::Message HeldMessages::MessageAt(int place, const Entry& entry, std::uint64_t word) const {
    const double value = entry.value.load(std::memory_order_acquire);
    // Undoes the numbering of the Note methods, which for controllers works only with
    // kFirstController at 0.
    if (place < kFirstPress) {
        const bool noteOn = place % kSourcesPerChannel == kNoteOnVelocitySource;
        return ControllerMessage{.channel = place / kSourcesPerChannel + 1,
                                 .source = noteOn ? kVelocitySource : place % kSourcesPerChannel,
                                 .position = value,
                                 .noteOn = noteOn};
    }
    if (place >= kFirstBend)
        return NoteMessage{.kind = NoteMessage::Kind::Bend, .channel = place - kFirstBend + 1, .bend = value};
    const bool press = place < kFirstRelease;
    // The division drops the record: (2 * kKeys + 60) * 2 + 1 gives 2 * kKeys + 60, so channel 3,
    // key 60.
    const int key = press ? (place - kFirstPress) / kPressRecords : place - kFirstRelease;
    return NoteMessage{.kind = press ? NoteMessage::Kind::Press : NoteMessage::Kind::Release,
                       .channel = key / kKeys + 1,
                       .key = key % kKeys,
                       .bend = value,
                       .presses = press ? TallyOf(word) : 1};
}

std::optional<HeldMessages::Message> HeldMessages::Claim(int place, std::uint64_t arrival, HeldChanges& owner) {
    const std::uint64_t word = entries[place].word.load(std::memory_order_acquire);
    if (word == 0 || ArrivalOf(word) != arrival) return std::nullopt;
    // Read before the claim, which frees the place for other threads to overwrite. If the claim
    // fails, the word has changed and this copy is discarded.
    const Message message = MessageAt(place, entries[place], word);
    if (!entries[place].Claim(word)) return std::nullopt;
    owner.Uncount();
    return message;
}

}  // namespace ondrima
