#pragma once

#include <filesystem>
#include <fstream>

#include "base/streams/YFile.h"

namespace ondrima {

/// A presets file whose presets all turn the gain to +6 dB, of about a kilobyte each; none if `count` is 0.
inline void WritePresets(int count) {
    const std::filesystem::path folder(YFile::GetSystemPath(SystemPath::UserData).View());
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Ondrimapresets.xml";
    std::filesystem::remove(file);
    if (count == 0) return;
    std::ofstream presets(file);
    presets << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<presets>\n";
    for (int index = 0; index < count; ++index) {
        presets << "\t<preset name=\"Preset " << index << "\" parametergain=\"6\">\n\t\t<graph>";
        for (int point = 0; point < 30; ++point)
            presets << "<Point x=\"" << 1.30103 + point * 0.12 << "\" y=\"" << (point % 5) * 0.25 - 0.5 << "\"/>";
        presets << "</graph>\n\t</preset>\n";
    }
    presets << "</presets>\n";
}

}  // namespace ondrima
