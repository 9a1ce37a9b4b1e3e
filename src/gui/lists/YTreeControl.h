#pragma once

#include <any>

#include "gui/lists/YTreeControlT.h"

namespace ondrima {

/// A node that holds what its row shows.
class YTreeControlItem : public YTreeNode {
public:
    /// An empty line.
    YTreeControlItem();
    explicit YTreeControlItem(YContentDataRef shown) : content(std::move(shown)) {}

    YContentDataRef content;
    std::any tag;  ///< The owner's own.

    /// Appends a child that shows the text.
    YTreeControlItem& AddItem(const YString& text);

    YString GetText() const override { return content ? content->GetText() : YString(); }
    YContentDataRef GetContent(const YTreeControlBase& tree) const override;
};

/// The general tree, filled in code or by its description:
///
///     <treecontrol showroot="0" itemchecks="1">
///         <item><item text="Drums" open="0"><item text="Kick" check="1" selected="1"/></item></item>
///     </treecontrol>
class YTreeControl : public YTreeControlT<YTreeControlItem> {
public:
    using YTreeControlT::YTreeControlT;

    /// Replaces all nodes by an empty root.
    YTreeControlItem& CreateRoot();

    /// Replaces all nodes too.
    void LoadXml(const YXmlItem& element) override;
};

}  // namespace ondrima
