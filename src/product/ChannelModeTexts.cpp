/*
 * Looks up each channel mode's wording in one table, as a short name or as a marked-up hint.
 */
#include "product/ChannelModeTexts.h"

#include <array>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

struct Texts {
    const char* title;
    const char* shortName;
    const char* description;
};

// The row number is the mode's numeric value, so rows must keep the enumeration's order. The size
// comes from Surround, and a row left out would compile but hold null pointers.
constexpr std::array<Texts, kChannelModeCount> kTexts{{
    {"Left + Right", "L+R", "Default setting for stereo (or mono) processing."},
    {"Left", "L", "Processes the left channel only."},
    {"Right", "R", "Processes the right channel only."},
    {"Mid", "M", "Processes mono content."},
    {"Side", "S", "Processes stereo content."},
    {"Mid + Side", "M+S", "Processes mono and stereo content separately."},
    {"Left + Right (neg)", "L+R-", "Processes both channels, but inverts the right one."},
    {"Surround", "7.1", "Surround processing of up to 8 channels."},
}};

// Throws std::out_of_range for a mode outside the table.
const Texts& TextsOf(PluginChannelMode mode) {
    return kTexts.at(static_cast<int>(mode));
}

}  // namespace

YString GetChannelModeShortName(PluginChannelMode mode) {
    return TextsOf(mode).shortName;
}

// Only the description is translated; the title appears as written.
YString ComposeSettingHint(PluginChannelMode mode) {
    return Format(u"<p><b>{0}</b><p>{1}", YString(TextsOf(mode).title), Translate(TextsOf(mode).description));
}

}  // namespace ondrima
