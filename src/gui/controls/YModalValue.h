#pragma once

namespace ondrima {

class EnumNameTable;

/// How a window's run ended.
enum class YModalValue : int {
    None,  ///< It is still running, or was simply hidden.
    Ok,
    Cancel,  ///< Also Escape, the close button, and a popup's loss of the focus.
    Yes,
    No,
};

const EnumNameTable& NamesOf(YModalValue);

}  // namespace ondrima
