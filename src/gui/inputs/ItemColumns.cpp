#include "gui/inputs/ItemColumns.h"

#include "base/core/Characters.h"

namespace ondrima {
namespace {

constexpr int kLeastItemCount = 20;
constexpr int kLeastRunLength = 5;

/// The first word, if it begins with a letter.
std::u16string_view GroupKeyOf(const YValueContent& item) {
    const std::u16string_view text = item.text;
    return !text.empty() && IsLetter(text.front()) ? text.substr(0, text.find(u' ')) : u"";
}

bool HasKeyOfPrevious(std::span<const YValueContent> items, int index) {
    return EqualsNoCase(GroupKeyOf(items[index]), GroupKeyOf(items[index - 1]));
}

bool ContinuesRun(std::span<const YValueContent> items, int index) {
    return !GroupKeyOf(items[index]).empty() && HasKeyOfPrevious(items, index);
}

bool HasLongRun(std::span<const YValueContent> items) {
    int length = 1;
    for (int index = 1; index < std::ssize(items) && length < kLeastRunLength; ++index)
        length = ContinuesRun(items, index) ? length + 1 : 1;
    return length >= kLeastRunLength;
}

}  // namespace

std::vector<int> FindColumnStarts(std::span<const YValueContent> items) {
    if (items.size() < kLeastItemCount || !HasLongRun(items)) return {};
    std::vector<int> starts{0};
    bool inRun = true;  // So the first item shares its column with none but its like.
    for (int index = 1; index < std::ssize(items); ++index) {
        const bool continues = ContinuesRun(items, index);
        const bool beginsRun = index + 1 < std::ssize(items) && HasKeyOfPrevious(items, index + 1);
        if (!continues && (inRun || beginsRun)) starts.push_back(index);
        inRun = continues;
    }
    return starts;
}

}  // namespace ondrima
