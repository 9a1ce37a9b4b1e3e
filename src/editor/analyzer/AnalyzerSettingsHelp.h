#pragma once

// The help of the controls of the analyzer's settings window, in STML. Each text is also the key of its translation.

namespace ondrima::analyzer_help {

inline constexpr char16_t kEnable[] = u"<name>Enable button</name> enables the analyzer.";
inline constexpr char16_t kFreeze[] = u"<name>Freeze button</name> stops processing temporarily.";
inline constexpr char16_t kNormalize[] = u"<name>Normalize button</name> makes the loudest frequency reach 0dB.";
inline constexpr char16_t kOpacity[] = u"<name>Opacity</name> controls opacity of all analyzer graphs.";
inline constexpr char16_t kAveraging[] =
    u"<name>Averaging</name> makes the analyser show mean values over a specified period of time, which makes the "
    u"values \"jump\" less and display more user-friendly value, which is however not so accurate in the time-domain.";
inline constexpr char16_t kSmoothness[] =
    u"<name>Smoothness</name> makes the analyser smooth out the curve, so it contains less buming. It approximates "
    u"energy in each frequency and resulting graph should be easier to understand.";
inline constexpr char16_t kViewType[] =
    u"<name>View type</name> controls the way the spectrum is displayed. By default a smooth curve is presented. This "
    u"view provides the best resolution and detail, but other modes (1/3 octave, 1 octave) may be easier to read.";
inline constexpr char16_t kTabs[] =
    u"<name>Settings tab</name> contains the main analyzers settings - measurement & display options. "
    u"<name>Prefiltering tab</name> contains a weighting filter settings. This basically lets you adjust gain to each "
    u"frequency and can be used to simulate human auditory system for example.";

inline constexpr char16_t kSuperResolution[] =
    u"<name>Super-resolution mode</name> activates a special processing algorithm, which provides high resolution "
    u"even in low frequency spectrum. Using standard FFT algorithms you can increase FFT size to get better bass "
    u"resolution, but this also slows down the response. Super-resolution mode performs complicated processing, which "
    u"keeps quick response in high frequencies as they are naturally quicker, but also highly enhances bass spectrum "
    u"resolution. It requires additional CPU power.";
inline constexpr char16_t kAnalyticalSmoothing[] =
    u"<name>Analytical smoothing mode</name> activates a more complicated smoothing algorithm, which provides more "
    u"accurate results, however it may require much more CPU power. Unlike normal smoothing this method doesn't "
    u"change proportions of frequencies with higher magnitudes. It is useful mostly for technical analysis and for "
    u"most musical signals it is often better to use the default smoothing method.";
inline constexpr char16_t kEnableWhenHidden[] =
    u"<name>Enable when hidden</name> causes the engine to process even when GUI is hidden. Otherwise the sonogram is "
    u"stopped, therefore will not be immediately available when the GUI is shown again.";
inline constexpr char16_t kSlope[] =
    u"<name>Slope</name> makes the analyser increase magnitude of higher frequencies, since they are typically lower "
    u"in energy. 3dB per octave is a typical value, which makes pink noise horizontal as pink noise contains equal "
    u"energy in each octave. Therefore if you set slope to 3dB, the response would be the same for the FFT and 1/3 "
    u"octave graphs.";
inline constexpr char16_t kDeharmonize[] =
    u"<name>Deharmonize</name> tries to remove harmonics in the content and leave only fundamentals. This may help "
    u"you find the dominant frequencies in the signal.";
inline constexpr char16_t kDecay[] =
    u"<name>Decay</name> controls the speed the magnitudes return to the minimum value, the silence. It is an "
    u"alternative to averaging, which affects both the speed the frequencies gain and lose their magnitudes. With 0% "
    u"the magnitude goes to minimum immediately. With 100% it stays the same forever, so it makes it basically "
    u"computes the maximum.";
inline constexpr char16_t kGain[] =
    u"<name>Gain</name> makes all frequencies change magnitude by specified amount. This has no meaning when "
    u"normalization is enabled.";
inline constexpr char16_t kResolution[] =
    u"<name>Resolution</name> defines vertical range on the display. Human auditory system has a resolution of about "
    u"90dB and the relevant range is usually less than 60dB. However you may want to use a higher resolution to check "
    u"for technical problems - aliasing, distortion etc.";
inline constexpr char16_t kTimeResolution[] =
    u"<name>Time resolution</name> improves time resolution, but lowers spectral resolution. This is typically useful "
    u"for more scientific analyses, where the signal is moving quickly and you need to follow its movements quickly. "
    u"This is often advantageous for sonograms with very high FFT sizes.";
inline constexpr char16_t kPeakDetection[] =
    u"<name>Peak detection</name> tries to remove skirts of separate sinusoids letting you view the frequencies "
    u"contained in your audio material. This may be handy when performing more scientific analyses.";
inline constexpr char16_t kPeakThreshold[] =
    u"<name>Peak threshold</name> defines the level of a peak below the maximum used for peak detection. You can use "
    u"this to control which peaks get through and get rid of small insignificant ones.";
inline constexpr char16_t kChannelMode[] =
    u"<name>Channel mode</name> defines which channels should be analyzed. By default all channels are merged into a "
    u"mono sum, which is then analyzed. However you may want to analyze separate channels or display left and right "
    u"channel at once.";
inline constexpr char16_t kOverlap[] =
    u"<name>Overlapping</name> makes the analyser perform multiple FFT processing on the same data which results in "
    u"better precision at the cost of higher CPU impact. With higher overlapping the response also speeds up.";
inline constexpr char16_t kFFTSize[] =
    u"<name>FFT size</name> defines FFT processing block size. It basically controls the resolution. However for "
    u"higher resolution in bass content it is recommended to use super-resolution mode instead as it keeps the quick "
    u"response in higher frequencies.";
inline constexpr char16_t kWindowType[] =
    u"<name>Window type</name> defines type of the window used to preprocess source samples. This has several "
    u"consequences in the frequency response, but it is a little scientific parameter. If you do not have specific "
    u"requirements you can just leave this default.";

inline constexpr char16_t kShowPeaks[] =
    u"<name>Show peaks</name> enables detection of frequencies with highest magnitudes. Displayed are those "
    u"frequencies, which are at most 20dB lower than the maximum, and there may be at most 8 of them. Note that this "
    u"feature requires additional CPU power. ";
inline constexpr char16_t kShowSonogram[] =
    u"<name>Show sonogram</name> displays a small single-state sonogram in the bottom of the graph. This may help you "
    u"compare relevant frequencies, because it is usually easier to compare colors than graph values.";
inline constexpr char16_t kFullSonogram[] =
    u"<name>Full sonogram</name> makes the sonogram enabled by <reference>Show sonogram</reference> fill the whole "
    u"area.";
inline constexpr char16_t kFillInterior[] =
    u"<name>Fill interior</name> makes the resulting graph filled. Note that this takes additional CPU power.";
inline constexpr char16_t kOverrideColor[] =
    u"<name>Override color</name> changes color of the graph to the one editable below.";
inline constexpr char16_t kCopy[] =
    u"<name><img icon=clipboardcopy> button</name> copies current state into a clipboard so you can paste into "
    u"another analyzer for comparison.";
inline constexpr char16_t kPaste[] =
    u"<name><img icon=clipboardpaste> button</name> pastes a comparison from system clipboard.";

inline constexpr char16_t kSonogramOpacity[] = u"<name>Opacity</name> controls opacity of the sonogram.";
inline constexpr char16_t kDepth[] =
    u"<name>Depth</name> controls the amount of prefiltering. 100% makes the analyzer follow the prefiltering graph "
    u"precisely, 0% essentially disables this feature.";

}  // namespace ondrima::analyzer_help
