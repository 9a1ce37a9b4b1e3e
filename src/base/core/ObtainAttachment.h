#pragma once

#include "base/core/AttachmentTable.h"

namespace ondrima {

/// The object that is kept under `tag`, made from the arguments if there is none yet.
template <class Attachment, class... Arguments>
Attachment& ObtainAttachment(AttachmentTable& table, AttachmentTag tag, Arguments&... arguments) {
    if (table.Get(tag).IsEmpty()) table.Set(tag, YCallbackArgument::Owned(std::make_unique<Attachment>(arguments...)));
    return *table.Get(tag).AsObject<Attachment>();
}

}  // namespace ondrima
