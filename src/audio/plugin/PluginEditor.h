#pragma once

#include "audio/plugin/YAudioPluginAdapter.h"

namespace ondrima {

/// A plug-in's editor as the plug-in sees it. The plug-in holds its editor lock during each call.
class PluginEditor {
public:
    /// Shows every value anew, now. Comes on the thread that has changed the settings.
    virtual void Refresh() = 0;
    /// Marks the whole editor for painting.
    virtual void Invalidate() = 0;
    /// The outer size.
    virtual EditorSize GetSize() const = 0;

protected:
    ~PluginEditor() = default;
};

}  // namespace ondrima
