#pragma once

#include "base/core/YAutoPointer.h"
#include "base/values/YValue.h"
#include "gui/controls/YBinding.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// A row of items of equal size, one of which is selected. OnNotify is posted when the user selects another.
///
///     row.Add<YSelector>(u"Channels", std::make_unique<YValueEnum<ChannelMode>>(&settings.channelMode));
class YSelector : public YControl {
public:
    YSelector(YControl* parent, const YString& id, YAutoPointer<YValue> shownValue = {});

    // Whoever builds the selector sets these directly.
    bool vertical = false;
    bool markerStyle = false;  ///< The selected item is a bevelled bar with inverted content, not just tinted.

    /// Replaces the items by the value's. From then on a selection writes the value, and Redraw reads it.
    void SetValue(YAutoPointer<YValue> newValue);
    YValue* GetValue() const { return value.get(); }
    void AddItem(YContentDataRef content);
    void ClearItems();
    int GetItemCount() const { return static_cast<int>(items.size()); }

    int GetSelectedItem() const { return selected.Get(); }
    /// The index is limited to the items. `notify` posts OnNotify if anything changes.
    void SetSelectedItem(const YBinding<int>& index, bool notify = false);

    /// Empty for an index that has no item.
    YRect GetItemRect(int index) const;
    /// -1 if there is none.
    int ItemAt(YPoint local) const;

    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    YSize GetContentSize() override;
    void Arrange() override;
    void Redraw() override;
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint) override { return YStdCursor::Link; }

private:
    void PaintItem(YDrawer& drawer, int index, YColor color);
    void SetHoveredItem(int index);
    void SelectIfPresent(std::int64_t index);

    std::vector<YContentDataRef> items;
    YBinding<int> selected = 0;
    int hoveredItem = -1;
    YAutoPointer<YValue> value;
};

}  // namespace ondrima
