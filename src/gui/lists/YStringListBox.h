#pragma once

#include "base/core/YCallbackArgument.h"
#include "gui/lists/YListBoxT.h"

namespace ondrima {

/// A row that shows a plain text.
struct YStringListBoxItem {
    explicit YStringListBoxItem(YString text, YCallbackArgument value = {})
        : text(std::move(text)), value(std::move(value)) {}

    YContentDataRef GetContent() const { return CreateTextContent(text); }
    YString GetText() const { return text; }

    YListItemFlags flags;
    YString text;
    YCallbackArgument value;  ///< The user's own.
};

///     for (const YString& name : names) list.EmplaceItem(name);
using YStringListBox = YListBoxT<YStringListBoxItem>;

}  // namespace ondrima
