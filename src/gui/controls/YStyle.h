#pragma once

#include <cstdint>

#include "base/core/YEventTarget.h"
#include "base/core/YString.h"
#include "gui/controls/YControlType.h"
#include "gui/controls/YRenderer.h"
#include "gui/graphics/YDrawerStyle.h"

namespace ondrima {

class YAlphaMask;
class YButton;
class YCaptionButton;
class YControl;
class YCursor;
class YStream;
class YWindows;
class YXmlItem;
struct YSystemEvent;

/// A control has two frames: one around what it shows itself, and one around its children.
enum class FrameKind { Content, Client };

/// The button that opens the on-screen keyboard, and two of its keys.
enum class YKeyboardIcon { Keyboard, Enter, Backspace };

struct ContentRects {
    YRect content;
    YRect client;
};

/// Decides how controls look and how large they are. A control asks its window's style anew at every use, and draws no
/// frame or state image itself. Sizes are in pixels, and positions count from the control's corner. GUI thread only.
class YStyle : public YEventTarget, public YDrawerStyle {
public:
    struct Description {
        YString name;
        YString description;
    };

    /// A row of a list or a menu.
    struct ItemState {
        bool enabled = true;
        bool selected = false;
        bool cursor = false;
    };

    YStyle() = default;
    YStyle(const YStyle&) = delete;
    YStyle& operator=(const YStyle&) = delete;

    virtual Description GetDescription() const = 0;

    // The definition and the user's settings.

    /// Reads a resource package and makes it the style's. It takes effect with LoadDefinition.
    virtual void AttachResources(YStream& stream) = 0;
    virtual void SaveResources(YStream& stream) = 0;
    /// Where the files of this kind of style are.
    virtual YString GetStylesFolder() const;
    /// They take effect with LoadDefinition.
    virtual void LoadSettings(const YXmlItem&) {}
    virtual void SaveSettings(YXmlItem&) {}
    /// Builds, or rebuilds, the style for that registry.
    virtual void LoadDefinition(YWindows& registry) { owner = &registry; }
    /// Runs the style's configuration window over a control, if there is one. True if the settings changed.
    virtual bool OpenConfiguration(YControl*) { return false; }

    /// Null before LoadDefinition.
    YWindows* GetOwner() const { return owner; }
    YRenderer& GetRenderer() { return renderer; }

    // Resources, besides those of YDrawerStyle.

    virtual const YCursor& GetStdCursor(YStdCursor cursor) const = 0;
    /// Sized and coloured like the standard icons, one of which stands in if the style has none.
    virtual const YBitmap* FindKeyboardIcon(YKeyboardIcon) const { return nullptr; }
    /// Adjusted to the control's inversion and to the state. Without a control it is the colour as defined.
    virtual YColor GetColor(YStdColor color, const YControl* control, YDrawState state) const = 0;
    YColor GetColor(YStdColor color, YDrawState state) const final { return GetColor(color, nullptr, state); }
    virtual std::uint8_t GetTextShadowAlpha(const YControl&) const { return 255; }
    int ScaleX(int size) const override { return size; }
    int ScaleY(int size) const override { return size; }

    // Geometry.

    /// Moves the top of `rect` below the control's caption, if it has one.
    virtual void AdjustRectForCaption(const YControl& control, YRect& rect) const = 0;
    /// A width or a height with, and without, the content frame on both sides.
    virtual int AddFrame(const YControl& control, bool vertical, int size) const = 0;
    virtual int RemoveFrame(const YControl& control, bool vertical, int size) const = 0;
    /// What lies inside each frame and below the caption.
    virtual ContentRects GetContentRects(const YControl& control) const = 0;
    virtual bool IsPointInside(const YControl& control, YPoint point) const = 0;
    virtual bool IsPointInCaption(const YControl& control, YPoint point) const = 0;
    virtual YSize GetMinimalContentSize(const YControl& control) const = 0;
    virtual YSize GetDefaultSize(const YControl& control) const = 0;
    /// An extent of 0 stays as it is when the control collapses.
    virtual YSize GetCollapsedSize(const YControl& control) const = 0;
    /// The size with frame and caption.
    virtual YSize GetOuterSize(const YControl& control, YSize content, FrameKind kind) const = 0;
    /// May fill the mask to give a window another shape than its rectangle.
    virtual void GetWindowShape(const YControl&, YAlphaMask&) const {}

    // The life of a control.

    /// Called whenever the control is arranged. This is where a caption gets its buttons.
    virtual void PrepareControl(YControl& control) = 0;
    /// Removes what PrepareControl added.
    virtual void ReleaseControl(YControl& control) = 0;
    /// The button that the style made to show a caption button, if it has.
    virtual YButton* GetCaptionButtonTag(const YCaptionButton& captionButton) const = 0;
    /// The first look at each event that the control gets. True uses it up.
    virtual bool ProcessEvent(YControl& control, const YSystemEvent& event) = 0;

    // Trackers and scroll bars.

    /// 0 at the start of the track and 1 at its end; not limited to that.
    virtual double GetTrackerPosition(const YControl& control, int x) const = 0;
    /// Empty if the tracker shows none.
    virtual YRect GetTrackerValueButtonRect(const YControl& control) const = 0;
    virtual void PressScrollBar(YControl& control, const YSystemEvent& event) = 0;
    /// `Move` on the thumb or while it is dragged, `Link` on an arrow, `Arrow` on the track.
    virtual YStdCursor HitTestScrollBar(const YControl& control, YPoint point) const = 0;

    // Painting.

    /// The control's background, frame, caption and indicators.
    virtual void DrawControl(YControl& control, YDrawer& drawer) = 0;
    /// Moves the content of a button that is pressed.
    virtual void OffsetPressedContent(const YControl& control, YRect& rect) const = 0;
    virtual void DrawCheckIcon(const YControl& control, YDrawer& drawer, YCheckBoxState state, const YRect& rect) = 0;
    virtual void DrawItemBackground(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) = 0;
    /// The strokes of its plus or minus go through `cross`.
    virtual void DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint cross,
                                  bool open) = 0;
    virtual void DrawTreeLine(const YControl& control, YDrawer& drawer, YPoint from, YPoint to) = 0;
    virtual void DrawTabItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected) = 0;
    virtual void DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                                 bool enabled) = 0;
    /// A vertical bar stands between two columns.
    virtual void DrawSplitter(const YControl& control, YDrawer& drawer, const YRect& rect, bool vertical,
                              bool pressed) = 0;

private:
    YRenderer renderer;
    YWindows* owner = nullptr;
};

}  // namespace ondrima
