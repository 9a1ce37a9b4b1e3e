#include "editor/presets/PresetMenu.h"

#include "audio/presets/PresetDocument.h"
#include "audio/presets/YPresetManager.h"
#include "editor/presets/PresetContent.h"
#include "editor/presets/PresetNameDialog.h"
#include "editor/presets/RefusedMerge.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

// The id of a preset's item is its position among the listed presets.
constexpr std::int64_t kEditId = 100000;
constexpr std::int64_t kAddId = 100001;

/// Gives the presets by the ids of their items.
std::vector<YXmlItem*> AddPresetItems(YMenu& menu, YXmlItem& document, YPresetOwner& owner, YControl& control) {
    std::vector<YXmlItem*> presets;
    for (YXmlItem& preset : document.SubItems(kPresetElement)) {
        const YContentDataRef content = GetPresetContent(owner, preset, control);
        menu.AddMenuItem(content ? content : YContentDataRef::Create(), std::ssize(presets));
        presets.push_back(&preset);
    }
    return presets;
}

}  // namespace

bool ShowPresetMenu(YPresetManager& manager, YControl& control, const YString& editDescription,
                    const YString& closeDescription) {
    std::optional<YXmlItem> document = TryToReadPresetsFile(manager.GetPresetFilePath());
    if (!document) return true;
    const ControlRef alive(&control);
    TellOfRefusedMerge(manager, control);
    if (!alive) return false;

    YMenu menu;
    const std::vector<YXmlItem*> presets = AddPresetItems(menu, *document, manager.GetOwner(), control);
    menu.AddMenuItem(YString(u"Add"), editDescription, YStdIcon::Add, kAddId);
    menu.AddMenuItem(YString(u"Edit"), editDescription, YStdIcon::Process, kEditId);
    menu.AddMenuItem(YString(u"Close"), closeDescription, YStdIcon::Close, YMenu::kNoChoice);

    const std::int64_t choice = menu.Run(&control);
    if (!alive || choice == YMenu::kNoChoice) return false;
    if (choice == kEditId) return true;
    ShowingFailure(control, [&] {
        if (choice == kAddId)
            manager.AddCurrentAsPreset(PromptOver(control));
        else if (choice < kEditId)  // The ids from there on are the commands', so later presets cannot be chosen.
            manager.LoadPresetItem(*presets[choice]);
    });
    if (alive) TellOfRefusedMerge(manager, control);
    return false;
}

}  // namespace ondrima
