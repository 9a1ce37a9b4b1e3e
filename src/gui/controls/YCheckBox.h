#pragma once

#include <array>

#include "gui/controls/YBinding.h"
#include "gui/controls/YControlContent.h"

namespace ondrima {

class YCheckBox;

constexpr YCheckBoxState CheckStateOf(bool on) {
    return on ? YCheckBoxState::On : YCheckBoxState::Off;
}

/// Makes radio buttons of check boxes: the one that changed last is the only one that is on. Its owner keeps it for as
/// long as the boxes are used, and fills it with YCheckBox::AddToGroup.
struct YCheckBoxGroup {
    std::vector<ControlRef<YCheckBox>> members;
    ControlRef<YCheckBox> current;
};

/// A box to the left of a content. A press of the left button or of Enter changes its state, and posts OnNotify.
///
///     panel.Add<YCheckBox>(u"Snap", CreateTextContent(Translate(u"Snap")), &settings.snap);  // a bool will do
class YCheckBox : public YControlContent {
public:
    /// Drawn in place of the style's box, if there is a bitmap. It must outlive the check box.
    struct StateImage {
        const YBitmap* bitmap = nullptr;
        std::uint8_t opacity = 255;
    };

    YCheckBox(YControl* parent, const YString& id, YContentDataRef shown = CreateTextContent({}),
              YBinding<YCheckBoxState> state = {});

    YCheckBoxState GetCheck() const;
    /// On or grayed.
    bool IsChecked() const { return GetCheck() != YCheckBoxState::Off; }
    /// Posts nothing. In a group any change turns this box on and the others off.
    void SetCheck(YBinding<YCheckBoxState> state);
    /// Goes to the next state, and posts OnNotify.
    void Toggle();
    /// Whether Toggle passes through Grayed.
    void SetThreeState(bool enabled);

    /// The box is turned off if the group has a current member already.
    void AddToGroup(YCheckBoxGroup& joined);
    /// Null unless it is a radio button.
    const YCheckBoxGroup* GetGroup() const { return group; }

    /// Both throw for a number that is no state.
    StateImage GetStateImage(YCheckBoxState state) const;
    void SetStateImage(YCheckBoxState state, StateImage image);

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    YSize GetContentSize() override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint) override { return YStdCursor::Link; }

protected:
    void AdjustClientRects(YRect& contentRect, YRect& clientRect) override;

private:
    int GetBoxWidth() const;
    void BecomeCurrentInGroup();

    YBinding<YCheckBoxState> check;
    int defaultState = 0;  ///< For a saved state that names none.
    bool threeState = false;
    YCheckBoxGroup* group = nullptr;
    std::array<StateImage, 3> stateImages;
};

/// A check box with a bold caption and an explanation below it. Both texts are STML.
class YCheckBoxWithInfo : public YCheckBox {
public:
    YCheckBoxWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                      YBinding<YCheckBoxState> state = {});
};

}  // namespace ondrima
