#pragma once

#include "gui/controls/YStatic.h"

namespace ondrima {

/// A label on a vertical gradient, as the heading of a window. A press of the left button posts OnNotify.
class YPanelGradient : public YStatic {
public:
    /// A standard colour, with its red, green and blue multiplied.
    struct Shade {
        YStdColor color;
        float factor = 1;
    };

    YPanelGradient(YControl* parent, const YString& id, YContentDataRef shown);

    /// For a panel that acts as a link: it shows that cursor, and repaints as its state changes.
    void SetLinkCursor() { flags.noStateRepaint = false; }

    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;
    void PaintText(YDrawer& drawer) override;

    /// The top and the bottom of the gradient. A colour that is not fully transparent takes the place of its shade.
    Shade startShade{YStdColor::Light};
    Shade endShade{YStdColor::Dark};
    YColor startColor{};
    YColor endColor{};
    /// One pixel wide, around the gradient.
    std::optional<Shade> leftLine, topLine, rightLine, bottomLine;

private:
    /// Returns what the lines leave of `rect`.
    YRect PaintEdgeLines(YDrawer& drawer, YRect rect) const;
};

/// White text on dark red.
class YPanelGradientRed : public YPanelGradient {
public:
    YPanelGradientRed(YControl* parent, const YString& id, const YString& text);
};

/// White text on black.
class YPanelGradientBlack : public YPanelGradient {
public:
    YPanelGradientBlack(YControl* parent, const YString& id, const YString& text);
};

}  // namespace ondrima
