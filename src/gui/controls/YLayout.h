#pragma once

#include <utility>

#include "base/core/YList.h"
#include "gui/controls/LayoutSums.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// Which length of its controls a layout adds up: the least that they accept, or what they take now.
enum class SizeComputer { Minimal, Current };

/// The length of a control with its layout borders.
int MeasureControl(const YControl& control, YDirection direction, SizeComputer computer);

/// Places some of the children of one control, its owner, and tells how much room they need. The owner hands its client
/// rectangle to its first layout; each takes a part and passes the rest on, and the client control gets what is left.
///
///     auto& row = window.AddLayout<YLayoutTop>();
///     row.Add<YStatic>(u"Label", CreateTextContent(u"Gain")).layoutHints.ratio.x = 0;
///     auto& reset = row.Add<YButton>(u"Reset", CreateTextContent(u"Reset"));
///
/// A layout belongs to its owner and only borrows its controls. Lengths are pixels. User-interface thread only.
class YLayout {
public:
    explicit YLayout(YControl& owner) : owner(owner) {}
    YLayout(const YLayout&) = delete;
    YLayout& operator=(const YLayout&) = delete;
    virtual ~YLayout();

    /// Between neighbouring controls, on top of the style's spacing.
    int space = 0;
    /// If 0 or more, these replace the layout border of each control that is attached afterwards.
    int defaultBorderX = -1;
    int defaultBorderY = -1;

    /// Makes a child of the owner as `Child(&owner, arguments...)`, and adds it.
    template <class Child, class... Arguments>
    Child& Add(Arguments&&... arguments) {
        Child& child = owner.Add<Child>(std::forward<Arguments>(arguments)...);
        AddControl(child);
        return child;
    }
    /// Takes a child of the owner, which leaves the place that it had in this or another layout.
    virtual void AddControl(YControl& control);
    /// The control stays a child of the owner. Throws "Index out of range." if it is not in this layout.
    virtual void RemoveControl(YControl& control);

    YControl& GetOwner() const { return owner; }
    const YList<YControl*>& GetControls() const { return controls; }

    /// Reads the layout's own element of a GUI description.
    virtual void LoadXml(const YXmlItem& element);
    /// Reads what the element of a control that was just added says about its place.
    virtual void LoadControlXml(YControl& /*control*/, const YXmlItem& /*element*/) {}

    /// Places the controls in `area`, and gives what is left of it.
    virtual YRect Arrange(const YRect& area) = 0;
    virtual void GetMinimalSize(LayoutSums& sums) { ComputeSize(sums, SizeComputer::Minimal); }
    void GetCurrentSize(LayoutSums& sums) { ComputeSize(sums, SizeComputer::Current); }
    /// Where its controls have a use for more room.
    virtual YGrowDirections GetGrowDirections() const { return {}; }

protected:
    virtual void ComputeSize(LayoutSums& sums, SizeComputer computer) = 0;

    /// Lists and links the control, without giving it a place.
    void AttachControl(YControl& control);
    /// The style's spacing plus `space`; 0 without controls.
    int GetSpacing() const;
    /// Where a control is visible, takes a share of the spare room, and has a use for it.
    static YGrowDirections GrowthOf(YControl& control);

private:
    YControl& owner;
    YList<YControl*> controls;
};

}  // namespace ondrima
