/*
 * Gives the generator tests a plug-in in a fake host, with the editor attached to its effect and
 * shown in a window. Input goes through the controls into the effect's generator, and what the
 * host hears of it is gathered until TakeSent. Find looks in the front window, so a control in a
 * covered window has to be reached through the editor or a reference taken earlier. Open may be
 * called again to rebuild window and editor around the same generator, whose values stay.
 */
#pragma once

#include <set>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "editor/generator/YSignalGeneratorEditor.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/dialogs/InstallDialogs.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/audio/FakeHost.h"
#include "support/audio/GeneratorEffect.h"
#include "support/common/Signals.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

/// The oscillator as a plug-in in a host.
class Oscillator : public YAudioEffectPluginToAudioPluginAdapter {
public:
    Oscillator() {
        Initialize("Oscillator", "Maker", PluginInterface<GeneratorEffect>, {550, 400});
        InitProcessing();
    }

    // The cast holds because the constructor initializes the plug-in with this effect type.
    GeneratorEffect& Effect() const { return static_cast<GeneratorEffect&>(*GetEffect()); }
    // Feeds two silent channels for one cycle and returns the first. Every call moves the
    // processing on by a cycle.
    std::vector<float> PlayCycle() { return host.Play(Channels(2, std::vector<float>(kCycleLength)))[0]; }

    int IndexOf(const YString& name) {
        // A name that is not found ends at the last index, not in an error.
        int index = 0;
        while (GetParameterID(index) != u"Oscillator - " + name && index + 1 < GetValueCount()) ++index;
        return index;
    }

    // As a member it exists before the constructor's body runs, so it is there during Initialize.
    FakeHost host{*this};
};

/// The oscillator's generator in its editor, in the real skin.
class OscillatorTest : public GuiTestWith<YTexturedStyle> {
protected:
    using Indexes = std::vector<int>;

    OscillatorTest() {
        InstallDialogs(registry);
        Open();
    }

    void Open(YValueControlKind kind = YValueControlKind::Tracker) {
        // The old editor has to be gone before a new one attaches to the same record.
        window.reset();
        window = std::make_unique<YWindow>(u"Oscillator", YWindowOptions{.size = {620, 400}});
        editor = &window->Add<YSignalGeneratorEditor>(u"Editor", &generator, kind);
        editor->SetCaption(u"Oscillator");
        // Attach first, then connect, so that the plug-in finds the editor in its record.
        editor->AttachTo(plugin.Effect().record);
        window->SetClientControl(editor);
        plugin.ConnectEditors();
        ShowWindow(*window);
    }

    /// In the window that is in front.
    template <class Control = YControl>
    Control& Find(const YString& id) {
        return FindControl<Control>(FrontWindow(), id);
    }

    void Enter(const YString& id, const YString& text) {
        Find<YControlValue>(id).ApplyValueText(text);
        Settle();
    }

    /// Buttons share their ids: the two "edit", and the three "ModeNormal".
    void ClickButton(YControl& parent, const YString& id, int ordinal) {
        // The ordinal drops only when the id matches: with 1, the first match lowers it to 0 and
        // the second is clicked.
        for (YControl* child : parent.GetChildren())
            if (child->GetId() == id && ordinal-- == 0) return Click(*child);
        FAIL() << "There is no such button.";
    }
    void ShowHarmonics() { ClickButton(*editor, u"ModeNormal", 2); }

    void ClickCaptionButton(YControl& owner, const YString& name) {
        for (const auto& button : owner.GetAddedCaptionButtons())
            if (button->name == name) return Click(*style.GetCaptionButtonTag(*button));
        FAIL() << "There is no such caption button.";
    }

    /// At those fractions of the plot, from its bottom left corner.
    static YPoint PlotPoint(const YGraphEditor& graph, double x, double y) {
        return NearestPixel(graph.GetTransform().ToPixel({x, y}));
    }
    void ClickInPlot(const YString& id, double x, double y) {
        const auto& graph = Find<YGraphEditor>(id);
        Click(graph, PlotPoint(graph, x, y));
    }

    /// The parameters that the host has been told of since the last time.
    Indexes TakeSent() {
        // The set sorts and drops repeats, so sends of 5, 3, 5 give 3, 5. The exchange empties the
        // host's list for the next call.
        std::set<int> indexes;
        for (const auto& [index, value] : std::exchange(plugin.host.automation, {})) indexes.insert(index);
        return {indexes.begin(), indexes.end()};
    }

    double DistanceFromShape(int index) { return LargestDifference(generator.GetCycle(), GetSignalShape(index)); }

    /// Also takes a screenshot.
    void ExpectNothingClipped(const YString& name) {
        // A std::function, since the lambda calls itself by name. A hidden control ends the
        // descent, so its children are not judged.
        const std::function<void(YControl&)> expectWhole = [&](YControl& control) {
            if (!control.IsVisible()) return;
            EXPECT_EQ(control.GetVisibleRect().Size(), control.GetSize()) << control.GetId().ToUTF8();
            for (YControl* child : control.GetChildren()) expectWhole(*child);
        };
        Screenshot(FrontWindow(), name);
        expectWhole(FrontWindow());
    }

    // First, because the indexes and the generator reference are initialized from it. It is also
    // destroyed after the window, whose editor works on its generator.
    Oscillator plugin;
    // Where the areas of the host's parameters start.
    const int stepValues = plugin.IndexOf(u"Step sequencer - Value 1");
    const int stepTypes = plugin.IndexOf(u"Step sequencer - Shape 1");
    const int operations = plugin.IndexOf(u"Transformations - Phase");
    const int addedHarmonics = plugin.IndexOf(u"Shape harmonics - Level 1");
    const int recipe = plugin.IndexOf(u"Generator - Harmonicity");
    const int harmonics = plugin.IndexOf(u"Harmonics - Level 1");
    YSignalGenerator& generator = plugin.Effect().generator;
    std::unique_ptr<YWindow> window;
    // Owned by the window and replaced by each Open.
    YSignalGeneratorEditor* editor = nullptr;
};

}  // namespace ondrima
