/*
 * Fills a window with a viewer for the given content and adds the row of buttons, which it keeps
 * in `buttonRow` so that the caller can add to it after construction.
 */
#include "gui/dialogs/YViewerWindow.h"

#include "base/core/YException.h"
#include "gui/controls/YViewer.h"

namespace ondrima {

YViewerWindow::YViewerWindow(YControl* parent, const YString& id, YContentDataRef shown, const YString& title,
                             bool appWindow)
    : YWindow(
          id,
          {.owner = parent, .caption = title.IsEmpty() ? Translate("Information") : title, .appWindow = appWindow}) {
    auto& viewer = Add<YViewer>(u"viewer", std::move(shown));
    viewer.SetControlType(YControlType::NoBackground);
    SetClientControl(&viewer);
    buttonRow = AddOkCancelButtons(*this, false);
}

}  // namespace ondrima
