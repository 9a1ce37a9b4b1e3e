#include "gui/controls/YControlContent.h"

#include "base/core/YLocker.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {

YControlContent::YControlContent(YControl* parent, const YString& id, YContentDataRef shown)
    : YControl(parent, id), content(shown ? std::move(shown) : YContentDataRef::Create()) {}

YContentDataRef YControlContent::GetContent() const {
    const auto lock = LockShared();
    const YLocker locker(contentLock);
    return content;
}

void YControlContent::SetContent(YContentDataRef shown) {
    const auto lock = LockExclusive();
    {
        const YLocker locker(contentLock);
        content = shown ? std::move(shown) : YContentDataRef::Create();
        PrepareContentChange(content);
    }
    Invalidate();
}

void YControlContent::EditContent(const std::function<void(YContentData&)>& change) {
    const auto lock = LockExclusive();
    {
        const YLocker locker(contentLock);
        change(content.Edit());
    }
    Invalidate();
}

void YControlContent::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    EditContent([&](YContentData& own) { own.LoadXml(element); });
}

YSize YControlContent::GetContentSize() {
    const auto lock = LockShared();
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    const YContentDataRef shown = GetContent();
    if (flags.plastic) return {shown->GetMinimalWidth(*drawer), shown->GetNaturalHeight(*drawer)};
    return shown->ComputeSize(*drawer);
}

int YControlContent::ComputePlasticSize(YDirection given, int extent) {
    const auto lock = LockShared();
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    const YContentDataRef shown = GetContent();
    return given == YDirection::Vertical ? shown->GetWidthForHeight(*drawer, extent)
                                         : shown->GetHeightForWidth(*drawer, extent);
}

void YControlContent::PaintContent(YDrawer& drawer, YDrawState drawState) {
    if (flags.selectedLook)
        FillBackground(drawer, Inverted(drawer.GetColor(YStdColor::Shape)));
    else
        YControl::PaintContent(drawer, drawState);
}

void YControlContent::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    GetContent()->Draw(drawer, GetContentRectangle());
}

void YControlContent::FillBackground(YDrawer& drawer, YColor color) const {
    const auto opacity = static_cast<std::uint8_t>(drawer.GetStateMetric());
    drawer.FillRectangle(YRect::FromSize(GetCurrentSize()), ScaledAlpha(color, opacity), YColorOp::Alphablend);
}

}  // namespace ondrima
