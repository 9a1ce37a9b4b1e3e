#pragma once

#include <string_view>

#include "gui/controls/YCheckBox.h"
#include "gui/inputs/YEdit.h"

namespace ondrima {

/// A keyboard on the screen, whose keys reach an edit as if they had been typed. It has only the groups of keys that
/// the filter has a use for, and disables each key that the filter refuses. No part of it takes the focus.
class YKeyboardControl : public YControl {
public:
    /// Without a parent it can be opened as a window. A null filter admits everything.
    YKeyboardControl(YControl* parent, const YString& id, const YCharFilter::Interface* filter, bool multiLine);

    /// A child of `parent` that suits the edit and types into it. The caller adds it to a layout.
    static YKeyboardControl& CreateForEdit(YEdit& edit, YControl& parent);

    /// Without one, the keys do nothing.
    ControlRef<YEdit> target;
    /// For what a keyboard window shows above and below the keys.
    YLayout& topLayout;
    YLayout& bottomLayout;

private:
    YLayout& AddGroup(const YString& id, int ratio);
    void AddSpacer();
    void AddCapsChoice();
    void AddLetters();
    void AddNumbers(bool alone);
    void AddEditingKeys(bool multiLine);
    void AddSpecialCharacters();
    void AddKeyRow(YLayout& group, std::u16string_view characters, int leftIndent = 0, int rightIndent = 0);
    YButton& AddCharacterKey(YControl& row, const YString& id, const YString& caption, char16_t character);
    void AddFunctionKey(YLayout& group, const YString& id, YContentDataRef shown, YKey key);

    void OnCharacterKey(char16_t character);
    void OnFunctionKey(YKey key);
    YSystemEvent MakeEvent(YSystemEvent::Type type) const;

    const YCharFilter::Interface& filter;
    YLayout& groups;
    YCheckBoxGroup capsGroup;
    bool autoCaps = false;
    bool capsLock = false;
};

}  // namespace ondrima
