#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "base/core/YCharFilter.h"
#include "base/core/YThread.h"
#include "gui/controls/YWindowSystem.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {

class YStyle;
class YWindowsModule;
enum class YHelpRequest;

/// What a control wants of a single-line text entry dialog.
struct YTextEntryRequest {
    YControl& owner;
    YString prompt;
    YString text;
    const YCharFilter::Interface& filter;
    std::function<void(const YString& text)> onEntered;  ///< Called at once when the user confirms.
};

/// The window registry: what all windows of the process share. It is made when the first editor opens and ends with the
/// module that made it, after the last window. The thread that makes it is the GUI thread, the only one to use it.
class YWindows : public YObject {
public:
    /// Loads the style's definition. Without a port the windows are the operating system's. No thread runs yet.
    YWindows(YWindowsModule& module, std::unique_ptr<YStyle> style, std::unique_ptr<WindowPort> port = nullptr);
    ~YWindows() override;

    /// Makes the process's registry and starts its threads, unless there is one. If that throws, there is none.
    static YWindows& CreateGlobal(YWindowsModule& module, std::unique_ptr<YStyle> style,
                                  std::unique_ptr<WindowPort> port = nullptr);
    /// The process's registry, or null. Any thread.
    static YWindows* Find();
    /// The same for code that cannot do without; throws if there is none.
    static YWindows& Instance();

    YWindowsModule& GetModule() const { return module; }
    YWindowSystem& GetWindowSystem() { return windowSystem; }
    /// The style of every window that has none of its own.
    YStyle& GetDefaultStyle() const { return *style; }

    /// Measures and paints anew every window that has this style, or with null the default one.
    void RefreshStyleWindows(const YStyle* changed);

    /// The cursor that shows in place of every control's own.
    std::optional<YStdCursor> GetOverrideCursor() const { return overrideCursor; }
    /// It shows at once.
    void SetOverrideCursor(std::optional<YStdCursor> cursor);

    // What controls need of the folders above them. Whoever makes the registry fills these in.
    /// Runs a question box over a control; true for yes. Without it, the answer is yes.
    std::function<bool(YControl& over, const YString& question)> askQuestion;
    std::function<void(YHelpRequest request, YControl& subject)> showControlHelp;
    /// A click, and a right click, on a caption's help button with Ctrl, Alt and Shift held.
    std::function<void(YControl& control)> generateDocumentation;
    std::function<void(YControl& control)> saveWindowScreenshot;
    /// Runs an error box over a control.
    std::function<void(YControl& over, const YString& message)> showError;
    /// Makes the dialog, without a title and not shown yet.
    std::function<std::unique_ptr<YControl>(const YTextEntryRequest& request)> createTextEntry;

    /// Starts the two threads that bring other threads' repaints and events to the GUI thread.
    void StartThreads();
    /// For a registry without threads: does their work once, on the calling thread.
    void DoThreadsWork();

private:
    void WakeIfEventsWait();

    YWindowsModule& module;
    YWindowSystem windowSystem;
    std::unique_ptr<YStyle> style;
    std::optional<YStdCursor> overrideCursor;
    std::atomic<bool> eventsWait = false;
    // Last, so that they stop first: the invalidator's, and then the one that it signals.
    std::unique_ptr<YThread> forceExecuteThread;
    std::unique_ptr<YThread> invalidatorThread;
};

/// YWindows::CreateGlobal for the library's module, with a style that is made only if it is needed. False, and never an
/// exception, if there can be no registry.
bool InitializeYWindows(const std::function<std::unique_ptr<YStyle>()>& createDefaultStyle);

/// Sets the override cursor for a scope: to `Wait` around long work, or to none around a dialog that may open amid it.
class OverrideCursorScope {
public:
    explicit OverrideCursorScope(std::optional<YStdCursor> cursor);
    OverrideCursorScope(const OverrideCursorScope&) = delete;
    OverrideCursorScope& operator=(const OverrideCursorScope&) = delete;
    ~OverrideCursorScope();

private:
    YWindows& registry;
    std::optional<YStdCursor> saved;
};

}  // namespace ondrima
