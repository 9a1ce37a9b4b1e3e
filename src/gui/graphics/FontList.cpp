/*
 * Scans a folder for fonts once and then answers searches by family and style from memory. The
 * constructor lists the files, opens each as a font face to fill a descriptor, and sorts the
 * results; Find needs that order for its binary searches. A file that fails to open is left out,
 * whereas a search without a match throws.
 */
#include "gui/graphics/FontList.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/streams/YFile.h"
#include "gui/graphics/FontFace.h"

namespace ondrima {
namespace {

constexpr const char* kScanOperation = "YFont::ReScanSystemFonts";

}  // namespace

FontList::FontList(const YString& folder) {
    // The empty path would stand for all drives.
    if (folder.IsEmpty()) return;
    YStringList paths;
    Guarded(kScanOperation, [&] { YFile::ListFiles({}, folder, {.files = true}, true, paths); });
    for (const YString& path : paths) AddIfFont(path);
    std::ranges::stable_sort(fonts, [](const auto& a, const auto& b) { return YFontDescriptor::Compare(a, b) < 0; });
}

void FontList::AddIfFont(const YString& path) {
    // Each file has a guard of its own, so that one that is no font does not end the scan. The
    // descriptor is added last, once it is complete.
    Guarded(kScanOperation, [&] {
        YFontDescriptor font;
        font.path = path;
        font.SetFromFace(FontFace(path));
        fonts.push_back(font);
    });
}

const FontList& FontList::Installed() {
    // Initialised once, even if several threads arrive together. If the system path cannot be had,
    // the list is empty.
    static const FontList installed(
        Guarded(kScanOperation, {}, [] { return YFile::GetSystemPath(SystemPath::Fonts); }));
    return installed;
}

const YFontDescriptor& FontList::Find(const YString& family, YFontStyle wanted, bool anyStyle) const {
    const auto first = std::ranges::lower_bound(fonts, family, LessNoCase{}, &YFontDescriptor::name);
    const auto end = std::ranges::upper_bound(fonts, family, LessNoCase{}, &YFontDescriptor::name);
    if (first == end) throw YException(Format(u"Font {0} was not found in the system.", family));

    // The family's fonts lie side by side in this range. If none has the wanted style, `anyStyle`
    // accepts the first of them.
    const auto exact = std::ranges::find(first, end, wanted, &YFontDescriptor::style);
    if (exact != end) return *exact;
    if (!anyStyle) throw YException(Format(u"Font {0} was not found in the system with the required styles.", family));
    return *first;
}

}  // namespace ondrima
