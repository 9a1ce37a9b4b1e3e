#pragma once

#include "base/core/YObject.h"
#include "base/core/YString.h"

namespace ondrima {

class FontFace;

struct YFontStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const YFontStyle&) const = default;
};

/// What names a font: an entry of the system's font list, and the base of a font itself.
class YFontDescriptor : public YObject {
public:
    /// Takes the name and the style of the face.
    void SetFromFace(const FontFace& face);

    /// Orders by name without regard to case, then by the number of styles; negative when `a` comes first.
    static int Compare(const YFontDescriptor& a, const YFontDescriptor& b);

    YString path;  ///< Empty in a YFont.
    YString name;  ///< The family, followed by the face's style name unless that is regular, bold or italic.
    YFontStyle style;
};

}  // namespace ondrima
