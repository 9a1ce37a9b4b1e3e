/*
 * Looks up attributes by name, in any case, and converts their text to fractions, colours and
 * sizes. Each Read goes through Find, so the same namesake counts for every type.
 */
#include "gui/richtext/YSTMLAttributes.h"

#include "base/core/NumberText.h"

namespace ondrima {

// Of a=1 a=2, listed as 2 and 1, the backward walk returns 1. The pointer leads into the borrowed
// list.
const YString* YSTMLAttributes::Find(std::u16string_view name) const {
    // The parser lists namesakes in reverse.
    for (auto attribute = list.rbegin(); attribute != list.rend(); ++attribute)
        if (EqualsNoCase(attribute->name, name)) return &attribute->value;
    return nullptr;
}

void YSTMLAttributes::Read(std::u16string_view name, double& variable) const {
    if (const YString* text = Find(name)) variable = TextToDouble(*text);
}

void YSTMLAttributes::Read(std::u16string_view name, YColor& variable) const {
    if (const YString* text = Find(name)) variable = ParseColorHex(*text);
}

void YSTMLAttributes::Read(std::u16string_view name, YSTMLSize& variable) const {
    if (const YString* text = Find(name)) variable = YSTMLSize::Parse(*text);
}

}  // namespace ondrima
