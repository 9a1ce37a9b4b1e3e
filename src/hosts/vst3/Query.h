#pragma once

#include "hosts/vst3/Interfaces.h"

namespace ondrima::Vst3 {

/// Answers queryInterface with the first of `offered` whose interface is the one asked for.
template <class... Interfaces>
Result AnswerQuery(const Uid* iid, void** object, Interfaces*... offered) {
    if (!iid || !object) return kInvalidArgument;
    *object = nullptr;
    const auto offer = [&]<class Interface>(Interface* part) {
        if (*iid != Interface::kIid) return false;
        part->addRef();
        *object = part;
        return true;
    };
    return (offer(offered) || ...) ? kResultOk : kNoInterface;
}

}  // namespace ondrima::Vst3
