#include "base/streams/YFileFilter.h"

#include <algorithm>

#include "base/streams/YFile.h"

namespace ondrima {

bool MatchesFilter(const YFileFilterList& filters, const YString& path) {
    const YString extension = YFile::GetExtension(path);
    return std::ranges::any_of(
        filters, [&](const YFileFilter& filter) { return filter.patterns.IndexOfNoCase(extension) >= 0; });
}

YString GetFirstFilledList(const YFileFilterList& filters) {
    for (const YFileFilter& filter : filters)
        if (!filter.patterns.IsEmpty()) return filter.patterns.First();
    return {};
}

}  // namespace ondrima
