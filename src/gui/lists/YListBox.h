#pragma once

#include "base/core/YCallbackArgument.h"
#include "gui/lists/YListBoxT.h"

namespace ondrima {

/// A row that shows any content.
struct YListBoxItem {
    /// With an empty content, for one line of text at the left.
    YListBoxItem();
    explicit YListBoxItem(YContentDataRef content, YCallbackArgument tag = {})
        : content(std::move(content)), tag(std::move(tag)) {}

    YContentDataRef GetContent() const { return content; }
    YString GetText() const { return content->GetText(); }
    /// Reads the attributes of a content, and "check", "hascheckbox", "enabled" and "selected".
    void LoadXml(const YXmlItem& element);

    YListItemFlags flags;
    YContentDataRef content;  ///< Never null.
    YCallbackArgument tag;    ///< The user's own.
};

/// The plain list box. In a GUI description it is a "listbox", with an "item" for each row.
///
///     auto& list = window.Add<YListBox>(u"Presets");
///     list.EmplaceItem(CreateTextContent(name), YCallbackArgument::Borrowed(&preset));
///     list.OnSelect.Connect(this, &Browser::ShowSelected);
class YListBox : public YListBoxT<YListBoxItem> {
public:
    using YListBoxT::YListBoxT;

    void LoadXml(const YXmlItem& element) override;
};

}  // namespace ondrima
