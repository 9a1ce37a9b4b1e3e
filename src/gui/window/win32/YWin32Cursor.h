#pragma once

#include <windows.h>

#include "gui/window/YCursor.h"

namespace ondrima {

/// Windows' copy of a cursor that has an image.
class YWin32Cursor final : public YObject {
public:
    explicit YWin32Cursor(const YCursor& cursor);
    ~YWin32Cursor() override { DestroyCursor(handle); }
    YWin32Cursor(const YWin32Cursor&) = delete;
    YWin32Cursor& operator=(const YWin32Cursor&) = delete;

    HCURSOR GetHandle() const { return handle; }

private:
    HCURSOR handle;
};

}  // namespace ondrima
