/*
 * Makes the values inside a signal generator available to the host as parameters with positions
 * from 0 to 1. Each area of the generator has an adapter class that maps an index to a Setting:
 * where the value lies, its scale and its name. The common base class does the reading, writing
 * and naming through that Setting, under the lock where values are touched. In the other
 * direction, the editor's events are connected to handlers that send the edited parameters to the
 * host. All adapters of one generator share that generator by reference.
 */
#include "audio/plugin/GeneratorParameters.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "audio/generator/YSignalGenerator.h"
#include "audio/plugin/GeneratorEditor.h"
#include "audio/plugin/ParameterScale.h"
#include "audio/plugin/ParameterSpecialBase.h"
#include "base/core/Numbers.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

using Viewer = GeneratorEditor::Viewer;

constexpr ParameterScale kShapeScale{[](double position) { return position * kLastSignalShape; },
                                     [](double shape) { return shape / kLastSignalShape; }, FormatShapeMix,
                                     TextToDouble};

// A type that has no shape, as a step preset may hold, sounds flat, and so the host sees it as the flat "Default".
// A typed one picks the nearest shape.
constexpr ParameterScale kStepTypeScale{
    [](double position) { return Limited<double>(RoundHalfUp(position * kStepShapeCount), 0, kStepShapeCount - 1); },
    [](double type) { return IsFlatStepType(SaturatingInt(type)) ? 0 : type / kStepShapeCount; },
    [](double type) { return YString(GetStepShapeName(SaturatingInt(type))); },
    [](const YString& text) {
        // Limited while still an integer, so a negative number picks type 0 and one that is too
        // large picks the last type.
        return static_cast<double>(Limited<std::int64_t>(text.ToInteger(), 0, kStepShapeCount - 1));
    }};

/// One host parameter.
struct Setting {
    // The alternative held here decides the type that SetParameter casts to. The pointer leads
    // into the generator, so a Setting is built for one call and not kept.
    std::variant<double*, float*, std::uint8_t*> place;
    // Held by reference, so a scale must outlive the Setting; a temporary one would not do.
    const ParameterScale& scale;
    const char16_t* name;
    int number = 0;  ///< Follows the name, unless it is 0.
};

/// What the areas of a generator have in common.
class GeneratorParameter : public ParameterSpecialBase {
public:
    // Passed on from constructor to constructor. The adapters go on using these objects, which
    // must therefore outlive them.
    struct Links {
        YCompoundParameterInfo& record;
        YPlugin& effect;
        YSignalGenerator& generator;
    };

    /// Quiet changes are announced too.
    void SetParameter(int index, double position, bool) final {
        const Setting setting = SettingAt(index);
        // Worked out before the lock is taken, since it needs nothing from the generator.
        const double value = Rounded(setting.scale.valueAt(position));
        const YLocker locker = LockObject();
        // The cast narrows to the type in the generator. A step type fits its byte without losing
        // a fraction, because its scale yields whole numbers.
        std::visit([=]<class Number>(Number* place) { *place = static_cast<Number>(value); }, setting.place);
        generator.changed = true;
        generator.recipeChanged = IsRecipeSetting(index);
        AnnounceChange();
    }

    // Goes back from the stored value, not from the last position that was set. A step type set
    // from a position between two types therefore reads back as the position of the one chosen.
    double GetParameter(int index) const final { return SettingAt(index).scale.positionOf(GetStored(index)); }

    YString GetParameterName(int index) const final {
        const Setting setting = SettingAt(index);
        // A number of 3 after "Value " makes "Value 3". No lock is needed, as the value itself is
        // not read.
        return setting.number ? setting.name + YString::FromInteger(setting.number) : setting.name;
    }
    YString GetParameterGroupName(int index) const final {
        return YString::JoinWithDash(ParameterSpecialBase::GetParameterGroupName(index), area);
    }
    YString GetParameterValueName(int index) const final { return SettingAt(index).scale.format(GetStored(index)); }
    YString GetParameterValueNameFrom01(int index, double position) const final {
        // Formats a position that need not be the current one, and leaves the generator as it is.
        return SettingAt(index).scale.TextAt(position);
    }
    double ParseParameterValueName(int index, const YString& text) const final {
        return SettingAt(index).scale.PositionOfText(text);
    }
    bool IsParameterInterpolated(int) const final { return true; }

    void Randomize(double amount) final {
        const YLocker locker = LockObject();
        // The lock stays held from the first changed value to the announcement. Areas that return
        // false announce nothing.
        if (RandomizeArea(amount)) AnnounceChange();
    }

    void ConnectEditor() final {
        // Does nothing while there is no editor, or one of another kind.
        if (GeneratorEditor* editor = FindEditor()) ConnectEvents(*editor);
    }

    void UpdateEditor() final {
        ParameterSpecialBase::UpdateEditor();
        if (GeneratorEditor* editor = FindEditor()) editor->RefreshViewer(viewer);
    }

protected:
    // `valueCount` is the number of host parameters, and must match what the area's SettingAt can
    // answer for.
    GeneratorParameter(Links links, int valueCount, const char16_t* areaName, Viewer areaViewer)
        : ParameterSpecialBase(valueCount, links.record, links.effect),
          generator(links.generator),
          area(areaName),
          viewer(areaViewer) {}

    // `index` must lie from 0 to `count` - 1; the overrides use it unchecked. They may take
    // addresses in the generator but must not read values there, since some callers hold no lock.
    virtual Setting SettingAt(int index) const = 0;
    // Applied to the scaled value just before it is stored.
    virtual double Rounded(double value) const { return value; }
    virtual bool IsRecipeSetting(int /*index*/) const { return false; }
    // Runs whenever the editor is connected, perhaps repeatedly for the same one, so overrides
    // must not pile up handlers.
    virtual void ConnectEvents(GeneratorEditor& editor) = 0;
    /// Called with the lock held. False for an area that takes no part.
    virtual bool RandomizeArea(double /*amount*/) { return false; }

    /// The editor may be the same as last time.
    void Reconnect(auto& event, auto handler) {
        // Without this, connecting the same editor twice would send an edit twice. It names the
        // adapter and not the handler, so an adapter should have one handler per event.
        event.Disconnect(this);
        event.Connect(this, handler);
    }

    /// Has an edit of item k sent as the parameter `first` + k `stride`, if there is one: the editor shows more
    /// harmonics than the host has parameters for.
    void ReconnectItems(GeneratorEditor::ItemEvent& event, int first, int stride) {
        Reconnect(event, [this, first, stride](const YOnItemParams<int>& edit) {
            // The item needs its own test: with `first` 10 and `stride` 2, item -1 would give 8, a
            // valid index that belongs to another setting. At the other end, item 63 gives 136 and
            // is sent if `count` is 138, while item 64 gives 138 and is left out.
            if (const int index = first + edit.item * stride; edit.item >= 0 && index < count) SendAutomation(index);
        });
    }

    YSignalGenerator& generator;

private:
    double GetStored(int index) const {
        const YLocker locker = LockObject();
        // Whatever the stored type, the value comes out as a double, copied while the lock is
        // held.
        return std::visit([](const auto* place) -> double { return *place; }, SettingAt(index).place);
    }

    // Looked up afresh on each call, because the editor can come and go. The cast gives null for
    // no editor as well as for one of another kind.
    GeneratorEditor* FindEditor() const { return dynamic_cast<GeneratorEditor*>(record.editor.load()); }

    const char16_t* const area;
    const Viewer viewer;
};

class ParameterSignalGeneratorT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorT(Links links) : GeneratorParameter(links, 4, u"", Viewer::Waveform) {}

private:
    Setting SettingAt(int index) const override {
        // The position in this array is the parameter's index, so the order decides which value
        // the host moves, and the length must agree with the 4 given to the constructor.
        const Setting settings[]{{&generator.shapePosition, kShapeScale, u"Shape"},
                                 {&generator.envelopeDepth, kUnipolarScale, u"Custom morph"},
                                 {&generator.steps.depth, kUnipolarScale, u"Step sequencer"},
                                 {&generator.smoothness, kUnipolarScale, u"Smoothness"}};
        return settings[index];
    }

    // The qualified name matters: a plain ConnectEditor would be the override that calls this
    // method, and would recurse without end.
    void ConnectEvents(GeneratorEditor&) override { ParameterSpecialBase::ConnectEditor(); }

    bool RandomizeArea(double amount) override {
        // Moves a position by up to `reach` either way and keeps it from 0 to 1. From 0.9 with a
        // reach of 0.2, the result lies between 0.7 and 1.
        const auto moved = [](double position, double reach) {
            return Limited(position + (NextRandomUnit() - 0.5) * 2 * reach, 0.0, 1.0);
        };
        // Moved as a position and then scaled back, so that `amount` means a share of the whole
        // range of shapes.
        generator.shapePosition = kShapeScale.valueAt(moved(kShapeScale.positionOf(generator.shapePosition), amount));
        // Drawn anew over the whole range, however small `amount` is.
        generator.envelopeDepth = NextRandomUnit();
        // The steps would drown the rest, so they seldom get much of a share.
        double& stepDepth = generator.steps.depth;
        // Below full strength the depth moves by a quarter of `amount`: 0.4 allows 0.1 either way.
        // At full strength it is drawn anew, and the high power keeps it low: 0.9 becomes about
        // 0.12, and 0.5 about 0.000001.
        stepDepth = amount < 1 ? moved(stepDepth, amount * 0.25) : std::pow(NextRandomUnit(), 20);
        // Comes after the new values are in place, so that the computation works from them.
        generator.Compute();
        return true;
    }
};

class ParameterSignalGeneratorStepSequencerT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorStepSequencerT(Links links)
        : GeneratorParameter(links, StepSequence::kMaxSteps, u"Step sequencer", Viewer::StepSequencer) {}

private:
    Setting SettingAt(int step) const override {
        // Steps count from 0 in the generator and from 1 in the names: step 0 is "Value 1".
        return {&generator.steps.values[step], kBipolarScale, u"Value ", step + 1};
    }

    // One parameter per step, so the item is the index.
    void ConnectEvents(GeneratorEditor& editor) override { ReconnectItems(editor.OnStepValueChange, 0, 1); }
};

// Has the same area name as the adapter of the step values; the prefix "Shape " tells the
// parameters of the two apart.
class ParameterSignalGeneratorStepSequencerTypesT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorStepSequencerTypesT(Links links)
        : GeneratorParameter(links, StepSequence::kMaxSteps, u"Step sequencer", Viewer::StepSequencer) {}

private:
    Setting SettingAt(int step) const override {
        return {&generator.steps.types[step], kStepTypeScale, u"Shape ", step + 1};
    }

    void ConnectEvents(GeneratorEditor& editor) override {
        Reconnect(editor.OnStepTypeChange, [this](const YOnItemParams<int>& edit) {
            // Sends the position read back through the scale, so a type without a shape reaches
            // the host as 0. Items outside the steps are ignored.
            if (edit.item >= 0 && edit.item < count) SendAutomationValueWithChange(edit.item, GetParameter(edit.item));
        });
    }
};

class ParameterSignalGeneratorTransformationsT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorTransformationsT(Links links)
        : GeneratorParameter(links, 4, u"Transformations", Viewer::Waveform) {}

private:
    Setting SettingAt(int index) const override {
        ShapeOperations& operations = generator.operations;
        // Phase must stay first, because ConnectEvents sends it by its index 0.
        const Setting settings[]{{&operations.phase, kBipolarScale, u"Phase"},
                                 {&operations.skew, kBipolarScale, u"Skew"},
                                 {&operations.fullSkew, kBipolarScale, u"Full skew"},
                                 {&operations.halve, kBipolarScale, u"Halve"}};
        return settings[index];
    }

    void ConnectEvents(GeneratorEditor& editor) override {
        // This event does not say which setting was edited, so all four are sent. An edit of the
        // phase alone has an event of its own below, and spares the host the other three.
        Reconnect(editor.OnOperationsChange, &AutomationAdapter::SendAllAutomation);
        Reconnect(editor.OnPhaseChange, [this] { SendAutomation(0); });
    }

    bool RandomizeArea(double) override {
        generator.Compute();
        return true;
    }
};

/// Levels and phases in turn.
class ParameterSignalGeneratorShapeHarmonicsT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorShapeHarmonicsT(Links links)
        : GeneratorParameter(links, 2 * ShapeOperations::kAddedHarmonicCount, u"Shape harmonics", Viewer::Waveform) {}

private:
    Setting SettingAt(int index) const override {
        // Two indices share a harmonic: index 4 is the level of the third one, and index 5 its
        // phase.
        const int harmonic = index / 2;
        ShapeOperations& operations = generator.operations;
        if (index % 2 == 0) return {&operations.harmonicLevels[harmonic], kBipolarScale, u"Level ", harmonic + 1};
        return {&operations.harmonicPhases[harmonic], kUnipolarScale, u"Phase ", harmonic + 1};
    }

    // Cuts the value to the precision of a float, even if the place could hold more.
    double Rounded(double value) const override { return static_cast<float>(value); }

    void ConnectEvents(GeneratorEditor& editor) override {
        // The two calls follow the order in SettingAt: levels start at 0 and phases at 1, both in
        // steps of 2.
        ReconnectItems(editor.OnAddedHarmonicLevelChange, 0, 2);
        ReconnectItems(editor.OnAddedHarmonicPhaseChange, 1, 2);
    }
};

/// The recipe, then levels and phases in turn.
class ParameterSignalGeneratorHarmonicsT final : public GeneratorParameter {
public:
    explicit ParameterSignalGeneratorHarmonicsT(Links links)
        : GeneratorParameter(links, kRecipeCount + 2 * kAutomatedHarmonics, u"", Viewer::Harmonics) {}

private:
    // Also the index of the first harmonic's level, so the recipe's settings and the offsets below
    // depend on it together.
    static constexpr int kRecipeCount = 10;
    // With the recipe this makes 10 + 2 * 64 = 138 parameters.
    static constexpr int kAutomatedHarmonics = 64;

    Setting SettingAt(int index) const override {
        // Tested first, as the arithmetic below holds from kRecipeCount upwards.
        if (IsRecipeSetting(index)) return RecipeSettingAt(index);
        // Index 15 lies 5 past the recipe: 5 / 2 gives harmonic 2, and the odd remainder its
        // phase, so the name is "Harmonics - Phase 3".
        const int harmonic = (index - kRecipeCount) / 2;
        const bool isPhase = (index - kRecipeCount) % 2 != 0;
        HarmonicSeries& series = generator.harmonics;
        if (isPhase) return {&series.phases[harmonic], kUnipolarScale, u"Harmonics - Phase ", harmonic + 1};
        return {&series.magnitudes[harmonic], kUnipolarScale, u"Harmonics - Level ", harmonic + 1};
    }

    Setting RecipeSettingAt(int index) const {
        HarmonicsRecipe& recipe = generator.recipe;
        const Setting settings[kRecipeCount]{
            {&recipe.harmonicity, kBipolarScale, u"Generator - Harmonicity"},
            {&recipe.slope, kBipolarScale, u"Generator - Slope"},
            {&recipe.fullness, kUnipolarScale, u"Generator - Fullness"},
            {&recipe.fundamentalMinimum, kUnipolarScale, u"Generator - Fundamental minimum"},
            {&recipe.sampleRatio, kUnipolarScale, u"Generator - Sample ratio"},
            {&recipe.sharpen, kBipolarScale, u"Post-processor - Sharpen"},
            {&recipe.noise, kUnipolarScale, u"Post-processor - Noise"},
            {&recipe.clean, kUnipolarScale, u"Post-processor - Clean"},
            {&recipe.compress, kUnipolarScale, u"Post-processor - Compress"},
            {&recipe.harmonize, kUnipolarScale, u"Post-processor - Harmonize"}};
        return settings[index];
    }

    // Serves SettingAt as well as SetParameter, which passes the answer on to the generator in
    // `recipeChanged`.
    bool IsRecipeSetting(int index) const override { return index < kRecipeCount; }

    void ConnectEvents(GeneratorEditor& editor) override {
        Reconnect(editor.OnRecipeChange, [this] {
            // The event does not tell which part of the recipe changed, so the whole recipe is
            // sent. The harmonics are not sent from here.
            for (int index = 0; index < kRecipeCount; ++index) SendAutomation(index);
        });
        ReconnectItems(editor.OnHarmonicLevelChange, kRecipeCount, 2);
        ReconnectItems(editor.OnHarmonicPhaseChange, kRecipeCount + 1, 2);
    }

    bool RandomizeArea(double amount) override {
        generator.RandomizeHarmonics(amount);
        return true;
    }
};

}  // namespace

// The adapters keep using `record`, `effect` and `generator`, so the caller must keep these alive
// for as long as the adapters exist.
AutomationAdapters CreateGeneratorAdapters(YCompoundParameterInfo& record, YPlugin& effect,
                                           YSignalGenerator& generator) {
    const GeneratorParameter::Links links{record, effect, generator};
    AutomationAdapters adapters;
    const auto add = [&](AutomationAdapter* adapter, int orderKey) {
        // Ownership passes to the list here; the plain pointer stays usable for the line below
        // because the list holds the object.
        adapters.push_back(AutomationAdapterPtr(adapter));
        adapter->orderKey = orderKey;
    };

    // The many details go behind the parameters that most users look for.
    constexpr int kEarliestDetailKey = 78;
    // Details come no earlier than the generator's own main parameters: an order key of 20 puts
    // them at 78, while a key of 90 puts both at 90.
    const int detailKey = std::max(record.orderKey, kEarliestDetailKey);
    add(new ParameterSignalGeneratorT(links), record.orderKey);
    add(new ParameterSignalGeneratorStepSequencerT(links), detailKey);
    add(new ParameterSignalGeneratorStepSequencerTypesT(links), detailKey);
    add(new ParameterSignalGeneratorTransformationsT(links), detailKey);
    add(new ParameterSignalGeneratorShapeHarmonicsT(links), detailKey);
    // Left out unless the record asks for it, since this one adapter brings far more parameters
    // than the main one.
    if (record.exposesHarmonics) add(new ParameterSignalGeneratorHarmonicsT(links), detailKey);
    return adapters;
}

}  // namespace ondrima
