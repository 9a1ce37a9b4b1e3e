#pragma once

#include <array>
#include <string_view>

namespace ondrima {

/// The signal generator's shapes, in the order in which its shape position passes through them.
inline constexpr std::array<std::u16string_view, 16> kSignalShapeNames{
    u"Exponencial",    u"Triangle",     u"Sine power 8",     u"Sine power 4", u"Sine square", u"Sine", u"Harmonics",
    u"More harmonics", u"Disharmonics", u"Sine square root", u"Sine 4-root",  u"Rectangle",   u"Saw",  u"Full saw",
    u"Noise",          u"Mess"};

inline constexpr int kLastSignalShape = kSignalShapeNames.size() - 1;

}  // namespace ondrima
