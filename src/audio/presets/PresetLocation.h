#pragma once

// Folders and presets, named so that they can be found again in a later reading of a file that others write too. An
// index would not do: it names a neighbour once something before it has been added or deleted.

#include <string>
#include <vector>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// A folder, by the names on the way down to it. The default is the top level.
class FolderLocation {
public:
    FolderLocation() = default;
    explicit FolderLocation(const YXmlItem& folder);

    /// Null if it is gone.
    YXmlItem* Find(YXmlItem& document) const;
    /// The folder, or else the innermost of those around it that is left.
    YXmlItem& FindNearest(YXmlItem& document) const;

private:
    struct Step {
        YString name;
        int namesakesBefore = 0;
    };

    std::vector<Step> steps;
};

/// A preset, by its folder and its whole content. One that has been replaced meanwhile counts as gone.
class PresetLocation {
public:
    explicit PresetLocation(const YXmlItem& preset);

    /// Null if it is gone.
    YXmlItem* Find(YXmlItem& document) const;

private:
    bool Matches(const YXmlItem& preset) const;

    FolderLocation folder;
    YString name;
    std::string content;
    int twinsBefore = 0;
};

}  // namespace ondrima
