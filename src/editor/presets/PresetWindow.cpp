#include "editor/presets/PresetWindow.h"

#include <algorithm>

#include "audio/presets/PresetDocument.h"
#include "audio/presets/YPresetManager.h"
#include "base/core/YException.h"
#include "editor/presets/PresetContent.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YRenderer.h"
#include "gui/controls/YSplitter.h"
#include "gui/controls/YStyle.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/lists/YListBox.h"

namespace ondrima {
namespace {

constexpr YSize kMinimumListSize{150, 300};
constexpr int kColumnGap = 10;

constexpr char16_t kPresetWindowHelp[] = u"<name>Preset management window</name> lets you manage your presets.";
constexpr char16_t kTreeHelp[] = u"<name>Folders tree</name> lets you organize your presets into any number of "
                                 u"folders. Use the buttons at the bottom to create, rename or delete subfolders.";
constexpr char16_t kListHelp[] = u"<name>Presets list</name> contains all the presets in the selected folder. "
                                 u"<control>Double-click</control> a preset or use the <control>Load</control> button "
                                 u"to load it. Use the buttons at the bottom of the list to make other changes.";

/// Across the whole width, so that the scroll bar ends where the rows do.
YLayout& AddButtonRow(YControl& owner) {
    auto& row = owner.AddLayout<YLayoutBottom>();
    owner.MoveLayoutToFront(row);
    return row;
}

}  // namespace

PresetWindow::PresetWindow(YPresetManager& presetManager, YControl& opener, PresetLibrary openedLibrary)
    : YWindow(presetManager.GetName() + "presets",
              {.owner = &opener, .caption = Translate(u"Presets"), .appWindow = true}),
      manager(presetManager),
      library(std::move(openedLibrary)) {
    SetHelp(Translate(kPresetWindowHelp));
    auto& splitter = Add<YSplitter>(u"splitter");
    splitter.SetGridSize(2, 1);
    SetClientControl(&splitter);
    AddFolderTree(splitter);
    AddPresetList(splitter);
    splitter.SetCell(0, 0, tree);
    splitter.SetCell(1, 0, list);
    AddCloseButton(*this);

    const std::vector<YXmlItem*> presets = CollectPresetItems(library.GetDocument());
    const int current = manager.GetCurrentPresetIndex();
    if (current >= 0 && current < std::ssize(presets)) pendingPreset = presets[current];
    if (pendingPreset)
        SelectPreset(*pendingPreset);
    else
        SelectFolder(library.GetDocument());
}

PresetWindow::~PresetWindow() {
    DisconnectAll();  // The library goes before the controls do.
}

void PresetWindow::AddFolderTree(YSplitter& splitter) {
    tree = &splitter.Add<PresetTreeControl>(u"tree");
    tree->SetCaption(Translate(u"Folders"), YCaptionType::Small);
    tree->SetHelp(Translate(kTreeHelp));
    tree->SetRootNode(std::make_unique<PresetTree>(library.GetDocument()));
    tree->OnSelect.Connect(this, &PresetWindow::Redraw);

    auto& row = AddButtonRow(*tree);
    AddButton(row, u"add", u"Add", YStdIcon::Add, &PresetWindow::OnNewFolder);
    subfolderButtons = {&AddButton(row, u"rename", u"Rename", YStdIcon::Process, &PresetWindow::OnRenameFolder),
                        &AddButton(row, u"delete", u"Delete", YStdIcon::Delete, &PresetWindow::OnDeleteFolder)};
    AddButton(row, u"export", u"Export", YStdIcon::Save, &PresetWindow::OnExportDirectory);
    AddButton(row, u"import", u"Import", YStdIcon::Load, &PresetWindow::OnImportDirectory);
}

void PresetWindow::AddPresetList(YSplitter& splitter) {
    list = &splitter.Add<YListBox>(u"listbox");
    list->SetCaption(Translate(u"Presets"), YCaptionType::Small);
    list->SetHelp(Translate(kListHelp));
    list->SetItemHeight(0);
    list->listFlags.computeColumnCount = true;
    list->layoutHints.minClientSize = kMinimumListSize;
    list->OnDoubleClick.Connect(this, Reporting(&PresetWindow::OnLoadPreset));
    list->OnChoose.Connect(this, Reporting(&PresetWindow::OnLoadPreset));
    list->SetFocus();

    auto& row = AddButtonRow(*list);
    YButton& load = AddButton(row, u"load", u"Load", YStdIcon::Load, &PresetWindow::OnLoadPreset);
    AddButton(row, u"add", u"Add", YStdIcon::Add, &PresetWindow::OnAddPreset);
    presetButtons = {&load, &AddButton(row, u"replace", u"Replace", YStdIcon::Process, &PresetWindow::OnReplacePreset),
                     &AddButton(row, u"delete", u"Delete", YStdIcon::Delete, &PresetWindow::OnDeletePreset)};
}

YButton& PresetWindow::AddButton(YLayout& row, const YString& id, const YString& text, YStdIcon icon, Command command) {
    auto& button = row.Add<YButton>(id, CreateTextIconContent(Translate(text), icon));
    button.flags.focusable = false;
    button.OnClick.Connect(this, Reporting(command));
    return button;
}

std::function<void()> PresetWindow::Reporting(Command command) {
    return [this, command] { ShowingFailure(*this, [&] { (this->*command)(); }); };
}

void PresetWindow::Redraw() {
    const YXmlItem& folder = GetSelectedFolder();
    ListPresets(folder);
    for (YButton* button : subfolderButtons) button->SetEnabled(folder.GetParent() != nullptr);
    for (YButton* button : presetButtons) button->SetEnabled(list->GetItemCount() > 0);
    Invalidate();
}

void PresetWindow::ListPresets(const YXmlItem& folder) {
    YListBox::ItemList rows;
    int widest = 0;
    try {
        const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
        for (const YXmlItem& preset : folder.SubItems(kPresetElement)) {
            YContentDataRef content = GetPresetContent(manager.GetOwner(), preset, *this);
            if (!content) continue;
            content.Edit().textFlags = content->textFlags | YTextFlags::SingleLine;
            widest = std::max(widest, content->ComputeSize(*drawer).width);
            rows.Append(std::make_unique<YListBoxItem>(std::move(content), YCallbackArgument::Borrowed(&preset)));
        }
    } catch (...) {
        list->RemoveAllItems();  // They are another folder's, or an earlier document's.
        throw;
    }
    list->SetColumnWidth(widest + kColumnGap);
    list->EditItems([&](YListBox::ItemList& items) { items = std::move(rows); });
    list->EnsureVisible(list->GetSelectedIndex());
}

// The saved row is one of the saved folder, so the list is filled between the two.
void PresetWindow::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    LoadStateExceptOf(*list, element);
    Redraw();
    LoadStateExceptOf(*tree, element);
    if (pendingPreset) SelectPreset(*std::exchange(pendingPreset, nullptr));
}

void PresetWindow::LoadStateExceptOf(YControl& control, const YXmlItem& element) {
    control.flags.enableSaveState = false;
    YWindow::LoadXmlState(element);
    control.flags.enableSaveState = true;
}

YXmlItem& PresetWindow::GetSelectedFolder() const {
    const PresetTree* selected = tree->GetSelectedItem();
    return (selected ? selected : tree->GetRootNode())->GetFolder();
}

YXmlItem* PresetWindow::GetSelectedPreset() const {
    const YListBoxItem* row = list->GetSelectedItem();
    return row ? row->tag.AsPointer<YXmlItem>() : nullptr;
}

void PresetWindow::SelectFolder(const YXmlItem& folder) {
    tree->SetSelectedItem(tree->GetRootNode()->FindFolderNode(folder), false);
    tree->EnsureVisible(tree->GetSelectedItem());
    Redraw();
}

void PresetWindow::SelectPreset(const YXmlItem& preset) {
    SelectFolder(*preset.GetParent());
    for (int index = 0; index < list->GetItemCount(); ++index)
        if (list->GetItem(index).tag.AsPointer<YXmlItem>() == &preset) list->SetSelectedIndex(index);
}

}  // namespace ondrima
