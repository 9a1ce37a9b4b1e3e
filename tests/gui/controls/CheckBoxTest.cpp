/*
 * Checks how a check box steps through its states, keeps them in its owner's variable, shares a
 * group, and saves and restores itself. Add puts boxes into one row and counts their notifications
 * in a shared counter. Where code rather than input makes a change, the queue is settled before
 * the count is read, so that a late notification would show.
 */
#include "gui/controls/Layouts.h"
#include "gui/controls/YCheckBox.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using enum YCheckBoxState;

class CheckBox : public GuiTest {
protected:
    // The binding may be a plain state, a pointer to the owner's variable or empty, in which case
    // the box starts Off.
    YCheckBox& Add(YBinding<YCheckBoxState> state = {}) {
        auto& box = row.Add<YCheckBox>("", CreateTextContent("abc"), std::move(state));
        box.OnNotify.Connect(&window, [this] { ++notified; });
        return box;
    }

    int notified = 0;
    YWindow window{"boxes"};
    YLayout& row = window.AddLayout<YLayoutTop>();
};

TEST_F(CheckBox, GoesThroughTwoOrThreeStatesOnEachPress) {
    YCheckBox& box = Add(Grayed);
    ShowWindow(window);
    // With two states, Grayed goes to Off and is not reached again. The state is read before the
    // release, so it is the press that changes it.
    for (const YCheckBoxState expected : {Off, On, Off}) {
        Press(box, YPoint{4, 8});  // On the box itself, to the left of the content.
        EXPECT_EQ(box.GetCheck(), expected);
        Release();
    }
    box.LoadXml(ParseXmlText(R"(<checkbox threestate="1"/>)"));
    for (const YCheckBoxState expected : {On, Grayed, Off}) {
        HitKey(YKey::Enter);
        EXPECT_EQ(box.GetCheck(), expected);
    }
    box.SetCheck(On);
    Settle();
    // Three presses and three keys make six; setting the state by code adds none.
    EXPECT_EQ(notified, 6);
}

TEST_F(CheckBox, KeepsItsStateInTheOwnersVariable) {
    bool snap = true;
    YCheckBox& box = Add(&snap);
    EXPECT_EQ(box.GetCheck(), On);
    box.Toggle();
    EXPECT_FALSE(snap);

    auto damaged = static_cast<YCheckBoxState>(9);
    // A value out of range is brought to the nearest state, and the correction is written back to
    // the variable.
    box.SetCheck(&damaged);
    EXPECT_EQ(damaged, Grayed);
}

TEST_F(CheckBox, OfAGroupIsTheOnlyOneOnAfterAnyChange) {
    YCheckBoxGroup group;
    YCheckBox* const boxes[] = {&Add(), &Add(On), &Add(On)};
    for (YCheckBox* box : boxes) box->AddToGroup(group);
    const auto states = [&] { return std::array{boxes[0]->GetCheck(), boxes[1]->GetCheck(), boxes[2]->GetCheck()}; };
    ShowWindow(window);
    // The first box to join while on keeps the group, so the third is switched off as it joins.
    EXPECT_EQ(states(), (std::array{Off, On, Off}));

    Click(*boxes[2]);
    // Clicking the box that is already on leaves it on.
    Click(*boxes[2]);
    EXPECT_EQ(states(), (std::array{Off, Off, On}));
    EXPECT_EQ(notified, 2);
    boxes[1]->SetCheck(Off);
    EXPECT_EQ(group.current.Get(), boxes[2]) << "That was no change.";
    // Within a group Grayed counts as on, so the box takes over and reads On.
    boxes[0]->SetCheck(Grayed);
    EXPECT_EQ(states(), (std::array{On, Off, Off}));
}

TEST_F(CheckBox, RestoresAStateOrElseItsDefault) {
    YCheckBox& box = Add();
    // The 5 is limited to the highest state, Grayed, which is saved as 2.
    box.LoadXml(ParseXmlText(R"(<checkbox default="1" check="5"/>)"));
    YXmlItem saved("s");
    EXPECT_TRUE(box.SaveXmlState(saved));
    EXPECT_EQ(saved.GetAttributeDefault("check"), "2");

    // A missing attribute gives the default, while 7 and -1 are limited to the two ends of the
    // range.
    for (const auto& [state, expected] :
         {std::pair{"<s/>", On}, {R"(<s check="7"/>)", Grayed}, {R"(<s check="-1"/>)", Off}}) {
        box.LoadXmlState(ParseXmlText(state));
        EXPECT_EQ(box.GetCheck(), expected) << state;
    }
    Settle();
    EXPECT_EQ(notified, 0);
}

TEST_F(CheckBox, MakesRoomForTheBoxBesideItsContent) {
    YCheckBox& box = Add();
    auto& withInfo = row.Add<YCheckBoxWithInfo>("info", "Snap", "<i>to a grid</i>");
    ShowWindow(window);
    // The box takes 12 and three characters of 6 take 18.
    EXPECT_EQ(box.GetContentSize(), (YSize{12 + 18, 10}));
    EXPECT_EQ(box.GetContentRect().left, 2 + 12);
    // The second line, "to a grid", is the wider one: nine characters of 6 make 54.
    EXPECT_EQ(withInfo.GetContentSize().width, 12 + 54);
    EXPECT_GE(withInfo.GetContentSize().height, 20);
}

TEST_F(CheckBox, HasAnImageForEachStateAndNoOther) {
    const YBitmap tick({4, 4});
    YCheckBox& box = Add();
    box.SetStateImage(On, {&tick, 80});
    EXPECT_EQ(box.GetStateImage(On).bitmap, &tick);
    EXPECT_EQ(box.GetStateImage(Off).bitmap, nullptr);
    // The states run from 0 to 2, so 3 is the first invalid one.
    EXPECT_YEXCEPTION(box.GetStateImage(static_cast<YCheckBoxState>(3)), "Invalid checkbox state to get image to.");
}

}  // namespace
}  // namespace ondrima
