#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/core/AttachmentTable.h"
#include "base/core/YEvent.h"
#include "base/core/YString.h"
#include "gui/controls/ControlFlags.h"
#include "gui/controls/ControlLock.h"
#include "gui/controls/ControlRecords.h"
#include "gui/controls/ControlRef.h"
#include "gui/controls/LayoutHints.h"
#include "gui/controls/YControlType.h"
#include "gui/controls/YModalValue.h"
#include "gui/controls/YSystemEvent.h"
#include "gui/graphics/YDrawerStyle.h"

namespace ondrima {

class YCaptionButton;
class YContentDataRef;
class YDrawer;
class YLayout;
class YStringList;
class YStyle;
class YWindowSystem;
class YXmlItem;
enum class WindowHandle : std::uintptr_t;

/// The base of everything on screen. Controls form a tree; one without a parent is its own window.
///
///     YWindow window(u"Settings", {.owner = this, .caption = u"Settings"});
///     auto& reset = window.Add<YButton>(u"Reset", CreateTextContent(u"Reset"));
///     reset.OnClick.Connect(this, &Editor::Reset);
///     if (window.ShowModal() == YModalValue::Ok) Apply();
///
/// A parent deletes the children that it still has when it dies, and a child that dies first leaves its parent. So a
/// child is either made by Add, or is a plain member of its parent's class (which then must not call DeleteChildren).
/// Any handler may delete any control, its own and its window included; see ControlRef.
///
/// User-interface thread only. Operations take the window's GUI lock; the plain getters do not. Lengths are pixels.
class YControl : public YEventTarget {
public:
    /// An empty id is replaced by a running number. Ids need not be unique.
    explicit YControl(YControl* parent = nullptr, const YString& id = {});
    YControl(const YControl&) = delete;
    YControl& operator=(const YControl&) = delete;
    ~YControl() override;

    YControlFlags flags;
    YWindowFlags windowFlags;
    YLayoutHints layoutHints;
    AttachmentTable attachments;

    /// Posted when the mouse does this inside the content rectangle. OnPress needs `flags.firesPressEvent`.
    YEvent<YOnClickParams> OnClick, OnRightClick, OnMiddleClick, OnPress;
    YEvent<YOnClickParams> OnDoubleClick, OnRightDoubleClick, OnMiddleDoubleClick;
    /// The control did what it is for: a button was pressed, a value changed. See FireClick and FireNotify.
    YEvent<> OnNotify;
    /// Fired at once, when the window has closed.
    YEvent<> OnClose;
    YOnKeyboardShortcut OnKeyboardShortcut;
    /// The control has taken a value from the window's saved state.
    YCallback<> OnStateLoaded;
    /// The control and all below it have been rendered.
    YCallback<> OnPainted;

    // ---- The tree, and what every control carries (YControl.cpp) ----

    /// Makes a child as `Child(this, arguments...)`.
    template <class Child, class... Arguments>
    Child& Add(Arguments&&... arguments) {
        return *new Child(this, std::forward<Arguments>(arguments)...);
    }
    /// Destroys a control that was made by Add, with all below it.
    void Delete() { delete this; }
    /// Deletes the layouts, and the children from `start` on. True if the focus was among them.
    bool DeleteChildren(int start = 0);

    const YString& GetId() const { return id; }
    void SetId(const YString& newId) { id = newId; }
    YControl* GetParent() const { return parent; }
    YControl& GetWindow() const { return *window; }
    bool IsWindow() const { return window == this; }
    /// In the order of creation, which is the order of painting.
    const std::vector<YControl*>& GetChildren() const { return children; }
    /// True of the control itself, too.
    bool IsAncestorOf(const YControl* other) const;
    /// Expires with the control.
    std::weak_ptr<const void> GetLifeToken() const { return life; }

    /// Holds nest, and a reader may become a writer. Until the window is opened there is nothing to lock.
    ControlLock LockShared() const;
    ControlLock LockExclusive() const;

    YControlType GetControlType() const { return controlType; }
    void SetControlType(YControlType type);
    /// A button's look, or no background at all.
    void SelectControlType(bool framed);
    YStdFont GetStdFont() const { return font; }
    void SetFont(YStdFont newFont);

    /// The window's own style, or else the registry's default.
    YStyle& GetStyle() const;
    /// Of the window; null if it uses the default.
    YStyle* GetOwnStyle() const;
    void SetStyle(YStyle* style);
    /// Takes the style of the other control's window.
    void InheritStyle(const YControl* other);
    /// Makes the style and its renderer let go of the subtree, until it is arranged again.
    void DetachFromStyle();
    void OnStyleChanged();

    /// STML.
    const YString& GetHelp() const { return help; }
    void SetHelp(const YString& text);
    /// Describes the control in an element of a help document.
    virtual void GetUsageHelp(YXmlItem& element) const;
    virtual bool HasUsageHelp() const { return false; }
    virtual void ShowHelp(YHelpRequest request, YControl& subject);

    /// Posts OnNotify.
    virtual void FireClick();
    /// Fires OnNotify at once.
    virtual void FireNotify();
    virtual void FireClose();
    /// Offers files that were dropped on the control to its ancestors. True if they were taken.
    virtual bool NotifyParent(const YStringList& droppedFiles);

    /// Has RepaintNow called at this period.
    void StartTimer(int milliseconds);
    void StopTimer();
    bool IsTimerRunning() const { return state.timerRunning; }

    /// Reads the common attributes of a GUI description and makes the children. Overrides call the base first.
    virtual void LoadXml(const YXmlItem& element);
    /// True if anything was written. Overrides call the base first.
    virtual bool SaveXmlState(YXmlItem& element);
    virtual void LoadXmlState(const YXmlItem& element);

    // ---- Place and rectangles (YControlGeometry.cpp) ----

    /// A window's is on the screen. A child's counts from its parent's corner if a layout places it or it is an
    /// overlay, and otherwise from the corner of the parent's client rectangle.
    YPoint GetPosition() const { return geometry.position; }
    /// The size that it has when it is not collapsed.
    YSize GetSize() const { return geometry.size; }
    /// The size that it shows.
    YSize GetCurrentSize() const;
    YSize GetMinimumSize() const { return geometry.minimumSize; }
    YSize GetMaximumSize() const { return geometry.maximumSize; }
    YSize GetCollapsedSize() const { return geometry.collapsedSize; }
    /// How far a scrolling parent has shifted it.
    YPoint GetContentOffset() const { return geometry.contentOffset; }
    /// Its corner in the window.
    YPoint GetAbsolutePosition() const { return geometry.absolutePosition; }
    /// From window coordinates to its own.
    YPoint ToLocal(YPoint inWindow) const { return inWindow - geometry.absolutePosition; }
    YRect GetRectInParent() const;

    // These only store; the change shows when the control is next arranged.
    void SetPosition(YPoint position) { geometry.position = position; }
    void StoreSize(YSize size) { geometry.size = size; }
    void SetMinimumSize(YSize size) { geometry.minimumSize = size; }
    void SetMaximumSize(YSize size) { geometry.maximumSize = size; }
    void SetContentOffset(YPoint offset) { geometry.contentOffset = offset; }
    /// The style's size for the control's type, and no minimum.
    void SetDefaultSize();

    /// In an open window this also places and repaints what the change affects.
    void SetSize(YSize size);

    // In the control's own coordinates.
    /// Where it shows its content and counts clicks.
    const YRect& GetContentRect() const { return geometry.contentRect; }
    /// The content rectangle as it is painted now: the style shifts that of a pressed button.
    YRect GetContentRectangle() const;
    /// The room inside the frame and below the caption.
    const YRect& GetLayoutArea() const { return geometry.layoutArea; }
    /// What the layouts leave of that for the client control and the free children.
    const YRect& GetClientRect() const { return geometry.clientRect; }
    /// The part that its ancestors do not clip.
    const YRect& GetVisibleRect() const { return geometry.visibleRect; }

    /// Makes a layout as `Layout(*this, arguments...)`. Layouts take their shares in the order of their making.
    template <class Layout, class... Arguments>
    Layout& AddLayout(Arguments&&... arguments) {
        return static_cast<Layout&>(
            AdoptLayout(std::make_unique<Layout>(*this, std::forward<Arguments>(arguments)...)));
    }
    YLayout& AdoptLayout(std::unique_ptr<YLayout> layout);
    /// Lets it take its share before all others.
    void MoveLayoutToFront(const YLayout& layout);
    void RemoveLayouts();
    const std::vector<std::unique_ptr<YLayout>>& GetLayouts() const { return layouts; }
    YLayout* GetLastLayout() const { return layouts.empty() ? nullptr : layouts.back().get(); }
    YLayout* GetOwnerLayout() const { return ownerLayout; }
    /// For the layout that takes or drops the control; `flags.placedByLayout` follows.
    void SetOwnerLayout(YLayout* layout);
    /// The child that fills the client rectangle.
    YControl* GetClientControl() const { return clientControl; }
    void SetClientControl(YControl* child);

    /// Arranges the control and the visible controls below it, at once, if the window is open.
    void MarkLayoutDirty();
    /// Finds the control's rectangles and places its children. Overrides call the base first.
    virtual void Arrange();
    /// It has been arranged at least once.
    bool IsLaidOut() const { return state.laidOut; }
    /// Fills, or sits in, a rectangle of its parent, as its layout hints say.
    void PlaceInRectangle(const YRect& slot);
    void UpdateClientRects();
    void UpdateClientArea();
    void UpdateAbsolutePosition();

    bool IsCollapsed() const { return state.collapsed; }
    void SetCollapsed(bool collapsed);
    void ToggleCollapsed() { SetCollapsed(!state.collapsed); }
    /// Joins the ring of controls that collapse and expand together with `other`.
    void CollapseWith(YControl& other);

    /// From design pixels to the style's.
    int ScaleX(int length) const;
    int ScaleY(int length) const;
    /// The size of a mark drawn on the control, such as a point of a graph, grown with the style's height as its text
    /// grows: to the nearest pixel, and at least one.
    int ScaleMark(int pixels) const;

    // ---- Measuring (YControlSizing.cpp) ----

    /// Finds the minimum sizes of the subtree, and grows its controls to them.
    void UpdateLayout();
    /// Gives the style's default size to each control of the subtree that a layout places.
    void ApplyDefaultSizes();
    /// AdaptSize for each control of the subtree that asks for it, children first.
    void AdaptSizes();
    /// Grows around what it holds now, and makes that its minimum.
    virtual void AdaptSize();
    /// The least room that its own content needs, without the frame.
    virtual YSize GetContentSize() { return {}; }
    /// The room that its present content takes.
    virtual YSize ComputeSize() { return GetContentSize(); }
    virtual YGrowDirections GetGrowDirections();
    /// Given one extent of the content, the other. Plastic controls must override it.
    virtual int ComputePlasticSize(YDirection given, int extent);
    int ComputePlasticSizeWithFrame(YDirection given, int outerExtent);
    /// The plastic size that is shaped most like the screen, raised to `atLeast`.
    YSize PlasticAdapt(YSize atLeast);

    // ---- Painting (YControlPainting.cpp) ----

    /// Asks for a repaint.
    void Invalidate();
    void InvalidateRect(const YRect& area);
    /// Marks all of it dirty without asking for a paint; for use inside one.
    void InvalidateAll();
    /// Places the control and all below it again, and asks for a repaint.
    void Refresh();
    /// What the control shows has changed. The base invalidates.
    virtual void Redraw() { Invalidate(); }
    void RedrawAndRefresh();
    /// Paints what is invalid in the window without waiting.
    void UpdateNow();
    /// Invalidates and paints at once. Also the tick of the control's timer.
    virtual void RepaintNow();

    /// Turns the subtree's dirty areas into its paint rectangles.
    void SpreadDirtyAreas(std::optional<YRect> fromParent = {});
    YPaintState& GetPaintState() { return paintState; }

    virtual YDrawState GetDrawState() const;
    virtual YColor GetColor(YStdColor color) const;
    const YFont& GetFont() const;
    /// The background and the frame; the base leaves them to the style.
    virtual void PaintContent(YDrawer& drawer, YDrawState drawState);
    /// What lies on them. Not called while the control is collapsed.
    virtual void PaintText(YDrawer&) {}

    // ---- Routing of input (YControlEvents.cpp). Each gives true if the event was consumed. ----

    /// Mouse events go to the child with the capture or under the pointer, keys towards the focus, all else to the
    /// control itself.
    bool DispatchEvent(YSystemEvent& event);
    bool SendEvent(YSystemEvent event) { return DispatchEvent(event); }
    /// Sends an event that this control got to one that may lie in another window.
    bool ForwardEvent(YControl& target, YSystemEvent event) const;
    /// Sees an event before `child` does, which is the one under the pointer or towards the focus, or null.
    virtual bool PreviewEvent(YControl* child, YSystemEvent& event);
    /// The control's own handler. The base moves the focus by keys, and on Escape presses the window's cancel button or
    /// closes the window.
    virtual bool ProcessEvent(YSystemEvent& event);
    /// For the window and its default buttons: nothing else has consumed the event.
    virtual bool ProcessUnhandledEvent(YSystemEvent& event);

    // ---- Hover, capture and the pointer (YControlMouse.cpp). Points are in window coordinates unless named. ----

    bool HitTest(YPoint point) const;
    /// The first visible child at the point: of overlapping ones, the one painted first.
    YControl* GetChildAt(YPoint point) const;
    /// The control itself if no child is there.
    YControl& GetChildAtDeep(YPoint point);

    bool IsHovered() const { return state.hovered; }
    /// The button went down on this control and is still down.
    bool IsPressed(YMouseButton button = YMouseButton::Left) const;
    YControl* GetHoveredChild() const { return hoveredChild; }
    void SetHoveredChild(YControl* child);
    /// `child` is the one at the point, if the caller knows it.
    void TrackHover(YPoint point, YControl* child = nullptr);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    /// The window has lost the capture.
    virtual void ResetHover();

    void CaptureMouse();
    void ReleaseMouse();
    YControl* GetCapturedChild() const { return capturedChild; }
    void SetCapturedChild(YControl* child);
    void ReleaseCapturedChild();
    bool IsCaptureTarget() const;

    virtual YMouseCursor GetMouseCursor(YPoint local);
    void UpdateCursor(YPoint local);
    /// Shows the cursor of whichever control below this one is under the pointer.
    void UpdateCursorAtMouse();
    static YPoint GetCursorScreenPosition();
    YPoint GetCursorPosition() const;
    YPoint GetCursorPositionInControl() const { return ToLocal(GetCursorPosition()); }
    /// Moves the pointer. False, with nothing done, in tablet mode.
    bool SetCursorPosition(YPoint local);
    /// Of the control's corner.
    YPoint GetScreenPosition() const;
    static YModifiers GetInputState();

    // ---- Focus, enabling and visibility (YControlFocus.cpp) ----

    bool IsEnabled() const { return state.enabled; }
    /// It is enabled, and its ancestors let it be.
    bool IsEnabledForInput() const;
    void SetEnabled(bool enabled);
    bool IsVisible() const { return state.visible; }
    /// It and all its ancestors are visible, and it is at least one pixel in size.
    bool IsShown() const;
    void SetVisible(bool visible);
    /// A control, such as its label, that is enabled and shown together with this one.
    YControl* GetLinkedControl() const { return linkedControl; }
    void SetLinkedControl(YControl* control) { linkedControl = control; }

    /// Does nothing if the control cannot take the focus.
    void SetFocus();
    bool CanTakeFocus() const;
    bool IsFocused() const { return GetFocusedControl() == this; }
    /// It or a control below it is focused.
    bool HasFocus() const { return IsAncestorOf(GetFocusedControl()); }
    /// Of the window.
    YControl* GetFocusedControl() const;
    /// The child on the way to the focused control.
    YControl* GetFocusedChild() const;
    /// Gives the keyboard to the window, or to the modal window above it.
    void FocusWindow();

    /// Enters the subtree into the tab order. A window's Refresh does it for all.
    void BuildTabOrder();
    /// The control itself if no other can take the focus; null if it is not in the tab order yet.
    YControl* FindNextFocusable() { return FindFocusable(true); }
    YControl* FindPreviousFocusable() { return FindFocusable(false); }
    void FocusNextInWindow();
    void FocusPrevious();

    bool IsDefaultButton() const { return state.isDefault; }
    void MakeDefaultButton();
    /// Escape presses a cancel button rather than closing its window, since cancelling may undo more than that, and
    /// only where Escape closes the window.
    bool IsCancelButton() const { return state.isCancel; }
    void MakeCancelButton();
    /// Has ProcessUnhandledEvent called.
    void RegisterDefaultButton();
    /// Adds a bottom row of two icon buttons, "buttonok" and "buttoncancel", which end the window's run; the second
    /// is the cancel button.
    void CreateOkCancelButtons(bool noDefaultButtons = false);

    // ---- The caption (YControlCaption.cpp) ----

    YString GetCaption() const;
    /// Drops an attached caption content.
    void SetCaption(const YString& text, YCaptionType type = YCaptionType::Normal);
    YCaptionType GetCaptionType() const { return captionType; }
    void SetCaptionType(YCaptionType type);
    /// The attached content, or else a new one of the caption's text.
    YContentDataRef GetCaptionContent() const;
    bool HasCaptionContent() const { return captionContent != nullptr; }
    void SetCaptionContent(const YContentDataRef& content);
    YCaptionButtons GetCaptionButtons() const { return captionButtons; }
    void SetCaptionButtons(YCaptionButtons buttons);
    /// It shows at the next Refresh.
    YCaptionButton& AddCaptionButton(std::unique_ptr<YCaptionButton> button);
    YCaptionButton& AddCaptionButton(const YString& name, const YContentDataRef& content);
    const std::vector<std::unique_ptr<YCaptionButton>>& GetAddedCaptionButtons() const { return addedCaptionButtons; }
    void RemoveCaptionButtons();

    // ---- The life of a window (YControlWindow.cpp). On a child, these act on its window. ----

    /// Gives a control without a parent its lock and its native window, still hidden. Once only.
    void OpenWindow(const YWindowOptions& options = {});
    /// Makes it a part of a host's window, or with `None` a window of its own again.
    void AttachToHostWindow(WindowHandle host);
    bool HasNativeWindow() const;
    /// It has been prepared for showing, so changes are placed and painted as they come.
    bool IsWindowOpen() const;
    /// The native window is on the screen.
    bool IsWindowVisible() const;
    /// It has the keyboard.
    bool IsWindowActive() const;
    /// It has been shown and not closed since, though it may be hidden with its owner.
    bool IsShownAsWindow() const;
    bool IsAttachedToHostWindow() const;
    /// Neither it nor a window over which it runs is attached to a host's.
    bool IsFreeStanding() const;
    /// A picture, which must outlive the window, that is its whole look.
    const YBitmap* GetWindowBitmap() const;
    void SetWindowBitmap(const YBitmap* bitmap);

    YControl* GetOwnerWindow() const;
    const std::vector<YControl*>& GetOwnedWindows() const;
    /// An owned window takes its owner's style, and is hidden, shown and closed with it.
    void SetOwner(YControl* owner);

    /// Shows the window and runs until EndModal. Cancel if the window was destroyed meanwhile.
    virtual YModalValue ShowModal(YShowOver over = {});
    /// Shows it and returns at once. It still takes its owner's input, until EndModal or Close.
    virtual void Show(YShowOver over = {});
    /// Shows it as it is, blocking no other window.
    void ShowAsWindow();
    /// Loads its state and finds its sizes the first time; then places and repaints all of it.
    void RefreshWindow();
    /// Also saves its state.
    void HideWindow();
    /// Hides it and fires OnClose.
    void CloseWindow();
    /// Ends its run with `result`, or closes it if none is running.
    void EndModal(YModalValue result);
    /// As the user closes it: its owned windows first, and with Cancel as the result.
    void Close();
    /// True if the window may close. The base asks the user if `windowFlags.confirmClose` is set.
    virtual bool QueryClose();

    /// Between ShowModal or Show and the end of that run.
    bool IsModalRunning() const;
    /// The run has no loop of its own: it was begun by Show.
    bool IsShownWithoutModalLoop() const;
    YModalValue GetModalResult() const;
    void SetModalResult(YModalValue result);
    /// The window that takes this one's input, if any.
    YControl* FindModalWindow() const;
    YControl* FindOpenModalOwned() const;
    YControl* FindInnermostOpenModal() const;

    // ---- The window's frame, and its place on the screen (YControlFrame.cpp) ----

    virtual YResizeEdges GetResizeEdges(YPoint local);
    virtual void BeginWindowResize(YPoint pointer, YResizeEdges edges);
    virtual void BeginWindowMove(YPoint pointer);
    /// The native window has this size now.
    virtual void OnFrameResized(YSize size);
    bool IsMovable() const;
    bool IsInCaption(YPoint local) const;

    void Minimize();
    void Maximize();
    void Restore();
    bool IsMaximized() const;
    void SetWindowRectangle(const YRect& onScreen);
    /// Takes the position, and perhaps the size, that the native window has.
    void ReadWindowRectangle(bool updateSize);
    /// As near to the point as keeps the window inside that monitor's work area.
    void MoveWindowOnScreen(YPoint onScreen);
    /// In the middle of the owner's work area, or as near to it as keeps the window inside.
    void MoveToScreenCenter();
    /// Moves a window that shows on its own, as little as it can, so that it lies in the work area of its monitor
    /// along each axis asked for; one larger than the work area starts at its left or top edge, where its caption can
    /// be reached and it can be moved. A window in a host's, or maximized, stays.
    void KeepOnScreen(bool horizontally = true, bool vertically = true);
    /// Of the monitor that holds the control's centre, or for null of the main one.
    static YRect GetWorkArea(const YControl* control);
    YRect GetWindowWorkArea() const { return GetWorkArea(window); }

protected:
    /// May change the rectangles that the style has found.
    virtual void AdjustClientRects(YRect& /*content*/, YRect& /*client*/) {}
    /// A window has resized its native window.
    virtual void OnResized(YSize /*oldSize*/, YSize /*newSize*/) {}
    virtual void OnCollapsedChanged() {}

private:
    struct Geometry {
        YPoint position, contentOffset, absolutePosition;
        YSize size, minimumSize, collapsedSize;
        YSize maximumSize{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        YRect contentRect, layoutArea, clientRect, visibleRect;
    };

    struct State {
        bool visible = true;
        bool enabled = true;
        bool collapsed = false;
        bool hovered = false;
        YModifiers pressed;
        bool isDefault = false;
        bool isCancel = false;
        bool inTabOrder = false;
        bool registeredWithStyle = false;
        bool laidOut = false;
        bool timerRunning = false;
    };

    /// What only a window has; see WindowState.h.
    struct WindowState;
    /// The steps of DispatchEvent.
    class EventRouter;
    WindowState& Shared() const { return *window->windowState; }
    static YWindowSystem& System();

    void LeaveParent();
    void ReleaseFromStyle();

    void UpdateVisibleRect();
    void ResizeNativeWindow(YSize oldSize);
    void LeaveCollapseRing();
    bool AddDirtyArea(const YRect& area);
    void UpdateHelpButton();
    /// Lets the style set up what it adds to the control, such as the caption's buttons, for the control as it is now.
    void PrepareForStyle();

    YControl* FindFocusable(bool forward);
    /// What Escape does in a window that closes on it, once the window agrees to close: it presses the window's cancel
    /// button, or closes the window.
    void CancelOrClose(const YSystemEvent& escape);
    void ShowVisibility();
    void NotifyHidden();

    void LinkToOwner(YControl* owner);
    void BeginRun(YShowOver over, bool withLoop);
    void EndLoopRun();
    void PrepareSizes();
    void ApplyWindowShape();
    void HideWithOwnedWindows();
    void CloseForGood();
    void DestroyNativeWindow();

    void BeginFrameDrag(YPoint pointer, YResizeEdges edges);
    bool DragFrameTo(YPoint pointer);
    bool EndFrameDrag(YPoint pointer);
    void CancelFrameDrag();
    void ShowDragOutline(std::optional<YRect> outline);
    void ChangeShowState(void (YWindowSystem::*change)(YControl&));

    YString id;
    YControl* const parent;
    YControl* const window;
    std::vector<YControl*> children;
    std::shared_ptr<const void> life;
    std::unique_ptr<WindowState> windowState;

    YControlType controlType = YControlType::Control;
    YStdFont font = YStdFont::Normal;
    YString help;
    State state;
    Geometry geometry;
    YPaintState paintState;

    std::vector<std::unique_ptr<YLayout>> layouts;
    YLayout* ownerLayout = nullptr;
    YControl* clientControl = nullptr;
    YControl* hoveredChild = nullptr;
    YControl* capturedChild = nullptr;
    YControl* collapseLink = this;
    ControlRef<> linkedControl;

    YString caption;
    YCaptionType captionType = YCaptionType::None;
    YCaptionButtons captionButtons = YCaptionButtons::All();
    std::unique_ptr<YContentDataRef> captionContent;
    std::vector<std::unique_ptr<YCaptionButton>> addedCaptionButtons;
};

/// Shows the window over the owner that it has, focuses it and paints it at once.
void ShowModeless(YControl& window);

/// Closes the window if QueryClose agrees.
void CloseButtonClicked(YControl& window);

/// Gives the choice of the cursor back to the controls.
void ClearForcedCursor();

}  // namespace ondrima
