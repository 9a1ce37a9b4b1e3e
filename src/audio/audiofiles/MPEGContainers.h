#pragma once

#include <span>

#include "audio/audiofiles/Reading.h"

namespace ondrima {

/// The MPEG audio of a whole file, without what wraps it. Throws for a wrapping that is damaged; whether what is left
/// starts with a frame is for the caller to see.
SampleBytes UnwrapMPEGAudio(std::span<const std::uint8_t> file);

/// Whether the bytes start with the header of a frame that we decode; free-format frames are not.
bool StartsWithMPEGFrame(std::span<const std::uint8_t> bytes);

}  // namespace ondrima
