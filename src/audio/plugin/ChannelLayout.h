#pragma once

#include <algorithm>
#include <array>
#include <bitset>

#include "base/core/NamedEnum.h"

namespace ondrima {

/// A group is the channels of one bus. It has this many slots in a table, however few it uses.
inline constexpr int kGroupStride = 8;
inline constexpr int kMaxGroups = 16;
inline constexpr int kSlotCount = kMaxGroups * kGroupStride;

constexpr int SlotOf(int group, int channel) {
    return group * kGroupStride + channel;
}

/// The buffers of a block, by slot.
using ChannelTable = std::array<float*, kSlotCount>;
using InputChannelTable = std::array<const float*, kSlotCount>;

/// Which channels of a group the effect gets, and in what form.
enum class PluginChannelMode {
    LeftAndRight,
    Left,
    Right,
    Mid,
    Side,
    MidAndSide,
    RightNegated,
    Surround,
};

const EnumNameTable& NamesOf(PluginChannelMode);

inline std::u16string_view GetChannelModeName(PluginChannelMode mode) {
    return GetEnumName(mode);
}

constexpr bool IsMidSide(PluginChannelMode mode) {
    return mode == PluginChannelMode::Mid || mode == PluginChannelMode::Side || mode == PluginChannelMode::MidAndSide;
}

/// How many channels of a group the mode deals with.
constexpr int ModeOutputCount(PluginChannelMode mode) {
    return mode == PluginChannelMode::Surround ? kGroupStride : 2;
}

/// Channels of one group.
using ChannelSet = std::bitset<kGroupStride>;

/// Those that the effect gets out of a group of `channels`. Mid stands in the place of left, and side in that of right.
ChannelSet ProcessedChannels(PluginChannelMode mode, ChannelSet surroundChannels, int channels);

/// The channels as a processing set-up has fixed them. All counts but those of groups are per group.
struct ChannelLayout {
    PluginChannelMode mode = PluginChannelMode::LeftAndRight;
    ChannelSet processed;
    int inputGroups = 0, outputGroups = 0;
    int channelsPerGroup = 0;  ///< What the plug-in offers.
    int hostChannels = 0;      ///< What the host brings. The channel mode deals with the first Channels() of them.
    int inputChannels = 0, outputChannels = 0;
    int effectInputChannels = 0, effectOutputChannels = 0;

    int Groups() const { return std::max(inputGroups, outputGroups); }
    int Channels() const { return std::max(inputChannels, outputChannels); }
};

/// Calls `visit(slot, channel)` for the first `channels` of each of the first `groups`.
template <class Visit>
void ForEachSlot(int groups, int channels, Visit visit) {
    for (int group = 0; group < groups; ++group)
        for (int channel = 0; channel < channels; ++channel) visit(SlotOf(group, channel), channel);
}

}  // namespace ondrima
