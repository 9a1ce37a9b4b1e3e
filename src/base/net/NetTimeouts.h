#pragma once

namespace ondrima {

/// How long a peer may keep the user-interface thread waiting, in milliseconds.
struct NetTimeouts {
    int connect = 10'000;
    int silence = 15'000;     ///< Without a byte sent or received.
    int connection = 60'000;  ///< For all that passes over one connection, however steadily it trickles.
};

}  // namespace ondrima
