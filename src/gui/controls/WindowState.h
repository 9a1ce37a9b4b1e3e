#pragma once

// Private to the files that implement YControl.

#include <memory>
#include <optional>
#include <vector>

#include "gui/controls/YControl.h"

namespace ondrima {

/// What a control without a parent keeps for its whole tree.
struct YControl::WindowState {
    /// The user is moving or resizing the window.
    struct FrameDrag {
        YResizeEdges edges;  ///< None for a move.
        YPoint grabPoint;
        std::optional<YRect> outline{};  ///< What is drawn on the screen, where windows do not follow the pointer.
    };

    enum class Run { None, WithoutLoop, InLoop };

    std::shared_ptr<YERWLock> lock;
    YStyle* style = nullptr;
    const YBitmap* bitmap = nullptr;

    bool hasNativeWindow = false;
    bool attachedToHost = false;
    bool open = false;
    bool shownAsWindow = false;
    bool active = false;
    bool stateLoaded = false;
    /// A control of the tree is in its destructor, and its ancestors may be in theirs.
    bool dismantling = false;

    Run run = Run::None;
    YModalValue modalResult = YModalValue::None;
    YControl* owner = nullptr;
    std::vector<YControl*> ownedWindows;

    YControl* focusedControl = nullptr;
    /// Those that are offered the events which nothing consumed.
    std::vector<YControl*> registeredControls;
    std::optional<FrameDrag> drag;
};

/// For walking a list of controls while calling code that may delete some of them.
inline std::vector<ControlRef<>> WeakCopy(const std::vector<YControl*>& controls) {
    return {controls.begin(), controls.end()};
}

}  // namespace ondrima
