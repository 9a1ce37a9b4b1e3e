#pragma once

#include "gui/controls/YBinding.h"
#include "gui/controls/YControlContent.h"

namespace ondrima {

/// A push button. It clicks when the left button is released over it (or is pressed, see clicksOnPress), and when Enter
/// is released while it has the focus or is a default button. It can also be a switch, or one of a group of which one
/// is switched at a time.
///
///     auto& reset = panel.Add<YButton>(u"Reset", CreateTextContent(Translate(u"Reset")));
///     reset.OnClick.Connect(this, &Editor::Reset);
class YButton : public YControlContent {
public:
    /// Each has its caption, its icon and, but for the last, its modal value.
    enum StandardKind { KindOk, KindCancel, KindClose, KindYes, KindNo, KindProcess };

    /// The button centres its content.
    YButton(YControl* parent, const YString& id, YContentDataRef shown = CreateTextContent({}));
    YButton(YControl* parent, const YString& id, StandardKind kind);

    /// Posted for every click, however it was made. It hides YControl::OnClick, which knows only of the mouse, so that
    /// the obvious connection is the right one. A switch posts OnNotify before it.
    YEvent<YOnClickParams> OnClick;
    /// Unless it is None, a click ends the window's run with it.
    YModalValue modalValue = YModalValue::None;
    /// A click toggles the switched state.
    bool switchable = false;
    /// A click on the switched button of a group switches it off, and leaves none switched.
    bool unswitchable = false;
    /// As a menu bar's title does, for a button that opens a menu: the press of the left button clicks, and its
    /// release does nothing. A pen's or a finger's tap then acts however soon it follows the pointer's arrival.
    bool clicksOnPress = false;

    /// Does all that a click does. The position is in window coordinates.
    virtual void PerformClick(YPoint position = {});
    /// Clicks a cancel button that can be clicked, for Escape in a window that closes on it and has agreed to close.
    bool CancelByEscape(YPoint position);

    bool IsSwitched() const;
    /// In a group `on` is ignored, and the button acts as on a click: it is selected, or unswitched if it may be.
    void SetSwitched(bool on);
    void BindSwitchedState(const YBinding<bool>& state);
    /// Shown in place of the content while the button's own state is on. A group has no say in that.
    void SetSwitchedContent(YContentDataRef shown);

    /// The buttons of a window that share a variable are a group, and the variable holds the switched value of the one
    /// that is selected. It must outlive them; null leaves the group.
    void SetGroupVariable(int* variable);
    void SetSwitchedValue(int value);
    /// What the variable holds once the button has been unswitched.
    void SetUnswitchedValue(int value);

    YContentDataRef GetContent() const override;
    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    YDrawState GetDrawState() const override;
    void PaintContent(YDrawer& drawer, YDrawState drawState) override;
    bool ProcessEvent(YSystemEvent& event) override;
    bool ProcessUnhandledEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint) override { return YStdCursor::Link; }

protected:
    void PrepareContentChange(YContentDataRef& shown) override;

    // Each is called after the held state has changed. Positions are in window coordinates.
    virtual void OnMousePress(YPoint) {}
    virtual void OnMouseRelease(YPoint position);
    virtual void OnKeyPress(YPoint) {}
    virtual void OnKeyRelease(YPoint position) { PerformClick(position); }
    /// A press has ended without its release, because the capture or the focus went elsewhere.
    virtual void OnPressCancelled() {}

    bool IsHeldByMouseAndKey() const { return mouseHeld && keyHeld; }
    void CancelKeyPress() { CancelPress(keyHeld); }

private:
    bool ProcessEnterKey(const YSystemEvent& event);
    void SetHeld(bool& held, bool down);
    void CancelPress(bool& held);
    void SelectInGroup();
    /// Repaints the buttons of this one's group, from `control` down, that are switched.
    void InvalidateGroupSelection(YControl& control) const;

    YBinding<bool> switched = false;
    YContentDataRef switchedContent;
    int* groupVariable = nullptr;
    int switchedValue = 0;
    int unswitchedValue = -1;
    bool mouseHeld = false;
    bool keyHeld = false;
};

}  // namespace ondrima
