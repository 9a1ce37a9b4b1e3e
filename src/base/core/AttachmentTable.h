#pragma once

#include <array>
#include <vector>

#include "base/core/YCallbackArgument.h"

namespace ondrima {

/// Four characters, written as a literal: "W3WD".
struct AttachmentTag {
    constexpr AttachmentTag(const char (&text)[5]) : characters{text[0], text[1], text[2], text[3]} {}
    bool operator==(const AttachmentTag&) const = default;

    std::array<char, 4> characters;
};

/// The values and objects that others hang on a control or a bitmap, each under its tag. Guarded by its owner.
class AttachmentTable {
public:
    /// Replaces what was kept under `tag`.
    void Set(AttachmentTag tag, YCallbackArgument value);

    /// What is kept under `tag`, or an empty value. Valid until the table changes.
    const YCallbackArgument& Get(AttachmentTag tag) const;

    void Remove(AttachmentTag tag);

    /// Frees every slot, deleting the owned objects.
    void Clear();

private:
    struct Slot {
        AttachmentTag tag;
        YCallbackArgument value;
    };

    std::vector<Slot> slots;
};

}  // namespace ondrima
