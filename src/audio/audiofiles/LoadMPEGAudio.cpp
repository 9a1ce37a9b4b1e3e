#include <mpg123.h>

#include <array>
#include <memory>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/audiofiles/MPEGContainers.h"
#include "base/streams/InvalidFile.h"
#include "base/streams/YStream.h"

namespace ondrima {
namespace {

/// Decodes MPEG audio to 16-bit samples, in the rate and with the channels of its first frame.
class MPEGDecoder {
public:
    explicit MPEGDecoder(const SampleBytes& audio) {
        if (!handle) ThrowOutOfMemory();
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_READAHEAD, 0);
        mpg123_param(handle.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
        // Left alone, it gives up after a kilobyte of damage, and the sound would end there without a word.
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, kUnlimited, 0);
        Accept(kAnyRate, MPG123_MONO | MPG123_STEREO);
        int encoding = 0;
        if (mpg123_open_feed(handle.get()) != MPG123_OK ||
            mpg123_feed(handle.get(), audio.data(), audio.size()) != MPG123_OK ||
            mpg123_getformat(handle.get(), &sampleRate, &channels, &encoding) != MPG123_OK)
            ThrowInvalidFile("Error decompressing MPEG stream.");
        Accept(sampleRate, channels);  // The library converts later frames that differ.
    }

    /// Damaged stretches are left out.
    SampleBytes DecodeAll() {
        SampleBytes samples;
        std::array<std::uint8_t, 16384> block;
        for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
            std::size_t count = 0;
            status = mpg123_read(handle.get(), block.data(), block.size(), &count);
            if (samples.size() / 2 > kMaxDecodedSamples) ThrowOutOfMemory();
            samples.insert(samples.end(), block.begin(), block.begin() + count);
        }
        return samples;
    }

    long sampleRate = 0;
    int channels = 0;

private:
    static constexpr long kAnyRate = 0;
    static constexpr long kUnlimited = -1;

    void Accept(long rate, int channelCounts) {
        mpg123_format_none(handle.get());
        mpg123_format2(handle.get(), rate, channelCounts, MPG123_ENC_SIGNED_16);
    }

    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr), mpg123_delete};
};

}  // namespace

void LoadMPEGAudio(YAudioFileData& record, YStream& stream) {
    constexpr char kNoFrame[] = "Error initializing MPEG decoder.";
    const SampleBytes audio = UnwrapMPEGAudio(ReadOrRefuse(stream, stream.GetSize() - stream.GetPosition(), kNoFrame));
    if (!StartsWithMPEGFrame(audio)) ThrowInvalidFile(kNoFrame);
    MPEGDecoder decoder(audio);
    ConvertSamplesToFloat(record, decoder.DecodeAll(), 16, decoder.channels, false);
    record.sampleRate = static_cast<double>(decoder.sampleRate);
    record.bitsPerSample = 16;
}

}  // namespace ondrima
