/*
 * Gives the channel modes their display names and works out which channels of a group the effect
 * gets.
 */
#include "audio/plugin/ChannelLayout.h"

namespace ondrima {

// Listed in the order of the enumerators, so Mid shows as "Mono" and Side as "Stereo".
const EnumNameTable& NamesOf(PluginChannelMode) {
    static const EnumNameTable names{u"Left + Right",       u"Left",    u"Right", u"Mono", u"Stereo", u"Mono + Stereo",
                                     u"Left + Right (neg)", u"Surround"};
    return names;
}

ChannelSet ProcessedChannels(PluginChannelMode mode, ChannelSet surroundChannels, int channels) {
    // One bit per channel: 2 channels give 0b11.
    const ChannelSet present((1u << channels) - 1);
    if (mode == PluginChannelMode::Surround) return surroundChannels & present;
    // A single channel has no pair to choose from, whatever the mode.
    if (channels < 2) return present;
    if (mode == PluginChannelMode::Left || mode == PluginChannelMode::Mid) return 0b01;
    if (mode == PluginChannelMode::Right || mode == PluginChannelMode::Side) return 0b10;
    return 0b11;
}

}  // namespace ondrima
