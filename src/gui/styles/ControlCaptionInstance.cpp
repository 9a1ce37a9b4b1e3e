#include "gui/styles/ControlCaptionInstance.h"

#include "base/core/ObtainAttachment.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YLayoutOccupyBorder.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YWindows.h"
#include "gui/graphics/TextLayout.h"

namespace ondrima {
namespace {

constexpr AttachmentTag kInstanceTag = "CCDE";
constexpr AttachmentTag kButtonTag = "CSBC";
constexpr int kButtonGap = 8;

constexpr char16_t kHelpButtonHelp[] =
    u"<name>? button</name> explains the whole window or panel whose title bar holds it: what each of its parts does "
    u"and how to use it. To read about one control alone, point at it and press <shortcutnop>F1</shortcutnop>. If "
    u"another program takes that key, try Ctrl+F1, Shift+F1 or another combination.";

/// Hangs on a YCaptionButton, so that the button which shows it goes when it goes.
struct SpecialCaptionButtonTag : YObject {
    ~SpecialCaptionButtonTag() override {
        if (button) button->Delete();
    }

    ControlRef<YButton> button;
};

void ToggleMaximized(YControl& window) {
    window.IsMaximized() ? window.Restore() : window.Maximize();
}

void OnCaptionPanelDoubleClick(YControl& control) {
    if (control.flags.collapsable)
        control.ToggleCollapsed();
    else if (control.IsWindow() && control.GetCaptionButtons().maximize)
        ToggleMaximized(control);
}

/// With these keys the help button serves whoever writes the manual.
bool AreManualKeysHeld() {
    const YModifiers held = YControl::GetInputState();
    return held.ctrl && held.alt && held.shift;
}

void OnGenerateDocumentation(YControl& control) {
    if (!AreManualKeysHeld()) return control.ShowHelp(YHelpRequest::CaptionButton, control);
    if (const auto& generate = YWindows::Instance().generateDocumentation) generate(control);
}

void OnHelpCaptionButton(YControl& control) {
    if (const auto& save = YWindows::Instance().saveWindowScreenshot; save && AreManualKeysHeld()) save(control);
}

YRect CenteredIn(const YRect& room, int width) {
    return room.Shrunk(SaturatingDifference(room.Width(), width) / 2, 0);
}

/// In the middle of the whole caption if that keeps clear of the buttons, and else in the middle of what they leave.
YRect CenterCaption(const YRect& whole, const YRect& free, int width) {
    if (width >= whole.Width()) return free;
    const YRect centered = CenteredIn(whole, width);
    return free.Contains(centered) ? centered : CenteredIn(free, width);
}

}  // namespace

ControlCaptionInstance* ControlCaptionInstance::Find(const YControl& control) {
    return control.attachments.Get(kInstanceTag).AsObject<ControlCaptionInstance>();
}

ControlCaptionInstance& ControlCaptionInstance::Obtain(YControl& control) {
    return ObtainAttachment<ControlCaptionInstance>(control.attachments, kInstanceTag, control);
}

void ControlCaptionInstance::Release(YControl& control) {
    const ControlCaptionInstance* instance = Find(control);
    if (!instance) return;
    for (const auto& captionButton : control.GetAddedCaptionButtons()) captionButton->attachments.Remove(kButtonTag);
    if (instance->panel) instance->panel->Delete();
    control.attachments.Remove(kInstanceTag);
}

YButton* ControlCaptionInstance::FindButtonFor(const YCaptionButton& captionButton) {
    const auto* tag = captionButton.attachments.Get(kButtonTag).AsObject<SpecialCaptionButtonTag>();
    return tag ? tag->button.Get() : nullptr;
}

void ControlCaptionInstance::CreatePanel() {
    panel = &owner.Add<YContainer>(u"CaptionPanel");
    panel->flags.captionPanel = true;
    panel->flags.overlay = true;
    panel->flags.enableSaveState = false;
    panel->flags.keptOnPartialDelete = true;
    panel->flags.inputTransparent = true;  // A window is dragged by its caption.
    panel->OnDoubleClick.Connect(&owner, [&control = owner] { OnCaptionPanelDoubleClick(control); });
}

void ControlCaptionInstance::UpdateCaption(const CaptionImages& images) {
    if (!panel) CreatePanel();
    const YRect place = YRect::FromSize({owner.GetCurrentSize().width, images.imageHeight})
                            .Shrunk(images.contentLeftBorder, images.contentTopBorder, images.contentRightBorder,
                                    images.contentBottomBorder);
    panel->SetPosition(place.TopLeft());
    panel->StoreSize(place.Size());

    panel->RemoveLayouts();
    AddStandardButtons();
    const auto& ownButtons = owner.GetAddedCaptionButtons();
    for (int index = static_cast<int>(ownButtons.size()) - 1; index >= 0; --index)
        AddOwnButton(*ownButtons[index], index);
    panel->SetVisible(true);
}

void ControlCaptionInstance::Hide() {
    if (panel) panel->SetVisible(false);
}

int ControlCaptionInstance::GetLeastWidth(const CaptionImages& images, const YFont& font) const {
    std::int64_t width = std::int64_t{images.contentLeftBorder} + images.contentRightBorder;
    width += owner.HasCaptionContent() ? 0 : GetTextWidth(font, owner.GetCaption());
    if (!panel) return SaturatingInt(width);
    // The buttons stand in layouts from the right, each as far from the next as the style's spacing, and a gap may
    // stand before the control's own.
    const int spacing = owner.GetStyle().GetMetric(YStyleMetric::DefLayoutSpace);
    for (const auto& layout : panel->GetLayouts()) {
        if (const auto* gap = dynamic_cast<const YLayoutOccupyBorder*>(layout.get()))
            width += std::int64_t{gap->borderLeft} + gap->borderRight;
        for (const YControl* button : layout->GetControls())
            if (button->IsVisible()) width += std::int64_t{button->GetSize().width} + spacing;
    }
    return SaturatingInt(width);
}

void ControlCaptionInstance::AddStandardButtons() {
    using Command = void (*)(YControl&);
    const auto show = [&](ControlRef<YButton>& button, bool wanted, const char16_t* name, YStdIcon icon,
                          Command onClick, Command onRightClick = nullptr) {
        if (wanted)
            AddCaptionButton(button, {name, CreateIconContent(icon)}, std::bind_front(onClick, std::ref(owner)),
                             std::bind_front(onRightClick ? onRightClick : onClick, std::ref(owner)));
        else if (button)
            button->SetVisible(false);
    };

    const YCaptionButtons allowed = owner.GetCaptionButtons();
    const bool isWindow = owner.IsWindow();
    const bool canFillScreen =
        !owner.IsCollapsed() && owner.windowFlags.resizableHorizontally && owner.windowFlags.resizableVertically;
    show(closeButton, allowed.close && isWindow, u"Close", YStdIcon::Close, CloseButtonClicked);
    show(maximizeButton, allowed.maximize && isWindow && canFillScreen, u"Maximize", YStdIcon::Maximize,
         ToggleMaximized);
    show(minimizeButton, allowed.minimize && isWindow && owner.IsFreeStanding(), u"Minimize", YStdIcon::Minimize,
         [](YControl& window) { window.Minimize(); });
    show(collapseButton, owner.flags.collapsable, u"Collapse", YStdIcon::Collapse,
         [](YControl& control) { control.ToggleCollapsed(); });
    show(helpButton, allowed.help && !owner.flags.useParentHelp, u"Help", YStdIcon::Help, OnGenerateDocumentation,
         OnHelpCaptionButton);

    if (helpButton) helpButton->SetHelp(Translate(kHelpButtonHelp));
    if (maximizeButton) {
        maximizeButton->switchable = true;
        maximizeButton->SetSwitched(owner.IsMaximized());
    }
}

void ControlCaptionInstance::AddOwnButton(YCaptionButton& captionButton, int index) {
    const YCaptionButton::Flags flags = captionButton.flags;
    auto& button = ObtainAttachment<SpecialCaptionButtonTag>(captionButton.attachments, kButtonTag).button;
    // The button never outlives what this refers to.
    const auto click = [&control = owner, &captionButton, &button] {
        captionButton.Click(control, button->IsSwitched());
    };
    AddCaptionButton(button, {Format(u"Button{0}", index), captionButton.content, captionButton.size, flags.gapBefore},
                     click, click);

    button->SetHelp(captionButton.help);
    button->SetEnabled(flags.enabled);
    button->switchable = flags.switchButton;
    button->clicksOnPress = flags.opensMenu;
    if (flags.switchButton) {
        button->unswitchable = flags.maySwitchOff;
        button->SetSwitchedContent(flags.hasSwitchedContent ? captionButton.switchedContent : YContentDataRef());
        button->BindSwitchedState(captionButton.switched);
    }
    button->SetVisible(flags.visible);
}

void ControlCaptionInstance::AddCaptionButton(ControlRef<YButton>& button, const ButtonLook& look,
                                              const Action& onClick, const Action& onRightClick) {
    if (button) {
        button->SetContent(look.content);
        button->SetVisible(true);
    } else {
        button = &panel->Add<YButton>(look.name, look.content);
        button->SetControlType(YControlType::CaptionButton);
        button->flags.focusable = false;
        button->flags.collectsInnerHelp = false;
        button->layoutHints.ratio.x = 0;
        button->OnClick.Connect(&owner, onClick);
        button->OnRightClick.Connect(&owner, onRightClick);
    }
    // Measured at every update, since the text of a button may change, as the channel mode's does.
    button->layoutHints.minClientSize = look.size;
    button->SetDefaultSize();
    button->UpdateLayout();
    const bool isFirst = panel->GetLayouts().empty();
    if (look.gapBefore && !isFirst) panel->AddLayout<YLayoutOccupyBorder>(0, 0, kButtonGap, 0);
    panel->AddLayout<YLayoutRight>().AddControl(*button);
}

void ControlCaptionInstance::PaintCaptionContent(const CaptionImages& images, YDrawer& drawer, YColor color) const {
    if (!panel) return;
    const YPoint offset = panel->GetPosition() + YPoint{0, images.textOffset};
    const YRect whole = panel->GetLayoutArea().Moved(offset);
    const YRect free = panel->GetContentRect().Moved(offset);

    if (owner.HasCaptionContent()) {
        YContentDataRef copy = owner.GetCaptionContent();
        YContentData& content = copy.Edit();
        content.fontId = images.font;
        content.color = color;
        content.alignment = YAlignment::Left;
        content.Draw(drawer, images.centerText ? CenterCaption(whole, free, content.ComputeSize(drawer).width) : free);
    } else {
        const YFont& font = drawer.GetStdFont(images.font);
        const YString text = owner.GetCaption();
        const YRect place = images.centerText ? CenterCaption(whole, free, GetTextWidth(font, text)) : free;
        drawer.AlignedTextOut(font, place, text, kLabelTextFlags, color, images.textOp);
    }
}

}  // namespace ondrima
