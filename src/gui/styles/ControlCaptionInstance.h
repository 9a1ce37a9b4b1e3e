#pragma once

#include "gui/controls/YButton.h"
#include "gui/styles/Textures.h"

namespace ondrima {

/// The controls that make up a caption: an unseen panel over the strip, and the buttons in it. The textured style hangs
/// one on each control that has a caption. From the right, the buttons are Close, Maximize, Minimize, Collapse, Help,
/// and then the control's own from the last to the first.
class ControlCaptionInstance : public YObject {
public:
    explicit ControlCaptionInstance(YControl& owner) : owner(owner) {}

    /// Null if the control has none.
    static ControlCaptionInstance* Find(const YControl& control);
    static ControlCaptionInstance& Obtain(YControl& control);
    /// Deletes the control's instance, if it has one, with the panel and all buttons.
    static void Release(YControl& control);
    /// The button that shows one of a control's own caption buttons, or null.
    static YButton* FindButtonFor(const YCaptionButton& captionButton);

    /// Places the panel, and shows the buttons that the control wants now. A button that it has once had is only
    /// hidden.
    void UpdateCaption(const CaptionImages& images);
    void Hide();
    /// The width that shows the whole of the caption's text, in `font`, and its buttons. Content in place of a text
    /// is not measured.
    int GetLeastWidth(const CaptionImages& images, const YFont& font) const;
    /// Paints the control's caption text or content, which the buttons must have been arranged for.
    void PaintCaptionContent(const CaptionImages& images, YDrawer& drawer, YColor color) const;

private:
    struct ButtonLook {
        YString name;
        YContentDataRef content;
        YSize size{};
        bool gapBefore = false;
    };

    using Action = std::function<void()>;

    void CreatePanel();
    void AddStandardButtons();
    void AddOwnButton(YCaptionButton& captionButton, int index);
    /// Puts the button to the left of those before it. The actions count only when the button is first made.
    void AddCaptionButton(ControlRef<YButton>& button, const ButtonLook& look, const Action& onClick,
                          const Action& onRightClick);

    YControl& owner;
    ControlRef<> panel;
    ControlRef<YButton> closeButton, maximizeButton, minimizeButton, collapseButton, helpButton;
};

}  // namespace ondrima
