/*
 * Clicks the keys of the on-screen keyboard and checks which keys a character filter leaves on it,
 * how it cases letters, and when its text reaches the edit. A click on the edit's Key control
 * brings the keyboard up as the front window, and Hit looks up each key there afresh. The edit
 * keeps its old text while keys are hit; closing the keyboard or opening another in its place is
 * what hands the text on.
 */
#include "InputsTest.h"
#include "gui/inputs/YKeyboardControl.h"

namespace ondrima {
namespace {

class Keyboard : public InputsTest {
protected:
    YControl& OpenFor(YEdit& edit) {
        Click(FindControl(edit, u"Key"));
        return FrontWindow();
    }
    void Hit(std::initializer_list<const char16_t*> keys) {
        for (const char16_t* key : keys) Click(FindControl(FrontWindow(), key));
    }
};

TEST_F(Keyboard, HasTheKeysThatTheFilterAdmits) {
    using namespace YCharFilter;
    const struct {
        const Interface* filter;
        YString enabled, disabled, absent;
    } cases[] = {
        {nullptr, u"Q7.-~", u"", u""},
        {&IntegerFilter, u"7-", u".", u"Q~"},
        {&IntegerHexaFilter, u"F7", u"G.-", u"~"},
        {&LettersFilter, u"Q", u"", u"7~"},
    };
    for (const auto& [filter, enabled, disabled, absent] : cases) {
        YKeyboardControl keyboard(&window, u"Keyboard", filter, false);
        for (const char16_t key : enabled) EXPECT_TRUE(FindControl(keyboard, YString::FromChar(key)).IsEnabled());
        for (const char16_t key : disabled) EXPECT_FALSE(FindControl(keyboard, YString::FromChar(key)).IsEnabled());
        for (const char16_t key : absent) EXPECT_FALSE(TryFindControl(keyboard, YString::FromChar(key)));
        EXPECT_FALSE(TryFindControl(keyboard, u"Enter"));
    }
}

TEST_F(Keyboard, CasesLettersAsChosenAndHandsTheTextBackOnClose) {
    auto& edit = Show<YMultiLineEdit>({200, 40});
    OpenFor(edit);
    // Letters start upper case at the beginning and after a full stop with a space, so A after the
    // comma stays small and O becomes capital. BackSpace takes back the second K.
    Hit({u"H", u"I", u",", u"A", u".", u"Spacebar", u"O", u"K", u"K", u"BackSpace", u"Enter", u"Tab"});
    // The lock holds for both A and B; the exclamation mark has no space after it, so C comes out
    // small.
    Hit({u"CapsLock", u"A", u"B", u"NoCapsLock", u"!", u"C"});
    EXPECT_EQ(edit.GetText(), u"");
    Hit({u"Close"});
    EXPECT_EQ(edit.GetText(), u"Hi,a. Ok\n\tAB!c");
    EXPECT_EQ(edit.GetCursorPos(), 14);
    EXPECT_EQ(notifications, 0);
}

TEST_F(Keyboard, OpensOverTheEditWithinTheScreenAndKeepsAChangeOfCase) {
    auto& edit = Show<YEdit>({200, 20}, u"a");
    edit.SelectAll();
    const YRect over = windowSystem.GetWindowRect(OpenFor(edit));
    EXPECT_EQ(over.top, edit.GetScreenPosition().y);
    EXPECT_NEAR(over.Center().x, OnScreen(edit).x, 1);
    Hit({u"A"});
    HitKey(YKey::Escape);
    EXPECT_EQ(edit.GetText(), u"A");

    window.MoveWindowOnScreen({0, 0});
    EXPECT_EQ(windowSystem.GetWindowRect(OpenFor(edit)).left, 0);
}

TEST_F(Keyboard, ThatIsReplacedWhileOpenHandsItsTextOn) {
    auto& edit = Show<YEdit>({200, 20});
    OpenFor(edit);
    Hit({u"A"});
    // The first keyboard still holds the A. B comes out small because the second one starts from
    // that text, not from an empty one.
    edit.OpenKeyboardWindow();
    Settle();
    Hit({u"B", u"Close"});
    EXPECT_EQ(edit.GetText(), u"Ab");
}

}  // namespace
}  // namespace ondrima
