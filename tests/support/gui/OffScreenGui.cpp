/*
 * Drives the GUI as a user would, against a fake screen, pointer, keyboard and clock. The
 * constructors hand a style and a port to a new window registry; input methods then translate a
 * point in a control to the screen, pass it to the port and settle, so a test sees the finished
 * result when they return. Time moves only when the port is advanced, which lets delays pass
 * without waiting.
 */
#include "support/gui/OffScreenGui.h"

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ImageFiles.h"
#include "support/common/Locations.h"

namespace ondrima {
namespace {

YWindows& InstallRegistry(YWindowsModule& module, std::unique_ptr<YStyle> style, std::unique_ptr<WindowPort> port) {
    // The module takes ownership, so the registry is fetched again through its global access.
    module.SetWindowRegistry(std::make_unique<YWindows>(module, std::move(style), std::move(port)));
    return YWindows::Instance();
}

}  // namespace

OffScreenGui::OffScreenGui(std::unique_ptr<YStyle> defaultStyle)
    : OffScreenGui(StyleMaker([&] { return std::move(defaultStyle); })) {}

OffScreenGui::OffScreenGui(const StyleMaker& makeDefaultStyle)
    : OffScreenGui(makeDefaultStyle, std::make_unique<OffScreenPort>()) {}

OffScreenGui::OffScreenGui(const StyleMaker& makeDefaultStyle, std::unique_ptr<OffScreenPort> ownPort)
    : port(*ownPort),
      registry(InstallRegistry(module, makeDefaultStyle(), std::move(ownPort))),
      windowSystem(registry.GetWindowSystem()) {}

void OffScreenGui::Settle() {
    port.Settle();
    registry.DoThreadsWork();
    GlobalEventProcessor().ExecutePendingEvents();
    // The work and events in between can give the port more to do, so it settles a second time.
    port.Settle();
}

void OffScreenGui::Advance(int milliseconds) {
    // Work already pending is finished before the clock moves, so whatever it starts sees the
    // whole time pass.
    Settle();
    port.Advance(milliseconds);
    Settle();
}

void OffScreenGui::ShowWindow(YControl& window) {
    window.ShowAsWindow();
    window.FocusWindow();
    Settle();
}

YControl& FrontWindowOf(OffScreenPort& port, YWindowSystem& windowSystem) {
    // The port's order of windows decides. A handle that no control owns, such as that of a host's
    // window, is passed over.
    for (const WindowHandle handle : port.VisibleWindows())
        for (YControl* window : windowSystem.GetWindows())
            if (windowSystem.GetNativeHandle(*window) == handle) return *window;
    throw YException("No window is visible.");
}

YControl& OffScreenGui::FrontWindow() {
    return FrontWindowOf(port, windowSystem);
}

// Adds the window's corner, the control's place in the window and the point in the control: (100,
// 50), (10, 20) and (5, 5) give (115, 75). Without a point it takes the centre of the visible
// part.
YPoint OffScreenGui::OnScreen(const YControl& control, std::optional<YPoint> point) {
    return windowSystem.GetWindowRect(control.GetWindow()).TopLeft() + control.GetAbsolutePosition() +
           point.value_or(control.GetVisibleRect().Center());
}

// Steps the port's clock by 10 ms until the window system accepts clicks again, which it would
// otherwise drop.
void OffScreenGui::WaitUntilClicksCount() {
    while (windowSystem.AreClicksIgnored(port.Now())) port.Advance(10);
}

void OffScreenGui::MoveTo(const YControl& control, std::optional<YPoint> point) {
    port.MovePointer(OnScreen(control, point));
    Settle();
}

void OffScreenGui::Press(const YControl& control, std::optional<YPoint> point, YMouseButton button) {
    MoveTo(control, point);
    WaitUntilClicksCount();
    port.PressButton(button);
    Settle();
}

// Acts wherever the pointer was left, so a MoveTo after Press makes a drag by hand.
void OffScreenGui::Release(YMouseButton button) {
    WaitUntilClicksCount();
    port.ReleaseButton(button);
    Settle();
}

void OffScreenGui::Click(const YControl& control, std::optional<YPoint> point, YMouseButton button) {
    WaitUntilClicksCount();
    port.Click(OnScreen(control, point), button);
    Settle();
}

void OffScreenGui::RightClick(const YControl& control, std::optional<YPoint> point) {
    Click(control, point, YMouseButton::Right);
}

void OffScreenGui::DoubleClick(const YControl& control, std::optional<YPoint> point) {
    WaitUntilClicksCount();
    port.DoubleClick(OnScreen(control, point));
    Settle();
}

void OffScreenGui::Drag(const YControl& control, YPoint from, YPoint to) {
    WaitUntilClicksCount();
    port.Drag(OnScreen(control, from), OnScreen(control, to));
    Settle();
}

void OffScreenGui::TurnWheel(const YControl& control, int notches) {
    MoveTo(control);
    WaitUntilClicksCount();
    port.TurnWheel(notches);
    Settle();
}

void OffScreenGui::HitKey(YKey key, YModifiers held) {
    const std::pair<bool, YKey> modifiers[] = {
        {held.ctrl, YKey::Ctrl}, {held.alt, YKey::Alt}, {held.shift, YKey::Shift}};
    // The modifiers go down before the key and come up only after it, so the key is hit while they
    // are held.
    for (const auto& [isHeld, modifier] : modifiers)
        if (isHeld) port.PressKey(modifier);
    port.HitKey(key);
    for (const auto& [isHeld, modifier] : modifiers)
        if (isHeld) port.ReleaseKey(modifier);
    Settle();
}

void OffScreenGui::Type(std::u16string_view text) {
    port.Type(text);
    Settle();
}

void OffScreenGui::SetStyleSize(double size) {
    YXmlItem settings;
    settings.SetAttributeDouble("ResizeX", size);
    settings.SetAttributeDouble("ResizeY", size);
    YStyle& style = registry.GetDefaultStyle();
    // The size has to be set before the definition is loaded from it. Nothing settles here; the
    // next input or PixelAt does that.
    style.LoadSettings(settings);
    style.LoadDefinition(registry);
}

// The point is relative to the control, but is checked against the whole window's picture, so it
// may lie outside the control.
YColor OffScreenGui::PixelAt(const YControl& control, YPoint point) {
    Settle();
    const YBitmap& picture = port.GetPicture(windowSystem.GetNativeHandle(control.GetWindow()));
    const YPoint inWindow = control.GetAbsolutePosition() + point;
    if (!picture.GetBounds().Contains(inWindow)) throw YException("The window does not show that point.");
    YColor color = picture.ColorAt(inWindow.x, inWindow.y);
    color.a = 255;  // A screen has no use for it.
    return color;
}

YString OffScreenGui::Screenshot(YControl& window, const YString& name) {
    Settle();
    const YString folder = YFile::JoinPath(YString::FromUTF8(ProgramFolder()), u"screenshots");
    // The folder has to exist before the file is saved into it.
    YFile::CreatePath(folder);
    const YString path = YFile::JoinPath(folder, name + u".png");
    SaveFileSafely(path, [&](YStream& stream) { SavePNG(windowSystem.GetWindowImage(window), stream); });
    return path;
}

}  // namespace ondrima
