/*
 * Checks the adapters that present a plug-in's parameter records to a host as positions from 0 to
 * 1. ParameterRig builds them from a list of records and notes what they pass on to effect, editor
 * and host. A position set on an adapter is mapped to a value in the record, and the text and the
 * position read back come from that value, so steps and choices snap. Further tests cover quiet
 * changes, ramps, naming and randomising; the random ones set the generator's state first, because
 * the expected values depend on the order of draws.
 */
#include "audio/plugin/ScalarParameters.h"

#include <gtest/gtest.h>

#include "ParameterRig.h"
#include "base/core/Random.h"
#include "base/values/YValueNumber.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

constexpr const char* kQualities[]{"Low", "Medium", "High", "Very high", "Extreme"};

// The default of 16 is a quarter of the range, so its position shows the curve: 0.25 when linear,
// the square root 0.5 when squared, and about 0.707 for the fourth power.
YParameterInfo Curved(ParameterCurve curve) {
    YParameterInfo record = YParameterInfo::Float("Range", {}, 0, 64, 16);
    record.real.curve = curve;
    return record;
}

// Takes the record by value, so shared constants such as kInteger stay as they are and the calls
// can be nested in a table.
YParameterInfo With(YParameterInfo record, auto YParameterInfo::*field, auto value) {
    record.*field = value;
    return record;
}

YParameterInfo Phase() {
    return With(YParameterInfo::Float("Phase", {}, 0, 2, 0), &YParameterInfo::textFunction, ParameterPercentText);
}

const YParameterInfo kInteger = YParameterInfo::Integer("Steps", {}, -10, 10, 5);
const YParameterInfo kQuality = YParameterInfo::Enumeration("Quality", {}, kQualities, 2);
const YParameterInfo kSwitch = YParameterInfo::Switch("Solo", {}, true);

TEST(ScalarParameters, ConvertBetweenPositionsValuesAndTexts) {
    struct Case {
        YParameterInfo record;
        double set;
        const char16_t* text;
        double position, defaultPosition;
        int type;
    };
    // Integers round to the nearest step, with halves going up: 0.625 is -10 + 12.5 = 2.5, shown
    // as 3 at position 13 / 20 = 0.65, while 0.375 is -2.5 and becomes -2. A choice takes an equal
    // share of the range: 0.19 * 5 stays below 1 and is "Low", and 0.2 * 5 reaches "Medium", whose
    // position is 1 / 4. Empty ranges and single choices sit at 0, and the widest integer range
    // must not overflow.
    const Case cases[]{
        {Curved(ParameterCurve::Linear), 0.375, u"24.000000", 0.375, 0.25, 1},
        {Curved(ParameterCurve::Square), 0.5, u"16.000000", 0.5, 0.5, 1},
        {Curved(ParameterCurve::FourthPower), 0.5, u"4.000000", 0.5, std::sqrt(0.5), 1},
        {With(Curved(ParameterCurve::Linear), &YParameterInfo::format, "{+0.2} dB"), 0.5, u"+32.00 dB", 0.5, 0.25, 1},
        {Phase(), 0.25, u"50.0%", 0.25, 0, 1},
        {YParameterInfo::Float("Fixed", {}, 3, 3, 3), 0.7, u"3.000000", 0, 0, 1},
        {kInteger, 0.625, u"3", 0.65, 0.75, 2},
        {kInteger, 0.375, u"-2", 0.4, 0.75, 2},
        {With(kInteger, &YParameterInfo::format, "{0} st"), 1, u"10 st", 1, 0.75, 2},
        {YParameterInfo::Integer("Wide", {}, INT_MIN, INT_MAX, INT_MIN), 1, u"2147483647", 1, 0, 2},
        {kQuality, 0.19, u"Low", 0, 0.5, 3},
        {kQuality, 0.2, u"Medium", 0.25, 0.5, 3},
        {kQuality, 1, u"Extreme", 1, 0.5, 3},
        {YParameterInfo::Enumeration("One", {}, std::span(kQualities, 1), 0), 1, u"Low", 0, 0, 3},
        {kSwitch, 0.5, u"On", 1, 1, 4},
        {YParameterInfo::Switch("Mute", {}, false), 0.4999, u"Off", 0, 0, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(YString(each.text));
        ParameterRig rig;
        rig.Load({each.record});
        // A custom adapter writes into the very record it is given, so it gets a copy and leaves
        // the table alone.
        YParameterInfo own = each.record;
        CreateCustomAutomationAdapter(rig, own);
        for (const auto& adapter : rig.adapters) {
            // Naming a position and parsing a text are questions only; neither may move the
            // parameter.
            const double before = adapter->GetParameter(0);
            EXPECT_EQ(adapter->GetParameterValueNameFrom01(0, each.set), each.text);
            EXPECT_DOUBLE_EQ(adapter->ParseParameterValueName(0, each.text), each.position);
            EXPECT_EQ(adapter->GetParameter(0), before);
            adapter->SetParameter(0, each.set, false);
            EXPECT_EQ(adapter->GetParameterValueName(0), each.text);
            EXPECT_DOUBLE_EQ(adapter->GetParameter(0), each.position);
            EXPECT_DOUBLE_EQ(adapter->GetParameterDefaultValue(0), each.defaultPosition);
            EXPECT_EQ(static_cast<int>(adapter->GetParameterType(0)), each.type);
        }
    }
}

TEST(ScalarParameters, ParseTextsThatTheyNeverShow) {
    // Parsing does not clamp a number above the range: 100 / 64 gives 1.5625. Below it, a curve
    // has no root to take and gives 0. Words, "nan" and numbers too large for a double also give
    // 0, as does an unknown choice. Names match in any case, and "VERY HIGH" is choice 3 of 0 to
    // 4, so 0.75.
    const std::tuple<YParameterInfo, const char*, double> cases[]{
        {Curved(ParameterCurve::Linear), "100", 1.5625},
        {Curved(ParameterCurve::Square), "-4", 0},
        {Phase(), "12.5 %", 0.0625},
        {Phase(), "words", 0},
        {Phase(), "nan", 0},
        {Phase(), "1e999", 0},
        {kQuality, "VERY HIGH", 0.75},
        {kQuality, "Best", 0},
        {kSwitch, "oN", 1},
        {kSwitch, "0.7", 0.7},
    };
    for (const auto& [record, text, position] : cases) {
        ParameterRig rig;
        rig.Load({record});
        EXPECT_DOUBLE_EQ(rig.At(0).ParseParameterValueName(0, text), position) << text;
    }
}

TEST(ScalarParameters, TellTheEffectOnlyOfChangesThatAreNotQuiet) {
    ParameterRig rig;
    rig.Load({With(UnitParameter("Gain"), &YParameterInfo::needsUpdate, false), kQuality});
    // The quiet call stores 1 without telling the effect. The second call is not quiet but finds
    // the same value, so it has nothing to tell either. The index on the rig counts across the
    // effect, the one on an adapter within that adapter.
    rig.SetParameter(1, 1, true);
    rig.At(1).SetParameterIfChanged(0, 1, false);
    EXPECT_EQ(rig.effect.changes, 0);
    EXPECT_EQ(rig.needsUpdate, nullptr);

    // So small that it is below the normal range of a float, yet it counts as a change. The effect
    // hears of it, but the record's needsUpdate is false, so no update is asked for.
    rig.At(0).SetParameterIfChanged(0, 1e-40, false);
    EXPECT_EQ(rig.effect.changes, 1);
    EXPECT_FALSE(rig.effect.GetInfo().parametersChanged);

    rig.SetParameter(1, 0, false);
    EXPECT_EQ(rig.effect.lastChanged, 1);
    EXPECT_TRUE(rig.effect.GetInfo().parametersChanged);
    EXPECT_EQ(rig.needsUpdate, &rig.At(1));
}

TEST(ScalarParameters, RampInTheProcessingValueAndKeepTheirTarget) {
    ParameterRig rig;
    rig.Load({With(kInteger, &YParameterInfo::interpolated, true)});
    const auto& integer = rig.records[0].integer;
    ASSERT_TRUE(rig.At(0).IsParameterInterpolated(0));
    rig.At(0).SetParameterInterpolation(0, true);
    // While the interpolation is on, a new position reaches only the processing value, and the
    // target stays at 5. Switching it off copies the target back, so the ramp leaves no trace, and
    // later changes go to the target again.
    rig.SetParameter(0, 0, true);
    EXPECT_EQ(integer.processingValue, -10);
    EXPECT_EQ(integer.value, 5);
    rig.At(0).SetParameterInterpolation(0, false);
    EXPECT_EQ(integer.processingValue, 5);
    rig.SetParameter(0, 1, true);
    EXPECT_EQ(integer.value, 10);
}

TEST(ScalarParameters, RefreshTheirControlOrForAGroupTheWholePanel) {
    struct Panel final : ParameterPanel {
        void RefreshParameter(int index) override { log += std::to_string(index); }
        void RefreshPanel() override { log += "all "; }
        std::string log;
    } panel;
    std::atomic<bool> on = false;
    ParameterRig rig;
    rig.Load({YParameterInfo::Group("Band", {}, &on), kSwitch});
    // Position 0.5 is enough to switch on the group's flag, which lives outside the record.
    rig.SetParameter(0, 0.5, false);
    EXPECT_TRUE(on);
    // With no panel attached the calls must do nothing. With one, the group refreshes the whole
    // panel, and the switch only its own control at index 1, hence "all 1".
    for (const auto& adapter : rig.adapters) adapter->UpdateEditor();
    rig.panel = &panel;
    for (const auto& adapter : rig.adapters) adapter->UpdateEditor();
    EXPECT_EQ(panel.log, "all 1");
}

TEST(CustomParameter, CallsBackAtOnceAndShowsTheChangeLater) {
    ParameterRig rig;
    YParameterInfo record = UnitParameter("Own");
    ParameterBaseCustom& adapter = CreateCustomAutomationAdapter(rig, record);
    EXPECT_EQ(record.adapter, &adapter);
    int called = 0, shown = 0;
    adapter.OnChange.Connect(&rig.effect, [&] { ++called; });
    adapter.SetParameter(0, 0.1, false);
    // Connected only after the first change, so that change had nobody to show itself to and asked
    // for no editor update. The second is quiet and asks for none either; the third does both.
    adapter.OnShowChange.Connect(&rig.effect, [&] { ++shown; });
    adapter.SetParameter(0, 0.2, true);
    EXPECT_EQ(rig.needsUpdate, nullptr);
    adapter.SetParameter(0, 0.3, false);
    EXPECT_EQ(rig.needsUpdate, &adapter);
    EXPECT_EQ(called, 3);

    // Were this call kept, `shown` would be 2 at the end.
    adapter.UpdateEditor();  // Lost, without a window system.
    const ScopedWakeUp windows;
    // Only queued: the listener runs once the pending events are executed, not inside the call.
    adapter.UpdateEditor();
    EXPECT_EQ(shown, 0);
    GlobalEventProcessor().ExecutePendingEvents();
    EXPECT_EQ(shown, 1);
}

TEST(CustomParameter, IsRandomisedAroundItsPosition) {
    ParameterRig rig;
    YParameterInfo record = UnitParameter("Own");
    AutomationAdapter& adapter = CreateCustomAutomationAdapter(rig, record);
    SetRandomState(1);  // The first two draws are 41 and 18467.
    // An amount of 1 covers the whole range, so the position is the draw itself, 41 / 32767.
    adapter.Randomize(1);
    EXPECT_DOUBLE_EQ(record.real.value, 41.0 / 32767);
    record.real.value = 0.5;
    // Draws from the window 0.5 - 0.25 to 0.5 + 0.25, so the draw is scaled by 0.5 and added to
    // 0.25.
    adapter.Randomize(0.25);
    EXPECT_DOUBLE_EQ(record.real.value, 0.25 + 0.5 * 18467 / 32767);
    record.real.value = 0;
    // The third draw is 6334, about 0.19, and -0.9 + 1.8 * 0.19 lies below 0, so the result is
    // clamped.
    adapter.Randomize(0.9);
    EXPECT_EQ(record.real.value, 0) << "the third draw goes down";
    record.randomizable = false;
    adapter.Randomize(1);
    EXPECT_EQ(record.real.value, 0);
}

TEST(AutomationAdapter, NudgesAValueSoThatTheHostRecordsIt) {
    ParameterRig rig;
    rig.Load({kSwitch, kQuality});
    // The neighbouring value goes out first and the wanted one second. At 0 there is no room
    // below, so the nudge goes up to 1e-10; at 0.5 it goes down. Plain SendAutomation sends the
    // current position once.
    rig.At(1).SendAutomationValueWithChange(0, 0);
    rig.At(1).SendAutomationValueWithChange(0, 0.5);
    rig.At(0).SendAutomation(0);
    EXPECT_EQ(rig.sent, (decltype(rig.sent){{1, 1e-10}, {1, 0}, {1, 0.5 - 1e-10}, {1, 0.5}, {0, 1}}));
}

TEST(ForwardDisplayText, LetsAControlsValueSpeakAsItsParameterDoes) {
    YParameterInfo phase = Phase();
    // Refers to the record's value directly, so a text typed into the control changes the
    // parameter itself.
    YValueNumber<double> value(static_cast<std::atomic<double>*>(&phase.real.value), 0, 2);
    value.textFunction = ForwardDisplayText(phase);
    value.SetDisplayText("100");
    EXPECT_EQ(phase.real.value, 1);
    EXPECT_EQ(value.GetDisplayText(), u"100.0%");
    // Calls the text function alone, past the control's own limits: 250% would be 2.5, and the
    // record's maximum of 2 has to hold it back.
    value.textFunction("250");
    EXPECT_EQ(phase.real.value, 2) << "even before the value clamps itself";
}

/// "index:identifier" for each adapter.
std::vector<YString> Describe(const ParameterRig& rig) {
    std::vector<YString> lines;
    for (const auto& adapter : rig.adapters) {
        lines.push_back(YString::FromInteger(adapter->effectIndex) + ":" + rig.GetParameterID(adapter->firstIndex));
    }
    return lines;
}

TEST(ParameterFactory, NamesParametersAfterTheirGroupsAndCountsEveryRecord) {
    std::atomic<bool> on = true;
    YParameterInfo sectioned = With(UnitParameter("B"), &YParameterInfo::outerGroup, "Out");
    sectioned.innerGroup = "In";
    ParameterRig rig;
    // Indices count the records that get no adapter as well, so A is 2 and C is 8. The unexposed
    // group does not replace "Plain", and B puts its outer and inner group in front of it. A group
    // with a flag is a parameter itself and carries its own name twice. C has no prefix, since the
    // group before it has been closed.
    rig.Load({
        With(UnitParameter("Hidden"), &YParameterInfo::exposed, false),
        YParameterInfo::Group("Plain", {}),
        UnitParameter("A"),
        With(YParameterInfo::Group("Unseen", {}), &YParameterInfo::exposed, false),
        sectioned,
        With(YParameterInfo::Group("Band", {}, &on), &YParameterInfo::closesGroup, true),
        With(UnitParameter("Label"), &YParameterInfo::type, ParameterType::Text),
        With(YParameterInfo(), &YParameterInfo::closesGroup, true),
        UnitParameter("C"),
    });
    EXPECT_EQ(Describe(rig), (std::vector<YString>{"2:Plain - A", "4:Out - In - Plain - B", "5:Band - Band", "8:C"}));
}

TEST(ParameterFactory, PutsCompoundAfterPlain) {
    YADSR adsr;
    YCompoundParameterInfo envelope, nothing;
    envelope.name = "Amp";
    envelope.outerPath = "Voice";
    envelope.object = &adsr;
    envelope.orderKey = 61;

    ParameterRig rig;
    // The compound record without an object yields no adapter, although it comes first. The
    // envelope yields one, named after its first parameter, with -1 for an index because it has no
    // place among the plain records.
    rig.Load({YParameterInfo::Group("G", {}), UnitParameter("A")}, {&nothing, &envelope});
    EXPECT_EQ(Describe(rig), (std::vector<YString>{"1:G - A", "-1:Voice - Amp - Delay"}));
    EXPECT_EQ(rig.At(1).orderKey, 61);
}

TEST(ParameterFactory, RefusesAPushButtonAndKeepsWhatItHasMade) {
    ParameterRig rig;
    EXPECT_YEXCEPTION(rig.Load({kSwitch, With(kSwitch, &YParameterInfo::type, ParameterType::PushButton), kSwitch}),
                      u"Invalid plugin parameter type.");
    // The switch before the push button keeps its adapter, and the one after it is not reached.
    EXPECT_EQ(rig.adapters.size(), 1u);
}

/// The stored value of any type of record.
double ValueOf(const YParameterInfo& record) {
    // Works as a sum because a record uses the field of its own type and the other fields are 0.
    return record.real.value + record.integer.value + record.choice.index + record.toggle.on;
}

TEST(RandomParameters, FollowOneDrawEach) {
    // The first draws of a well-known generator, from the state 1.
    constexpr double kLow = 41.0 / 32767, kMiddle = 18467.0 / 32767;
    struct Case {
        YParameterInfo record;
        double amount;
        int skippedDraws;
        double value;
        bool draws = true;
    };
    YParameterInfo belowRange = Curved(ParameterCurve::Square);
    belowRange.real.value = -5;
    // The new position is drawn from the window of `amount` on either side of the old one, then
    // clamped. An amount of 3 is not cut to 1: 0.25 - 3 + 6 * kLow is below 0 and gives 0. A value
    // below the range starts from position 0. An integer drawn with kMiddle is -10 + 20 * 0.5636 =
    // 1.27, so 1. A switch needs an amount of at least 0.5 and otherwise does not even draw.
    const Case cases[]{
        {Curved(ParameterCurve::FourthPower), 1, 1, 64 * std::pow(kMiddle, 4)},
        {Curved(ParameterCurve::Square), 0.25, 0, 64 * std::pow(0.25 + kLow / 2, 2)},
        {Curved(ParameterCurve::Linear), 3, 0, 0},
        {With(Curved(ParameterCurve::Linear), &YParameterInfo::roundsWhenRandom, true), 1, 1, 36},
        {belowRange, 0.5, 1, 64 * std::pow(kMiddle - 0.5, 2)},
        {YParameterInfo::Float("Fixed", {}, 3, 3, 3), 0.5, 0, 3},
        {kInteger, 1, 1, 1},
        {kInteger, 0.25, 0, 0},
        {kInteger, 0, 0, 5},
        {kQuality, 1, 1, 2},
        {kQuality, 0.2, 0, 1},
        {kQuality, 0.9, 0, 0},
        {kSwitch, 0.5, 2, 0},
        {kSwitch, 0.49, 2, 1, false},
        {With(kInteger, &YParameterInfo::randomizable, false), 1, 0, 5, false},
    };
    constexpr int kDraws[]{41, 18467, 6334, 26500};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        ParameterRig rig;
        rig.Load({each.record});
        SetRandomState(1);
        for (int skipped = 0; skipped < each.skippedDraws; ++skipped) NextRandom();
        rig.At(0).Randomize(each.amount);
        EXPECT_NEAR(ValueOf(rig.records[0]), each.value, 1e-12);
        EXPECT_EQ(rig.records[0].real.committedValue, rig.records[0].real.value);
        // The next number tells how many draws were used: after two skipped ones, 26500 follows if
        // Randomize drew and 6334 if it did not. Even an amount of 0 or a fixed range uses up its
        // draw, which keeps the parameters after it on the same numbers.
        EXPECT_EQ(NextRandom15(), kDraws[each.skippedDraws + each.draws]);
        EXPECT_EQ(rig.effect.changes, 0);
    }
}

TEST(RandomParameters, OfAWholeEffectEndInOneUpdate) {
    std::atomic<bool> on = false;
    YCompoundParameterInfo compound;
    ParameterRig rig;
    rig.Load({YParameterInfo::Group("Band", {}, &on), YParameterInfo::Group("Bare", {}), UnitParameter("A")},
             {&compound});
    SetRandomState(1);
    rig.effect.GenerateRandomSettings(1);
    EXPECT_TRUE(on);
    // The second draw, so the flagged group took the first one and the group without a flag took
    // none.
    EXPECT_DOUBLE_EQ(rig.records[2].real.value, 18467.0 / 32767);
    EXPECT_EQ(NextRandom15(), 26500) << "the compound parameter took the third draw";
    EXPECT_EQ(rig.effect.updates, 1);
}

}  // namespace
}  // namespace ondrima
