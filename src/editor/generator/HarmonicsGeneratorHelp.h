/*
 * Constant texts with light markup, one for each control or panel, which a window can attach as
 * help. A name tag encloses the control that the text is about, and a reference tag mentions
 * another one by its caption. The texts lean on each other: the panel texts explain the order of
 * processing, and the control texts assume it. A change to a control's caption, range or effect
 * therefore has to be followed through in its own text and in those that mention it.
 */
#pragma once

// The help texts of the harmonics generator's window, named after its controls.

namespace ondrima::harmonics_help {

// The pieces of a literal are joined with nothing between them, so each one that continues must
// end in its own space, as here after "and".
inline constexpr char16_t kWindow[] =
    u"<name>Harmonics generator</name> is a powerful tool that can generate various timbres based on harmonics, and "
    u"even analyze a sample file and extract harmonics from it.";
// The caption in the reference tag has to match the one that kNewSeed describes.
inline constexpr char16_t kGenerator[] =
    u"<name>Generator panel</name> contains the parameters of the harmonics generator. Each of them changes the "
    u"harmonics, but only the <reference>Random seed</reference> button changes their structure completely. The other "
    u"parameters can be used to tweak the results.";
// The intervals follow from the frequency ratios. Harmonic 2 is twice the fundamental and 4 is
// four times, hence 1 and 2 octaves. Harmonic 3 is 3/2 of the 2nd, a fifth above one octave; 5 is
// 5/4 of the 4th, a major third above two. The harmonics that are pure octaves are thus the powers
// of two: 1, 2, 4, 8 and so on. Quotes inside the text need a backslash.
inline constexpr char16_t kHarmonicity[] =
    u"<name>Harmonicity</name> controls the ratio between natural harmonics and those that sound disharmonic (despite "
    u"the name \"harmonics\"). Taking the 1st harmonic as the fundamental, the 2nd harmonic is 1 octave above it and "
    u"the 4th is 2 octaves above it; both can be considered very natural. The 3rd harmonic is an octave and a fifth "
    u"above the fundamental, and is still quite harmonic, but less so than octaves. The 5th harmonic is 2 octaves and "
    u"a major third above the fundamental. Such a tone may sound very disharmonic in minor keys, for example. Higher "
    u"harmonics are often very disharmonic and create typical ringing timbres. <p>When the harmonicity parameter is "
    u"set to 100%, only octaves are allowed. Lowering the value creates more and more disharmonic harmonics, and at 0% "
    u"all frequencies are allowed. Below 0% disharmonic frequencies are preferred, so you can expect more ringing "
    u"timbres.";
// Describes a scale with its neutral point at 0%, where the levels are equal, so the sign alone
// tells darker from brighter.
inline constexpr char16_t kSlope[] =
    u"<name>Slope</name> defines the amount of higher harmonics compared to lower ones. At 0%, the higher harmonics "
    u"have the same levels as the lower ones. Typically you use values below 0%, which attenuate the higher harmonics "
    u"and make the resulting sound darker. Similarly, values above 0% make the sound brighter.";
inline constexpr char16_t kFullness[] =
    u"<name>Fullness</name> controls the number of generated harmonics. With values around 0% the resulting timbres "
    u"contain only a few harmonics, which makes the sound clear. Higher values increase the number of harmonics and "
    u"make the timbre rich.";
// Counts harmonics from 1, with the fundamental as the 1st, as kHarmonicity does; keep the two
// alike.
inline constexpr char16_t kFundamentalMinimum[] =
    u"<name>Fundamental minimum</name> controls the minimum level of the fundamental (the 1st harmonic). In most "
    u"sounds the fundamental is very strong, as it carries the pitch.";
inline constexpr char16_t kNewSeed[] = u"<name>Random seed button</name> generates a new series of harmonics. Pressing "
                                       u"this button creates a whole new timbre.";
// Gives the order that the other texts rely on: generator and analyzer first, then the mix by
// Sample ratio, then this panel. Its controls therefore act on harmonics from a sample as well as
// on generated ones.
inline constexpr char16_t kPostProcessor[] =
    u"<name>Post-processor panel</name> contains the parameters of the harmonics post-processor. The generator and the "
    u"sample analyzer first create a series of harmonics, the timbre. These harmonics are mixed according to the "
    u"<reference>Sample ratio</reference> parameter. After that the post-processor is engaged, which can transform the "
    u"harmonics further in several ways.";
// Two-sided, unlike Compress: below 0% it also raises quiet harmonics, but above 0% it does the
// reverse. The two texts should keep that difference clear.
inline constexpr char16_t kSharpen[] = u"<name>Sharpen</name> is a sort of soft compressor and expander. Values below "
                                       u"0% raise the level of quiet harmonics, while values above 0% lower it.";
inline constexpr char16_t kNoise[] = u"<name>Noise</name> defines the amount of noise added to the timbre. Noise can "
                                     u"make the results dirty, which gives much richer timbres.";
inline constexpr char16_t kClean[] = u"<name>Clean</name> controls the threshold of a gate. It attenuates or removes "
                                     u"the harmonics below this level, which makes the output cleaner.";
inline constexpr char16_t kCompress[] = u"<name>Compress</name> reduces the dynamic range of the harmonics by raising "
                                        u"the levels of the quiet ones and keeping the levels of the loud ones.";
inline constexpr char16_t kHarmonize[] =
    u"<name>Harmonize</name> creates additional higher harmonics from the existing ones. This is especially useful to "
    u"turn rich, dirty, disharmonic timbres into similarly rich but more harmonic ones.";
// Makes a promise about saved settings, that they hold the path and not the audio. If what is
// stored changes, this text must change with it.
inline constexpr char16_t kSampleAnalyzer[] =
    u"<name>Sample analyzer panel</name> contains the parameters of the sample analyzer. If no sample is loaded, the "
    u"sample analyzer is turned off. Note that the samples are not stored with the plugin settings: only the path to "
    u"the sample file is stored, so it can be used only on the same computer. However, the generated harmonics are "
    u"kept until you change the settings.";
// The two ends each silence one source: 0% leaves the generator alone, 100% the analyzer, and
// values between them mix both.
inline constexpr char16_t kSampleRatio[] =
    u"<name>Sample ratio</name> controls the ratio between the harmonics generator and the sample analyzer. At 0% the "
    u"sample analyzer is disabled; at 100% the harmonics generator is disabled.";
inline constexpr char16_t kFile[] = u"<name>Load file button</name> lets you select a sample file to analyze.";
// Tells the user that the mark can be dragged, so the text is tied to how the graph takes input as
// well as to what it shows.
inline constexpr char16_t kSample[] =
    u"<name>Sample graph</name> shows the analyzed sample, with a mark at the position in the sample that is analyzed "
    u"and from which the harmonics are extracted. You can drag this vertical line to move that position.";
inline constexpr char16_t kSamplePeriod[] =
    u"<name>Period graph</name> shows the image of one period of the analyzed signal.";

}  // namespace ondrima::harmonics_help
