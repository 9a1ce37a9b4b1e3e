/*
 * Decodes a FLAC stream into one growing float buffer per channel, then copies these into the
 * record. Decode drives the library, which calls back for bytes, for the stream's info block and
 * for decoded frames; the callbacks reach the shared state through the client pointer. The info
 * block must arrive before the first frame, since Collect scales and checks against it. Fill may
 * run only after Decode has returned, so a failed decode leaves the record alone.
 */
#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/audiofiles/Reading.h"
#include "base/core/YException.h"
#include "base/streams/YStream.h"

namespace ondrima {
namespace {

/// Feeds libFLAC from a stream and collects what it decodes. The file is read once from front to back, so the decoder
/// gets no callbacks for seeking.
class FlacDecodeState {
public:
    explicit FlacDecodeState(YStream& stream) : stream(stream) {}

    void Decode() {
        const std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder(
            FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
        if (!decoder) throw YException("Error allocating flac decoder.");
        if (FLAC__stream_decoder_init_stream(decoder.get(), OnFlacRead, nullptr, nullptr, nullptr, nullptr, OnFlacWrite,
                                             OnFlacMetadata, OnFlacError, this) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
            throw YException("Error initializing flac decoder.");

        const bool reachedTheEnd = FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
        // Tested first, because an exception in a callback also makes the decoder stop, and the
        // general refusal would hide its cause.
        if (failure) std::rethrow_exception(failure);
        // The info is checked again for a stream in which no frame reached Collect.
        if (!reachedTheEnd || !IsAcceptable()) Refuse();
    }

    void Fill(YAudioFileData& record) const {
        record.SetSampleFormat(info.channels, info.sample_rate, static_cast<int>(channels[0].size()), false);
        record.bitsPerSample = info.bits_per_sample;
        for (int channel = 0; channel < record.ChannelCount(); ++channel)
            std::ranges::copy(channels[channel], record.Samples(channel).begin());
    }

private:
    [[noreturn]] static void Refuse() { throw YException("Could not load flac file."); }

    bool IsAcceptable() const {
        // A total of 0 means that the encoder did not know the length, and such a stream is
        // refused.
        return info.bits_per_sample >= 8 && static_cast<std::int32_t>(info.total_samples) > 0 &&
               info.sample_rate >= 11000 && info.channels >= 1 && info.channels <= channels.size();
    }

    void Collect(const FLAC__FrameHeader& frame, const FLAC__int32* const samples[]) {
        // Reading a channel that the frame does not have would run past the sample pointers it
        // supplies; surplus channels are ignored.
        if (!IsAcceptable() || frame.channels < info.channels) Refuse();
        // Counted over the channels together and before anything grows: in stereo the limit is
        // 134217728 frames.
        if ((channels[0].size() + frame.blocksize) * info.channels > kMaxDecodedSamples) ThrowOutOfMemory();
        // Scales to the 32-bit step. At 24 bits the exponent is 8 and the step 1/8388607, so
        // 8388607 gives 1; at 16 bits it is 16, and 32767 gives about 0.99997.
        const float step = std::ldexp(kInt32Step, 32 - static_cast<int>(info.bits_per_sample));
        for (unsigned channel = 0; channel < info.channels; ++channel)
            for (const std::int32_t sample : std::span(samples[channel], frame.blocksize))
                channels[channel].push_back(static_cast<float>(sample) * step);
    }

    /// No exception may unwind through the decoder's C frames: it waits in `failure` until the decoder has returned.
    static bool Succeeds(void* client, auto step) {
        auto& state = *static_cast<FlacDecodeState*>(client);
        try {
            step(state);
        } catch (...) {
            state.failure = std::current_exception();
        }
        return !state.failure;
    }

    static FLAC__StreamDecoderReadStatus OnFlacRead(const FLAC__StreamDecoder*, FLAC__byte buffer[], std::size_t* count,
                                                    void* client) {
        // On entry the count is the room in the buffer, on return the bytes delivered; zero then
        // means the end.
        const auto read = [&](FlacDecodeState& state) { *count = state.stream.Read(buffer, static_cast<int>(*count)); };
        if (*count == 0 || !Succeeds(client, read)) return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
        return *count ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }

    static FLAC__StreamDecoderWriteStatus OnFlacWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                      const FLAC__int32* const samples[], void* client) {
        const auto collect = [&](FlacDecodeState& state) { state.Collect(frame->header, samples); };
        return Succeeds(client, collect) ? FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE
                                         : FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }

    static void OnFlacMetadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* block, void* client) {
        if (block->type == FLAC__METADATA_TYPE_STREAMINFO)
            static_cast<FlacDecodeState*>(client)->info = block->data.stream_info;
    }

    /// Decoding goes on after a damaged frame.
    static void OnFlacError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    YStream& stream;
    // Zero until the info block arrives, and IsAcceptable refuses that, so a frame without one
    // cannot be collected.
    FLAC__StreamMetadata_StreamInfo info{};
    std::array<std::vector<float, YAllocator<float>>, YAudioFileData::kMaxChannels> channels;
    std::exception_ptr failure;
};

}  // namespace

void LoadFLAC(YAudioFileData& record, YStream& stream) {
    FlacDecodeState state(stream);
    state.Decode();
    state.Fill(record);
}

}  // namespace ondrima
