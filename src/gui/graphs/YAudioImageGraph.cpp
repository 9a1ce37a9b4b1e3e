/*
 * Draws a recording's waveform into a bitmap and blends that over the plot area. Paint compares
 * the current view with the one last rendered and calls Render only where they differ. The samples
 * take no part in that comparison, so SetAudio has to drop the remembered view for new ones to
 * show.
 */
#include "gui/graphs/YAudioImageGraph.h"

#include <algorithm>

#include "base/core/YLocker.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

void YAudioImageGraph::SetAudio(Source newSource) {
    source = std::move(newSource);
    rendered.reset();
    if (GetEditor()) GetEditor()->Invalidate();
}

YAudioImageGraph::View YAudioImageGraph::GetView(const YGraphEditor& editor) const {
    auto [time, amplitude] = editor.GetVisibleWindow();
    if (vertical) std::swap(time, amplitude);
    const bool isSigned = amplitudeScale == YValueScale::Linear;
    // The window holds fractions of the axis: on a linear scale 0.25 to 0.75 becomes -0.5 to 0.5.
    return {.size = editor.GetPlotArea().Size(),
            .time = time,
            .amplitude = isSigned ? GraphRange{-1, 1}.Part(amplitude) : amplitude,
            .evenColor = editor.GetColor(YStdColor::Blue).WithAlpha(255),
            .oddColor = editor.GetColor(YStdColor::Red).WithAlpha(255),
            .scale = amplitudeScale,
            .vertical = vertical};
}

void YAudioImageGraph::Render(const View& view) {
    // Held until the drawing ends, because the channels are bare pointers to the samples.
    const YLocker locker(lock);
    const Audio audio = source ? source() : Audio{};
    if (audio.frames <= 0 || view.size.IsEmpty()) return image.Free();

    // With 1000 frames, fraction 1 gives 1000, which is limited to the last index, 999.
    const auto frameAt = [&](double fraction) {
        return Limited(SaturatingInt(audio.frames * fraction), 0, audio.frames - 1);
    };
    image.Create(view.size);
    std::ranges::fill(image.Pixels(), YColor::FromRgb(255, 255, 255, 0));
    DrawAudioImage(audio.channels, audio.frames, image,
                   {.vertical = view.vertical,
                    .first = frameAt(view.time.minimum),
                    .last = frameAt(view.time.maximum),
                    .lowest = static_cast<float>(view.amplitude.minimum),
                    .highest = static_cast<float>(view.amplitude.maximum),
                    .oddColor = view.oddColor,
                    .evenColor = view.evenColor,
                    .scale = view.scale});
    YDrawerToYBitmap::UpdateBitmap(image);
}

void YAudioImageGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    // An empty `rendered` differs from every view, so the first painting renders.
    if (const View view = GetView(editor); view != rendered) {
        Render(view);
        rendered = view;
    }
    if (!image.IsEmpty())
        drawer.StretchBlt(editor.GetPlotArea(), image, image.GetBounds(), blitAlpha, YColorOp::Alphablend);
}

}  // namespace ondrima
