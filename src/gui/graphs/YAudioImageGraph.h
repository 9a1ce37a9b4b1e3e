#pragma once

#include <functional>
#include <vector>

#include "gui/graphics/AudioImage.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

class YSynchronizer;

/// The waveform of a recording. The picture is kept until the recording, the view or the colours change.
class YAudioImageGraph : public YGraph {
public:
    struct Audio {
        std::vector<const float*> channels;
        int frames = 0;
    };
    /// Asked at each rendering, so the samples may move in between.
    using Source = std::function<Audio()>;

    /// Guards the samples, if they are shared between threads. Borrowed.
    YSynchronizer* lock = nullptr;
    std::uint8_t blitAlpha = 200;
    YValueScale amplitudeScale = YValueScale::Linear;
    bool vertical = false;  ///< Time runs upwards.

    /// Also to be called when the samples have changed. Without a source, or without frames, nothing is shown.
    void SetAudio(Source newSource);

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;

private:
    /// All that the picture depends on, but for the samples.
    struct View {
        bool operator==(const View&) const = default;

        YSize size;
        GraphRange time, amplitude;
        YColor evenColor, oddColor;
        YValueScale scale;
        bool vertical;
    };

    View GetView(const YGraphEditor& editor) const;
    void Render(const View& view);

    Source source;
    YBitmap image;
    std::optional<View> rendered;
};

}  // namespace ondrima
