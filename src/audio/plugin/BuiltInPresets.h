#pragma once

#include <vector>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// The presets that a plug-in starts with: those in the library's resource "ypresets", or the user's in their place.
/// Loading never throws, and changes nothing unless a whole document was read.
class BuiltInPresets {
public:
    void LoadFromResources();
    void LoadPresetsDocument(const YString& path);

    /// The "preset" elements of the top level. Valid until the next load.
    std::vector<const YXmlItem*> GetPresetItems() const;

private:
    YXmlItem document;
};

}  // namespace ondrima
