#pragma once

#include <functional>

#include "base/core/YCharFilter.h"
#include "base/values/YStorable.h"

namespace ondrima {

/// What a control shows for a value or for one of its items.
struct YValueContent {
    /// The text alignment flags: one line, at the left, centred vertically.
    static constexpr int kAlignment = 24;

    YString text;
};

/// A typed, named view of one variable: as text, as a position from 0 to 1, as a list of items, and in XML. Controls
/// edit every variable through this interface. Unless it says otherwise, an operation that returns a bool tells
/// whether it changed the variable.
///
/// A value takes no lock and belongs to its owner's thread. It limits a number before storing it, so another thread
/// that shares the variable sees nothing out of range on the way.
class YValue : public YStorable {
public:
    /// Given the empty text, returns the text to display; given any other, reads it into the variable. It captures
    /// whatever context it needs, which then lives as long as the value keeps the function.
    using TextFunction = std::function<YString(const YString& text)>;

    /// Reads the element of a GUI description that creates the value. Here that is its name, "id".
    virtual void LoadDefinition(const YXmlItem& element);

    /// The characters that the user may type.
    virtual const YCharFilter::Interface& GetCharFilter() const = 0;

    /// The text function's answer if there is one, and else GetDisplayTextFormatted.
    virtual YString GetDisplayText() const;
    virtual YString GetDisplayTextFormatted() const = 0;
    YValueContent GetDisplayContent() const { return {GetDisplayText()}; }
    /// What the value would show at that position.
    virtual YValueContent GetDisplayContentAt(double position) const = 0;

    /// Hands the text to the text function (the result is then always true) or to ParseDisplayText, and clamps.
    virtual bool SetDisplayText(const YString& text);
    virtual bool ParseDisplayText(const YString& text) = 0;

    /// Brings the variable into range.
    virtual void Clamp() = 0;
    /// One step of a key or a drag, in the direction 1 or -1. Each level doubles it.
    virtual bool Step(int direction, int level) = 0;
    /// `count` notches of the mouse wheel.
    virtual bool StepBy(int count) = 0;

    virtual double Get01() const = 0;
    virtual bool Set01(double position) = 0;

    /// 0 for a continuous value.
    virtual int GetItemCount() const = 0;
    virtual YValueContent GetItemContent(int index) const;
    virtual bool SetItemIndex(int index);
    /// The item that the value's position stands for, as SetItemIndex places them; -1 without items.
    virtual int GetItemIndex() const;
    /// The columns of a menu of the items; 0 leaves that to the menu.
    int GetMenuColumnCount() const { return 0; }

    TextFunction textFunction;  ///< If set, it replaces the value's own display text and parsing.

protected:
    /// A StepBy that moves the position by a thousandth for each notch.
    bool StepAlongPosition(int count);
    /// Items lie evenly from position 0 to 1; a single one lies at 0.
    double PositionOfItem(int index) const;
};

}  // namespace ondrima
