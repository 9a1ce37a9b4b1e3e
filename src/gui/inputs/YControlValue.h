#pragma once

#include "base/core/YAutoPointer.h"
#include "base/values/YValue.h"
#include "gui/controls/YControlContent.h"

namespace ondrima {

class YMenu;

/// A control's value: owned if it is given as a std::unique_ptr. One given as a plain pointer must outlive the control.
using YValuePointer = YAutoPointer<YValue>;

/// The base of the controls that show and edit a YValue, or the interval between two. It keeps no number of its own.
/// Each change made through it posts OnNotify; one made by others shows at the next Redraw. An operation on a value
/// that the control does not have does nothing.
class YControlValue : public YControlContent {
public:
    YControlValue(YControl* parent, const YString& id, YValuePointer value = {}, YValuePointer maxValue = {});
    ~YControlValue() override;

    bool menuAllowed = true;
    bool textEntryAllowed = true;

    /// Null if it has none.
    YValue* GetValue() const { return value.get(); }
    /// The upper end of an interval; null for any other control.
    YValue* GetMaxValue() const { return maxValue.get(); }
    /// Posts nothing.
    void SetValueObject(YValuePointer newValue);

    /// By that many increments.
    void StepValue(int steps, bool onMaximum = false);
    /// The position is limited to 0..1.
    void SetValue01(double position, bool onMaximum = false);
    /// Both ends of an interval.
    void ResetToDefault();
    /// Takes a text as the user would type it. These post OnNotify even if nothing changes.
    void ApplyValueText(const YString& text) { ApplyText(text, false); }

    // ---- Popups (YControlValuePopups.cpp) ----

    bool HasItemList() const;
    /// Lets the user pick one of the value's items: from a menu or, in a long list that has groups, from columns of
    /// buttons. The latter run modally.
    void ShowValueMenu();
    /// Opens a dialog to type the value in, and returns at once.
    void EnterValue(bool onMaximum = false);

    /// Also reads <value> and <maxvalue>, which replace the values that it has.
    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    /// With an item list, room for the widest and the tallest item, so that no choice is ever cut.
    YSize GetContentSize() override;
    void Arrange() override;
    /// Shows what the value is now. The ends of an interval are exchanged if they have crossed.
    void Redraw() override;
    void PaintText(YDrawer& drawer) override;

protected:
    YValue* GetTarget(bool onMaximum) const { return onMaximum ? GetMaxValue() : GetValue(); }
    void RedrawAndClick();

    /// Of the bar behind the text that shows the value's position; 0 for no bar.
    std::uint8_t barOpacity = 0;

private:
    void ApplyText(const YString& text, bool onMaximum);
    void ShowPlainMenu(std::span<const YValueContent> items, int shown, int columns);
    void RunColumnWindow(std::span<const YValueContent> items, std::span<const int> columnStarts);
    void OnValueMenuChoice();
    void ChooseItem(int index);

    YValuePointer value;
    YValuePointer maxValue;
    // Each stays, hidden, until the next one is opened.
    std::unique_ptr<YMenu> popupMenu;
    std::unique_ptr<YControl> entryDialog;
};

}  // namespace ondrima
