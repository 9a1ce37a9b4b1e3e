#pragma once

#include "audio/audiofiles/YAudioFileData.h"

namespace ondrima {

class YStream;

/// Loads a whole file with the reader that its extension names, or else with the first that accepts it. Throws
/// YException, also for a file without frames. A record is never left half filled: it is unchanged or empty.
void LoadAudioFile(YAudioFileData& record, const YString& path);

// The readers start at the stream's position and need to know its size. They throw YException, and then leave the
// record unchanged.

/// Integer PCM of 8, 16, 24 or 32 bits, or 32-bit floats. The extensible format is refused.
void LoadWAV(YAudioFileData& record, YStream& stream);
/// PCM of 8, 16, 24 or 32 bits. AIFF-C is refused.
void LoadAIFF(YAudioFileData& record, YStream& stream);
/// Our own raw format: a 60-byte header, then 32-bit integers channel after channel.
void LoadYAF(YAudioFileData& record, YStream& stream);
void LoadFLAC(YAudioFileData& record, YStream& stream);
/// Layers I to III: bare, behind a tag, in a RIFF file or in an MPEG-1 system stream.
void LoadMPEGAudio(YAudioFileData& record, YStream& stream);

}  // namespace ondrima
