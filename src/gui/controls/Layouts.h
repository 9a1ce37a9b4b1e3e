#pragma once

// Every layout, for code that builds a window. YLayout.h shows how.

#include "gui/controls/YLayoutClient.h"
#include "gui/controls/YLayoutCorner.h"
#include "gui/controls/YLayoutGrid.h"
#include "gui/controls/YLayoutOccupyBorder.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YLayoutSwitch.h"
