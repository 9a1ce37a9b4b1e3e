#pragma once

#include "gui/styles/Textures.h"
#include "gui/styles/YBaseStyle.h"

namespace ondrima {

/// The style that paints every control from the textures of its definition, and builds the captions.
class YTexturedStyle : public YBaseStyle {
public:
    static constexpr const char16_t* kDefaultStyleName = u"Default";

    Description GetDescription() const override;

    // ---- Loading and geometry (YTexturedStyle.cpp) ----

    /// The user's own folder if there is one, and else that of all users.
    YString GetStylesFolder() const override;
    /// Also attaches the style file that the settings name. Failing that it takes "Default", the folder's first, or the
    /// embedded style. A file that is there but damaged throws, and changes nothing.
    void LoadSettings(const YXmlItem& settings) override;
    void SaveSettings(YXmlItem& settings) override;
    void LoadDefinition(YWindows& registry) override;

    /// Of the style file, without the extension. Empty before LoadSettings.
    const YString& GetStyleName() const { return styleName; }
    const Textures& GetTextures() const { return textures; }
    /// Null if the type has no frame, or for no caption.
    const CaptionImages* GetCaptionImageSet(YControlType type, YCaptionType caption) const;

    int GetCaptionHeight(YControlType type, YCaptionType caption, bool windowBorder) const override;
    YSize GetFrameBorder(YControlType type, FrameKind kind) const override;
    ContentRects GetContentRects(const YControl& control) const override;
    /// A control, a window too, is at least as wide as its caption's text and buttons, so that its title shows whole.
    YSize GetOuterSize(const YControl& control, YSize content, FrameKind kind) const override;
    YSize GetCollapsedSize(const YControl& control) const override;
    void OffsetPressedContent(const YControl& control, YRect& rect) const override;

    void PrepareControl(YControl& control) override;
    void ReleaseControl(YControl& control) override;
    YButton* GetCaptionButtonTag(const YCaptionButton& captionButton) const override;

    double GetTrackerPosition(const YControl& control, int x) const override;
    YRect GetTrackerValueButtonRect(const YControl& control) const override;
    void PressScrollBar(YControl& control, const YSystemEvent& event) override;
    YStdCursor HitTestScrollBar(const YControl& control, YPoint point) const override;

    // ---- Painting (YTexturedStylePainting.cpp) ----

    /// A control may have the type of another class. It then gets that type's background, with no value in it.
    void DrawControl(YControl& control, YDrawer& drawer) override;
    void DrawCheckIcon(const YControl& control, YDrawer& drawer, YCheckBoxState state, const YRect& rect) override;
    void DrawItemBackground(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) override;
    /// The two tree marks go straight into the control's back buffer, so their positions count from its corner.
    void DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint cross,
                          bool open) override;
    void DrawTreeLine(const YControl& control, YDrawer& drawer, YPoint from, YPoint to) override;
    void DrawTabItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected) override;
    void DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                         bool enabled) override;
    void DrawSplitter(const YControl& control, YDrawer& drawer, const YRect& rect, bool vertical,
                      bool pressed) override;

private:
    void ReadDefinition() override;
    /// Gives the name of the style that it attached.
    YString AttachNearestStyle(const YString& wantedName);

    const CaptionImages* CaptionImagesOf(const YControl& control) const;
    const ScrollBarImages& ScrollBarImagesOf(const YControl& control) const;
    int ArrowLengthOf(const YControl& bar) const;
    /// None unless the control is a tracker that shows its value button.
    std::optional<int> ValueButtonWidthOf(const YControl& control) const;

    void DrawFrame(const FrameImages& frame, const YControl& control, YDrawer& drawer, YDrawState state) const;
    void DrawCheckBox(const YControl& control, YDrawer& drawer, YDrawState state) const;
    void DrawScrollBar(YControl& control, YDrawer& drawer, YDrawState state) const;

    Textures textures;
    YString styleName;
    YString lastLoadedName;  ///< What the name goes back to when the package does.
};

}  // namespace ondrima
