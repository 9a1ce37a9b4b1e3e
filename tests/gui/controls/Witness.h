#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/core/YStringList.h"
#include "gui/controls/YWindow.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {

/// A control that notes what the window system does to it. It lies where it is put, counted from its parent's corner.
class Witness : public YControl {
public:
    Witness(YControl* parent, const YRect& rect, const YString& id = {}) : YControl(parent, id) {
        flags.overlay = true;
        flags.detectMinimumSize = flags.autoSize = false;
        SetPosition(rect.TopLeft());
        StoreSize(rect.Size());
    }

    int Count(YSystemEvent::Type type) const { return std::ranges::count(events, type, &YSystemEvent::type); }
    YSystemEvent Last(YSystemEvent::Type type) const {
        YSystemEvent last;
        for (const YSystemEvent& event : events)
            if (event.type == type) last = event;
        return last;
    }

    bool ProcessEvent(YSystemEvent& event) override {
        events.push_back(event);
        const auto call = handler;  // It may destroy us.
        return call && call(event);
    }
    void PaintContent(YDrawer& drawer, YDrawState) override {
        painted.push_back(drawer.GetClipRect());
        if (failsToPaint) throw std::runtime_error("no paint");
        if (color.a != 0) drawer.FillRectangle(drawer.GetBounds(), color, YColorOp::Copy);
    }
    void RepaintNow() override { ++ticks; }
    bool NotifyParent(const YStringList& files) override {
        dropped = files;
        return true;
    }

    YColor color{};
    bool failsToPaint = false;
    std::function<bool(const YSystemEvent&)> handler;

    std::vector<YSystemEvent> events;
    std::vector<YRect> painted;
    int ticks = 0;
    YStringList dropped;
};

/// A window that stays where it is put, and has no state file.
class WitnessWindow : public Witness {
public:
    explicit WitnessWindow(const YRect& onScreen = {100, 100, 399, 299}, YControl* owner = nullptr)
        : Witness(nullptr, onScreen) {
        flags.overlay = false;
        windowFlags.centerOnFirstShow = windowFlags.autoSaveState = false;
        windowFlags.keepWindowSize = true;
        OpenWindow({.owner = owner, .position = onScreen.TopLeft(), .size = onScreen.Size()});
    }
};

}  // namespace ondrima
