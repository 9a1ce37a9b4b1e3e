#pragma once

#include <gtest/gtest.h>

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/text/YXmlStore.h"
#include "support/common/Signals.h"
#include "support/common/XmlText.h"

namespace ondrima {

/// An analyzer with an editor attached and all four graphs on. It has not been set up yet.
class AnalyzerFixture : public testing::Test {
protected:
    static constexpr double kRate = 48000;
    /// The middle of a bin at every size, and so high that points take whole bins.
    static constexpr double kTone = 12000;

    AnalyzerFixture() {
        analyzer.SetEditorAttached(true);
        for (AnalyzerGraphSettings& graph : settings.graphs) graph.enabled = true;
    }

    void Load(std::string_view document) {
        YXmlItem element = ParseXmlText(document);
        analyzer.StoreSettings(YXmlStore::Loading(element));
    }

    void Feed(std::span<const float> samples) {
        analyzer.FeedInput(std::array{samples.data()}, static_cast<int>(samples.size()));
    }

    void FeedTone(std::size_t count, double amplitude = 1) { Feed(Sine(count, kTone / kRate, amplitude)); }

    float Peak(AnalyzerGraph graph = AnalyzerGraph::Average, int channel = 0) {
        return std::ranges::max(analyzer.GetSpectrum(channel, graph));
    }

    /// The first point at or above a frequency.
    int PointOf(double hertz) const {
        int point = 0;
        while (analyzer.GetPointFrequency(point) < hertz) ++point;
        return point;
    }

    static double Decibels(double magnitude) { return 20 * std::log10(magnitude); }

    YSpectralAnalyzerAdvanced analyzer;
    AnalyzerSettings& settings = analyzer.settings;
};

}  // namespace ondrima
