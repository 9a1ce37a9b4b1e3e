#pragma once

#include "base/core/YEvent.h"
#include "base/core/YLock.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

class YControl;

/// Lets other threads ask for a part of a control to be repainted. They only note a rectangle; the registry's threads
/// see to it that the GUI thread invalidates it, some 20 times a second at most.
class YControlInvalidator : public YEventTarget {
public:
    explicit YControlInvalidator(YControl* control = nullptr);
    ~YControlInvalidator() override;

    /// The control must outlive this. Without one, rectangles go on collecting. GUI thread.
    void SetControl(YControl* newControl) { control = newControl; }

    /// In the control's coordinates. Any thread; it allocates nothing, and waits only for another such short step.
    void Invalidate(const YRect& rect);

    /// Posts an event for each invalidator that has a rectangle. The invalidator thread's pass.
    static void ProcessAll();

private:
    void Process();
    void OnInvalidateHandler();

    YControl* control;
    YEvent<> notify;
    YLock lock;
    YRect dirty;
};

}  // namespace ondrima
