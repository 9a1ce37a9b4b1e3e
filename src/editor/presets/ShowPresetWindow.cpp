#include "editor/presets/ShowPresetWindow.h"

#include "audio/presets/YPresetManager.h"
#include "base/core/ObtainAttachment.h"
#include "editor/presets/ExchangeWindow.h"
#include "editor/presets/PresetWindow.h"
#include "editor/presets/RefusedMerge.h"

namespace ondrima {
namespace {

/// Hangs on a control, and at its end makes the managers drop the windows that it has opened. A window that still
/// lives proves that its manager does.
class OpenedWindows final : public YObject {
public:
    static constexpr AttachmentTag kTag = "PrWn";

    ~OpenedWindows() override {
        for (const auto& window : windows)
            if (window) window->GetManager().AdoptWindow(nullptr);
    }

    void Add(PresetWindow& window) {
        std::erase(windows, nullptr);
        windows.emplace_back(&window);
    }

private:
    std::vector<ControlRef<PresetWindow>> windows;
};

}  // namespace

void ShowPresetWindow(YPresetManager& manager, YControl& control) {
    // Nothing reads the root's name, and stored files have it with the word twice.
    PresetLibrary library(manager.GetPresetFilePath(), manager.GetName() + "presetspresets");
    library.Open();
    const ControlRef alive(&control);
    if (ExchangePresetsIfDue(manager, control)) library.Open();
    if (!alive) return;

    auto made = std::make_unique<PresetWindow>(manager, control, std::move(library));
    PresetWindow& window = *made;
    manager.AdoptWindow(std::move(made));
    ObtainAttachment<OpenedWindows>(control.attachments, OpenedWindows::kTag).Add(window);

    // Not by Show, which would take the input of the editor: one tries presets out and adjusts them in turn.
    const ControlRef shown(&window);
    window.ShowAsWindow();
    if (!shown) return;
    window.FocusWindow();
    TellOfRefusedMerge(manager, window);
}

}  // namespace ondrima
