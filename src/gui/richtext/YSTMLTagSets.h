#pragma once

#include <functional>
#include <vector>

#include "gui/richtext/YSTMLAttributes.h"

namespace ondrima {

/// A start tag or an end tag. It borrows its name and attributes.
struct YSTMLTag {
    bool Is(std::u16string_view otherName) const { return EqualsNoCase(name, otherName); }

    std::u16string_view name;
    YSTMLAttributes attributes;
    bool isEnd = false;
};

/// A tag as a definition recorded it, with copies of its name and attributes.
struct YSTMLTagSetElement {
    YString name;
    std::vector<YAttribute> attributes;
    bool isEnd;
};

/// One definition: the tag that it makes, and what that stands for.
struct YSTMLTagSet {
    YString name;
    std::vector<YSTMLTagSetElement> elements{};
    bool isBeingReplayed = false;
};

/// The tags that a text defines for itself, each standing for a sequence of others:
/// `<tagset name=warning><b><cred></tagset>`.
class YSTMLTagSets {
public:
    using Handler = std::function<void(const YSTMLTag&)>;

    /// Takes the tag if it begins, ends or belongs to a definition.
    bool Define(const YSTMLTag& tag);

    /// Hands `handle` what the tag stands for: at its start all recorded tags, at its end the end of each recorded
    /// start, the last first. `handle` may call this again, but not Define.
    void Replay(const YSTMLTag& tag, const Handler& handle);

private:
    void ReplaySet(YSTMLTagSet& set, bool isEnd, const Handler& handle);

    std::vector<YSTMLTagSet> sets;
    bool isRecording = false;  // Into the last set.
    int replayDepth = 0;
    int replaysLeft = 0;  // For the tag of the text that is being replayed.
};

}  // namespace ondrima
