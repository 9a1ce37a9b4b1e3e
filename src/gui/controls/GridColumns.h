#pragma once

#include <array>
#include <span>

namespace ondrima {

/// The widths of a grid's columns, in pixels, while they are worked out. A column with a weight shares the spare width,
/// and one without is fixed. Allocates nothing.
class GridColumns {
public:
    static constexpr int kMaxCount = 32;

    struct Column {
        int width = 0;
        int weight = 0;
    };

    GridColumns(int count, int spacing) : count(count), spacing(spacing) {}

    Column& operator[](int index) { return columns[index]; }
    const Column& operator[](int index) const { return columns[index]; }
    /// Of `span` columns from `first` on, with the spacing between them.
    int GetWidth(int first, int span) const;

    /// Widens columns for a control that spans them: the weighted ones if there are any, or else all evenly.
    void MakeRoom(int first, int span, int need);
    /// Columns `period` apart are a group. Where one has a fixed column, its weighted ones become as its widest is.
    void AlignGroups(int period);
    /// Shares among the weighted columns what the others leave of `width`. None gets narrower.
    void FillWidth(int width);
    /// Widens the weighted columns just enough to stand in the proportion of their weights.
    void WidenInProportion();

private:
    std::span<Column> All() { return std::span(columns).first(count); }

    std::array<Column, kMaxCount> columns{};
    int count;
    int spacing;
};

}  // namespace ondrima
