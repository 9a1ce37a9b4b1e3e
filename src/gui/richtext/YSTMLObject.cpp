#include "gui/richtext/YSTMLObject.h"

#include "gui/richtext/YSTMLContext.h"

namespace ondrima {
namespace {

/// The object's extent along one axis. `fixed` is what `spec` resolves to if it is no percentage.
int ExtentFor(const YSTMLSize& spec, int fixed, int room, int natural) {
    if (!spec.IsGiven()) return natural;
    return std::max(spec.IsPercent() ? PercentOf(room, spec.value) : std::min(room, fixed), natural);
}

/// Where an extent starts between two pixels, both included.
int AlignedStart(int first, int last, int extent, bool centered, bool atEnd) {
    if (extent > std::int64_t{last} - first) return first;
    if (centered) return SaturatingInt((std::int64_t{first} + last - extent) / 2);
    return atEnd ? SaturatingInt(std::int64_t{last} - extent + 1) : first;
}

}  // namespace

YSTMLObject::YSTMLObject(const YSTMLAttributes& attributes, YSTMLSize defaultWidth) : widthSpec(defaultWidth) {
    attributes.Read(u"width", widthSpec);
    attributes.Read(u"height", heightSpec);
    attributes.Read(u"align", align);
    attributes.Read(u"valign", valign);
}

void YSTMLObject::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    PaintObject(context, Place(context, rect), inverted);
}

YSize YSTMLObject::Measure(const YSTMLContext& context, int) const {
    // Measuring must agree with the layout, or a text sized by it would lose its last rows.
    return {GetNaturalSize(context).width, GetBlockHeight(context)};
}

int YSTMLObject::Arrange(const YSTMLContext& context, YSize) {
    return GetBlockHeight(context);
}

int YSTMLObject::GetBlockHeight(const YSTMLContext& context) const {
    const int natural = GetNaturalSize(context).height;
    return heightSpec.IsFixed() ? std::max(natural, heightSpec.ResolveY(context.drawer)) : natural;
}

YRect YSTMLObject::Place(const YSTMLContext& context, const YRect& room) const {
    using Across = YHorizontalObjectLayout;
    using Down = YVerticalObjectLayout;
    const YSize natural = GetNaturalSize(context);
    const YSize size{ExtentFor(widthSpec, widthSpec.ResolveX(context.drawer), room.Width(), natural.width),
                     ExtentFor(heightSpec, heightSpec.ResolveY(context.drawer), room.Height(), natural.height)};
    const YPoint corner{
        AlignedStart(room.left, room.right, size.width, align == Across::Center, align == Across::Right),
        AlignedStart(room.top, room.bottom, size.height, valign == Down::Center, valign == Down::Bottom)};
    return YRect::FromSize(corner, size).Intersection(room);
}

}  // namespace ondrima
