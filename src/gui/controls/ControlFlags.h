#pragma once

// The switches of a control. Whoever builds a control sets them directly; none repaints or places anything by itself.

namespace ondrima {

struct YControlFlags {
    // Input.
    bool focusable = true;
    bool acceptsRoutedInput = true;      ///< Otherwise the mouse goes to the parent, and the focus passes it by.
    bool passesEnableToChildren = true;  ///< Otherwise its children count as disabled, unless `inputTransparent`.
    bool inputTransparent = false;       ///< A press that it does not consume goes on to its parent.
    bool firesPressEvent = false;        ///< Posts OnPress, and shows the link cursor.
    bool noCaptureOnLeftButton = false;
    bool takesInputWhileInactive = false;  ///< Gets the mouse without its window having, or taking, the focus.
    bool acceptsDroppedFiles = false;

    // Look.
    bool lookDependsOnState = false;  ///< Hovering and pressing repaint it.
    bool noStateRepaint = false;      ///< Not even the focus repaints it, and it shows its parent's cursor.
    bool pressedLook = true;          ///< Its draw state says when the left button is down on it.
    bool selectedLook = false;        ///< Its content is painted in inverted colours.
    bool invertedByStyle = false;     ///< The style's own decision, made whenever the control is arranged.
    bool textShadow = true;
    bool frameFromMetrics = false;  ///< Its frame is the style's window border, not the frame of its type.

    // Place.
    bool placedByLayout = false;  ///< Its position counts from its parent's corner, not from the client rectangle's.
    bool fixed = false;           ///< With `placedByLayout`: it does not scroll.
    bool overlay = false;         ///< May lie over its parent's frame and caption, and adds nothing to its size.
    bool collapsable = false;

    // Size.
    bool detectMinimumSize = true;
    bool keepStoredMinimumSize = false;
    bool autoSize = true;  ///< Starts at the style's default size, and grows to its minimum.
    bool shrinkToMinimum = false;
    bool adaptSize = true;          ///< Takes part in AdaptSizes.
    bool plastic = false;           ///< One extent follows from the other, through ComputePlasticSize.
    bool plasticAdaptSize = false;  ///< Its minimum is the plastic size that is shaped most like the screen.
    bool layoutsGiveMinimumSize = true;
    bool sizeIncludesFreeChildren = true;
    bool ratioFromMinimumSize = false;

    // Help.
    bool useParentHelp = false;
    bool helpThroughContent = false;  ///< What it holds has help, so its caption keeps the help button.
    bool collectsInnerHelp = true;    ///< Its help also tells of its caption buttons and its children.
    bool documented = true;           ///< Otherwise it is left out of its parent's help and of the documentation.
    bool editorWindow = false;        ///< The documentation heads it with the product's name.
    bool captionPanel = false;        ///< The style's holder of its parent's caption buttons.

    // Saved state.
    bool enableSaveState = true;
    bool saveSubControlState = true;

    bool keptOnPartialDelete = false;  ///< Survives DeleteChildren with a start index.
};

/// These matter only on a control that is its own window.
struct YWindowFlags {
    bool closeOnEscape = true;
    bool confirmClose = false;
    bool endModalOnFocusLoss = false;
    bool focusOnAnyClick = false;  ///< Any mouse event gives it the focus, not only a press.
    bool helpOnF1 = true;

    bool movable = true;
    bool moveByCaptionOnly = true;  ///< Otherwise presses that no control consumes drag the window.
    bool centerOnFirstShow = true;
    /// Taken from GetGrowDirections when the minimum size is detected.
    bool resizableHorizontally = true;
    bool resizableVertically = true;
    bool keepWindowSize = false;  ///< A direction that cannot grow is not forced to the minimum.
    /// Clear one of these to have its pass run at the next Refresh.
    bool sizeAdapted = true;
    bool minimumSizeDetected = false;

    bool paintEverything = false;  ///< Keeps no dirty areas: every paint renders every control.

    bool autoSaveState = true;
    bool saveWindowPosition = true;
    bool saveWindowSize = true;
    bool saveStateOnlyWhenConfirmed = false;
    bool positionRestored = false;  ///< The state file has placed the window, so it is not centred.

    constexpr bool IsResizable() const { return resizableHorizontally || resizableVertically; }
};

/// The standard buttons that a caption may show.
struct YCaptionButtons {
    bool close = false;
    bool maximize = false;
    bool minimize = false;
    bool help = false;

    static constexpr YCaptionButtons All() { return {true, true, true, true}; }
    constexpr bool operator==(const YCaptionButtons&) const = default;
};

}  // namespace ondrima
