#pragma once

// The help texts of the harmonics generator's window, named after its controls.

namespace ondrima::harmonics_help {

inline constexpr char16_t kWindow[] =
    u"<name>Harmonics generator</name> is a powerful tool, that can generate various harmonics-based timbres and "
    u"even analyze a sample file and extract harmonics from it.";
inline constexpr char16_t kGenerator[] =
    u"<name>Generator panel</name> contains parameters of the harmonics generator. By touching any of the "
    u"parameters, the harmonics are changed, however only <reference>Random seed</reference> button changes the "
    u"structure completely. Other parameters can be used to tweak the results.";
inline constexpr char16_t kHarmonicity[] =
    u"<name>Harmonicity</name> controls the ratio between natural harmonics and those, which sound disharmonically "
    u"(despite the title \"harmonics\"). Assuming 1st harmonic is the fundamental, 2nd harmonic is 1 octave above, "
    u"4th is 2 octaves above, both can be considered very natural. 3rd harmonic is a 1 octave and 5th above the "
    u"fundamental, and is still pretty harmonic, but less than octaves. 5th harmonic is 2 octaves and major 3rd "
    u"above the fundamental. Such a tone may sound very disharmonic in minor scales for example. Higher harmonics "
    u"are often very disharmonic and create a typical ringing timbres. <p>When harmonicity parameter is set to 100%,"
    u" only octaves are allowed. By lowering the value more and more disharmonic harmonics are created and with 0% "
    u"all frequencies are allowed. For values below 0% disharmonics are preferred, hence you can expect more ringing"
    u" timbres.";
inline constexpr char16_t kSlope[] =
    u"<name>Slope</name> defines the amount of higher harmonics compared to lower ones. When 0%, the higher "
    u"harmonics have the same levels as lower ones. Typically you use values below 0%, which attenuates the higher "
    u"harmonics making the resulting sound darker. Similarly values above 0% make the sound brighter.";
inline constexpr char16_t kFullness[] =
    u"<name>Fullness</name> controls the number of generated harmonics. With values around 0% the resulting timbers "
    u"will contain only a few harmonics making the sound clear. Higher values increase number of harmonics making "
    u"the timbre rich.";
inline constexpr char16_t kFundamentalMinimum[] =
    u"<name>Fundamental minimum</name> controls the minimum level of the fundamental (1st harmonic). Most sounds "
    u"have the fundamental very strong as it carries the pitch.";
inline constexpr char16_t kNewSeed[] =
    u"<name>Random seed button</name> generates a new series of harmonics. Pressing this button will create a whole "
    u"new timbre.";
inline constexpr char16_t kPostProcessor[] =
    u"<name>Post-processor panel</name> contains parameters of the harmonics post-processor. The generator and "
    u"sample analyzer first create a series of harmonics, the timbre. These harmonics are mixed depending on the "
    u"<reference>Sample ratio</reference> parameter. After that the post-processor is engaged, which can further "
    u"transform the harmonics in several ways.";
inline constexpr char16_t kSharpen[] =
    u"<name>Sharpen</name> is a sort of soft compression/expanding unit. Values below 0% increase the level of "
    u"silent harmonics, while values above 0% increase their level.";
inline constexpr char16_t kNoise[] =
    u"<name>Noise</name> defines amount of noise added to the timbre. Noise can make the results dirty providing "
    u"much richer timbres.";
inline constexpr char16_t kClean[] =
    u"<name>Clean</name> controls the threshold of a gate. It basically attenuates or removes harmonics below this "
    u"level making the output cleaner.";
inline constexpr char16_t kCompress[] =
    u"<name>Compress</name> smallers dynamic range of the harmonics by increasing levels of the silent ones, but "
    u"keeping levels of the loud ones.";
inline constexpr char16_t kHarmonize[] =
    u"<name>Harmonize</name> creates additional higher harmonics from existing ones. This is especially useful to "
    u"transform rich dirty disharmonic timbres into similarly rich but more harmonic timbres.";
inline constexpr char16_t kSampleAnalyzer[] =
    u"<name>Sample analyzer panel</name> contains paramters of the sample analyzer. If there is no sample loaded, "
    u"the sample analyzer is turned off. Note that the samples are not stored with the plugin settings, only path to"
    u" the target sample file is stored, so it can be used only on the same computer. However generated harmonics "
    u"are not destroyed until you modify the settings somehow.";
inline constexpr char16_t kSampleRatio[] =
    u"<name>Sample ratio</name> controls the ratio between the harmonics generator and the sample analyzer. When "
    u"this is 0% the sample analyzer is disabled. When this is 100% the harmonics generator is disabled.";
inline constexpr char16_t kFile[] = u"<name>Load file button</name> lets you select a sample file to analyzer.";
inline constexpr char16_t kSample[] =
    u"<name>Sample graph</name> shows the analyzed sample and contains a position mark which shows the position in "
    u"the sample which is analyzed and the harmonics are extracted from. You can drag this vertical line to specify "
    u"this position.";
inline constexpr char16_t kSamplePeriod[] =
    u"<name>Period graph</name> shows the image of one period of the analyzed signal.";

}  // namespace ondrima::harmonics_help
