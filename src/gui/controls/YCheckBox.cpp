#include "gui/controls/YCheckBox.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

using enum YCheckBoxState;

YCheckBoxState NearestState(YCheckBoxState state) {
    return std::clamp(state, Off, Grayed);
}

YCheckBoxState ReadState(const YXmlItem& element, int fallback) {
    return NearestState(static_cast<YCheckBoxState>(element.GetAttributeInt("check", fallback)));
}

std::size_t ImageIndex(YCheckBoxState state) {
    if (state != NearestState(state)) throw YException(Translate("Invalid checkbox state to get image to."));
    return static_cast<std::size_t>(state);
}

}  // namespace

YCheckBox::YCheckBox(YControl* parent, const YString& id, YContentDataRef shown, YBinding<YCheckBoxState> state)
    : YControlContent(parent, id, std::move(shown)), check(std::move(state)) {
    check.Set(GetCheck());
    defaultState = static_cast<int>(GetCheck());
    flags.lookDependsOnState = true;
    layoutHints.ratio.y = 0;
    SetControlType(YControlType::CheckBox);
    SetDefaultSize();
}

YCheckBoxState YCheckBox::GetCheck() const {
    const auto lock = LockShared();
    return NearestState(check.Get());
}

void YCheckBox::SetCheck(YBinding<YCheckBoxState> state) {
    const auto lock = LockExclusive();
    state.Overwrite(NearestState(state.Get()));
    if (!check.Bind(state)) return;
    Invalidate();
    if (group) BecomeCurrentInGroup();
}

void YCheckBox::Toggle() {
    const auto lock = LockExclusive();
    const YCheckBoxState state = GetCheck();
    SetCheck(state == Off ? On : state == On && threeState ? Grayed : Off);
    FireClick();
}

void YCheckBox::SetThreeState(bool enabled) {
    threeState = enabled;
    Refresh();
}

void YCheckBox::AddToGroup(YCheckBoxGroup& joined) {
    group = &joined;
    group->members.emplace_back(this);
    if (group->current)
        check.Set(Off);
    else if (IsChecked())
        group->current = this;
}

void YCheckBox::BecomeCurrentInGroup() {
    for (YCheckBox* member : group->members)
        if (member && member->check.Set(CheckStateOf(member == this))) member->Invalidate();
    group->current = this;
}

YCheckBox::StateImage YCheckBox::GetStateImage(YCheckBoxState state) const {
    const auto lock = LockShared();
    return stateImages[ImageIndex(state)];
}

void YCheckBox::SetStateImage(YCheckBoxState state, StateImage image) {
    const auto lock = LockExclusive();
    stateImages[ImageIndex(state)] = image;
    Invalidate();
}

int YCheckBox::GetBoxWidth() const {
    return GetStyle().GetMetric(YStyleMetric::CheckBoxIconSize);
}

YSize YCheckBox::GetContentSize() {
    const YSize size = YControlContent::GetContentSize();
    return {SaturatingSum(size.width, GetBoxWidth()), size.height};
}

void YCheckBox::AdjustClientRects(YRect& contentRect, YRect& clientRect) {
    contentRect = contentRect.Shrunk(GetBoxWidth(), 0, 0, 0);
    clientRect = clientRect.Shrunk(GetBoxWidth(), 0, 0, 0);
}

bool YCheckBox::ProcessEvent(YSystemEvent& event) {
    if (event.type == YSystemEvent::Type::LeftButtonDown) {
        if (HitTest(event.position)) Toggle();
        return true;
    }
    if (event.IsKeyDown(YKey::Enter)) {
        Toggle();
        return true;
    }
    return event.IsKeyUp(YKey::Enter) || YControlContent::ProcessEvent(event);
}

void YCheckBox::LoadXml(const YXmlItem& element) {
    YControlContent::LoadXml(element);
    if (element.FindAttribute("threestate")) SetThreeState(element.GetAttributeBool("threestate"));
    defaultState = element.GetAttributeInt("default", defaultState);
    SetCheck(ReadState(element, static_cast<int>(GetCheck())));
}

bool YCheckBox::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YControlContent::SaveXmlState(element);
    element.SetAttributeInt("check", static_cast<int>(GetCheck()));
    return true;
}

void YCheckBox::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControlContent::LoadXmlState(element);
    // Not through SetCheck: each box of a group has its own entry, and one that is restored as off must stay off.
    check.Set(ReadState(element, defaultState));
}

YCheckBoxWithInfo::YCheckBoxWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                                     YBinding<YCheckBoxState> state)
    : YCheckBox(parent, id, CreateStmlContent(Format("<b>{0}</b><p>{1}", caption, info)), std::move(state)) {
    EditContent([](YContentData& text) { text.alignment = YAlignment::Left; });
}

}  // namespace ondrima
