#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "audio/presets/PresetName.h"
#include "audio/presets/YPresetOwner.h"
#include "base/core/YEvent.h"
#include "base/core/YEventTarget.h"
#include "base/core/YLock.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

/// The presets of one owner. It keeps none in memory: every operation reads the presets file anew, so managers of one
/// name share their presets, and the last to write wins. Preset indexes count as CollectPresetItems does.
///
/// The operations read files and allocate; they are for one thread at a time, normally that of the user interface. Any
/// thread may get, set and store the current index.
class YPresetManager : public YEventTarget {
public:
    /// The owner must outlive the manager, which is usually one of its members.
    explicit YPresetManager(YPresetOwner& presetOwner, YString managerName = {});
    ~YPresetManager() override;

    YPresetOwner& GetOwner() const { return owner; }
    const YString& GetName() const { return name; }
    void SetName(YString newName) { name = std::move(newName); }

    /// "<name>presets.xml" in the user's data folder. A file of that name one folder up, where it used to be kept, is
    /// merged into it and deleted first, if that can be done. Throws if the system does not tell the folder.
    YString GetPresetFilePath() const;

    /// The preset loaded last. It is not corrected when the file changes, so it may name no preset.
    int GetCurrentPresetIndex() const { return currentPresetIndex; }
    void SetCurrentPresetIndex(int index) { currentPresetIndex = index; }
    /// For owners that keep the index among their settings.
    void StoreCurrentPresetIndex(YXmlStore store);

    // Single elements, of a document that the caller holds. The current index is the caller's to set.

    /// Decodes the preset, hands it to the owner and announces the change. False if the owner declines.
    bool LoadPresetItem(YXmlItem& preset);
    /// A new element with the owner's settings, named through `prompt` as AskPresetName does. Nothing if the user
    /// cancels or the owner declines.
    std::optional<YXmlItem> CreatePresetItem(int presetCount, const PresetNamePrompt& prompt);
    /// Puts the owner's settings in place of the content. If the owner declines (false) or throws, the content stays.
    bool ReplacePresetItem(YXmlItem& preset);

    // The file as one list. A file that cannot be read counts as empty; later failures throw. These give false, and
    // change nothing, when there is no such preset. A preset that the owner declines still becomes the current one.

    int GetPresetCount() const;
    bool LoadPresetByIndex(int index);
    /// Steps from the current preset, around both ends.
    bool LoadAdjacentPreset(int step);
    bool LoadRandomPreset();

    /// A preset as the file had it, for a caller that reads the file before it takes its locks.
    struct FoundPreset {
        YXmlItem settings;  ///< Decoded.
        int index = 0;
    };
    /// What LoadAdjacentPreset would load; nothing if there are no presets.
    std::optional<FoundPreset> FindAdjacentPreset(int step) const;
    /// Loads what FindAdjacentPreset gave, as LoadAdjacentPreset would have.
    bool LoadFound(FoundPreset& preset);
    /// Replaces the content of the current preset and writes the file.
    bool StoreToCurrentPreset();

    /// Appends the owner's settings to the top level of the file. Throws, writing nothing, if there is a file that
    /// cannot be read.
    void AddCurrentAsPreset(const PresetNamePrompt& prompt);

    /// Loads a random mixture of presets (see MixRandomPresets) and returns its variety; 0 if nothing was loaded.
    int RandomizeFromPresets();

    /// The preset window opened last. It lives until the next one is adopted or the manager is destroyed.
    YObject* GetWindow() const { return window.get(); }
    void AdoptWindow(std::unique_ptr<YObject> newWindow) { window = std::move(newWindow); }

    /// Posted after the owner has taken a preset. The sender is the owner, if that is a YObject.
    YEvent<> OnPresetChanged;

    YString exchangeAddress;  ///< Empty for a manager that takes no part in the online exchange.
    int exchangeIntervalDays = 7;

    /// Once, what the user is to be told of an older file that was not taken over, for the presets file would have
    /// been too large to be read.
    std::optional<YString> TakeMergeMessage();

private:
    class PresetList;
    struct RefusedMerge {
        std::int64_t size;
        std::int64_t olderSize;
        bool operator==(const RefusedMerge&) const = default;
    };

    void TakeOverOlderFile(const YString& path, const YString& olderPath) const;

    static std::optional<FoundPreset> Take(PresetList& presets, int index);
    bool LoadAndMakeCurrent(PresetList& presets, int index);
    bool Apply(YXmlItem& settings);

    YPresetOwner& owner;
    YString name;
    std::atomic<int> currentPresetIndex = 0;
    mutable YLock mergeLock;                           // Over the two below, held for no file.
    mutable std::optional<RefusedMerge> refusedMerge;  // The sizes of the two files when a merge was refused.
    mutable std::optional<YString> mergeMessage;
    std::unique_ptr<YObject> window;  // Last, because it uses the manager for as long as it lives.
};

}  // namespace ondrima
