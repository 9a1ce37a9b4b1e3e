#pragma once

#include <span>

namespace ondrima {

/// The loudest sample that the processing takes in: 96 dB over full scale, far above any audio, and yet so low that no
/// filter, spectrum or level measurement of the plug-in can overflow with it.
inline constexpr float kLoudestHostSample = 65536;

/// Takes the host's samples in. One that is no number, as a damaged file or another plug-in can give, becomes silence,
/// and the others stay within the loudest. `target` may be `source`. Audio thread; allocates nothing.
void AdmitHostSamples(std::span<float> target, std::span<const float> source);

}  // namespace ondrima
