#pragma once

#include <vector>

#include "gui/graphics/YFontDescriptor.h"

namespace ondrima {

/// The fonts in a folder and below it. It never changes, so any thread may search it.
class FontList {
public:
    /// Skips the files that are no fonts. A folder that cannot be read has none.
    explicit FontList(const YString& folder);

    /// Those in the system's fonts folder, scanned on first use.
    static const FontList& Installed();

    /// As YFont::FindSystemFont.
    const YFontDescriptor& Find(const YString& family, YFontStyle wanted, bool anyStyle) const;

private:
    void AddIfFont(const YString& path);

    std::vector<YFontDescriptor> fonts;  // In the order of YFontDescriptor::Compare.
};

}  // namespace ondrima
