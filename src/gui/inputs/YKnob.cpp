/*
 * Measures and paints the text beside a dial: the title in the upper half, the value in the lower.
 * GetContentSize and PaintText both take the title from GetStyledTitle, so the font that is
 * measured is the font that is drawn.
 */
#include "gui/inputs/YKnob.h"

#include "base/core/YLocker.h"
#include "gui/controls/YStyle.h"

namespace ondrima {

YKnob::YKnob(YControl* parent, const YString& id, YValuePointer value) : DialControl(parent, id, std::move(value)) {
    SetControlType(YControlType::Knob);
    layoutHints.ratio = {100, 0};
    SetDefaultSize();
}

void YKnob::SetTitleContent(YContentDataRef shown) {
    shown.Edit().textFlags = kCenteredTextFlags;
    const auto lock = LockExclusive();
    {
        // GetStyledTitle reads the title under this lock, so the replacement needs it too. It is
        // released before Invalidate.
        const YLocker locker(contentLock);
        title = std::move(shown);
    }
    Invalidate();
}

YContentDataRef YKnob::GetStyledTitle() const {
    const YLocker locker(contentLock);
    YContentDataRef styled = title;
    if (styled->fontId == YStdFont::Own && GetStdFont() == YStdFont::Normal) styled.Edit().fontId = YStdFont::Bold;
    return styled;
}

// In a control 40 pixels high, x = 40 still belongs to the dial and x = 41 to the text, if the
// content rectangle contains it.
bool YKnob::IsInTextArea(YPoint local) const {
    // The dial is as wide as the control is high.
    return local.x > GetCurrentSize().height && GetContentRect().Contains(local);
}

YSize YKnob::GetContentSize() {
    Redraw();
    const YSize ofValue = DialControl::GetContentSize();
    const YSize ofTitle = GetStyledTitle()->ComputeSize(*GetStyle().GetRenderer().CreateDrawer(*this));
    return {std::max(ofValue.width, ofTitle.width), std::max(ofValue.height, ofTitle.height)};
}

void YKnob::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    const YRect rect = GetContentRectangle();
    const int middle = rect.Center().y;
    GetStyledTitle()->Draw(drawer, {rect.left, rect.top, rect.right, middle});
    GetContent()->Draw(drawer, {rect.left, middle, rect.right, rect.bottom});
}

}  // namespace ondrima
