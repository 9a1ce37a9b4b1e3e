#include "audio/presets/YPresetManager.h"

#include <algorithm>
#include <utility>

#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "audio/presets/PresetMixing.h"
#include "base/core/Guarded.h"
#include "base/core/Random.h"
#include "base/core/StringFormatter.h"
#include "base/core/YLocker.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

/// The size of a file, or -1 if it cannot be had.
std::int64_t SizeOf(const YString& path) {
    try {
        return YStdFileStream(path, FileMode::Read).GetSize();
    } catch (const YException&) {
        return -1;
    }
}

}  // namespace

/// After a failure the older file stays, and the next call tries again; after a refusal for size, only once either
/// file has changed, for the merge would make the same file. It goes only once the merged file reads back.
void YPresetManager::TakeOverOlderFile(const YString& path, const YString& olderPath) const {
    if (!YFile::Exists(olderPath)) return;
    const std::optional<RefusedMerge> refused = [&] {
        YLocker lock(mergeLock);
        return refusedMerge;
    }();
    std::optional<RefusedMerge> sizes;
    if (refused) {
        sizes = RefusedMerge{SizeOf(path), SizeOf(olderPath)};
        if (*sizes == *refused) return;
    }
    Guarded(("Merge " + olderPath).ToUTF8().c_str(), [&] {
        try {
            MergePresetFiles(path, olderPath, 0);
        } catch (const PresetsFileTooLarge&) {
            const RefusedMerge now = sizes.value_or(RefusedMerge{SizeOf(path), SizeOf(olderPath)});
            YLocker lock(mergeLock);
            refusedMerge = now;
            mergeMessage = Format(Translate(u"The presets of {0} could not be taken over, for the presets file would "
                                            u"grow too large to be read again. Delete some presets to make room."),
                                  olderPath);
            throw;
        }
        {
            YLocker lock(mergeLock);
            refusedMerge.reset();
        }
        YXmlItem merged;
        LoadXmlFile(merged, path, XmlKind::PresetsFile);
        if (merged.GetName().IsEmpty()) ThrowXmlWithoutElements();
        YFile::Delete(olderPath);
    });
}

std::optional<YString> YPresetManager::TakeMergeMessage() {
    YLocker lock(mergeLock);
    return std::exchange(mergeMessage, std::nullopt);
}

namespace {

/// A preset is loaded from its compressed form, with the budget of a document: one past it throws `refusal`.
void RequireLoadable(const YXmlItem& preset, const char16_t* refusal) {
    RefusingWith(refusal, [&] {
        CheckXmlReadsBack(preset, XmlKind::Document, XmlForm::Compact, YZLibStream::kMaxInflatedSize);
    });
}

/// Where an owner that keeps it among its settings keeps the index of its current preset.
constexpr char16_t kCurrentIndexKey[] = u"CurrentPresetIndex";

/// A step back of more than a hundred rounds ends at the first preset.
int StepAround(int index, int step, int count) {
    std::int64_t target = static_cast<int>(std::int64_t{index} + step);  // Wraps, since a stored index can be anything.
    if (target < 0) target = std::max<std::int64_t>(target + std::int64_t{count} * 100, 0);
    return static_cast<int>(target % count);
}

}  // namespace

/// The presets file as it is at this moment.
class YPresetManager::PresetList {
public:
    explicit PresetList(const YPresetManager& manager)
        : path(manager.GetPresetFilePath()),
          document(TryToReadPresetsFile(path).value_or(YXmlItem())),
          presets(CollectPresetItems(document)) {}
    PresetList(const PresetList&) = delete;

    int GetCount() const { return static_cast<int>(presets.size()); }
    /// Null outside the list.
    YXmlItem* Find(int index) { return index >= 0 && index < GetCount() ? presets[index] : nullptr; }
    void Save() { SavePresetsFile(document, path); }

private:
    YString path;
    YXmlItem document;
    std::vector<YXmlItem*> presets;
};

YPresetManager::YPresetManager(YPresetOwner& presetOwner, YString managerName)
    : owner(presetOwner), name(std::move(managerName)) {}

YPresetManager::~YPresetManager() = default;

YString YPresetManager::GetPresetFilePath() const {
    const YString folder = YFile::GetSystemPath(SystemPath::UserData);
    const YString fileName = name + "presets.xml";
    YString path = YFile::JoinPath(folder, fileName);
    TakeOverOlderFile(path, MakeSiblingPath(folder, fileName));
    return path;
}

void YPresetManager::StoreCurrentPresetIndex(YXmlStore store) {
    int index = currentPresetIndex;
    store.Attribute(kCurrentIndexKey, index);
    if (store.IsLoading()) currentPresetIndex = index;
}

bool YPresetManager::LoadPresetItem(YXmlItem& preset) {
    if (!IsPresetCompressed(preset)) return Apply(preset);
    YXmlItem decoded = DecodePresetItem(preset);
    return Apply(decoded);
}

std::optional<YXmlItem> YPresetManager::CreatePresetItem(int presetCount, const PresetNamePrompt& prompt) {
    YXmlItem preset(kPresetElement);
    if (owner.HasNamedPresets() && !AskPresetName(preset, presetCount, prompt)) return std::nullopt;
    if (!owner.SavePreset(preset)) return std::nullopt;
    RequireLoadable(preset, u"The preset would be too large to be loaded again, so it was not added.");
    return preset;
}

bool YPresetManager::ReplacePresetItem(YXmlItem& preset) {
    YXmlItem replacement = preset;
    EmptyPresetItem(replacement);
    if (!owner.SavePreset(replacement)) return false;
    RequireLoadable(replacement, u"The preset would be too large to be loaded again, so it was not replaced.");
    preset = std::move(replacement);
    return true;
}

int YPresetManager::GetPresetCount() const {
    return PresetList(*this).GetCount();
}

bool YPresetManager::LoadPresetByIndex(int index) {
    PresetList presets(*this);
    return LoadAndMakeCurrent(presets, index);
}

bool YPresetManager::LoadAdjacentPreset(int step) {
    std::optional<FoundPreset> preset = FindAdjacentPreset(step);
    return preset && LoadFound(*preset);
}

std::optional<YPresetManager::FoundPreset> YPresetManager::FindAdjacentPreset(int step) const {
    PresetList presets(*this);
    const int count = presets.GetCount();
    if (count == 0) return std::nullopt;
    return Take(presets, StepAround(currentPresetIndex, step, count));
}

bool YPresetManager::LoadRandomPreset() {
    PresetList presets(*this);
    const int count = presets.GetCount();
    return count > 0 && LoadAndMakeCurrent(presets, NextRandom() % count);
}

bool YPresetManager::StoreToCurrentPreset() {
    PresetList presets(*this);
    YXmlItem* current = presets.Find(currentPresetIndex);
    if (!current || !ReplacePresetItem(*current)) return false;
    presets.Save();
    return true;
}

void YPresetManager::AddCurrentAsPreset(const PresetNamePrompt& prompt) {
    // The file is read only after the prompt, during which another instance may write it.
    std::optional<YXmlItem> preset = CreatePresetItem(0, prompt);
    if (!preset) return;

    const YString path = GetPresetFilePath();
    YXmlItem document = OpenPresetsFile(path, name + "presets");
    document.AddSubItem(std::move(*preset));
    SavePresetsFile(document, path);
}

int YPresetManager::RandomizeFromPresets() {
    std::optional<YXmlItem> document = TryToReadPresetsFile(GetPresetFilePath());
    if (!document) return 0;
    std::optional<MixedPreset> mixture = MixRandomPresets(*document);
    return mixture && Apply(mixture->preset) ? mixture->variety : 0;
}

std::optional<YPresetManager::FoundPreset> YPresetManager::Take(PresetList& presets, int index) {
    YXmlItem* preset = presets.Find(index);
    if (!preset) return std::nullopt;
    return FoundPreset{IsPresetCompressed(*preset) ? DecodePresetItem(*preset) : std::move(*preset), index};
}

bool YPresetManager::LoadAndMakeCurrent(PresetList& presets, int index) {
    std::optional<FoundPreset> preset = Take(presets, index);
    return preset && LoadFound(*preset);
}

bool YPresetManager::LoadFound(FoundPreset& preset) {
    if (!owner.KeepsPresetIndex()) {
        Apply(preset.settings);
        currentPresetIndex = preset.index;
        return true;
    }
    // In place of the index that the preset was stored with. The list is not written back.
    preset.settings.SetAttributeInt(kCurrentIndexKey, preset.index);
    if (!Apply(preset.settings)) currentPresetIndex = preset.index;  // It still becomes the current one.
    return true;
}

bool YPresetManager::Apply(YXmlItem& settings) {
    if (!owner.LoadPreset(settings)) return false;
    OnPresetChanged.Post({dynamic_cast<YObject*>(&owner)});
    owner.PresetChanged();
    return true;
}

}  // namespace ondrima
