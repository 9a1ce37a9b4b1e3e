#pragma once

#include <vector>

#include "audio/presets/YPresetManager.h"
#include "base/core/Hsv.h"
#include "editor/presets/PresetContent.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"

namespace ondrima {

class YColorEditorField;
class YEdit;
class YLayoutGrid;
class YTracker;

/// The panel in which the user picks a colour with its alpha: from swatches, a field, sliders, a hexadecimal text, the
/// clipboard or presets. Each of them follows the others, and all but the text post OnNotify. User-interface thread.
class YColorEditor : public YPanel, public YPicturedPresetOwner {
public:
    /// `target` only receives the colour. The editor shows opaque white until SetColor.
    YColorEditor(YControl* parent, const YString& id, YBinding<YColor> target = {});

    /// YControl::GetColor gives the style's colours.
    YColor GetEditedColor() const;
    /// Brings every input into line with the colour. Posts nothing.
    void SetColor(const YBinding<YColor>& given, bool updateField = true);

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    /// Its own content is a sample of the colour.
    YSize GetContentSize() override { return {ScaleX(32), ScaleY(32)}; }
    void PaintText(YDrawer& drawer) override;

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;
    YContentDataRef GetPresetContent(const YXmlItem& preset, YControl& control) override;

    YPresetManager presets{*this, u"ycolor"};

private:
    void AddCaptionButtons();
    void AddSwatches();
    void AddChannelRow(YLayoutGrid& grid, const YString& name, std::uint8_t& channel);
    void AddComponentRow(YLayoutGrid& grid, const YString& name, std::uint8_t& component);
    YTracker& AddSlider(YLayoutGrid& grid, const YString& name, std::uint8_t& level);

    /// SetColor for a change that the user has made.
    void ChangeColor(YColor chosen, bool updateField = true);
    void OnHSVChanged();
    void OnFieldChanged();
    void OnModeChecked();
    void OnCopy();
    void OnPaste();

    YBinding<YColor> target;
    // What the sliders show.
    YColor color = YColor::FromRgb(255, 255, 255);
    Hsv components{255, 255, 255};

    YColorEditorField* field = nullptr;
    YCheckBoxGroup modes;  ///< In the order of YColorEditorField::Mode.
    std::vector<YTracker*> sliders;
    YEdit* hexEntry = nullptr;
};

}  // namespace ondrima
