#include "base/core/AttachmentTable.h"

#include <algorithm>

namespace ondrima {

void AttachmentTable::Set(AttachmentTag tag, YCallbackArgument value) {
    Remove(tag);
    slots.push_back({tag, std::move(value)});
}

const YCallbackArgument& AttachmentTable::Get(AttachmentTag tag) const {
    static const YCallbackArgument kNothing;
    const auto slot = std::ranges::find(slots, tag, &Slot::tag);
    return slot != slots.end() ? slot->value : kNothing;
}

void AttachmentTable::Remove(AttachmentTag tag) {
    const auto slot = std::ranges::find(slots, tag, &Slot::tag);
    if (slot == slots.end()) return;
    // The object dies after its slot is gone, in case its destructor looks into the table.
    const YCallbackArgument removed = std::move(slot->value);
    slots.erase(slot);
}

void AttachmentTable::Clear() {
    while (!slots.empty()) Remove(slots.front().tag);
}

}  // namespace ondrima
