#pragma once

#include "audio/effect/FrequencyAreas.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {

/// The frequency areas by their names, each with the box that switches it on. It works on the areas themselves, under
/// their lock, so dragging a row reorders them. A host may replace them at any moment: a row whose area has gone reads
/// as a new area, and takes no change.
class YAreasList final : public YListBoxBase {
public:
    /// Borrows the areas.
    YAreasList(YControl* parent, const YString& id, FrequencyAreas& listed);

    /// Posted with the index of an area that has been switched on or off.
    YEvent<YOnItemParams<int>> OnItemCheck;

    FrequencyAreas::Item GetArea(int index) const;
    /// Runs `edit` under the lock; false if there is no such area.
    bool EditArea(int index, const std::function<void(FrequencyAreas::Item&)>& edit);

    int GetItemCount() const override;
    YListItemFlags GetItemFlags(int index) const override;
    YContentDataRef GetItemContent(int index) const override { return CreateTextContent(GetItemText(index)); }
    YString GetItemText(int index) const override { return GetArea(index).name; }
    int ComputeItemHeight(int index) const override;

private:
    void StoreItemFlags(int index, YListItemFlags itemFlags) override;
    void MoveItem(int from, int to) override;
    void NotifyItemCheck(int index) override { OnItemCheck.Post({this, index}); }

    FrequencyAreas& areas;
};

}  // namespace ondrima
