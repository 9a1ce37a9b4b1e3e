#pragma once

#include <memory>

#include "editor/parameters/AdapterEditorPart.h"

namespace ondrima {

class YCaptionButton;
class YEditor;
class YMenu;
class YTavrinkoAudioEffectPlugin;

/// What the product puts around the effect's editor: the caption with its buttons and their menus, and the toolbar. It
/// lives as long as the editor's contents, so a handler that calls RecreateEditor must not touch it afterwards.
/// User-interface thread.
class EditorFrame : public YEventTarget {
public:
    /// Fills the empty window. Never throws; what was built before a failure stays.
    EditorFrame(YTavrinkoAudioEffectPlugin& owner, YEditor& editorWindow);
    ~EditorFrame() override;

    /// Lets the caption button show the plug-in's channel mode.
    void UpdateChannelModeCaption();
    /// Runs the style's configuration window, and keeps the result. Never throws.
    void OnEditStyle();

private:
    void SetUpCaption();
    void AddCaptionButtons();

    void ShowChannelModeMenu();
    void OnChannelModeMenuClose();

    YTavrinkoAudioEffectPlugin& plugin;
    YEditor& window;
    AdapterEditorPart adapterPart;
    YCaptionButton* channelModeButton = nullptr;
    std::unique_ptr<YMenu> channelModeMenu;  ///< It stays, hidden, until the next one is opened.
};

}  // namespace ondrima
