#pragma once

#include <cstdint>
#include <string>

#include "base/text/XmlBudget.h"

namespace ondrima {

/// A compressed preset as the plug-in writes it, one line of `digits` hexadecimal digits, which are never decoded.
inline std::string LongPreset(const std::string& name, std::size_t digits) {
    return "\t<preset compressed=\"1\" name=\"" + name + "\">\n\t\t" + std::string(digits, 'A') + "\n\t</preset>\n";
}

/// A presets file of presets with a curve of 8000 points each, as many as its budget (XmlCostLimit) takes with at least
/// `room` of it left over, and less than that and one more.
inline std::string FullPresetsFile(std::int64_t room) {
    constexpr std::size_t kDigits = 98'000;
    const std::int64_t each = kXmlElementCost + 2 * kXmlAttributeCost +
                              kXmlCharacterCost * static_cast<std::int64_t>(LongPreset("Preset 0000", kDigits).size());
    const std::int64_t count = (XmlCostLimit(XmlKind::PresetsFile) - XmlGrowthCost(kDigits) - room - each) / each;
    std::string file = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<presets>\n";
    for (std::int64_t preset = 0; preset < count; ++preset)
        file += LongPreset("Preset " + std::to_string(10'000 + preset).substr(1), kDigits);
    return file + "</presets>\n";
}

}  // namespace ondrima
