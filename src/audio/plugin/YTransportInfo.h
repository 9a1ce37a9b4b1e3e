#pragma once

namespace ondrima {

/// Where the host's song stands at the first frame of a block. -1 means unknown.
struct YTransportInfo {
    double tempo = -1;     ///< Beats per minute
    double position = -1;  ///< Quarter notes
    double barStart = -1;  ///< Quarter notes
    int numerator = -1;
    int denominator = -1;

    bool operator==(const YTransportInfo&) const = default;
};

}  // namespace ondrima
