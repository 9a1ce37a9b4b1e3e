#pragma once

#include "editor/style/YBaseStyleConfiguration.h"
#include "gui/lists/YStringListBox.h"

namespace ondrima {

class YTexturedStyle;

/// The textured style's configuration window: the installed style files, the size of all controls, and the main
/// colours. User-interface thread.
class YTexturedStyleConfiguration : public YBaseStyleConfiguration {
public:
    explicit YTexturedStyleConfiguration(YTexturedStyle& configured);

private:
    void AddWarning(YLayout& column);
    void AddStylesList(YLayout& column);
    void AddSizeTracker(YControl& panel, const YString& id, const YString& label, double& factor);

    void SelectCurrentStyle();
    void OnStyleSettingsChanged();

    YTexturedStyle& texturedStyle;
    YStringListBox* styles = nullptr;
    double resizeX;
    double resizeY;
};

/// Has the style's OpenConfiguration run the window that suits its kind.
void InstallStyleConfiguration(YBaseStyle& style);

}  // namespace ondrima
