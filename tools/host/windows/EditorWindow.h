#pragma once

#include <functional>

#include "gui/graphics/YBitmap.h"
#include "host/HostedPlugin.h"

struct HWND__;

namespace ondrima::host {

/// The window in which a DAW shows a plug-in's editor: each follows the other's size. While it lives the editor is
/// open.
class EditorWindow {
public:
    /// `position` is that of the editor's top left corner on the screen. Throws if the plug-in has no editor.
    explicit EditorWindow(HostedPlugin& plugin, YPoint position = {100, 100});
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    /// Until the user asks to close it.
    bool IsWanted() const { return wanted; }
    /// The editor's place on the screen.
    YRect GetBounds() const;
    /// As when the user drags the frame.
    void Resize(EditorSize size);
    /// Closes the editor and opens it again in the same window.
    void Reopen();
    /// As some hosts do: destroys the window, and the editor's inside it, before the plug-in is told to close it.
    void DestroyBeforeClosing();

private:
    static std::intptr_t Procedure(HWND__* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void FitAround(EditorSize size);

    HostedPlugin& plugin;
    HWND__* window;
    bool wanted = true;
    bool fitting = false;
};

/// Runs the thread's message loop for a while, or until `done` says so. False if the time ran out first.
bool PumpMessages(
    int milliseconds, const std::function<bool()>& done = [] { return false; });

/// What that part of the screen shows, menus and dialogs included; black where it reaches beyond the screen.
YBitmap TakeScreenshot(const YRect& area);

}  // namespace ondrima::host
