#pragma once

#include "audio/plugin/YAudioPluginAdapter.h"

namespace ondrima {

/// A plug-in's editor as the plug-in sees it. The plug-in holds its editor lock during each call.
class PluginEditor {
public:
    /// Has every value shown anew. Comes on the thread that has changed the settings.
    virtual void Refresh() = 0;
    /// The outer size. User-interface thread.
    virtual EditorSize GetSize() const = 0;

protected:
    ~PluginEditor() = default;
};

}  // namespace ondrima
