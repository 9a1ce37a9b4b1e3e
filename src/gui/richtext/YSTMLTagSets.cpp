#include "gui/richtext/YSTMLTagSets.h"

namespace ondrima {
namespace {

/// How many tags one tag of the text may stand for. Sets that each use the one before twice would never finish.
constexpr int kMaxReplays = 256;

}  // namespace

bool YSTMLTagSets::Define(const YSTMLTag& tag) {
    if (tag.Is(u"tagset")) {
        isRecording = !tag.isEnd;
        const YString* name = tag.attributes.Find(u"name");
        if (isRecording) sets.push_back({name ? *name : YString()});
        return true;
    }
    if (!isRecording) return false;
    const std::span<const YAttribute> attributes = tag.attributes.GetList();
    sets.back().elements.push_back({tag.name, {attributes.begin(), attributes.end()}, tag.isEnd});
    return true;
}

void YSTMLTagSets::Replay(const YSTMLTag& tag, const Handler& handle) {
    if (replayDepth++ == 0) replaysLeft = kMaxReplays;
    for (YSTMLTagSet& set : sets)
        if (!set.isBeingReplayed && tag.Is(set.name)) ReplaySet(set, tag.isEnd, handle);
    --replayDepth;
}

void YSTMLTagSets::ReplaySet(YSTMLTagSet& set, bool isEnd, const Handler& handle) {
    set.isBeingReplayed = true;
    const std::size_t count = set.elements.size();
    for (std::size_t i = 0; i < count && replaysLeft > 0; ++i) {
        const YSTMLTagSetElement& element = set.elements[isEnd ? count - 1 - i : i];
        if (isEnd && element.isEnd) continue;
        --replaysLeft;
        handle({element.name, YSTMLAttributes(element.attributes), isEnd || element.isEnd});
    }
    set.isBeingReplayed = false;
}

}  // namespace ondrima
