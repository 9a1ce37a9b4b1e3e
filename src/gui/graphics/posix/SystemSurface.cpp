// The native build has no system graphics: all bitmaps are plain memory, and the kernels draw everything.

#include "gui/graphics/SystemSurface.h"

namespace ondrima {

bool SystemSurface::IsAvailable() {
    return false;
}

std::unique_ptr<SystemSurface> SystemSurface::Create(YSize, const YPalette*) {
    return nullptr;
}

void LoadShellIcon(const YString&, ShellIconSize, YBitmap&) {}

}  // namespace ondrima
