#pragma once

#include <span>
#include <vector>

#include "base/values/YValue.h"

namespace ondrima {

/// Sorts a long list into columns by its items' first words: a run of items with the same word fills a column, and the
/// single items between two runs share one. Gives the first item of each column, or nothing if the list is too short or
/// too mixed for columns to help.
std::vector<int> FindColumnStarts(std::span<const YValueContent> items);

}  // namespace ondrima
