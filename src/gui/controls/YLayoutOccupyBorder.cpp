#include "gui/controls/YLayoutOccupyBorder.h"

#include "base/core/NotImplemented.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

void YLayoutOccupyBorder::AddControl(YControl&) {
    ThrowNotImplemented(u"add control to occupy-space layout");
}

void YLayoutOccupyBorder::LoadXml(const YXmlItem& element) {
    YLayout::LoadXml(element);
    borderLeft = element.GetAttributeInt(u"x1", borderLeft);
    borderTop = element.GetAttributeInt(u"y1", borderTop);
    borderRight = element.GetAttributeInt(u"x2", borderRight);
    borderBottom = element.GetAttributeInt(u"y2", borderBottom);
}

YRect YLayoutOccupyBorder::Arrange(const YRect& area) {
    const YRect inner = area.Shrunk(borderLeft, borderTop, borderRight, borderBottom);
    return {inner.left, inner.top, std::max(inner.left, inner.right), std::max(inner.top, inner.bottom)};
}

// The second band asks for the vertical borders once more, as its length. The sizes of the dialogs follow from that.
void YLayoutOccupyBorder::ComputeSize(LayoutSums& sums, SizeComputer) {
    const int width = SaturatingSum(borderLeft, borderRight);
    const int height = SaturatingSum(borderTop, borderBottom);
    sums.AddBand(YSide::Top, height, 0, width);
    sums.AddBand(YSide::Left, width, 0, height);
    sums.ClearSpares();
}

}  // namespace ondrima
