#pragma once

#include "audio/presets/YPresetOwner.h"

namespace ondrima {

class YPlugin;

/// One group of an effect's parameters as an owner of presets. An effect that wants them keeps this beside a
/// YPresetManager, and names the manager in the group's record. User-interface thread.
class YPresetManagerPluginGroupBase final : public YPresetOwner {
public:
    /// `groupIndex` is the place of the group's own record in the effect's list.
    YPresetManagerPluginGroupBase(YPlugin& owner, int groupIndex) : effect(owner), first(groupIndex) {}

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;

private:
    YPlugin& effect;
    int first;
};

}  // namespace ondrima
