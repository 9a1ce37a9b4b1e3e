#pragma once

#include <algorithm>

#include "gui/controls/YScrollBar.h"

namespace ondrima {

/// Shortens the vertical scroll bar of a list or a tree to the height of its rows. The scroll bar's side layout comes
/// first, so it would run the whole height of the control; the rows, though, end above whatever the owner's later
/// layouts put at the bottom (a row of buttons), and start below what they put at the top. `rows` is the control's
/// client rectangle, once its layouts have arranged it.
inline void FitScrollBarBesideRows(YScrollBar& scrollBar, const YRect& rows) {
    scrollBar.SetPosition({scrollBar.GetPosition().x, rows.top});
    scrollBar.StoreSize({scrollBar.GetSize().width, std::max(rows.Height(), 0)});
    scrollBar.UpdateAbsolutePosition();
}

}  // namespace ondrima
