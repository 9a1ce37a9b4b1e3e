#pragma once

namespace ondrima {

class YXmlItem;

/// Whatever has settings that can be kept as presets: the plug-in, a curve, a colour. Its YPresetManager calls it on
/// the thread that called the manager, holding no lock; the owner takes its own.
class YPresetOwner {
public:
    virtual ~YPresetOwner() = default;

    /// Writes the settings straight into the "preset" element, beside its name. False declines, and nothing is stored.
    virtual bool SavePreset(YXmlItem& preset) = 0;

    /// Takes the settings from an element that is never compressed. False declines, and no change is announced.
    virtual bool LoadPreset(YXmlItem& preset) = 0;

    /// Called last, once a preset has been loaded: the place to refresh the control that shows the owner.
    virtual void PresetChanged() {}

    /// False for presets that are listed by a picture. The user is not asked to name those.
    virtual bool HasNamedPresets() const { return true; }

    /// True for an owner whose settings hold the current index (YPresetManager::StoreCurrentPresetIndex). A preset
    /// loaded from its place in the file brings that place as its index, and the owner takes it with the rest, under
    /// its own lock, so that a save never finds the one without the other.
    virtual bool KeepsPresetIndex() const { return false; }
};

}  // namespace ondrima
