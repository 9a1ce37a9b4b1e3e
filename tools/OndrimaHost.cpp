// The development host: plays a signal through the real DLL, saves the result and says what the plug-in did to it.
// Then it shows the editor, with the signal looping through it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/audiofiles/AudioFiles.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YStdFileStream.h"
#include "gui/graphics/ImageFiles.h"
#include "host/AudioLoop.h"
#include "host/Signals.h"
#include "host/windows/EditorWindow.h"
#include "host/windows/PluginLibrary.h"

namespace ondrima::host {
namespace {

constexpr char kUsage[] =
    "Usage: OndrimaHost --plugin DLL [--vst 2|3] [--state FILE] [--in AUDIO] [--out WAV] [--screenshot PNG]";

using Options = std::map<YString, YString>;

// A signal with the rate that belongs to it; the plug-in is started at that rate.
struct Source {
    Signal signal;
    int sampleRate;
};

Options ReadOptions(std::span<wchar_t*> arguments) {
    // Holds every option that exists, so a failed lookup means an unknown name, and Run can use
    // at() without checking.
    Options options{{"--plugin", ""}, {"--vst", "3"}, {"--state", ""},
                    {"--in", ""},     {"--out", ""},  {"--screenshot", ""}};
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        // The cast relies on wchar_t having 16 bits, as it does on Windows.
        const auto option = options.find(reinterpret_cast<char16_t*>(arguments[index]));
        // Arguments come in pairs, so a name in last place has no value and is refused too. If an
        // option is repeated, the later value wins.
        if (option == options.end() || index + 1 == arguments.size()) throw std::runtime_error(kUsage);
        option->second = reinterpret_cast<char16_t*>(arguments[index + 1]);
    }
    if (options["--plugin"].IsEmpty() || (options["--vst"] != u"2" && options["--vst"] != u"3"))
        throw std::runtime_error(kUsage);
    return options;
}

Source ReadSource(const YString& path) {
    // Without a file the source is ten seconds of stereo noise, 441000 frames a channel.
    if (path.IsEmpty()) return {MakeNoise(2, 10 * 44100), 44100};
    YAudioFileData file;
    LoadAudioFile(file, path);
    Source source{{}, static_cast<int>(file.sampleRate)};
    for (int channel = 0; channel < file.ChannelCount(); ++channel)
        source.signal.emplace_back(file.Samples(channel).begin(), file.Samples(channel).end());
    return source;
}

void LoadState(HostedPlugin& plugin, const YString& path) {
    YStdFileStream file(path, FileMode::Read);
    if (!plugin.LoadState(ReadAllBytes(file))) throw std::runtime_error("The plug-in refuses " + path.ToNarrow() + ".");
}

// Restarts the plug-in in the source's format. A refusal of one or two channels passes unchanged;
// for other counts, such as a file with six, the message gains a hint about what is accepted.
void StartFor(HostedPlugin& plugin, const Source& source) {
    const int channels = static_cast<int>(source.signal.size());
    try {
        // 512 is also the block size that Play uses by default and that AudioLoop uses, so a
        // larger block there needs a larger maximum here.
        plugin.Start(source.sampleRate, 512, channels);
    } catch (const std::runtime_error& refusal) {
        if (channels == 1 || channels == 2) throw;
        throw std::runtime_error(std::string(refusal.what()) + " It takes 1 or 2 channels, or 8 with surround " +
                                 "switched on in its settings; the input has " + std::to_string(channels) + ".");
    }
}

/// The gain in each octave band that holds the input's energy: within 60 dB of its loudest band. In a band that holds
/// only the leakage of a tone beside it, the ratio would say nothing of the curve.
void PrintGains(const Source& source, const Signal& result) {
    constexpr double kSpan = 1e-6;  // 60 dB, in power
    struct Band {
        double centre, before, after;
    };
    std::vector<Band> bands;
    // Centres double from 31.25 Hz and stay below half the sample rate: at 44100 Hz there are ten,
    // the last at 16000 Hz.
    for (double centre = 31.25; centre < source.sampleRate / 2; centre *= 2) {
        // The edges lie half an octave to each side, as fractions of the sample rate. For 1000 Hz
        // at 44100 Hz they are 707 and 1414 Hz, or about 0.016 and 0.032.
        const double low = centre / std::sqrt(2.0) / source.sampleRate, high = 2 * low;
        // Only the first channel is measured, before and after.
        bands.push_back({centre, BandPower(source.signal.front(), low, high), BandPower(result.front(), low, high)});
    }
    // The maximum needs at least one band, which any rate from 64 Hz up provides.
    const double loudest = std::ranges::max(bands, {}, &Band::before).before;
    std::printf("  octave      gain, in the octaves that hold the input (within 60 dB of its loudest)\n");
    // With silence as the input the loudest band is 0 and each band would reach the threshold, so
    // the test for more than 0 keeps the division from 0 / 0. These are powers, hence the factor
    // 10: four times the power prints as +6.0 dB.
    for (const Band& band : bands)
        if (band.before > 0 && band.before >= kSpan * loudest)
            std::printf("%5.0f Hz  %+5.1f dB\n", band.centre, 10 * std::log10(band.after / band.before));
}

/// Until the user closes it, or, given a path for a screenshot, until the analyzer has had time to fill.
void ShowEditor(HostedPlugin& plugin, const Source& source, const YString& screenshot) {
    // Declared before the window, so the sound starts first and stops only after the editor is
    // gone.
    const AudioLoop audio(plugin, source.signal, source.sampleRate);
    const EditorWindow window(plugin);
    if (screenshot.IsEmpty()) {
        std::printf("Close the editor's window to end.\n");
        // Redirected output may be buffered, and the prompt would then appear only after the wait.
        std::fflush(stdout);
        // Each call pumps messages for a limited time; the loop goes on until one reports that the
        // window is no longer wanted.
        while (!PumpMessages(1000, [&] { return !window.IsWanted(); })) {
        }
        return;
    }
    PumpMessages(3000);
    SaveFileSafely(screenshot, [&](YStream& file) { SavePNG(TakeScreenshot(window.GetBounds()), file); });
    std::printf("A picture of the editor is in %s.\n", screenshot.ToUTF8().c_str());
}

void Run(const Options& options) {
    const Source source = ReadSource(options.at("--in"));
    // Must outlive the plug-in, whose code is in the library. Locals are destroyed in reverse, so
    // this one has to be declared first.
    const PluginLibrary library(options.at("--plugin").View());
    const bool vst2 = options.at("--vst") == u"2";
    const auto plugin = HostedPlugin::Create(library.GetEntryPoints(), vst2 ? Interface::Vst2 : Interface::Vst3);
    // Goes before StartFor, because the state can hold the setting that lets the plug-in accept
    // eight channels.
    if (const YString& state = options.at("--state"); !state.IsEmpty()) LoadState(*plugin, state);
    StartFor(*plugin, source);

    const Signal result = Render(*plugin, source.signal);
    // At 44100 Hz, a latency of 441 samples prints as 10.0 ms.
    std::printf("%s at %d Hz: the latency is %d samples (%.1f ms).\n", vst2 ? "VST 2.4" : "VST 3", source.sampleRate,
                plugin->Latency(), 1000.0 * plugin->Latency() / source.sampleRate);
    PrintGains(source, result);
    if (const YString& out = options.at("--out"); !out.IsEmpty()) {
        SaveWave(out, result, source.sampleRate);
        std::printf("The result is in %s.\n", out.ToUTF8().c_str());
    }
    ShowEditor(*plugin, source, options.at("--screenshot"));
}

}  // namespace
}  // namespace ondrima::host

int wmain(int count, wchar_t** arguments) {
    try {
        // The first argument is the program's name. Failures from parsing to the editor end up in
        // the handler below, which prints them and makes the exit code 1.
        ondrima::host::Run(ondrima::host::ReadOptions(std::span(arguments, count).subspan(1)));
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
