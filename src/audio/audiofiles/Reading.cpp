/*
 * Reads a block of exactly the wanted size or throws, so that parsers can index it without checks
 * of their own.
 */
#include "audio/audiofiles/Reading.h"

#include <limits>

#include "base/streams/InvalidFile.h"
#include "base/streams/YStream.h"

namespace ondrima {

SampleBytes ReadOrRefuse(YStream& stream, std::int64_t count, const char* sentence) {
    if (count > stream.GetSize() - stream.GetPosition()) ThrowInvalidFile(sentence);
    if (count > std::numeric_limits<int>::max()) ThrowOutOfMemory();
    SampleBytes bytes(count);
    // Should the stream deliver less than its size promised, the rest would pass as zeros.
    if (stream.Read(bytes.data(), static_cast<int>(count)) < count) ThrowInvalidFile(sentence);
    return bytes;
}

}  // namespace ondrima
