#pragma once

#include <functional>
#include <memory>

#include "gui/controls/YStyle.h"
#include "gui/styles/BaseDefinition.h"

namespace ondrima {

/// The half of a style that needs no textures: its package, the user's settings, the fonts, pictures, colours and
/// metrics, and the arithmetic of frames and captions.
///
/// The package's index is the one source of the look. A change is written into it, and then shown:
///
///     style.LoadSettings(settings);
///     style.LoadDefinition(registry);
///     registry.RefreshStyleWindows(&style);
class YBaseStyle : public YStyle {
public:
    /// What OpenConfiguration runs. The window lives in a folder above this one, so whoever makes the style fills it
    /// in.
    std::function<bool(YControl* over)> runConfiguration;

    /// Throws if none has been attached.
    YResourcePackage& GetResources();
    void AttachResources(YStream& stream) override;
    void SaveResources(YStream& stream) override;
    /// The main colours and the scale.
    void LoadSettings(const YXmlItem& settings) override;
    void SaveSettings(YXmlItem& settings) override;
    /// If a new package turns out to be damaged, the style goes back to the last one that loaded, and then throws.
    void LoadDefinition(YWindows& registry) override;
    bool OpenConfiguration(YControl* over) override { return runConfiguration && runConfiguration(over); }

    StyleScale GetScale() const { return definition.scale; }
    YColor GetIconColor() const { return definition.iconColor; }
    /// A colour editor may change them in place. LoadDefinition reads them anew from the index.
    MainColors& GetMainColors() { return definition.mainColors; }

    const YBitmap& GetStdIcon(YStdIcon icon) const override { return definition.icons[icon]; }
    const YBitmap* FindKeyboardIcon(YKeyboardIcon icon) const override;
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const override { return definition.bitmaps[bitmap]; }
    const YFont& GetStdFont(YStdFont font) const override { return definition.fonts[font]; }
    const YCursor& GetStdCursor(YStdCursor cursor) const override { return definition.cursors[cursor]; }
    using YStyle::GetColor;
    YColor GetColor(YStdColor which, const YControl* control, YDrawState state) const override;
    int GetMetric(YStyleMetric metric) const override { return definition.metrics[metric]; }
    std::uint8_t GetTextShadowAlpha(const YControl& control) const override;
    int ScaleX(int size) const override { return definition.scale.X(size); }
    int ScaleY(int size) const override { return definition.scale.Y(size); }

    /// The band at the top that a caption takes from the content. In a window border it is a little lower.
    virtual int GetCaptionHeight(YControlType type, YCaptionType caption, bool windowBorder) const = 0;
    /// The frame's thickness at the sides, and at the top and bottom.
    virtual YSize GetFrameBorder(YControlType type, FrameKind kind) const = 0;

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

    void PrepareControl(YControl& control) override;
    void ReleaseControl(YControl&) override {}
    YButton* GetCaptionButtonTag(const YCaptionButton&) const override { return nullptr; }
    bool ProcessEvent(YControl&, const YSystemEvent&) override { return false; }

protected:
    /// Rebuilds all that follows from the package. Overrides call the base first.
    virtual void ReadDefinition();

    BaseDefinition definition;

private:
    YSize BorderOf(const YControl& control, FrameKind kind) const;
    /// Of the content frame, on both sides of one axis.
    std::int64_t FrameExtentOf(const YControl& control, bool vertical) const;
    int CaptionHeightOf(const YControl& control) const;
    bool IsInvertedByType(const YControl& control) const;

    std::shared_ptr<YResourcePackage> resources;
    /// The same package, except between AttachResources and LoadDefinition.
    std::shared_ptr<YResourcePackage> lastLoaded;
};

}  // namespace ondrima
