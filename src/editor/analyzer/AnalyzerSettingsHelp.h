#pragma once

// The help of the controls of the analyzer's settings window, in STML. Each text is also the key of its translation.

namespace ondrima::analyzer_help {

inline constexpr char16_t kEnable[] = u"<name>Enable button</name> enables the analyzer.";
inline constexpr char16_t kFreeze[] = u"<name>Freeze button</name> stops processing temporarily.";
inline constexpr char16_t kNormalize[] = u"<name>Normalize button</name> makes the loudest frequency reach 0 dB.";
inline constexpr char16_t kOpacity[] = u"<name>Opacity</name> controls the opacity of all analyzer graphs.";
inline constexpr char16_t kAveraging[] =
    u"<name>Averaging</name> makes the analyzer show mean values over a specified period of time, so that the values "
    u"\"jump\" less and are easier to read, though less accurate in time.";
inline constexpr char16_t kSmoothness[] =
    u"<name>Smoothness</name> makes the analyzer smooth the curve, so that it is less bumpy. It approximates the "
    u"energy at each frequency, and the resulting graph should be easier to understand.";
inline constexpr char16_t kViewType[] =
    u"<name>View type</name> controls the way the spectrum is displayed. By default a smooth curve is presented. This "
    u"view provides the best resolution and detail, but other modes (1/3 octave, 1 octave) may be easier to read.";
inline constexpr char16_t kTabs[] =
    u"<name>Settings tab</name> contains the main settings of the analyzer: measurement and display options. "
    u"<name>Prefiltering tab</name> contains the settings of a weighting filter. It lets you adjust the gain of each "
    u"frequency and can be used, for example, to simulate the human auditory system.";

inline constexpr char16_t kSuperResolution[] =
    u"<name>Super-resolution mode</name> activates a special processing algorithm, which provides high resolution even "
    u"at low frequencies. With standard FFT algorithms you can increase the FFT size to get a better bass resolution, "
    u"but this also slows down the response. Super-resolution mode performs complicated processing, which keeps the "
    u"response quick at high frequencies, as they are naturally quicker, but also greatly enhances the resolution of "
    u"the bass. It requires additional CPU power.";
inline constexpr char16_t kAnalyticalSmoothing[] =
    u"<name>Analytical smoothing mode</name> activates a more complicated smoothing algorithm, which provides more "
    u"accurate results but may require much more CPU power. Unlike normal smoothing, this method does not change the "
    u"proportions of frequencies with higher magnitudes. It is useful mostly for technical analysis; for most musical "
    u"signals the default smoothing method is better.";
inline constexpr char16_t kEnableWhenHidden[] =
    u"<name>Enable when hidden</name> makes the engine process even while the editor is hidden. Otherwise the sonogram "
    u"stops, and so it is not immediately available when the editor is shown again.";
inline constexpr char16_t kSlope[] =
    u"<name>Slope</name> makes the analyzer raise the magnitude of higher frequencies, since they typically have less "
    u"energy. 3 dB per octave is a typical value, which makes pink noise horizontal, as pink noise has equal energy in "
    u"each octave. So if you set the slope to 3 dB, the response is the same for the FFT and the 1/3 octave graphs.";
inline constexpr char16_t kDeharmonize[] =
    u"<name>Deharmonize</name> tries to remove the harmonics from the content and leave only the fundamentals. This "
    u"may help you find the dominant frequencies in the signal.";
inline constexpr char16_t kDecay[] =
    u"<name>Decay</name> controls how fast the magnitudes return to the minimum value, the silence. It is an "
    u"alternative to averaging, which affects both how fast the frequencies gain and how fast they lose their "
    u"magnitudes. At 0% the magnitude falls to the minimum at once. At 100% it stays forever, so the analyzer in "
    u"effect computes the maximum.";
inline constexpr char16_t kGain[] = u"<name>Gain</name> changes the magnitude of all frequencies by the specified "
                                    u"amount. It has no effect when normalization is enabled.";
inline constexpr char16_t kResolution[] =
    u"<name>Resolution</name> defines the vertical range of the display. The human auditory system has a resolution of "
    u"about 90 dB, and the relevant range is usually less than 60 dB. However, you may want a higher resolution to "
    u"check for technical problems such as aliasing or distortion.";
inline constexpr char16_t kTimeResolution[] =
    u"<name>Time resolution</name> improves the resolution in time, but lowers the spectral resolution. This is "
    u"typically useful for more scientific analyses, where the signal changes quickly and you need to follow it "
    u"closely. It often helps sonograms with very large FFT sizes.";
inline constexpr char16_t kPeakDetection[] =
    u"<name>Peak detection</name> tries to remove the skirts of single sinusoids, which lets you see the frequencies "
    u"contained in your audio material. This may be handy for more scientific analyses.";
inline constexpr char16_t kPeakThreshold[] =
    u"<name>Peak threshold</name> defines how far below the maximum a peak may lie to count for peak detection. You "
    u"can use it to control which peaks get through, and to get rid of small, insignificant ones.";
inline constexpr char16_t kChannelMode[] =
    u"<name>Channel mode</name> defines which channels are analyzed. By default all channels are merged into a mono "
    u"sum, which is then analyzed. However, you may want to analyze single channels, or show the left and the right "
    u"channel at once.";
inline constexpr char16_t kOverlap[] =
    u"<name>Overlapping</name> makes the analyzer run several FFTs over the same data, which gives better precision at "
    u"the cost of more CPU power. With more overlapping the response also gets quicker.";
inline constexpr char16_t kFFTSize[] =
    u"<name>FFT size</name> defines the size of the FFT processing block. It mainly controls the resolution. However, "
    u"for a higher resolution in the bass, super-resolution mode is recommended instead, as it keeps the response "
    u"quick at higher frequencies.";
inline constexpr char16_t kWindowType[] =
    u"<name>Window type</name> defines the type of window used to preprocess the source samples. This has several "
    u"consequences for the frequency response, but it is a rather scientific parameter. If you have no specific "
    u"requirements, just leave it at its default.";

inline constexpr char16_t kShowPeaks[] =
    u"<name>Show peaks</name> enables the detection of the frequencies with the highest magnitudes. The frequencies "
    u"shown are those at most 20 dB below the maximum, and there are at most 8 of them. Note that this feature "
    u"requires additional CPU power.";
inline constexpr char16_t kShowSonogram[] =
    u"<name>Show sonogram</name> displays a small single-row sonogram at the bottom of the graph. This may help you "
    u"compare the relevant frequencies, because it is usually easier to compare colors than graph values.";
inline constexpr char16_t kFullSonogram[] =
    u"<name>Full sonogram</name> makes the sonogram enabled by <reference>Show sonogram</reference> fill the whole "
    u"area.";
inline constexpr char16_t kFillInterior[] =
    u"<name>Fill interior</name> fills the area under the graph. Note that this takes additional CPU power.";
inline constexpr char16_t kOverrideColor[] =
    u"<name>Override color</name> changes the color of the graph to the one that you can edit below.";
inline constexpr char16_t kCopy[] = u"<name><img icon=clipboardcopy> button</name> copies the current state to the "
                                    u"clipboard, so that you can paste it into another analyzer for comparison.";
inline constexpr char16_t kPaste[] =
    u"<name><img icon=clipboardpaste> button</name> pastes a comparison from the system clipboard.";

inline constexpr char16_t kSonogramOpacity[] = u"<name>Opacity</name> controls the opacity of the sonogram.";
inline constexpr char16_t kDepth[] =
    u"<name>Depth</name> controls the amount of prefiltering. 100% makes the analyzer follow the prefiltering graph "
    u"precisely; 0% in effect switches prefiltering off.";

}  // namespace ondrima::analyzer_help
