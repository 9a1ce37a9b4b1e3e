#pragma once

#include <array>

#include "gui/controls/YStyle.h"
#include "gui/window/YCursor.h"
#include "support/gui/FakeDrawerStyle.h"

namespace ondrima {

/// A style whose layouts and pictures can be worked out by hand, from tables that a test may change. It paints a
/// control as a flat rectangle with an outline, and adds no caption buttons.
///
///     frame      0 for Empty, NoBackground and Static, 4 for Window, else 2; both kinds alike
///     caption    14, 18 or 22 high, in place of the top frame
///     sizes      no minimum; the default is 0 x 0, but 60 x 20 for the controls from Button to ProgressBar
///     metrics    spaces 4, borders in a content 0, rows 16, check boxes 12, splitters and window borders 4
///     fonts      6 x 10 a character; icons 16 x 16, bitmaps 32 x 32
///     scroll bar arrows 10 long, a thumb of at least 8
class FixedMetricStyle : public YStyle {
public:
    struct TypeMetrics {
        int frame = 2;
        YSize defaultSize;
        YSize minimalSize;
        YColor fill = kFill;  ///< Nothing at all is painted if it is transparent.
    };

    static constexpr YColor kFill = YColor::FromRgb(200, 200, 200);
    static constexpr YColor kWindowFill = YColor::FromRgb(240, 240, 240);
    static constexpr YColor kPressedFill = YColor::FromRgb(150, 150, 150);

    FixedMetricStyle();

    TypeMetrics& Of(YControlType type) { return types.at(static_cast<int>(type)); }
    /// Which of ours the window port was given.
    YStdCursor IdOf(const YCursor* cursor) const { return static_cast<YStdCursor>(cursor - cursors.data()); }

    /// Fonts, icons, colours, metrics and scales.
    FakeDrawerStyle resources;
    std::array<int, 4> captionHeights{0, 14, 18, 22};

    Description GetDescription() const override { return {u"FixedMetricStyle", u"Flat rectangles of fixed sizes"}; }
    void AttachResources(YStream&) override {}
    void SaveResources(YStream&) override {}

    const YBitmap& GetStdIcon(YStdIcon icon) const override { return resources.GetStdIcon(icon); }
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const override { return resources.GetStdBitmap(bitmap); }
    const YFont& GetStdFont(YStdFont font) const override { return resources.GetStdFont(font); }
    const YCursor& GetStdCursor(YStdCursor cursor) const override { return cursors.at(static_cast<int>(cursor)); }
    using YStyle::GetColor;
    YColor GetColor(YStdColor color, const YControl*, YDrawState state) const override {
        return resources.GetColor(color, state);
    }
    std::uint8_t GetTextShadowAlpha(const YControl&) const override { return 0; }
    int GetMetric(YStyleMetric metric) const override { return resources.GetMetric(metric); }
    int ScaleX(int size) const override { return resources.ScaleX(size); }
    int ScaleY(int size) const override { return resources.ScaleY(size); }

    void AdjustRectForCaption(const YControl& control, YRect& rect) const override;
    int AddFrame(const YControl& control, bool vertical, int size) const override;
    int RemoveFrame(const YControl& control, bool vertical, int size) const override;
    ContentRects GetContentRects(const YControl& control) const override;
    bool IsPointInside(const YControl& control, YPoint point) const override;
    bool IsPointInCaption(const YControl& control, YPoint point) const override;
    YSize GetMinimalContentSize(const YControl& control) const override;
    YSize GetDefaultSize(const YControl& control) const override;
    YSize GetCollapsedSize(const YControl& control) const override;
    YSize GetOuterSize(const YControl& control, YSize content, FrameKind kind) const override;

    void PrepareControl(YControl&) override {}
    void ReleaseControl(YControl&) override {}
    YButton* GetCaptionButtonTag(const YCaptionButton&) const override { return nullptr; }
    bool ProcessEvent(YControl&, const YSystemEvent&) override { return false; }

    double GetTrackerPosition(const YControl& control, int x) const override;
    YRect GetTrackerValueButtonRect(const YControl&) const override { return {}; }
    void PressScrollBar(YControl& control, const YSystemEvent& event) override;
    YStdCursor HitTestScrollBar(const YControl& control, YPoint point) const override;

    void DrawControl(YControl& control, YDrawer& drawer) override;
    void OffsetPressedContent(const YControl&, YRect&) const override {}
    void DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) override;
    void DrawItemBackground(const YControl&, YDrawer& drawer, const YRect& rect, ItemState item) override;
    void DrawTreeExpander(const YControl&, YDrawer& drawer, const YRect& rect, YPoint cross, bool open) override;
    void DrawTreeLine(const YControl&, YDrawer& drawer, YPoint from, YPoint to) override;
    void DrawTabItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) override;
    void DrawMenuBarItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected, bool enabled) override;
    void DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool vertical, bool pressed) override;

private:
    const TypeMetrics& MetricsOf(const YControl& control) const;
    int FrameOf(const YControl& control) const;
    /// The caption, or else the frame.
    int TopOf(const YControl& control) const;

    std::array<TypeMetrics, kControlTypeCount> types;
    std::array<YCursor, kStdCursorCount> cursors;
};

}  // namespace ondrima
