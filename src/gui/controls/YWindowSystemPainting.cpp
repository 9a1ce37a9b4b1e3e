// From a window's invalid area to its picture.

#include "base/core/Guarded.h"
#include "base/core/YLocker.h"
#include "gui/controls/NativeWindow.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

constexpr int kOutlineThickness = 4;

YRect AreaToRender(YControl& control) {
    if (control.GetWindow().windowFlags.paintEverything) return control.GetVisibleRect();
    const YPaintState& state = control.GetPaintState();
    return state.paintPending ? control.GetVisibleRect().Intersection(state.paintRect) : YRect{};
}

/// Parents before children, because a control is painted on what its parent shows. A control whose painting fails
/// keeps its old picture, and the next painting tries it again; the others are painted all the same, or a window that
/// the host showed again could go on showing what it held before it was hidden. The failed area is kept apart from the
/// dirty one, which stands for a painting that the system has been asked for: in there, an invalidation would not ask
/// again, and the control would show none of its changes until something around it changed.
void RenderControlTree(YWindowSystem& system, YControl& control) {
    if (!control.IsShown()) return;
    if (const YRect area = AreaToRender(control); !area.IsEmpty()) {
        const bool rendered = Guarded("YWindowSystem::PaintWindow", false, [&] {
            control.GetStyle().GetRenderer().Render(control, area);
            return true;
        });
        YPaintState& state = control.GetPaintState();
        const YRect retried = state.retryRect;
        state.retryRect = rendered ? YRect{} : retried.Union(area);
        // This painting reaches the screen only where the system was asked for it.
        if (rendered && !retried.IsEmpty()) system.Invalidate(control, retried.Moved(control.GetAbsolutePosition()));
    }
    // By index: painting may add children.
    for (std::size_t index = 0; index < control.GetChildren().size(); ++index)
        RenderControlTree(system, *control.GetChildren()[index]);
    control.OnPainted.Fire({&control});
}

}  // namespace

void YWindowSystem::PaintWindow(YControl& window, YBitmap& picture) {
    const auto lock = window.LockShared();
    const YLocker painting(paintLock);
    if (picture.GetSize() != window.GetCurrentSize()) {
        picture.Create(window.GetCurrentSize(), BitmapStorage::System);
        window.InvalidateAll();
    }
    window.SpreadDirtyAreas();
    // Where rendering fails, the old picture is better than none.
    Guarded("YWindowSystem::PaintWindow", [&] { RenderControlTree(*this, window); });
}

void YWindowSystem::Invalidate(const YControl& control, const YRect& area) {
    if (const auto native = Find(control.GetWindow())) port->Invalidate(native->handle, area);
}

void YWindowSystem::PostInvalidate(const YControl& control) {
    if (const auto native = Find(control.GetWindow()))
        port->Post(native->handle,
                   {window_event::Posted::Kind::Invalidate, reinterpret_cast<std::uintptr_t>(&control)});
}

void YWindowSystem::Update(const YControl& control) {
    WithNative(control.GetWindow(), [&](NativeWindow& native) { port->PaintNow(native.handle); });
}

YDrawer* YWindowSystem::GetWindowDrawer(const YControl& window) {
    const auto native = Find(window);
    if (!native) return nullptr;
    native->drawer.SetClipRect(native->picture.GetBounds());
    return &native->drawer;
}

YBitmap YWindowSystem::GetWindowImage(YControl& window) {
    return WithNative(window, [&](NativeWindow& native) {
        // Not through the port, which paints nothing that is covered by the edge of the screen or of a host's window.
        window.Invalidate();
        PaintWindow(window, native.picture);
        YBitmap image;
        image.CopyFrom(native.picture);
        for (YColor& pixel : image.Pixels()) pixel.a = 255;
        return image;
    });
}

void YWindowSystem::DrawFocusRect(YPoint position, YSize size) {
    const YRect outline = YRect::FromSize(position, size).Shrunk(0, 0, -1, -1);
    for (int inset = 0; inset < kOutlineThickness; ++inset) port->InvertOutline(outline.Shrunk(inset, inset));
}

}  // namespace ondrima
