#pragma once

#include "editor/colour/YColorButton.h"

namespace ondrima {

/// A colour button whose click runs a colour editor. The button follows the editor live, and goes back to its old
/// colour unless the editor is confirmed. It posts OnNotify at every change, and once more at the end.
///
///     panel.Add<YColorSelectButton>(u"Grid", &settings.gridColor).OnNotify.Connect(this, &Editor::Apply);
class YColorSelectButton : public YColorButton {
public:
    using YColorButton::YColorButton;

    void PerformClick(YPoint position = {}) override;

private:
    void TakeColor(YColor chosen);
};

}  // namespace ondrima
