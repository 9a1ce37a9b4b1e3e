/*
 * Extends the plain step sequencer with a shape for each step. The graph renders the steps into
 * one cycle of waveform and draws that, while a drawn bar sets the step's value and, if a shape
 * button is down, its shape too. The buttons and the graph meet in one variable, stampType, which
 * the buttons write and SetBar reads. Values are stored and restored by the base class, shapes
 * here beside them, so both overrides call the base first.
 */
#include "editor/generator/GeneratorStepEditor.h"

#include "audio/plugin/GeneratorEditor.h"
#include "base/core/Random.h"
#include "base/core/YException.h"
#include "editor/generator/GeneratorControls.h"
#include "editor/generator/WaveIcons.h"
#include "editor/presets/PresetContent.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {

class GeneratorStepEditor::StepGraph final : public YBarGraph {
public:
    // Outside the shape numbers, which start at 0, so that shape 0 can be stamped as well.
    static constexpr int kNoStamp = -1;

    StepGraph(YSignalGenerator& generator, GeneratorEditor& editor)
        : YBarGraph(generator.steps.values, generator.steps.count), steps(generator.steps), owner(editor) {
        lock = &generator.GetLock();
        OnChange.ConnectEvent(owner.OnStepValueChange);
    }

    int stampType = kNoStamp;

    void Paint(YGraphEditor& editor, YDrawer& drawer) override {
        // Rendered from a copy, so the lock is held for the copying only and not while the
        // waveform is computed or painted.
        RenderSteps(waveform, CopySteps(), 1);
        const YRect& plot = editor.GetPlotArea();
        const YClipRectangleSaver clip(drawer, plot);
        const AxisTransform rows = editor.GetTransform({.y = range}).y;
        const YColor color = GetColor(drawer);

        // A column more on either side, for the lines that reach into a partial repaint from there.
        const YRect columns = drawer.GetClipRect().Grown(1, 0).Intersection(plot);
        for (int x = columns.left; x <= columns.right; ++x) {
            // Scales a column to a place in the cycle: column 50 of a plot 200 wide reads a
            // quarter of the way in. Since the columns are cut to the plot, the offset is never
            // negative and the index stays below the size.
            const float value = waveform[(x - plot.left) * waveform.size() / plot.Width()];
            const YPointF point{static_cast<double>(x), rows.ToPixel(Limited(value, -1.0f, 1.0f))};
            drawer.FillRectangle({x, NearestPixel(point.y), x, plot.bottom}, ScaledAlpha(color, kAreaOpacity),
                                 YColorOp::Alphablend);
            // The first column has no predecessor to be joined to, so it only sets where the line
            // starts.
            if (x == columns.left)
                drawer.MoveToF(point);
            else
                drawer.LineToF(point, color, YColorOp::Alphablend);
        }
    }

private:
    static constexpr std::uint8_t kAreaOpacity = 100;

    StepSequence CopySteps() const {
        const YLocker locker(lock);
        return steps;
    }

    void SetBar(int index, double value) override {
        YBarGraph::SetBar(index, value);
        // Must precede the cast below, which would turn -1 into shape 255. Without a stamp the
        // step keeps its shape and no shape event is posted.
        if (stampType == kNoStamp) return;
        steps.types[index] = static_cast<std::uint8_t>(stampType);
        owner.OnStepTypeChange.Post({this, index});
    }

    StepSequence& steps;
    GeneratorEditor& owner;
    Cycle waveform{};
};

// The cast holds because the graph handed to the base class is the StepGraph made here. The order
// of the members matters: savedTypes is read under the graph's lock, so stepGraph has to be
// declared before it.
GeneratorStepEditor::GeneratorStepEditor(YSignalGenerator& edited, GeneratorEditor& owner, const YControl& shownOver)
    : YStepSequencerEditor(u"StepSequencerEditor", Translate(u"Step sequencer"), edited.steps.count,
                           edited.steps.values, std::make_unique<StepGraph>(edited, owner)),
      steps(edited.steps),
      stepGraph(static_cast<StepGraph&>(GetGraph())),
      savedTypes(LockedVariable(steps.types, stepGraph.lock).Get()) {
    InheritStyle(&shownOver);
    AddBaseSwitch();
    AddTypeButtons();
    AddRandomButtons();
    UpdateBase();
}

void GeneratorStepEditor::AddBaseSwitch() {
    YCaptionButton& button = AddCaptionButton(std::make_unique<YCaptionButton>(
        u"StepBaseLowest", CreateLabelContent(u"Base on 0%"), true, LockedVariable(steps.baseLowest, stepGraph.lock)));
    button.OnClick.Connect(this, [this] {
        UpdateBase();
        FireClick();
    });
}

// Shape 0 gets a row to itself, and the others fill a grid of four columns. All the buttons share
// stampType: the one for shape 3 puts 3 there when switched on and kNoStamp when switched off,
// after which drawing changes values alone.
void GeneratorStepEditor::AddTypeButtons() {
    auto& types = AddLayout<YLayoutLeft>().Add<YContainer>(u"Types");
    YLayout& flatRow = types.AddLayout<YLayoutTop>();
    YLayout& grid = types.AddLayout<YLayoutGrid>(4);
    for (int type = 0; type < kStepShapeCount; ++type) {
        const auto icon = std::make_shared<const YBitmap>(CreateStepTypeIcon(type, GetColor(YStdColor::Shape)));
        auto& button = (type == 0 ? flatRow : grid)
                           .Add<YButton>(u"Type" + YString::FromInteger(type), CreatePresetPictureContent(icon));
        button.switchable = button.unswitchable = true;
        button.SetSwitchedValue(type);
        button.SetUnswitchedValue(StepGraph::kNoStamp);
        button.SetGroupVariable(&stepGraph.stampType);
    }
}

void GeneratorStepEditor::AddRandomButtons() {
    auto& row = AddLayout<YLayoutTop>();
    AddTextButton(row, u"RandomValues", u"Random values").OnClick.Connect(this, &GeneratorStepEditor::RandomizeValues);
    AddTextButton(row, u"RandomShapes", u"Random shapes").OnClick.Connect(this, &GeneratorStepEditor::RandomizeShapes);
}

// The two settings go opposite ways: with baseLowest on, the base is -1 and the lowest label 0;
// with it off, the base is 0 and the label -1.
void GeneratorStepEditor::UpdateBase() {
    const bool fromLowest = LockedVariable(steps.baseLowest, stepGraph.lock).Get();
    stepGraph.base = fromLowest ? -1 : 0;
    SetLowestLabel(fromLowest ? 0 : -1);
}

void GeneratorStepEditor::Redraw() {
    // Read again first, since the setting may have changed by other means than the button's click.
    UpdateBase();
    YStepSequencerEditor::Redraw();
}

void GeneratorStepEditor::RandomizeValues() {
    EditSteps([this] {
        for (float& value : std::span(steps.values).first(stepGraph.CountBars()))
            value = static_cast<float>(NextRandomBipolar());
    });
}

void GeneratorStepEditor::RandomizeShapes() {
    EditSteps([this] {
        // The remainder keeps the number below kStepShapeCount, the same range that the buttons
        // offer, 0 included.
        for (std::uint8_t& type : std::span(steps.types).first(stepGraph.CountBars()))
            type = static_cast<std::uint8_t>(NextRandom() % kStepShapeCount);
    });
}

void GeneratorStepEditor::StoreSteps(YXmlStore store) {
    YStepSequencerEditor::StoreSteps(store);
    // Only the steps in use are written, whereas RestoreSteps puts back the whole array, with the
    // steps beyond the count.
    StoreByteArrayAttributes(store, std::span(steps.types).first(steps.count), u"Types");
}

void GeneratorStepEditor::RestoreSteps() {
    YStepSequencerEditor::RestoreSteps();
    // The shapes as they were when the window was constructed; nothing later updates this copy.
    steps.types = savedTypes;
}

}  // namespace ondrima
