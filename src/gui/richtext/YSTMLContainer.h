/*
 * Owns a column of items and treats it as a single item, so containers can nest. Items are added
 * at the bottom, and measuring, layout and painting go through them in that order.
 */
#pragma once

#include <vector>

#include "gui/richtext/YSTMLItem.h"

namespace ondrima {

/// Items one below the other, each across the whole width.
class YSTMLContainer : public YSTMLItem {
public:
    YSTMLContainer() = default;
    YSTMLContainer(const YSTMLContainer& other);
    YSTMLContainer& operator=(const YSTMLContainer&) = delete;

    template <class Item>
    Item& Add(std::unique_ptr<Item> item) {
        // The cast holds because the last element is the Item just added. The reference survives
        // later additions, which move only the pointers.
        return static_cast<Item&>(*children.emplace_back(std::move(item)));
    }

    std::unique_ptr<YSTMLItem> Clone() const override;
    YSize Measure(const YSTMLContext& context, int width) const override;
    int GetMinimalWidth(const YSTMLContext& context) const override;
    int GetMinimalHeight(const YSTMLContext& context) const override;
    bool IsMultiLine() const override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

protected:
    int Arrange(const YSTMLContext& context, YSize available) override;

private:
    // No entry may be null, as the loops over them do not test for it.
    std::vector<std::unique_ptr<YSTMLItem>> children;
};

}  // namespace ondrima
