// The view through which a host shows the editor.

#include <algorithm>
#include <new>
#include <string_view>

#include "base/core/Guarded.h"
#include "gui/graphics/raster/Geometry.h"
#include "hosts/vst3/Query.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

namespace ondrima::Vst3 {
namespace {

// Compares the characters, not the addresses. The test for null comes first because a string_view
// cannot be compared with a null text.
bool IsText(const char* text, std::string_view wanted) {
    return text && text == wanted;
}

// Turns a body's true or false into the host's result codes, and gives Guarded false as the value
// to fall back on.
template <class Body>
Result Answer(const char* operation, Body body) {
    return Guarded(operation, false, body) ? kResultOk : kResultFalse;
}

}  // namespace

/// The editor belongs to the plug-in and outlives its views. A view keeps the adapter alive, since hosts release the
/// two in either order.
class YAudioPluginVST3Adapter::View final : public IPlugView {
public:
    // The reference taken here is given back at the end of the destructor. The view's own count
    // starts at one, which belongs to the caller of createView.
    explicit View(YAudioPluginVST3Adapter& maker) : adapter(maker), editor(maker.editor) { adapter.addRef(); }

    Result queryInterface(const Uid* iid, void** object) override {
        return AnswerQuery(iid, object, static_cast<FUnknown*>(this), static_cast<IPlugView*>(this));
    }
    std::uint32_t addRef() override { return ++references; }
    // The count is copied first, since no member may be read once the view has deleted itself.
    std::uint32_t release() override {
        const std::uint32_t left = --references;
        if (left == 0) delete this;
        return left;
    }

    Result isPlatformTypeSupported(const char* type) override {
        return IsText(type, kPlatformTypeHwnd) ? kResultTrue : kResultFalse;
    }
    // The view becomes the current one before the editor opens, so a size request made during Open
    // already goes to this view's frame, and a later removed on an older view leaves the editor
    // open.
    Result attached(void* parent, const char*) override {
        adapter.currentView = this;
        return Answer("YAudioPluginVST3Adapter::View::attached", [&] { return editor.Open(parent); });
    }
    Result removed() override {
        return Answer("YAudioPluginVST3Adapter::View::removed", [&] {
            if (adapter.currentView == this) editor.Close();  // Else a newer view has taken it over.
            return true;
        });
    }

    Result onWheel(float) override { return kResultFalse; }
    Result onFocus(std::uint8_t) override { return kResultFalse; }
    Result onKeyDown(char16_t character, std::int16_t virtualKey, std::int16_t) override {
        return Answer("ProcessVSTKeyDown", [&] { return editor.ProcessVSTKeyDown(character, virtualKey, true); });
    }
    Result onKeyUp(char16_t character, std::int16_t virtualKey, std::int16_t) override {
        return Answer("ProcessVSTKeyDown", [&] { return editor.ProcessVSTKeyDown(character, virtualKey, false); });
    }

    Result getSize(ViewRect* rect) override {
        return Answer("YAudioPluginVST3Adapter::View::getSize", [&] {
            const std::optional<EditorSize> size = rect ? editor.GetSize() : std::nullopt;
            if (size) *rect = {0, 0, size->width, size->height};
            return size.has_value();
        });
    }

    // Only the extent counts, not the place. The differences saturate, so extreme edges from a
    // host cannot overflow.
    Result onSize(ViewRect* rect) override {
        return Answer("YAudioPluginVST3Adapter::View::onSize", [&] {
            return rect && editor.SetSize({SaturatingDifference(rect->right, rect->left),
                                           SaturatingDifference(rect->bottom, rect->top)});
        });
    }

    Result canResize() override { return kResultTrue; }

    // Enlarges a rectangle that is too small, keeping its left and top. With a minimum of 400 by
    // 300, {10, 20, 210, 520} becomes {10, 20, 410, 520}: the width grows and the height is
    // already enough.
    Result checkSizeConstraint(ViewRect* rect) override {
        const std::optional<EditorSize> least = editor.GetMinimumSize();
        if (!rect || !least) return kResultFalse;
        rect->right = std::max(rect->right, SaturatingSum(rect->left, least->width));
        rect->bottom = std::max(rect->bottom, SaturatingSum(rect->top, least->height));
        return kResultOk;
    }

    // The frame is kept without taking a reference. Null is allowed and makes RequestSize return
    // false.
    Result setFrame(IPlugFrame* frame) override {
        plugFrame = frame;
        return kResultOk;
    }

    /// True if the host was asked, whatever it answered.
    bool RequestSize(EditorSize size) {
        // A host may call onSize from within resizeView, and the editor may then ask for a size
        // again. The flag ends that circle, and the inner request counts as asked.
        if (resizing) return true;
        if (!plugFrame || !adapter.plugin->HasEditor()) return false;
        ViewRect rect{0, 0, size.width, size.height};
        resizing = true;
        plugFrame->resizeView(this, &rect);
        resizing = false;
        return true;
    }

private:
    // Private, so that a view ends only through release. The order matters: removed closes the
    // editor only while this view is still the current one, so currentView is cleared after it.
    // The adapter is released last, as that may delete it.
    ~View() {
        if (adapter.currentView == this) {
            // A host that skips `removed` would take our window down with its own.
            if (adapter.plugin->IsEditorOpen()) removed();
            adapter.currentView = nullptr;
        }
        adapter.release();
    }

    YAudioPluginVST3Adapter& adapter;
    HostedEditor& editor;
    std::atomic<std::uint32_t> references = 1;
    IPlugFrame* plugFrame = nullptr;
    bool resizing = false;
};

// If memory runs out, the constructor does not run, so no reference to the adapter is taken and
// the host gets null.
IPlugView* YAudioPluginVST3Adapter::createView(const char* name) {
    if (!IsText(name, kEditorView) || !editor.IsOffered()) return nullptr;
    View* const view = new (std::nothrow) View(*this);
    // Hosts also make a view only to learn whether there is an editor, and that must not disturb an open one.
    if (!plugin->IsEditorOpen()) currentView = view;
    return view;
}

// False if there is no view, no frame or no editor, in which case no host was asked.
bool YAudioPluginVST3Adapter::ChangeEditorSize(EditorSize size) {
    return currentView && currentView->RequestSize(size);
}

}  // namespace ondrima::Vst3
