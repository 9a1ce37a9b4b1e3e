/*
 * Checks the readers of WAV, AIFF, FLAC, MPEG and YAF files, and LoadAudioFile, which chooses
 * among them. Real files from the build are compared with the output of other decoders. Small ones
 * are put together from strings by the helpers at the top, whose default arguments give a sound
 * header, so that a test can spoil one field at a time. Load runs a reader over such bytes in
 * memory and returns the record. Failures are recognized by the exact sentence of the exception.
 */
#include "audio/audiofiles/AudioFiles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/streams/YMemoryStream.h"
#include "support/common/Locations.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using namespace std::string_literals;
using Reader = void (*)(YAudioFileData&, YStream&);

// Copies the lowest bytes of the value as they lie in memory, so it relies on a little-endian
// machine and a width of at most 8. 44100 becomes 44 AC 00 00.
std::string Little(std::int64_t value, int width = 4) {
    return {reinterpret_cast<const char*>(&value), static_cast<std::size_t>(width)};
}

// The same bytes reversed, for AIFF, FLAC and MPEG headers: 44100 in two bytes is AC 44.
std::string Big(std::int64_t value, int width = 4) {
    const std::string little = Little(value, width);
    return {little.rbegin(), little.rend()};
}

// The s suffix keeps the zero bytes, at which a plain literal would end. The length field stays 0,
// and the readers accept that.
const std::string kRiff = "RIFF\0\0\0\0WAVE"s, kForm = "FORM\0\0\0\0AIFF"s;

// The size is only what the header claims; 16 bytes follow whatever it says. The six zeros stand
// where the byte rate and the block size belong, and the reader does without them.
std::string Fmt(int channels, int bits, int tag = 1, int size = 16) {
    return "fmt " + Little(size) + Little(tag, 2) + Little(channels, 2) + Little(44100) + Little(0, 6) +
           Little(bits, 2);
}

// The length is the true one, and no padding byte is added after an odd number of samples.
std::string Data(const std::string& samples) {
    return "data" + Little(samples.size()) + samples;
}

// The rate is an 80-bit float: exponent 0x400E stands for 2^15, and the mantissa starts with
// 0xAC44, which together make 44100. The frame count is left at 0, so the reader has to go by the
// length of the samples.
std::string Comm(int channels, int bits, int rateExponent = 0x400E, int size = 18) {
    return "COMM" + Big(size) + Big(channels, 2) + Big(0) + Big(bits, 2) + Big(rateExponent, 2) + Big(0xAC44, 2) +
           Big(0, 6);
}

// The chunk's length includes the 8 bytes of offset and block size. The offset says how many bytes
// to pass over before the first sample.
std::string Ssnd(const std::string& samples, int offset = 0) {
    return "SSND" + Big(samples.size() + 8) + Big(offset) + Big(0) + samples;
}

// 0x3F000000 is the float 0.5, and samples at full scale come back as 0.5.
std::string Yaf(int channels, int frames) {
    return "YAF1" + std::string(32, 'x') + Little(48000) + Little(channels) + Little(frames) + Little(0x3F000000) +
           Little(0, 8);
}

YAudioFileData Load(Reader read, const std::string& bytes, YAudioFileData record = {}) {
    YMemoryStream file(bytes.data(), static_cast<int>(bytes.size()));
    read(record, file);
    return record;
}

std::vector<float> Channel(const YAudioFileData& record, int channel) {
    return {record.Samples(channel).begin(), record.Samples(channel).end()};
}

/// One of the files that make-samples.sh made during the build.
YString Sample(const std::string& name) {
    return YString::FromUTF8(ProgramFolder() + "/audio-samples/" + name);
}

TEST(AudioFiles, AgreeWithTheDecodersOfSoxFlacAndLame) {
    // Both sides are brought back to the integers of the file: ours by what we divide by, theirs by 2^(bits - 1).
    // 32-bit integers, which a float cannot hold, are compared in their top 24 bits, and floats to 2^-30.
    struct Case {
        std::string name;
        int channels;
        double rate;
        double ourStep, theirStep;
        int steps = 0;              // How far apart the two may be.
        int delay = 0;              // The frames that lame leaves out at the start.
        bool offsetBinary = false;  // 8-bit WAV: 0 stands for -1.
    };
    // 32767 and 8388607 are the largest 16-bit and 24-bit integers. FLAC's 16 bits are first
    // raised to 24 and then divided by 8388607, so kFlac16 undoes both: n * 256 / 8388607 *
    // kFlac16 = n. The 2147483520 used for 32 bits is the largest float below 2^31.
    constexpr double k16 = 32767, k24 = 8388607, kFloat = 0x1p30, kFlac16 = 0x1p15 * k24 / 0x1p23;
    for (const Case& file : {Case{"pcm8.wav", 2, 44100, 127, 128, 0, 0, true},
                             {"pcm16.wav", 2, 44100, k16, 0x1p15},
                             {"pcm24.wav", 2, 44100, k24, 0x1p23},
                             {"pcm32.wav", 2, 44100, 2147483520 / 256.0, 0x1p23, 1},
                             {"mono32.wav", 1, 48000, k24, 0x1p23, 1},
                             {"float.wav", 6, 96000, kFloat, kFloat},
                             {"pcm8.aiff", 2, 22050, 127, 128},
                             {"pcm16.aiff", 2, 22050, k16, 0x1p15},
                             {"pcm24.aiff", 2, 22050, k24, 0x1p23},
                             {"pcm32.aiff", 2, 22050, 2147483520 / 256.0, 0x1p23, 1},
                             {"stereo16.flac", 2, 44100, kFlac16, 0x1p15},
                             {"mono24.flac", 1, 96000, k24, 0x1p23},
                             {"constant.mp3", 2, 44100, k16, 0x1p15, 1, 529},
                             {"variable.mp3", 2, 48000, k16, 0x1p15, 1, 1105},
                             {"mpeg25.mp3", 1, 8000, k16, 0x1p15, 1, 529}}) {
        SCOPED_TRACE(file.name);
        YAudioFileData record;
        LoadAudioFile(record, Sample(file.name));
        ASSERT_EQ(record.ChannelCount(), file.channels);
        EXPECT_EQ(record.sampleRate, file.rate);

        const std::string bytes = ReadWholeFile(Sample(file.name + ".expected"));
        std::vector<float> expected(bytes.size() / sizeof(float));
        // The expected file is nothing but floats, the channels interleaved. Copying them avoids
        // reading floats from a string's bytes, which need not be aligned for them.
        std::memcpy(expected.data(), bytes.data(), bytes.size());
        const int frames = static_cast<int>(expected.size()) / file.channels;
        // Without this an empty or truncated expected file would pass, having nothing to compare.
        ASSERT_GE(frames, 0.4 * file.rate);
        // An MPEG stream may also end with frames that lame leaves out, so there ours may be
        // longer. Elsewhere the lengths must be equal.
        ASSERT_TRUE(file.delay ? record.FrameCount() >= frames + file.delay : record.FrameCount() == frames);
        const auto integer = [&](double value, double step) {
            // In 8-bit WAV a byte b is b / 127 - 1 for us and b / 128 - 1 for them, so adding 1
            // before scaling brings both back to b.
            return std::llround((file.offsetBinary ? value + 1 : value) * step);
        };
        long long worst = 0;
        for (int index = 0; index < std::ssize(expected); ++index) {
            const float sample = record.Samples(index % file.channels)[file.delay + index / file.channels];
            worst = std::max(worst, std::abs(integer(sample, file.ourStep) - integer(expected[index], file.theirStep)));
        }
        EXPECT_LE(worst, file.steps);
    }
}

TEST(AudioFiles, ScaleTheirIntegersAsStated) {
    // A chunk of odd length is followed by a padding byte that its length leaves out. A reader
    // that missed it would look for the next chunk one byte too early.
    const std::string odd = "LIST" + Little(3) + "abc\0"s;
    // The x is half a sample and is dropped. 16384 / 32767 = 0.50001526.
    const YAudioFileData wave = Load(LoadWAV, kRiff + odd + Fmt(1, 16) + Data(Little(16384, 2) + "x"));
    EXPECT_EQ(Channel(wave, 0), std::vector{0.50001526f});
    // Each channel has a zero just before its first sample and just after its last, outside the
    // span that Samples returns.
    EXPECT_EQ(wave.Samples(0).data()[-1], 0);
    EXPECT_EQ(wave.Samples(0).data()[1], 0);
    EXPECT_EQ(Channel(Load(LoadWAV, kRiff + Fmt(1, 8) + Data("\0\x7F"s)), 0), (std::vector{-1.0f, 0.0f}));

    // An offset of 4 passes over the word skip.
    const YAudioFileData aiff = Load(LoadAIFF, kForm + Comm(1, 16) + Ssnd("skip" + Big(16384, 2), 4));
    EXPECT_EQ(Channel(aiff, 0), std::vector{0.50001526f});
    EXPECT_EQ(aiff.sampleRate, 44100);

    // YAF stores one channel after the other. The second holds -0x7FFFFFFF and 2^30, and half of
    // full scale times 0.5 is 0.25.
    const YAudioFileData yaf =
        Load(LoadYAF, Yaf(2, 2) + Little(0x7FFFFFFF) + Little(0) + Little(-0x7FFFFFFF) + Little(1 << 30));
    EXPECT_EQ(Channel(yaf, 0), (std::vector{0.5f, 0.0f}));
    EXPECT_EQ(Channel(yaf, 1), (std::vector{-0.5f, 0.25f}));
}

TEST(AudioFiles, RefuseDamageWithTheirMessages) {
    const std::string frame(4, 0), noFormat = "No format chunk found.", badFormat = "Invalid format chunk.";
    const std::string badLength = "Invalid chunk length.", badRiff = "Invalid MPEG header in WAVe file.";
    struct Case {
        Reader read;
        std::string bytes, sentence;
    };
    // Each case spoils one thing: a cut header, a wrong tag, chunks in the wrong order, a count or
    // depth out of range, or a length that is negative, too short or larger than the file. The
    // sentence shows how far the reader came before it gave up.
    const Case cases[] = {
        {LoadWAV, "RIFF", "No WAVe header found."},
        {LoadWAV, kForm, "The stream is not a RIFF standard file."},
        {LoadWAV, "RIFF....AVI ", "Not a WAVe file."},
        {LoadWAV, kRiff + Fmt(1, 16), "No chunk identifier found."},
        {LoadWAV, kRiff + Data(frame) + Fmt(1, 16), noFormat},
        {LoadWAV, kRiff + Fmt(2, 16, 0xFFFE), "Invalid WAVe file format tag contents."},
        {LoadWAV, kRiff + Fmt(0, 16) + Data(frame), badFormat},
        {LoadWAV, kRiff + Fmt(9, 16) + Data(frame), badFormat},
        {LoadWAV, kRiff + Fmt(1, 4) + Data(frame), badFormat},
        {LoadWAV, kRiff + Fmt(1, 16, 3) + Data(frame), badFormat},
        {LoadWAV, kRiff + Fmt(1, 16, 1, -8) + Data(frame), badFormat},
        {LoadWAV, kRiff + "LIST" + Little(-8), badLength},
        {LoadWAV, kRiff + Fmt(1, 16) + Data(""), "Invalid data chunk length."},
        {LoadWAV, kRiff + Fmt(1, 8) + "data" + Little(0x7FFFFFFF), "Could not load WAV samples."},
        {LoadAIFF, "FORM....AIFC", "The stream is not an AIFF standard file."},
        {LoadAIFF, kForm + Ssnd(frame) + Comm(1, 16), noFormat},
        {LoadAIFF, kForm + Comm(9, 16) + Ssnd(frame), badFormat},
        {LoadAIFF, kForm + Comm(1, 16, 0x7FFF) + Ssnd(frame), badFormat},
        {LoadAIFF, kForm + Comm(1, 16, 0x400E, 2) + Ssnd(frame), badLength},
        {LoadAIFF, kForm + "NAME" + Big(-2) + Comm(1, 16) + Ssnd(frame), badLength},
        {LoadAIFF, kForm + Comm(1, 16) + Ssnd(frame, 5), badLength},
        {LoadAIFF, kForm + Comm(1, 16) + "SSND" + Big(0x7FFFFFFF) + Big(0, 8), "Could not load AIFF samples."},
        {LoadYAF, "YAF1", "No YAF header found."},
        {LoadYAF, Yaf(9, 1), "Invalid YAF header."},
        {LoadYAF, Yaf(8, 0x7FFFFFFF), "Could not load samples."},
        {LoadMPEGAudio, "", "Error initializing MPEG decoder."},
        {LoadMPEGAudio, "\xFF\xFB\x00\x00"s, "Error initializing MPEG decoder."},
        {LoadMPEGAudio, "\xFF\xFB\x90\x00"s, "Error decompressing MPEG stream."},
        {LoadMPEGAudio, kRiff + Fmt(1, 16), badRiff},
        {LoadMPEGAudio, "INFO" + Big(-1), badRiff},
        {LoadMPEGAudio, Big(0x1BA) + Big(0, 8) + Big(0x1C1) + Big(1, 2) + "\x0F", "MPEG stream header error."},
    };
    for (const Case& file : cases)
        EXPECT_YEXCEPTION(Load(file.read, file.bytes), YString::FromNarrow("Invalid file contents. " + file.sentence),
                          YErrorCode::Stream);
    // 12 bits pass the check of the format chunk, unlike the 4 above, and fail only when the
    // samples are converted. Hence the other sentence, without the common prefix.
    EXPECT_YEXCEPTION(Load(LoadWAV, kRiff + Fmt(1, 12) + Data(frame)), u"Invalid source bitrate.");
    // With no sample chunk the search runs into the end of the stream, and the stream's own error
    // comes through.
    EXPECT_YEXCEPTION(Load(LoadAIFF, kForm + Comm(1, 16)), u"Could not read required data from stream.");
}

TEST(MPEGAudio, IsFoundInsideEveryWrapping) {
    const std::string audio = ReadWholeFile(Sample("constant.mp3"));
    // The length has two bytes, so a body must stay below 65536 bytes, and with it the sample
    // file.
    const auto packet = [](int stream, const std::string& body) {
        return Big(0x100 + stream) + Big(body.size(), 2) + body;
    };
    const std::string pack = Big(0x1BA) + Big(0, 8);
    // An MPEG-1 system stream. The audio is cut at byte 999 without regard to its frames, so the
    // reader has to join the packets of stream 0xC0 and pass over the header and the video. The
    // first packet starts with stuffing bytes, a buffer size and a time stamp, the second with the
    // single byte 0x0F that stands for none.
    const std::string systemStream = pack + packet(0xBB, "header") +
                                     packet(0xC0, "\xFF\xFF\x40x!time" + audio.substr(0, 999)) + pack +
                                     packet(0xE0, "\x0Fvideo") + packet(0xC0, "\x0F" + audio.substr(999)) + Big(0x1B9);
    const std::vector<float> bare = Channel(Load(LoadMPEGAudio, audio), 1);
    // The other wrappings are a WAVE file, of which only the first data chunk counts, a leading
    // INFO chunk with a big-endian length, and loose bytes. The last of those is 0xFF, which looks
    // like the start of a frame and must not hide the real one right after it.
    for (const std::string& file : {systemStream, kRiff + "fact" + Little(1) + "xx" + Data(audio) + Data(audio),
                                    "INFO" + Big(3) + "abc" + audio, "stray\xFF" + audio})
        EXPECT_TRUE(Channel(Load(LoadMPEGAudio, file), 1) == bare) << file.substr(0, 4);
}

TEST(MPEGAudio, GoesOnAfterALongStretchOfDamage) {
    const std::string audio = ReadWholeFile(Sample("constant.mp3"));
    // 8192 zeros hold no frame. Exactly twice the count means that the decoder took up the second
    // copy from its first frame and lost none at the seam.
    EXPECT_EQ(Load(LoadMPEGAudio, audio + std::string(8192, 0) + audio).FrameCount(),
              2 * Load(LoadMPEGAudio, audio).FrameCount());
}

TEST(MPEGAudio, RefusesAFileTooLargeToHoldBeforeReadingIt) {
    // Claims 3 GiB, more than an int can count, and fails the test if it is read at all. The
    // refusal must come from the size alone.
    struct : YStream {
        std::int64_t GetSize() override { return std::int64_t{3} << 30; }
        std::int64_t GetPosition() override { return 0; }
        int Read(void*, int) override {
            ADD_FAILURE() << "Read";
            return 0;
        }
    } huge;
    YAudioFileData record;
    EXPECT_YEXCEPTION(LoadMPEGAudio(record, huge), u"Out of memory.");
}

TEST(MPEGAudio, KeepsTheRateAndTheChannelsOfItsFirstFrame) {
    const std::string stereo = ReadWholeFile(Sample("constant.mp3")), mono = ReadWholeFile(Sample("mpeg25.mp3"));
    const auto seconds = [](const YAudioFileData& record) { return record.FrameCount() / record.sampleRate; };
    const YAudioFileData joined = Load(LoadMPEGAudio, stereo + mono);
    EXPECT_EQ(joined.ChannelCount(), 2);
    EXPECT_EQ(joined.sampleRate, 44100);
    // The second part is mono at 8000 Hz. It has to be converted to the rate and channels of the
    // first, so the durations add up although the frame counts would not.
    EXPECT_NEAR(seconds(joined), seconds(Load(LoadMPEGAudio, stereo)) + seconds(Load(LoadMPEGAudio, mono)), 0.01);
}

TEST(Flac, BringsOddDepthsToFullScale) {
    // As flac encodes 16 samples at half of full scale: the stream's info, which has no checksum, and one frame.
    const auto file = [](int frameBytes, std::int64_t format, const std::string& frame) {
        // The fields take 4 + 3 + 3 + 8 + 16 = 34 bytes, the 0x22 in the block header. The 8-byte
        // field packs rate, channels, depth and the count of 16 samples, so it has to change along
        // with the depth.
        return "fLaC" + Big(0x80000022) + Big(0x10001000) + Big(frameBytes, 3) + Big(frameBytes, 3) + Big(format, 8) +
               std::string(16, 0) + frame;
    };
    const std::pair<int, std::string> cases[] = {
        {12, file(12, 0x0AC440B000000010, Big(0xFFF86904) + Big(0x000FCA01) + Big(0x0050839F))},
        {20, file(13, 0x0AC4413000000010, Big(0xFFF8690A) + Big(0x000FE601) + Big(0x00005010EB, 5))}};
    for (const auto& [bits, bytes] : cases) {
        const YAudioFileData record = Load(LoadFLAC, bytes);
        EXPECT_EQ(record.bitsPerSample, bits);
        ASSERT_EQ(record.FrameCount(), 16);
        EXPECT_NEAR(record.Samples(0).back(), 0.5, 1e-6) << bits;
    }
}

TEST(Flac, NeedsItsStreamInfoAndPassesStreamErrorsOn) {
    const std::string file = ReadWholeFile(Sample("mono24.flac"));
    // After the 4 bytes of fLaC, 4 of block header and 10 of block and frame sizes, the rate takes
    // 20 bits, which end within byte 20. The channel count less one follows in three bits, and 2
    // sets the lowest of them. The frames are still mono and contradict it.
    constexpr int kChannelsByte = 20;
    std::string claimsStereo = file;
    claimsStereo[kChannelsByte] |= 2;
    // The first damaged file starts at a frame's sync code, so it has audio but no stream info.
    for (const std::string& damaged : {file.substr(file.find("\xFF\xF8", 100)), claimsStereo})
        EXPECT_YEXCEPTION(Load(LoadFLAC, damaged), u"Could not load flac file.");

    struct : YStream {
        // An error thrown inside the decoder's read must reach the caller as it is, not as the
        // general flac sentence.
        int Read(void*, int) override { throw YException("The disk is gone."); }
    } failing;
    YAudioFileData record;
    EXPECT_YEXCEPTION(LoadFLAC(record, failing), u"The disk is gone.");
}

TEST(LoadAudioFile, TrustsAKnownExtensionAndOtherwiseTriesEveryReader) {
    const TemporaryFolder folder;
    YAudioFileData record;
    for (const char* name : {"pcm16.wav", "pcm16.aiff", "stereo16.flac", "constant.mp3"}) {
        record = {};
        // No reader claims .snd, so the contents alone must decide.
        LoadAudioFile(record, folder.Write("song.snd", ReadWholeFile(Sample(name))));
        EXPECT_EQ(record.ChannelCount(), 2) << name;
    }

    // The record still holds the last file of the loop. The two failures below must leave it
    // alone.
    const int frames = record.FrameCount();
    const YString text = folder.Write("notes", "Just text.");
    EXPECT_YEXCEPTION(LoadAudioFile(record, text), "Unknown audio format " + text + ".");
    // Upper case counts too: .AIFC goes to the AIFF reader, and its refusal is final even though
    // the contents are a WAV file that another reader could load.
    EXPECT_YEXCEPTION(LoadAudioFile(record, folder.Write("song.AIFC", ReadWholeFile(Sample("pcm16.wav")))),
                      u"Invalid file contents. The stream is not an AIFF standard file.");
    EXPECT_EQ(record.FrameCount(), frames);
    // One byte is less than a frame of two 16-bit channels, so the file is read without error and
    // yields no frames.
    EXPECT_YEXCEPTION(LoadAudioFile(record, folder.Write("short.wav", kRiff + Fmt(2, 16) + Data("x"))),
                      u"Empty audio file.");
}

}  // namespace
}  // namespace ondrima
