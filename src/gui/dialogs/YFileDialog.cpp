/*
 * Lets the user pick a file to open, or a folder and a name to save to. The path field, the
 * selector and, when saving, the name field are kept in step: selector events update the fields,
 * and Enter in the path field moves the selector. Both Ok and the activation of a file go through
 * OnOk, which checks the choice, and ConfirmOverwrite, which ends the dialog. The current filter
 * decides what is listed and which ending is added to a typed name, so it must be set before names
 * are shown or restored. The choices are saved as XML, except where the caller has overridden
 * them.
 */
#include "gui/dialogs/YFileDialog.h"

#include <algorithm>
#include <optional>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YStatic.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/inputs/YEdit.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

constexpr int kMinVisibleRows = 16;
constexpr int kEditBorder = 4;

YSize ThirdOfScreen() {
    const YRect screen = YControl::GetWorkArea(nullptr);
    return {screen.Width() / 3, screen.Height() / 3};
}

// The label for the filter button and its menu: the description "Text" with the patterns "txt" and
// "md" gives "Text (txt;md)".
YContentDataRef FormatNameAndDetail(const YFileFilter& filter) {
    const YString patterns = filter.patterns.Join(u";");
    return CreateTextContent(patterns.IsEmpty() ? filter.description
                                                : Format(u"{0} ({1})", filter.description, patterns));
}

bool EndsWithNoCase(const YString& text, const YString& ending) {
    return text.ToLower().EndsWith(ending.ToLower());
}

/// Whether it means the same whatever the host's working folder is, which "C:name" does not.
bool IsAnchored(const YString& path) {
    const YString belowDrive = path.SubString(path.IndexOf(u':') == 1 ? 2 : 0);
    return belowDrive.StartsWith(u"/") || belowDrive.StartsWith(u"\\");
}

/// Whether it names a drive, or a folder that lies on none.
bool IsWholePath(const YString& path) {
    return path.IndexOf(u':') == 1 || path.StartsWith(u"/") || path.StartsWith(u"\\");
}

// Gives paths one spelling for comparison: "D:\Data\" becomes "D:/Data", and "/" becomes empty.
YString WithForwardSlashes(YString path) {
    path.ReplaceChar(u'\\', u"/");
    while (path.EndsWith(u"/")) path = path.SubString(0, path.Length() - 1);
    return path;
}

/// The rest of `path` if it lies in `folder`.
std::optional<YString> FindBelow(const YString& folder, const YString& path) {
    // Compares without regard to case but returns the rest as it was written: in "D:\Data", the
    // path "d:/data/Old\A" gives "Old/A". An empty result means the folder itself. The slash added
    // to `top` keeps "D:/Database" from counting as part of "D:/Data".
    const YString top = WithForwardSlashes(folder).ToLower(), whole = WithForwardSlashes(path);
    if (whole.ToLower() == top) return YString();
    if (!whole.ToLower().StartsWith(top + u'/')) return std::nullopt;
    return whole.SubString(top.Length() + 1);
}

}  // namespace

// ---- Building ----

YFileDialog::YFileDialog(const YString& id, FileDialogMode mode, const YString& title, OptionalFileFilters givenFilters,
                         const YString& rootPath, const YFileSelectorOptions& options)
    : YWindow(id, {.caption = title, .appWindow = true, .size = ThirdOfScreen()}),
      filters(std::move(givenFilters)),
      spansAllDrives(rootPath.IsEmpty()),
      pathEdit(AddPathRow()),
      selector(Add<YFileSelector>(u"fileselector", rootPath, filters, options)) {
    flags.saveSubControlState = false;
    windowFlags.saveStateOnlyWhenConfirmed = true;
    SetCaptionButtons({.close = true, .maximize = true, .minimize = true});
    SetHelp(Translate(u"<p><name>File selection window</name> lets you select a file to save data to or load it from. "
                      u"In the middle of the window is a file selector. It contains a directory tree that you use to "
                      u"move around the file system. In many cases the range is limited to a subtree, to keep things "
                      u"organized. Next to the tree you can see the list of files in the selected directory. The "
                      u"splitter between the two lets you change the size of both lists.</p>"));
    OnSavedPathLost.Connect(this, &YFileDialog::ReportInaccessible);
    // With listOnly the field is hidden but still exists, because SetPath and the saved state go
    // on using it.
    pathEdit.SetVisible(!options.listOnly);
    SetUpSelector();

    // The rows take their room from the bottom up, but their controls are made in the tab order.
    auto& buttonRow = AddLayout<YLayoutBottom>();
    auto& customRow = AddLayout<YLayoutBottom>();
    YLayout* filterRow = CountFilters() > 0 ? &AddLayout<YLayoutBottom>() : nullptr;
    // Only saving creates the name field. The rest of the class tests nameEdit for null to tell
    // saving from opening.
    if (mode == FileDialogMode::Save) AddFileNameRow(AddLayout<YLayoutBottom>());
    // AddFilterButton selects the first filter and so passes it to the selector. Without filters
    // nothing else here fills the list, hence the refresh.
    filterRow ? AddFilterButton(*filterRow) : selector.RefreshFileList();
    custom = &customRow.Add<YContainer>(u"custom");
    AddOkCancel(buttonRow);

    if (nameEdit)
        nameEdit->SetFocus();
    else
        options.listOnly ? selector.GetList().SetFocus() : selector.GetTree().SetFocus();
}

YFileDialog::~YFileDialog() {
    // Closed any later, it would save its state without what this class adds.
    if (IsWindowVisible()) CloseWindow();
}

// Runs while the members are being initialized, before the selector exists, so it must not touch
// it. The Enter handler uses both, but is called only later.
YEdit& YFileDialog::AddPathRow() {
    auto& edit = Add<YEdit>(u"path");
    YStatic::CreateLabel(*this, CreateTextContent(Translate(u"Path")), edit);
    edit.layoutHints.border = {0, kEditBorder};
    edit.SetHelp(
        Translate(u"<name>Path</name> shows the current folder. Type another one and press Enter to go there."));
    edit.OnEnter.Connect(this, [this] { SetPath(pathEdit.GetText()); });
    return edit;
}

void YFileDialog::SetUpSelector() {
    // An enlarged style must leave room on the screen for Ok and Cancel.
    const int rowsThatFit = GetWindowWorkArea().Height() / 2 / selector.GetTree().GetRowHeight();
    // With 1000 pixels of work area and rows of 50, half the height holds 10 rows, and 10 becomes
    // the minimum. With rows of 20 it would hold 25, and the limit of 16 applies.
    selector.SetMinVisibleRows(std::min(kMinVisibleRows, rowsThatFit));
    SetClientControl(&selector);
    selector.OnDirectoryChanged.Connect(this, &YFileDialog::ShowCurrentPath);
    selector.OnFileClicked.Connect(this, &YFileDialog::TakeSelectedFileName);
    selector.OnFileActivated.Connect(this, &YFileDialog::OnFileActivated);
}

void YFileDialog::AddFileNameRow(YLayout& row) {
    row.Add<YStatic>(u"filenamelabel", CreateTextContent(Translate(u"Filename")));
    nameEdit = &row.Add<YEdit>(u"filename");
    nameEdit->layoutHints.border = {kEditBorder, kEditBorder};
    nameEdit->SetHelp(Translate(u"<name>Filename</name> contains the name of the file to save the data to. It changes "
                                u"when you select an existing file, and you can also edit it yourself."));
}

void YFileDialog::AddFilterButton(YLayout& row) {
    filterButton = &row.Add<YButton>(u"filter");
    filterButton->SetEnabled(CountFilters() > 1);
    filterButton->SetHelp(
        Translate(u"<name>Filter button</name> changes the current filter, which decides the files shown in the file "
                  u"list. It may also define the extension of the resulting file name."));
    filterButton->OnClick.Connect(this, &YFileDialog::ShowFilterMenu);
    // Must follow the creation of the button, since SelectFilter writes the label on it.
    SelectFilter(0);
}

// Cancel ends the dialog through its modal value. Ok has none, because OnOk must check the choice
// before the dialog may close.
void YFileDialog::AddOkCancel(YLayout& row) {
    auto& ok = row.Add<YButton>(u"ok", CreateIconContent(YStdIcon::Ok));
    ok.MakeDefaultButton();
    ok.OnClick.Connect(this, &YFileDialog::OnOk);
    auto& cancel = row.Add<YButton>(u"cancel", CreateIconContent(YStdIcon::Cancel));
    cancel.modalValue = YModalValue::Cancel;
    cancel.MakeCancelButton();
}

// ---- Filters ----

YString YFileDialog::GetImpliedEnding() const {
    if (CountFilters() == 0) return {};
    // Patterns are stored without the dot: "txt" alone gives ".txt", while "jpg" with "png" gives
    // nothing, as neither can be preferred.
    const YStringList& patterns = (*filters)[filterIndex].patterns;
    return patterns.Count() == 1 && !patterns.First().IsEmpty() ? u'.' + patterns.First() : YString();
}

/// An index outside the filters changes nothing.
void YFileDialog::SelectFilter(int index) {
    // This also stops a saved state without an index, which arrives as -1, and keeps filterButton
    // from being used while it is null for want of filters.
    if (index < 0 || index >= CountFilters()) return;
    filterIndex = index;
    const YFileFilter& filter = (*filters)[index];
    filterButton->SetContent(FormatNameAndDetail(filter));
    selector.SetFilter(YFileFilterList{filter});
}

void YFileDialog::ShowFilterMenu() {
    if (CountFilters() < 2) return;  // The button is disabled then, but a click can still be fired.
    YMenu menu(nullptr, u"FilterMenu");
    for (int index = 0; index < CountFilters(); ++index)
        menu.AddMenuItem(FormatNameAndDetail((*filters)[index]), index);
    // Other events run while the menu is open and may destroy the dialog, so it is checked before
    // the choice is applied. Menu items carry the filter's index as their value.
    const ControlRef self(this);
    const auto choice = static_cast<int>(menu.Run(this));
    if (self) SelectFilter(choice);
}

// ---- The folder and the name ----

YString YFileDialog::GetSelectedPath() const {
    return YFile::JoinPath(selector.GetSelectedDirectory(), GetFileName());
}

// With the ending ".txt", a typed "report" becomes "report.txt" and "report.TXT" stays as it is. A
// text without a file name in it gives an empty result, so that the ending alone never passes for
// a name.
YString YFileDialog::GetFileName() const {
    if (!nameEdit) return selector.GetSelectedItemText();
    const YString name = nameEdit->GetText();
    if (YFile::GetFileName(name).Trimmed().IsEmpty()) return {};
    const YString ending = GetImpliedEnding();
    return EndsWithNoCase(name, ending) ? name : name + ending;
}

// FindFromRoot may give the tree another root, so its result must go straight to TryGoTo. If that
// fails, the typed text and the save flag stay as they were. On success the flag tells
// LoadXmlState whether a remembered folder may replace this one.
void YFileDialog::SetPath(const YString& path, bool overrideSaved) {
    if (!selector.TryGoTo(FindFromRoot(path))) return ReportInaccessible();
    ShowCurrentPath();
    pathEdit.flags.enableSaveState = !overrideSaved;
}

void YFileDialog::ReportInaccessible() {
    ErrorBox(Translate(u"Sorry, this directory is not accessible."), this);
}

// The folder buttons give the tree another root, so a path counted from it would not tell where the user is.
void YFileDialog::ShowCurrentPath() {
    pathEdit.SetText(spansAllDrives ? selector.GetSelectedDirectory() : selector.GetRelativeDirectory());
}

/// The path from the tree's root to a folder. A whole path that leads out of the tree gives it the top of the file
/// system for its root, or the folder itself if that lies on no drive, as a documents folder on the network may.
YString YFileDialog::FindFromRoot(const YString& path) {
    // A relative path, or a dialog limited to a root, leaves the tree alone. With the root
    // "//host/docs", the path "//host/docs/a" gives "a", while an existing "C:/x" clears the root
    // and is returned whole. An existing "//host/new" becomes the root itself, and the empty
    // result then means that root.
    if (!spansAllDrives || !IsWholePath(path)) return path;
    YDirectoryTreeControl& tree = selector.GetTree();
    const YString root = tree.GetRootPath();
    const bool onADrive = path.IndexOf(u':') == 1;
    if (root.IsEmpty() && onADrive) return path;
    if (!root.IsEmpty())
        if (const std::optional<YString> below = FindBelow(root, path)) return *below;
    if (!YFile::DirectoryExists(path)) return path;  // Leads nowhere, and leaves the tree as it is.
    tree.SetRoot(onADrive ? YString() : path, false);
    return onADrive ? path : YString();
}

// The cleared flag makes LoadXmlState skip both the selector's saved state and the saved file
// name. The name is shown whether or not the list has such a file, since a new file is not in it
// yet.
void YFileDialog::SetFileName(const YString& name, bool overrideSaved) {
    selector.SelectFileByName(name);
    selector.flags.enableSaveState = !overrideSaved;
    ShowFileName(name);
}

// With the ending ".txt", "a.txt" is shown as "a". "a.txt.txt" is shown in full, because "a.txt"
// would be read back unchanged and lose an ending, and so is ".txt", whose empty stem would be
// read back as no name.
void YFileDialog::ShowFileName(const YString& name) {
    if (!nameEdit) return;
    const YString ending = GetImpliedEnding();
    const YString stem = name.SubString(0, name.Length() - ending.Length());
    // The ending is left out only where GetFileName will put it back.
    const bool implied = EndsWithNoCase(name, ending) && !stem.Trimmed().IsEmpty() && !EndsWithNoCase(stem, ending);
    nameEdit->SetText(implied ? stem : name);
    nameEdit->SelectAll();
}

void YFileDialog::TakeSelectedFileName() {
    // Without a selected item, the name that the user has typed is kept.
    if (selector.GetList().GetSelectedItem()) ShowFileName(selector.GetSelectedItemText());
}

// ---- Accepting ----

void YFileDialog::OnFileActivated() {
    if (!selector.GetList().GetSelectedItem()) return;
    // When saving, OnOk reads the name field and not the list, so the field must take the
    // activated file's name first.
    TakeSelectedFileName();
    OnOk();
}

// A path that is relative or names a folder is refused. Opening also needs the file to exist,
// whereas saving accepts a new one.
void YFileDialog::OnOk() {
    const YString path = GetSelectedPath();
    const bool namesFile = !GetFileName().IsEmpty() && IsAnchored(path) && !YFile::IsDirectory(path);
    if (namesFile && (nameEdit || YFile::Exists(path)))
        ConfirmOverwrite();
    else
        InformationBox(Translate(u"You have to select a file."), this);
}

// Opening also ends here, without a question. When saving over an existing file, No is the default
// button, so a hasty Enter overwrites nothing. The dialog may be gone once the box closes, so
// `self` is tested after the answer and before EndModal.
void YFileDialog::ConfirmOverwrite() {
    const ControlRef self(this);
    const YString path = GetSelectedPath();
    const bool asks = nameEdit && confirmsOverwrite && YFile::Exists(path);
    const YString question = Format(Translate(u"Are you sure you want to overwrite the file \"{0}\"?"), path);
    if ((!asks || QuestionBox(question, this, false)) && self) EndModal(YModalValue::Ok);
}

// ---- The saved state ----

bool YFileDialog::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YWindow::SaveXmlState(element);
    selector.SaveXmlState(element.ObtainSubItem(u"Selector"));
    custom->SaveXmlState(element.ObtainSubItem(u"Custom"));
    if (CountFilters() > 1) element.SetAttributeInt(u"filterindex", filterIndex);
    // From the root that the next dialog will start with.
    element.SetAttribute(u"Path", spansAllDrives ? selector.GetSelectedDirectory() : selector.GetRelativeDirectory());
    // Saved with its ending; ShowFileName takes that off again on loading, where the current
    // filter implies it.
    element.SetAttribute(u"FileName", GetFileName());
    return true;
}

void YFileDialog::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YWindow::LoadXmlState(element);
    // The flags and the folder are read before anything is restored, since the steps below move
    // the tree and SetFileName changes a flag.
    const bool restoresPath = pathEdit.flags.enableSaveState;
    const bool restoresFile = selector.flags.enableSaveState;
    const YString chosenFolder = selector.GetRelativeDirectory();

    if (const YXmlItem* saved = element.FindSubItem(u"Selector"); saved && restoresFile) selector.LoadXmlState(*saved);
    if (const YXmlItem* saved = element.FindSubItem(u"Custom")) custom->LoadXmlState(*saved);
    // The filter comes before the names, because GetFileName and ShowFileName depend on its
    // ending. A missing index leaves the current filter in place.
    if (CountFilters() > 1) SelectFilter(element.GetAttributeInt(u"filterindex", -1));
    if (nameEdit) selector.SelectFileByName(GetFileName());

    if (!restoresPath)
        selector.GoTo(chosenFolder, GetFileName());  // The tree has a memory of its own.
    else if (const YString* path = element.FindAttribute(u"Path"))
        RestorePath(*path);
    // Comes last, so that the file is looked up in the folder that has just been restored or kept.
    if (const YString* name = element.FindAttribute(u"FileName"); name && restoresFile) SetFileName(*name, true);
}

void YFileDialog::RestorePath(const YString& path) {
    // The error box waits until the dialog is on the screen.
    if (!selector.TryGoTo(FindFromRoot(path))) OnSavedPathLost.Post({this});
    // After a failure this shows the folder where the tree really is, not the saved one.
    ShowCurrentPath();
}

}  // namespace ondrima
