// The file dialog in the default skin. The pictures are for the eye, in "screenshots" beside the program.

#include "base/core/StringFormatter.h"
#include "gui/dialogs/YFileDialog.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using FileDialogLook = GuiTestWith<YTexturedStyle>;

// Checks the content's width as well as the visible size, since a control can be wholly visible
// and still cut its text. The content's height is not checked, and a hidden control is skipped
// with its children.
void ExpectUnclipped(YControl& control) {
    if (!control.IsShown()) return;
    EXPECT_EQ(control.GetVisibleRect().Size(), control.GetSize()) << control.GetId().ToUTF8();
    EXPECT_GE(control.GetContentRect().Width(), control.GetContentSize().width) << control.GetId().ToUTF8();
    for (YControl* child : control.GetChildren()) ExpectUnclipped(*child);
}

/// The scroll bars of the selector's tree and list end where their rows do, above the buttons below them.
void ExpectScrollBarAboveButtons(YControl& rows) {
    const YControl& bar = FindControl(rows, u"VScrollBar");
    const YRect barRect = bar.GetRectInParent();
    EXPECT_EQ(barRect.bottom, rows.GetClientRect().bottom) << rows.GetId().ToUTF8();
    int buttons = 0;
    for (YControl* child : rows.GetChildren()) {
        // Whatever else is shown directly in the tree or list counts as a button.
        if (child == &bar || !child->IsShown()) continue;
        ++buttons;
        EXPECT_GT(child->GetRectInParent().top, barRect.bottom) << child->GetId().ToUTF8();
    }
    // Without this, a tree or list that shows no buttons would pass with nothing compared.
    EXPECT_GT(buttons, 0) << rows.GetId().ToUTF8();
}

void WriteSamples(TemporaryFolder& folder) {
    // Writing a file also creates the folders on its path, so the two files named x are there only
    // to make Vocals and Work exist.
    for (const YString name :
         {u"Music/Drums/Kick.ypresets", u"Music/Drums/Snare.ypresets", u"Music/Vocals/x", u"Work/x"})
        folder.Write(name, "");
}

TEST_F(FileDialogLook, NothingIsClippedEvenAtTheLeastSize) {
    TemporaryFolder folder;
    WriteSamples(folder);
    for (const FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
        const YString name = mode == FileDialogMode::Open ? u"open" : u"save";
        YFileDialog dialog(name, mode, u"Preset directory", YFileFilterList{{u"Preset directories", {u"ypresets"}}});
        // The root comes first, because the path set next is relative to it, and the file name
        // belongs to that folder.
        dialog.GetSelector().GetTree().SetRoot(folder.Path(), false);
        dialog.SetPath(u"Music/Drums");
        dialog.SetFileName(u"Snare.ypresets");
        ShowWindow(dialog);
        Screenshot(dialog, Format(u"file-dialog-{0}", name));
        // Shrinks the Open dialog to its least size and enlarges the Save dialog, so both
        // directions are covered. The checks below see only this second size; the size the dialog
        // opens with is merely pictured.
        dialog.SetSize(mode == FileDialogMode::Open ? dialog.GetMinimumSize() : YSize{900, 800});
        Screenshot(dialog, Format(u"file-dialog-{0}-resized", name));
        ExpectUnclipped(dialog);
        ExpectScrollBarAboveButtons(dialog.GetSelector().GetTree());
        ExpectScrollBarAboveButtons(dialog.GetSelector().GetList());
    }
}

TEST_F(FileDialogLook, ASelectorOfItsOwnShowsItsCaptionsUnclipped) {
    TemporaryFolder folder;
    WriteSamples(folder);
    YWindow window(u"selector", {.caption = u"File selector", .size = {520, 360}});
    auto& selector =
        window.Add<YFileSelector>(u"fileselector", folder.Path(), std::nullopt, YFileSelectorOptions{.captions = true});
    window.SetClientControl(&selector);
    // The folder is relative to the root passed to the constructor.
    selector.GoTo(u"Music/Drums", u"Snare.ypresets");
    ShowWindow(window);
    Screenshot(window, u"file-selector");
    // Only the tree's caption is compared as text. The other controls are covered by the clipping
    // check, which walks the whole window.
    EXPECT_EQ(selector.GetTree().GetCaption(), u"Directory tree");
    ExpectUnclipped(window);
}

}  // namespace
}  // namespace ondrima
