/*
 * Builds the lists of source and channel names for the MIDI settings, where an entry is found by
 * its position alone, so that neither list may be sorted, filtered or given a new entry in the
 * middle.
 */
#include "editor/parameters/MIDINames.h"

#include <algorithm>

#include "audio/plugin/YController.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

// The lookup goes by number, so the table may have gaps and its order does not matter.
struct NamedController {
    int number;
    const char16_t* name;
};

// clang-format off
constexpr NamedController kNamedControllers[] = {
    {0, u"Bank select"}, {1, u"Modulation wheel"}, {2, u"Breath controller"}, {4, u"Foot controller"},
    {5, u"Portamento time"}, {6, u"Data entry MSB"}, {7, u"Main volume"}, {8, u"Balance"}, {10, u"Pan"},
    {12, u"Effect control 1"}, {13, u"Effect control 2"}, {16, u"General purpose 1"}, {17, u"General purpose 2"},
    {18, u"General purpose 3"}, {19, u"General purpose 4"}, {64, u"Damper pedal"}, {65, u"Portamento"},
    {66, u"Sostenuto"}, {67, u"Soft pedal"}, {68, u"Legato footswitch"}, {69, u"Hold 2"}, {70, u"Sound variation"},
    {71, u"Timbre/harmonic content"}, {72, u"Release time"}, {73, u"Attack time"}, {74, u"Brightness"},
    {80, u"General purpose 5"}, {81, u"General purpose 6"}, {82, u"General purpose 7"}, {83, u"General purpose 8"},
    {84, u"Portamento control"}, {91, u"Effects 1 depth"}, {92, u"Effects 2 depth"}, {93, u"Effects 3 depth"},
    {94, u"Effects 4 depth"}, {95, u"Effects 5 depth"}, {96, u"Data increment"}, {97, u"Data decrement"},
    {121, u"Reset controllers"}, {122, u"Local control"}, {123, u"All notes off"}, {124, u"Omni off"},
    {125, u"Omni on"}, {126, u"Mono on"}, {127, u"Poly on"},
};
// clang-format on

constexpr int kChannelCount = 16;

}  // namespace

YStringList ListControllerNames() {
    YStringList names;
    // A number without a name still gets an entry, or all later ones would move down: 1 gives "1 -
    // Modulation wheel", 3 gives just "3", and 4 gives "4 - Foot controller".
    for (int number = 0; number < kAftertouchSource; ++number) {
        const auto* named = std::ranges::find(kNamedControllers, number, &NamedController::number);
        const YString digits = YString::FromInteger(number);
        names.Append(named == std::end(kNamedControllers) ? digits : digits + u" - " + named->name);
    }
    // The order is fixed, as these entries take the numbers from kAftertouchSource on: pitch-bend
    // is kAftertouchSource + 1, and the last one kAftertouchSource + 3.
    for (const char16_t* source : {u"Aftertouch", u"Pitch-bend", u"Velocity (on & off)", u"Velocity (on)"})
        names.Append(Translate(source));
    return names;
}

YStringList ListChannelNames() {
    YStringList names;
    // This takes index 0, so that channel 1 stands at index 1 and channel 16 at index 16.
    names.Append(u"All");
    for (int channel = 1; channel <= kChannelCount; ++channel) names.Append(YString::FromInteger(channel));
    return names;
}

}  // namespace ondrima
