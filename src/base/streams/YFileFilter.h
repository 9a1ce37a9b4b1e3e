#pragma once

#include <vector>

#include "base/core/YStringList.h"

namespace ondrima {

/// One kind of file: "Audio files", with the extensions "flac", "mp3" and "wav".
struct YFileFilter {
    YString description;
    YStringList patterns;  ///< Extensions without the dot.
};

using YFileFilterList = std::vector<YFileFilter>;

/// Whether any filter has the extension of `path`, in either case.
bool MatchesFilter(const YFileFilterList& filters, const YString& path);

/// The first pattern of the first filter that has any; else the empty text.
YString GetFirstFilledList(const YFileFilterList& filters);

}  // namespace ondrima
