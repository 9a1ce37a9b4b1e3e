/*
 * Stores a window's state as a tree of XML items and applies such a tree again. SaveXmlState
 * writes a control's own attributes and descends into its children, whose items are named by their
 * ids; LoadXmlState descends the same way and looks those items up. The file functions at the end
 * wrap this in reading and writing one file, within Guarded, so that a failure comes out as an
 * empty or false result. Numbers from a file may be anything, so a stored position passes through
 * FitOnScreen before the window takes it.
 */
#include "gui/controls/ControlState.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/core/Characters.h"
#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/module/YWindowsModule.h"
#include "base/streams/YFile.h"
#include "base/text/XmlDocument.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

constexpr char16_t kRootName[] = u"ControlState";
constexpr int kNoPosition = std::numeric_limits<int>::max();

/// Whether the XML reader takes the name back as it was written. It does take numbers, which automatic ids are.
bool IsStorableName(const YString& name) {
    const auto spoils = [](char16_t unit) {
        return IsWhiteSpace(unit) || std::u16string_view(u"<>/=\"!?").find(unit) != std::u16string_view::npos;
    };
    return !name.IsEmpty() && std::ranges::none_of(name.View(), spoils);
}

/// A stored state is a byte, so "-1" reads as on and "256" as off.
void LoadSwitchState(YCaptionButton& button, const YXmlItem& element) {
    // The button's present state is the default, so a switch that the file does not mention stays
    // as it is.
    const auto state = static_cast<std::uint8_t>(element.GetAttributeInt64(button.name, button.switched.Get()));
    button.switched.Set(state != 0);
}

// The result tells whether the control can collapse, not whether it is collapsed, so that an
// expanded one keeps its item too.
bool SaveCollapsed(const YControl& control, YXmlItem& element) {
    if (control.flags.collapsable) element.SetAttributeBool(u"collapsed", control.IsCollapsed());
    return control.flags.collapsable;
}

bool SaveWindowPlace(const YControl& window, YXmlItem& element) {
    const YWindowFlags& flags = window.windowFlags;
    if (flags.saveWindowPosition) {
        element.SetAttributeInt(u"windowposx", window.GetPosition().x);
        element.SetAttributeInt(u"windowposy", window.GetPosition().y);
    }
    if (flags.saveWindowSize) {
        const bool maximized = window.IsMaximized();
        element.SetAttributeBool(u"maximized", maximized, false);
        // LoadWindowPlace returns at the maximized attribute before it reads any size, so a
        // maximized window stores none.
        if (!maximized) {
            element.SetAttributeInt(u"windowsizex", window.GetSize().width);
            element.SetAttributeInt(u"windowsizey", window.GetSize().height);
        }
    }
    return flags.saveWindowPosition;
}

/// Siblings of one id share an element.
bool SaveChild(YControl& child, YXmlItem& parentElement) {
    if (!child.flags.enableSaveState || !IsStorableName(child.GetId())) return false;
    // Must be asked before ObtainSubItem, after which the item exists in any case. An item that
    // was there already holds what a sibling of the same id saved, and removing it because this
    // child saves nothing would lose that.
    const bool isShared = parentElement.FindSubItem(child.GetId()) != nullptr;
    YXmlItem& element = parentElement.ObtainSubItem(child.GetId());
    const bool saved = child.SaveXmlState(element);
    if (!saved && !isShared) parentElement.RemoveSubItem(element);
    return saved;
}

/// A window's or a work area's place along one axis. Numbers from a file can be anything, hence the width.
struct Stretch {
    std::int64_t start;
    std::int64_t length;

    std::int64_t End() const { return start + length; }
};

/// Moves and cuts it into the work area, and then to a start of 0 or more. Nothing for one that is implausibly far off.
std::optional<Stretch> FitInto(Stretch saved, Stretch work) {
    if (saved.start < -work.length || saved.End() > 2 * work.length) return std::nullopt;
    // The outer max has the last word, so a window longer than the work area begins at its edge
    // and is cut at the far end. In a work area from 0 to 1920, a window at 1800 of length 400
    // moves to 1520, and one at 0 of length 2500 is cut to 1920.
    const std::int64_t start =
        std::max({std::min(saved.start, work.End() - saved.length), work.start, std::int64_t{0}});
    return Stretch{start, std::min(saved.length, work.length)};
}

std::optional<YRect> FitOnScreen(YPoint position, YSize size) {
    const YRect work = YWindows::Instance().GetWindowSystem().GetWorkArea(position);
    const auto x = FitInto({position.x, size.width}, {work.left, work.Width()});
    const auto y = FitInto({position.y, size.height}, {work.top, work.Height()});
    if (!x || !y) return std::nullopt;
    return YRect::FromSize({SaturatingInt(x->start), SaturatingInt(y->start)},
                           {SaturatingInt(x->length), SaturatingInt(y->length)});
}

YSize ReadWindowSize(const YControl& window, const YXmlItem& element) {
    const YSize minimum = window.GetMinimumSize();
    // A missing size falls back on the present one. The floor of 1 matters where the minimum is 0:
    // a stored -5 becomes 1.
    return {std::max({element.GetAttributeInt(u"windowsizex", window.GetSize().width), minimum.width, 1}),
            std::max({element.GetAttributeInt(u"windowsizey", window.GetSize().height), minimum.height, 1})};
}

// A collapsed size of 0 in a direction means that the window keeps its own extent there: with 0 by
// 24, a window of 300 by 200 shows at 300 by 24.
YSize ShownSize(const YControl& window) {
    const YSize collapsed = window.IsCollapsed() ? window.GetStyle().GetCollapsedSize(window) : YSize{};
    return {collapsed.width != 0 ? collapsed.width : window.GetSize().width,
            collapsed.height != 0 ? collapsed.height : window.GetSize().height};
}

/// True if the element has placed the window.
bool LoadWindowPlace(YControl& window, const YXmlItem& element) {
    if (element.GetAttributeBool(u"maximized")) {
        window.Maximize();
        return true;
    }
    const YPoint position{element.GetAttributeInt(u"windowposx", kNoPosition),
                          element.GetAttributeInt(u"windowposy", window.GetPosition().y)};
    // Only x decides whether a place was stored; a missing y has already taken the window's
    // present one.
    if (position.x == kNoPosition) return false;

    if (!window.windowFlags.minimumSizeDetected) window.UpdateLayout();  // For the default and the minimum size.
    const std::optional<YRect> rect = FitOnScreen(position, ReadWindowSize(window, element));
    if (!rect) return false;
    window.SetPosition(rect->TopLeft());
    // The full size is stored before ShownSize reads it through GetSize, and apart from the
    // rectangle set next, which may be the collapsed one.
    window.StoreSize(rect->Size());
    window.SetWindowRectangle(YRect::FromSize(rect->TopLeft(), ShownSize(window)));
    return true;
}

/// Nothing if there is no file, or none that can be read.
std::optional<YXmlItem> ReadStateFile(const YControl& window) {
    std::optional<YXmlItem> found;
    Guarded("ReadStateFile", [&] {
        const YString path = GetControlStateFileName(window);
        if (!YFile::Exists(path)) return;
        YXmlItem state;
        LoadXmlFile(state, path);
        // Set only once the whole file has loaded, so that a failure midway gives nothing instead
        // of half a state.
        if (!state.GetName().IsEmpty()) found = std::move(state);
    });
    return found;
}

}  // namespace

bool YControl::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    bool saved = SaveCollapsed(*this, element);
    for (const auto& button : addedCaptionButtons)
        if (button->flags.switchButton && IsStorableName(button->name))
            element.SetAttributeBool(button->name, button->switched.Get());
    if (IsWindow()) saved |= SaveWindowPlace(*this, element);
    // The |= calls SaveChild even when `saved` is already true; a short-circuiting || would leave
    // out the later children.
    if (flags.saveSubControlState)
        for (YControl* child : children) saved |= SaveChild(*child, element);
    return saved;
}

void YControl::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    // Comes before LoadWindowPlace, whose ShownSize asks whether the window is collapsed.
    if (flags.collapsable) SetCollapsed(element.GetAttributeBool(u"collapsed"));
    if (flags.saveSubControlState)
        for (const auto& button : addedCaptionButtons)
            if (button->flags.switchButton) LoadSwitchState(*button, element);
    if (IsWindow() && (windowFlags.saveWindowPosition || windowFlags.saveWindowSize) && LoadWindowPlace(*this, element))
        windowFlags.positionRestored = true;
    if (!flags.saveSubControlState) return;

    // A control that takes a value tells its handlers, which may add and delete others.
    for (const ControlRef<>& child : WeakCopy(children)) {
        if (!child || !child->flags.enableSaveState) continue;
        if (const YXmlItem* saved = element.FindSubItem(child->GetId())) child->LoadXmlState(*saved);
    }
}

YString GetControlStateFileName(const YControl& window) {
    return YFile::JoinPath(YWindows::Instance().GetModule().GetModuleDataPath(),
                           Format(u"{0}.winstate", window.GetId()));
}

bool SaveControlStateFile(YControl& window) {
    return Guarded("SaveControlStateFile", false, [&] {
        YXmlItem state(kRootName);
        window.SaveXmlState(state);
        SaveXmlFile(state, GetControlStateFileName(window));
        return true;
    });
}

bool SaveWindowPlaceFile(const YControl& window) {
    return Guarded("SaveWindowPlaceFile", false, [&] {
        // Starting from the present file keeps the controls' items; without a readable one, a bare
        // root takes its place.
        YXmlItem state = ReadStateFile(window).value_or(YXmlItem(kRootName));
        // SaveWindowPlace sets this attribute only for a window that saves its size. An old one
        // left here would make LoadWindowPlace maximize the window and ignore the position just
        // written.
        state.RemoveAttribute(u"maximized");
        SaveCollapsed(window, state);
        SaveWindowPlace(window, state);
        SaveXmlFile(state, GetControlStateFileName(window));
        return true;
    });
}

bool LoadControlStateFile(YControl& window) {
    return Guarded("LoadControlStateFile", false, [&] {
        const std::optional<YXmlItem> state = ReadStateFile(window);
        if (state) window.LoadXmlState(*state);
        return state.has_value();
    });
}

}  // namespace ondrima
