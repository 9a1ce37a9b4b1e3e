/*
 * Records where a folder or preset stands in one reading of the document and finds it again in
 * another. A folder becomes a path of steps from the top level, each a name with the number of
 * like-named folders before it. A preset adds its name, its compact XML and the number of
 * identical siblings before it. Counting and finding share the same tests, so both agree on what
 * is a match.
 */
#include "audio/presets/PresetLocation.h"

#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

// The test keeps a reference to `name`, which must outlive it.
auto IsFolderNamed(const YString& name) {
    return [&name](const YXmlItem& item) {
        return item.IsNamed(kPresetFolderElement) && item.GetAttributeDefault(kPresetFolderNameAttribute) == name;
    };
}

template <class Test>
int CountSiblingsBefore(const YXmlItem& item, Test passes) {
    int count = 0;
    for (const YXmlItem* sibling = item.GetPreviousSibling(); sibling; sibling = sibling->GetPreviousSibling())
        count += passes(*sibling);
    return count;
}

template <class Test>
YXmlItem* FindAfterSkipping(YXmlItem& parent, int skipped, Test passes) {
    // The count drops only on a match: with `skipped` 2, the third match is returned.
    for (YXmlItem& item : parent.SubItems())
        if (passes(item) && skipped-- == 0) return &item;
    return nullptr;
}

/// Without the mark of the online exchange, which does not make it another preset.
std::string ContentOf(YXmlItem preset) {
    preset.RemoveAttribute(kExchangeIndexAttribute);
    YMemoryStream text;
    SaveXmlToStream(preset, text, XmlForm::Compact);
    return std::string(text.Chars());
}

}  // namespace

FolderLocation::FolderLocation(const YXmlItem& folder) {
    // The top level has no parent and so yields no step; an empty path means the document itself.
    for (const YXmlItem* level = &folder; level->GetParent(); level = level->GetParent()) {
        const YString name = level->GetAttributeDefault(kPresetFolderNameAttribute);
        steps.insert(steps.begin(), {name, CountSiblingsBefore(*level, IsFolderNamed(name))});
    }
}

YXmlItem* FolderLocation::Find(YXmlItem& document) const {
    YXmlItem& nearest = FindNearest(document);
    // A walk that broke off ends higher up: with the innermost of three folders gone, it stops at
    // depth 2, not 3.
    return nearest.GetDepth() == std::ssize(steps) ? &nearest : nullptr;
}

YXmlItem& FolderLocation::FindNearest(YXmlItem& document) const {
    YXmlItem* folder = &document;
    for (const Step& step : steps) {
        YXmlItem* inner = FindAfterSkipping(*folder, step.namesakesBefore, IsFolderNamed(step.name));
        if (!inner) break;
        folder = inner;
    }
    return *folder;
}

PresetLocation::PresetLocation(const YXmlItem& preset)
    : folder(*preset.GetParent()), name(preset.GetAttributeDefault(kPresetNameAttribute)), content(ContentOf(preset)) {
    // Counted in the body because Matches needs `name` and `content` already set.
    twinsBefore = CountSiblingsBefore(preset, [this](const YXmlItem& other) { return Matches(other); });
}

YXmlItem* PresetLocation::Find(YXmlItem& document) const {
    YXmlItem* parent = folder.Find(document);
    if (!parent) return nullptr;
    return FindAfterSkipping(*parent, twinsBefore, [this](const YXmlItem& other) { return Matches(other); });
}

bool PresetLocation::Matches(const YXmlItem& preset) const {
    // The name is compared first, so only namesakes are written out as text.
    return preset.IsNamed(kPresetElement) && preset.GetAttributeDefault(kPresetNameAttribute) == name &&
           ContentOf(preset) == content;
}

}  // namespace ondrima
