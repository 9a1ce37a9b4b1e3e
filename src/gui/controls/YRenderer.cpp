#include "gui/controls/YRenderer.h"

#include <algorithm>

#include "gui/controls/YControl.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

constexpr AttachmentTag kBackBufferTag = "YBCP";
constexpr YColor kBlack = YColor::FromRgb(0, 0, 0);

/// A style's answers for one control.
class StyleOfControl : public YDrawerStyle {
public:
    explicit StyleOfControl(const YControl& control) : control(control), style(control.GetStyle()) {}

    const YBitmap& GetStdIcon(YStdIcon icon) const override { return style.GetStdIcon(icon); }
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const override { return style.GetStdBitmap(bitmap); }
    const YFont& GetStdFont(YStdFont font) const override { return style.GetStdFont(font); }
    YColor GetColor(YStdColor color, YDrawState state) const override { return style.GetColor(color, &control, state); }
    int GetMetric(YStyleMetric metric) const override { return style.GetMetric(metric); }
    int ScaleX(int size) const override { return style.ScaleX(size); }
    int ScaleY(int size) const override { return style.ScaleY(size); }

private:
    const YControl& control;
    const YStyle& style;
};

/// What a control paints or measures with. The style is a base so that it is made before the drawer that refers to it.
class ControlDrawer final : private StyleOfControl, public YDrawerUsingStyle {
public:
    /// `target` is the back buffer, or nothing at all.
    explicit ControlDrawer(const YControl& control, auto&... target)
        : StyleOfControl(control),
          YDrawerUsingStyle(target..., static_cast<const StyleOfControl&>(*this), control.GetDrawState(),
                            control.GetStdFont()) {
        if (control.flags.textShadow) shadowAlpha = control.GetStyle().GetTextShadowAlpha(control);
    }
};

bool IsBuffered(const YControl& control) {
    return control.GetControlType() != YControlType::Empty;
}

/// The nearest ancestor with a back buffer, and where the control's corner lies in that.
struct Backdrop {
    YControl* control;
    YPoint offset;
};

Backdrop FindBackdrop(const YControl& control) {
    Backdrop found{control.GetParent(), control.GetRectInParent().TopLeft()};
    while (found.control && !IsBuffered(*found.control)) {
        found.offset += found.control->GetRectInParent().TopLeft();
        found.control = found.control->GetParent();
    }
    return found;
}

bool AddToDirtyRect(YControl& control, const YRect& rect) {
    YPaintState& state = control.GetPaintState();
    if (state.dirtyRect.Contains(rect)) return false;
    state.dirtyRect = state.dirtyRect.Union(rect);
    state.dirty = true;
    return true;
}

YBitmap& PrepareBackBuffer(YControl& control) {
    if (YBitmap* buffer = YRenderer::FindBackBuffer(control)) {
        buffer->Create(control.GetCurrentSize(), BitmapStorage::System);
        return *buffer;
    }
    auto created = std::make_unique<YBitmap>(control.GetCurrentSize(), BitmapStorage::System);
    std::ranges::fill(created->Pixels(), kBlack);
    YBitmap& buffer = *created;
    control.attachments.Set(kBackBufferTag, YCallbackArgument::Owned(std::move(created)));
    return buffer;
}

}  // namespace

bool YRenderer::Invalidate(YControl& control, const YRect& rect) {
    if (!AddToDirtyRect(control, rect)) return false;
    if (IsBuffered(control)) return true;
    if (const Backdrop backdrop = FindBackdrop(control); backdrop.control)
        AddToDirtyRect(*backdrop.control, rect.Moved(backdrop.offset).Intersection(backdrop.control->GetVisibleRect()));
    return true;
}

void YRenderer::Render(YControl& control, const YRect& rect) {
    if (!IsBuffered(control)) return;
    YBitmap& buffer = PrepareBackBuffer(control);
    ControlDrawer styled(control, buffer);
    styled.systemDrawsShapes = systemDrawsShapes;

    YDrawer& drawer = styled;
    drawer.SetClipRect(rect);
    PaintBackground(control, drawer, rect);
    control.PaintContent(drawer, drawer.GetState());
    if (!control.IsCollapsed()) control.PaintText(drawer);
    drawer.SetClipRect(buffer.GetBounds());

    if (YDrawer* window = YWindows::Instance().GetWindowSystem().GetWindowDrawer(control.GetWindow()))
        window->BitBlt(rect.Moved(control.GetAbsolutePosition()), buffer, rect.TopLeft(), 255, YColorOp::Copy);
}

void YRenderer::PaintBackground(const YControl& control, YDrawer& drawer, const YRect& rect) const {
    if (control.GetParent()) {
        const Backdrop backdrop = FindBackdrop(control);
        if (const YBitmap* behind = backdrop.control ? FindBackBuffer(*backdrop.control) : nullptr)
            drawer.BitBlt(rect, *behind, rect.TopLeft() + backdrop.offset, 255, YColorOp::Copy);
    } else if (clearsBackground && control.GetControlType() != YControlType::Window) {
        drawer.FillRectangle(rect, kBlack, YColorOp::Copy);
    }
}

std::unique_ptr<YDrawer> YRenderer::CreateDrawer(const YControl& control) const {
    return std::make_unique<ControlDrawer>(control);
}

YBitmap* YRenderer::FindBackBuffer(const YControl& control) {
    return control.attachments.Get(kBackBufferTag).AsObject<YBitmap>();
}

void YRenderer::ReleaseBackBuffer(YControl& control) {
    control.attachments.Remove(kBackBufferTag);
}

}  // namespace ondrima
