/*
 * Builds an on-screen keyboard out of buttons and turns each click into the events that a real key
 * would send to an edit. The constructor asks the filter for its keyboard mask and adds the groups
 * that it calls for, from left to right. Clicks pass through OnCharacterKey or OnFunctionKey to
 * the target's ProcessEvent, so the edit's own rules on filter, length and read-only still apply.
 * The target is set after construction, and without one the keys do nothing. No key takes the
 * focus, so it can stay in the edit.
 */
#include "gui/inputs/YKeyboardControl.h"

#include "base/core/Characters.h"
#include "base/core/YException.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YSpacer.h"
#include "gui/inputs/KeyboardIcons.h"

namespace ondrima {
namespace {

using namespace YCharFilter;
using Type = YSystemEvent::Type;

constexpr YSize kGroupGap{8, 8};
constexpr int kLoneNumbersWidth = 150;

/// Whether what is typed next begins the text, or follows the end of a sentence.
bool IsAtSentenceStart(const YEdit& edit) {
    const auto selection = edit.GetSelectionRange();
    const YString text = edit.GetText();
    for (int index = (selection ? selection->first : edit.GetCursorPos()) - 1; index >= 0; --index) {
        const char16_t character = text[index];
        if (IsLetter(character) || IsDigit(character)) return false;
        if (character == u'.' || character == u'!' || character == u'?') break;
    }
    return true;
}

YContainer& AddIndentedRow(YLayout& group, const YString& id, int leftIndent, int rightIndent) {
    auto& row = group.Add<YContainer>(id);
    row.AddLayout<YLayoutOccupyBorder>(leftIndent, 0, rightIndent, 0);
    return row;
}

}  // namespace

YKeyboardControl::YKeyboardControl(YControl* parent, const YString& id, const Interface* givenFilter, bool multiLine)
    : YControl(parent, id),
      topLayout(AddLayout<YLayoutTop>()),
      bottomLayout(AddLayout<YLayoutBottom>()),
      filter(givenFilter ? *givenFilter : AllFilter),
      groups(AddLayout<YLayoutHorizontal>()) {
    flags.focusable = false;
    flags.helpThroughContent = true;
    SetControlType(YControlType::Empty);

    const int mask = filter.GetKeyboardMask();
    const bool hasLetters = (mask & (kLetterKeys | kHexLetterKeys)) != 0;
    if (hasLetters) {
        AddCapsChoice();
        AddLetters();
        AddSpacer();
    }
    // Without letters beside them, the digits get a least width of their own.
    if (mask & kDigitKeys) AddNumbers(!hasLetters);
    AddSpacer();
    AddEditingKeys(multiLine);
    constexpr int kAllButLetters = kDigitKeys | kPunctuationKeys | kOtherKeys;
    // All three bits are required: a filter that calls for digits and punctuation alone does not
    // get this group.
    if ((mask & kAllButLetters) == kAllButLetters) {
        AddSpacer();
        AddSpecialCharacters();
    }
}

// The filter and the line mode are read once, to build the keys. Changing them in the edit later
// does not alter the keyboard.
YKeyboardControl& YKeyboardControl::CreateForEdit(YEdit& edit, YControl& parent) {
    auto& keyboard = parent.Add<YKeyboardControl>(u"Keyboard", &edit.GetFilter(), edit.IsMultiLine());
    keyboard.target = &edit;
    return keyboard;
}

// ---- The groups ----

YLayout& YKeyboardControl::AddGroup(const YString& id, int ratio) {
    auto& group = groups.Add<YContainer>(id);
    group.layoutHints.ratio.x = ratio;
    return group.AddLayout<YLayoutVertical>();
}

void YKeyboardControl::AddSpacer() {
    groups.Add<YSpacer>(u"spacer", kGroupGap).flags.focusable = false;
}

// The boxes work directly on autoCaps and capsLock, which OnCharacterKey reads. "Disabled" has no
// flag of its own: it stands for both being off, when letters come out small.
void YKeyboardControl::AddCapsChoice() {
    autoCaps = true;
    YLayout& group = AddGroup(u"SpecKeys1", 0);
    group.Add<YContainer>(u"Filler");
    const auto addChoice = [&](const YString& id, const YString& caption, bool* flag) {
        auto& box = group.Add<YCheckBox>(id, CreateTextContent(Translate(caption)), flag);
        box.flags.focusable = false;
        box.AddToGroup(capsGroup);
    };
    addChoice(u"AutoCapsLock", u" Auto Caps ", &autoCaps);
    addChoice(u"CapsLock", u" Caps Lock ", &capsLock);
    addChoice(u"NoCapsLock", u" Disabled ", nullptr);
}

// The rows are the same for every filter; a letter that it refuses is shown but disabled.
void YKeyboardControl::AddLetters() {
    YLayout& group = AddGroup(u"Letters", 10);
    AddKeyRow(group, u"QWERTYUIOP");
    AddKeyRow(group, u"ASDFGHJKL", 10, 10);
    AddKeyRow(group, u"ZXCVBNM", 20, 30);
    YContainer& row = AddIndentedRow(group, u"SpacebarContainer", 30, 40);
    // Made without AddKeyRow, so the space bar is not disabled by the filter; the edit itself
    // refuses a space that is not allowed.
    row.SetClientControl(&AddCharacterKey(row, u"Spacebar", {}, u' '));
}

void YKeyboardControl::AddNumbers(bool alone) {
    YLayout& group = AddGroup(u"Numbers", 3);
    if (alone) group.GetOwner().layoutHints.minClientSize.width = kLoneNumbersWidth;
    for (const char16_t* row : {u"789", u"456", u"123", u".0-"}) AddKeyRow(group, row);
}

void YKeyboardControl::AddEditingKeys(bool multiLine) {
    YLayout& group = AddGroup(u"SpecKeys2", 0);
    AddFunctionKey(group, u"BackSpace",
                   CreateKeyboardIconContent(*this, YKeyboardIcon::Backspace, Translate(u"Backspace")),
                   YKey::Backspace);
    AddFunctionKey(group, u"Delete", CreateTextContent(Translate(u"Delete")), YKey::Delete);
    // Tab and Enter insert characters, which only a multi-line edit has a use for here.
    if (!multiLine) return;
    AddFunctionKey(group, u"Tab", CreateTextContent(Translate(u"Tab")), YKey::Tab);
    AddFunctionKey(group, u"Enter", CreateKeyboardIconContent(*this, YKeyboardIcon::Enter, Translate(u"Enter")),
                   YKey::Enter);
}

void YKeyboardControl::AddSpecialCharacters() {
    YLayout& group = AddGroup(u"SpecChar", 0);
    for (const char16_t* row : {u"+-/*=", u".,!?:", u"`@#$%", u"<>()~"}) AddKeyRow(group, row);
}

// ---- The keys ----

void YKeyboardControl::AddKeyRow(YLayout& group, std::u16string_view characters, int leftIndent, int rightIndent) {
    YContainer& row = AddIndentedRow(group, characters, leftIndent, rightIndent);
    auto& keys = row.AddLayout<YLayoutHorizontal>();
    for (const char16_t character : characters) {
        const YString name = YString::FromChar(character);
        YButton& key = AddCharacterKey(row, name, name, character);
        key.SetFont(YStdFont::Large1);
        // The filter is asked about the character on the key, a capital for letters. The edit asks
        // again about the one that is really sent.
        key.SetEnabled(filter.IsAllowed(character));
        keys.AddControl(key);
    }
}

YButton& YKeyboardControl::AddCharacterKey(YControl& row, const YString& id, const YString& caption,
                                           char16_t character) {
    auto& key = row.Add<YButton>(id, CreateTextContent(caption));
    key.flags.focusable = false;
    // The character is captured by value, as the click comes long after this call has returned.
    key.OnClick.Connect(this, [this, character] { OnCharacterKey(character); });
    return key;
}

void YKeyboardControl::AddFunctionKey(YLayout& group, const YString& id, YContentDataRef shown, YKey key) {
    auto& button = group.Add<YButton>(id, std::move(shown));
    button.flags.focusable = false;
    button.OnClick.Connect(this, [this, key] { OnFunctionKey(key); });
}

// Takes the modifiers held on the real keyboard along, so they act on the on-screen keys too.
YSystemEvent YKeyboardControl::MakeEvent(Type type) const {
    return {.type = type, .position = GetCursorPosition(), .modifiers = GetInputState()};
}

void YKeyboardControl::OnCharacterKey(char16_t character) {
    if (!target) return;
    // autoCaps takes precedence over capsLock. In an empty edit, Q is sent as a capital; the W
    // after it follows a letter and is sent small.
    const bool capital = autoCaps ? IsAtSentenceStart(*target) : capsLock;
    YSystemEvent event = MakeEvent(Type::Character);
    // Digits and punctuation come through ToLowerAscii unchanged.
    event.character = capital ? character : ToLowerAscii(character);
    target->ProcessEvent(event);
}

// Sends a press and its release, as the edit expects from a real key.
void YKeyboardControl::OnFunctionKey(YKey key) {
    for (const Type type : {Type::KeyDown, Type::KeyUp}) {
        YSystemEvent event = MakeEvent(type);
        event.key = key;
        event.modifiers.ctrl |= key == YKey::Tab;  // Without it, Tab would move the focus.
        // Asked anew for each event, as handling the press may have changed the target.
        if (target) target->ProcessEvent(event);
    }
}

}  // namespace ondrima
