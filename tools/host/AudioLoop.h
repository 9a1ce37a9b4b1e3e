#pragma once

#include <thread>

#include "host/Signals.h"

namespace ondrima::host {

/// While it lives, an audio thread plays the signal through the plug-in over and over, at the pace of a sound card.
/// Nobody hears the result.
class AudioLoop {
public:
    AudioLoop(HostedPlugin& plugin, Signal signal, int sampleRate);

private:
    std::jthread thread;
};

}  // namespace ondrima::host
