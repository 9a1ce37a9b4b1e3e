#pragma once

#include "gui/graphics/YDrawer.h"

namespace ondrima {

/// Gives a drawer another state until the end of a scope, as for one row of a list.
class DrawStateScope {
public:
    DrawStateScope(YDrawer& drawer, YDrawState state) : drawer(drawer), saved(drawer.GetState()) {
        drawer.SetState(state);
    }
    DrawStateScope(const DrawStateScope&) = delete;
    DrawStateScope& operator=(const DrawStateScope&) = delete;
    ~DrawStateScope() { drawer.SetState(saved); }

private:
    YDrawer& drawer;
    YDrawState saved;
};

}  // namespace ondrima
