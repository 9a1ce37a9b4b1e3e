#pragma once

// The textured half of a style definition: a record for each kind of control. Lengths are pixels.

#include "gui/styles/BaseDefinition.h"
#include "gui/styles/StateImages.h"

namespace ondrima {

struct CaptionImages {
    StateImages images;
    YColor textColor{};
    YColorOp textOp = YColorOp::Alphablend;
    YStdFont font = YStdFont::Normal;
    int height = 0;
    int topBorder = 0;    ///< Between the caption and the content.
    int imageHeight = 0;  ///< Of the strip that is painted.
    // From the edges of the strip to the text and the buttons.
    int contentTopBorder = 0;
    int contentBottomBorder = 0;
    int contentLeftBorder = 0;
    int contentRightBorder = 0;
    int textOffset = 0;                   ///< Downwards.
    bool backgroundUnderCaption = false;  ///< The frame's image begins below the strip, and does not lie behind it.
    bool centerText = false;
};

struct FrameImages {
    StateImages image;
    CaptionImages smallCaption, normalCaption, largeCaption;

    /// Null for none.
    const CaptionImages* FindCaption(YCaptionType type) const;
};

struct ButtonImages {
    StateImages image;
    YPoint contentMove;  ///< While it is pressed.
};

struct CheckImages {
    StateImages image, on, off, grayed;
};

struct SliderImages {
    StateImages image, selector, valueButton;
    bool selectorOverlay = false;  ///< The image lies behind the selector, not only beside it.
    int borderSize = 0;            ///< From each end to the track.
    bool enableValueButton = false;
};

struct DialImages {
    StateImages image, selector, valueButton;
    double baseAngle = 0;      ///< From straight down to either end of the pointer's way, in radians.
    double selectorRatio = 0;  ///< The pointer's distance from the centre, over the radius.
};

struct ScrollBarImages {
    StateImages image, locator;
    int arrowSize = 0;      ///< As the definition says: the arrows' length where the bar's drawing has no corners.
    int locatorLength = 0;  ///< Of the shortest thumb.

    /// How long each arrow of a bar of that size is: the corner along the bar of the drawing that the bar shows, in
    /// which the arrow lies, so that the arrows take as much of the bar as they are drawn at every thickness.
    int ArrowLengthFor(YSize bar, bool horizontal) const;
};

struct ItemBarImages {
    StateImages image, item, selectedItem;
};

/// For the rows of a list or a menu.
struct SelectionImages {
    StateImages selector, selectedItem;
};

/// The check boxes in rows. A definition may give each state marks of several sizes, as layers of the normal set of
/// its "on", "off" or "grayed"; the icon serves where it gives none.
struct CheckIcons {
    YBitmap on, off, grayed;
    std::uint8_t alpha = 0;
    struct Sized {
        ImageSet on, off, grayed;
    } sized;
};

struct TreeMarks {
    YColor lineColor{};
    YColor fillColor{};
    int parentCrossOffset = 0;  ///< From the edges of an expander to its plus or minus.
};

struct Textures {
    /// Reads the package's index, and raises `sizes` to what the textures need. If it throws, only a part is new.
    void Read(const StyleSource& source, PerControlType<ControlSizes>& sizes);

    /// Null for a type that has no frame.
    const FrameImages* FindFrame(YControlType type) const;
    /// The texture that gives a type its border and content offset; null for a type without one.
    const StateImages* FindBackground(YControlType type) const;

    FrameImages window, panel, control, menu, edit;
    ButtonImages button, captionButton;
    CheckImages checkBox, radioButton;
    SliderImages tracker, progressBar;
    DialImages rotator, knob;
    ScrollBarImages horizontalScrollBar, verticalScrollBar;
    ItemBarImages tabSet, menuBar;
    CheckIcons checkIcons;
    SelectionImages listSelection, menuSelection;
    TreeMarks tree;
    StateImages verticalSplitter, horizontalSplitter;
};

}  // namespace ondrima
