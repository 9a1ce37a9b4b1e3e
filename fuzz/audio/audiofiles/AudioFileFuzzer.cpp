// Every reader either loads any bytes or throws a YException, and then leaves the record as it was.

#include <cstdlib>

#include "audio/audiofiles/AudioFiles.h"
#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"

namespace ondrima {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto read : {LoadWAV, LoadAIFF, LoadYAF, LoadFLAC, LoadMPEGAudio}) {
        YMemoryStream file(std::span(data, size));
        YAudioFileData record;
        record.SetSampleFormat(3, 1234, 5, true);
        try {
            read(record, file);
            if (record.ChannelCount() < 1 || record.ChannelCount() > YAudioFileData::kMaxChannels) std::abort();
        } catch (const YException&) {
            if (record.ChannelCount() != 3 || record.FrameCount() != 5 || record.sampleRate != 1234) std::abort();
        }
    }
    return 0;
}

}  // namespace ondrima
