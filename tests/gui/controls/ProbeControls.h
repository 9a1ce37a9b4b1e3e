#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "gui/controls/YWindow.h"

namespace ondrima {

/// A free child that records what reaches its handler and how often it is painted.
class Probe : public YControl {
public:
    Probe(YControl* parent, YPoint position, YSize size = {40, 20}) : YControl(parent) {
        SetPosition(position);
        StoreSize(size);
    }

    int Count(YSystemEvent::Type type) const { return static_cast<int>(std::ranges::count(seen, type)); }

    bool ProcessEvent(YSystemEvent& event) override {
        seen.push_back(event.type);
        const ControlRef self(this);
        if (const auto react = reaction; react && react(event)) return true;
        return self && YControl::ProcessEvent(event);
    }
    void PaintText(YDrawer&) override { ++paints; }

    std::vector<YSystemEvent::Type> seen;
    int paints = 0;
    /// True consumes the event. It may delete the probe.
    std::function<bool(YSystemEvent&)> reaction;
};

/// Stays where and as large as it is made, and remembers nothing. Under the fixed-metric style its client rectangle
/// begins at (4, 22).
class PlainWindow : public YWindow {
public:
    explicit PlainWindow(YPoint position = {100, 100}, YSize size = {200, 100})
        : YWindow(u"Plain", {.position = position, .size = size}) {
        flags.detectMinimumSize = false;
        windowFlags.centerOnFirstShow = false;
        windowFlags.autoSaveState = false;
    }
};

}  // namespace ondrima
