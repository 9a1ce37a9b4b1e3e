#pragma once

#include <array>
#include <memory>

#include "audio/presets/YPresetManager.h"
#include "gui/controls/YWindow.h"
#include "gui/graphs/AxisKinds.h"
#include "gui/graphs/YBarGraph.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

class YControlValue;

/// The window in which the number and the values of a row of steps are edited. It changes the caller's steps in place,
/// and posts OnNotify after every change; Cancel brings back what they were when it was made.
class YStepSequencerEditor : public YWindow, public YPresetOwner {
public:
    static constexpr int kFewestSteps = 2, kMostSteps = 32;
    using Values = std::array<float, kMostSteps>;

    /// The steps must outlive the window. Their count is brought into its range at once.
    YStepSequencerEditor(const YString& id, const YString& caption, int& stepCount, Values& stepValues);

    /// At first its range is -1 to 1, and its base 0.
    YBarGraph& GetGraph() const { return *graph; }

    void Redraw() override;
    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;

    YPresetManager presets{*this, u"YStepSequence"};

protected:
    /// `stepGraph` is over the same steps, and has their lock.
    YStepSequencerEditor(const YString& id, const YString& caption, int& stepCount, Values& stepValues,
                         std::unique_ptr<YBarGraph> stepGraph);

    // The lock is held for these two.
    virtual void StoreSteps(YXmlStore store);
    virtual void RestoreSteps();

    /// Labels the y axis from that value, -1 or 0, up to 1.
    void SetLowestLabel(int lowest);
    /// Runs `edit` under the lock, and shows and announces what it did.
    void EditSteps(const std::function<void()>& edit);

private:
    void AddCountTracker();
    void AddGraph();
    void BuildStepLabels();

    int& count;
    Values& values;
    int savedCount = 0;
    Values savedValues{};

    const std::unique_ptr<YBarGraph> graph;
    YAxisRendererIntegers stepLabels;
    YAxisRendererPercents valueAxis;
    YControlValue* countTracker = nullptr;
    YGraphEditor graphEditor{this, u"graph"};
};

}  // namespace ondrima
