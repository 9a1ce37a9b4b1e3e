#pragma once

#include <vector>

#include "audio/presets/YPresetManager.h"
#include "base/text/YXmlItem.h"
#include "editor/presets/PresetContent.h"
#include "gui/controls/ControlRef.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YBaseStyle;

/// The window in which the user sets a style's main colours, and loads or saves its definition. Every change shows at
/// once in all the style's windows, which take the sizes that the new settings give them, this one too. The Cancel
/// button alone brings the old settings back, and with them the sizes that the windows had. User-interface thread.
class YBaseStyleConfiguration : public YWindow, public YPicturedPresetOwner {
public:
    /// Throws if the style's definition lacks a main colour.
    YBaseStyleConfiguration(YControl* over, YBaseStyle& configured);

    /// Runs the window. True if the style has read its definition anew, as it also does for Cancel.
    bool Run(YShowOver over = {});

    // A preset is a set of the four main colours.
    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;
    YContentDataRef GetPresetContent(const YXmlItem& preset, YControl& control) override;

protected:
    struct FrameOnly {};
    /// Leaves the window empty.
    YBaseStyleConfiguration(YControl* over, YBaseStyle& configured, FrameOnly);

    /// A grid of the colour buttons, and the preset buttons in the container's caption.
    void AddColorControls(YControl& container);
    /// `ratio` is the buttons' share of the spare room.
    void AddOkAndCancel(YLayout& row, YPoint ratio);

    /// Has the style read its definition, and refreshes its windows. If that throws, the style is as it was.
    void ShowChange();
    void ReportBadDefinition();

    YBaseStyle& style;

private:
    void OnColorChanged();
    void OnLoadDefinition();
    void OnSaveDefinition();
    void OnCancel();

    struct WindowSize {
        ControlRef<> window;
        YSize size, least;
    };
    /// Those of the open windows that use the style, but for maximised ones, which the system sizes.
    std::vector<WindowSize> MeasureStyleWindows() const;
    void FollowLeastSizes(const std::vector<WindowSize>& before);

    YXmlItem savedSettings;
    bool changed = false;
    YPresetManager presets{*this, u"ybasestyleconfiguration"};
};

}  // namespace ondrima
