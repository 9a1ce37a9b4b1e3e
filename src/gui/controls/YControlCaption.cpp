// What a control's caption holds. The style builds and draws it.

#include <algorithm>

#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YWindowSystem.h"

namespace ondrima {

YString YControl::GetCaption() const {
    const auto lock = LockShared();
    return caption;
}

void YControl::SetCaption(const YString& text, YCaptionType type) {
    const auto lock = LockExclusive();
    captionContent.reset();
    if (text == caption && type == captionType) return;
    caption = text;
    captionType = type;
    if (IsWindow() && HasNativeWindow()) System().SetTitle(*this);
    Refresh();
}

void YControl::SetCaptionType(YCaptionType type) {
    const auto lock = LockExclusive();
    captionType = type;
    Refresh();
}

YContentDataRef YControl::GetCaptionContent() const {
    const auto lock = LockShared();
    return captionContent ? *captionContent : CreateTextContent(caption);
}

void YControl::SetCaptionContent(const YContentDataRef& content) {
    const auto lock = LockExclusive();
    captionContent = std::make_unique<YContentDataRef>(content);
}

void YControl::SetCaptionButtons(YCaptionButtons buttons) {
    const auto lock = LockExclusive();
    if (std::exchange(captionButtons, buttons) != buttons) Refresh();
}

YCaptionButton& YControl::AddCaptionButton(std::unique_ptr<YCaptionButton> button) {
    const auto lock = LockExclusive();
    return *addedCaptionButtons.emplace_back(std::move(button));
}

YCaptionButton& YControl::AddCaptionButton(const YString& name, const YContentDataRef& content) {
    return AddCaptionButton(std::make_unique<YCaptionButton>(name, content));
}

void YControl::RemoveCaptionButtons() {
    const auto lock = LockExclusive();
    addedCaptionButtons.clear();
}

/// Takes the help button away if it would have nothing to show.
void YControl::UpdateHelpButton() {
    if (captionType == YCaptionType::None || !captionButtons.help || flags.useParentHelp) return;
    const auto offersHelp = [](const YControl* control) {
        return !control->help.IsEmpty() || control->flags.helpThroughContent;
    };
    const auto visibleWithHelp = [&](const YControl* child) { return child->IsVisible() && offersHelp(child); };
    const auto shownWithHelp = [](const auto& button) { return button->flags.visible && !button->help.IsEmpty(); };
    captionButtons.help = offersHelp(this) || HasUsageHelp() || std::ranges::any_of(children, visibleWithHelp) ||
                          std::ranges::any_of(addedCaptionButtons, shownWithHelp);
}

}  // namespace ondrima
