#pragma once

#include "base/streams/YFile.h"
#include "gui/dialogs/YFileDialog.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {

/// Chooses any absolute path in the file dialog that is in front, and clicks Ok. The question before a file is
/// overwritten needs a step of its own.
///
///     Then([&] { ChooseFile(*this, folder.Path(u"bank.ypresets")); });
inline void ChooseFile(OffScreenGui& gui, const YString& path) {
    auto& dialog = dynamic_cast<YFileDialog&>(gui.FrontWindow());
    dialog.GetSelector().GetTree().SetRoot(ExtractFileDirectory(path), true);
    gui.Settle();
    dialog.SetFileName(YFile::GetFileName(path));
    gui.Click(FindControl(dialog, u"ok"));
}

}  // namespace ondrima
