#pragma once

#include "audio/plugin/PluginEditor.h"
#include "base/core/DeferredCall.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YAudioPlugin;

/// The window that a host shows as a plug-in's editor. It tells the host of its size, and gives the plug-in a tick
/// while it is open. User-interface thread.
class YEditor final : public YWindow {
public:
    YEditor(const YString& name, YAudioPlugin& owner);

    /// The plug-in's settings have been replaced, and every control is about to show its value anew.
    YCallback<> OnRefresh;

    /// The editor as the plug-in sees it, from any thread.
    PluginEditor& GetLink() { return link; }

    /// Takes a size that the host has given or agreed to, without asking the host for it once more.
    void TakeHostSize(YSize size);

    /// Ends the menus and dialogs that run over it. Hidden with it, they would keep their callers waiting for ever.
    void CancelDialogs();

    /// The tick of its timer.
    void RepaintNow() override;

    /// As it opens: shows the settings that replaced the plug-in's, and the automation that came, while it was closed.
    void ShowWhatChangedWhileClosed();

private:
    /// The plug-in calls with its locks held, perhaps on the audio thread, so the work is left for later.
    class Link final : public PluginEditor {
    public:
        explicit Link(YEditor& shown);

        void Refresh() override { refresh.Request(); }
        EditorSize GetSize() const override;

    private:
        YEditor& window;
        DeferredCall refresh;
    };

    void ShowSettings();
    void OnResized(YSize oldSize, YSize newSize) override;

    YAudioPlugin& plugin;
    Link link{*this};
    bool takingHostSize = false;
    bool settingsReplacedWhileClosed = false;
};

}  // namespace ondrima
