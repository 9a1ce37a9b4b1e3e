/*
 * Keeps a list of files in step with the folder selected in a tree. A selection in the tree, like
 * GoTo, TryGoTo, SetFilter and LoadXmlState, leads to RefreshFileList, which reads the selected
 * folder through the current filters. So the tree has to move first, and a file can be selected
 * only once the list is filled. With `listOnly` the tree is still built and still holds the
 * current folder; it is merely hidden.
 */
#include "gui/dialogs/YFileSelector.h"

#include "base/core/Guarded.h"
#include "base/streams/YFile.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YSplitter.h"
#include "gui/dialogs/DirectoryPanel.h"
#include "gui/dialogs/FilePanel.h"

namespace ondrima {
namespace {

constexpr int kMinVisibleRows = 4;
constexpr int kMinListWidth = 280;  ///< Design pixels. The buttons under the tree would otherwise squeeze the names.

/// If it cannot be created, the tree shows what there is.
YString EnsureRoot(const YString& path) {
    const YString root = YFile::GetAbsolutePath(path);
    // This runs while the arguments of the tree's constructor are worked out, so the attempt comes
    // before the tree exists.
    Guarded("YFileSelector::YFileSelector create root path", [&] { YFile::CreatePath(root); });
    return root;
}

// Asked once, as the list is made; a later SetFilter does not ask again.
bool WantsListIcons(const YFileSelectorOptions& options, const OptionalFileFilters& filters) {
    return options.listIcons && !(options.noIconsForOnePattern && GetOnlyPattern(filters));
}

}  // namespace

// The initializers rely on the order of the members in the class: `filters` is set before
// WantsListIcons reads it, and `holder` exists before the tree and the list are added to it.
YFileSelector::YFileSelector(YControl* parent, const YString& id, const YString& rootPath,
                             OptionalFileFilters initialFilters, const YFileSelectorOptions& options)
    : YPanel(parent, id, false),
      filters(std::move(initialFilters)),
      holder(options.listOnly ? static_cast<YControl&>(*this) : Add<YSplitter>(u"splitter")),
      tree(holder.Add<YDirectoryTreeControl>(u"DirectoryTree", EnsureRoot(rootPath), options.treeIcons)),
      list(holder.Add<YFileListBox>(u"FileList", false, WantsListIcons(options, filters))) {
    tree.flags.useParentHelp = list.flags.useParentHelp = true;
    list.layoutHints.minClientSize.width = kMinListWidth;
    if (options.captions) {
        tree.SetCaption(Translate(u"Directory tree"));
        list.SetCaption(Translate(u"Available files"));
    }
    if (options.directoryPanel) directoryPanel = std::make_unique<DirectoryPanel>(tree);
    if (options.filePanel) filePanel = std::make_unique<FilePanel>(list);
    ConnectEvents();

    if (auto* splitter = dynamic_cast<YSplitter*>(&holder)) {
        // The splitter is the parent of the tree and the list here, so it has to pass on to the
        // selector's help as well.
        splitter->flags.useParentHelp = true;
        splitter->SetGridSize(2, 1);
        SetClientControl(splitter);
    } else {
        tree.SetVisible(false);
        SetClientControl(&list);
    }
    // This also puts the tree and the list into the splitter's cells, which nothing before it has
    // done.
    SetMinVisibleRows(kMinVisibleRows);
}

YFileSelector::~YFileSelector() = default;

void YFileSelector::SetMinVisibleRows(int rows) {
    const auto lock = LockExclusive();
    tree.minVisibleRows = rows;
    list.SetMinVisibleRows(rows);
    // A splitter measures a control only as it gets it.
    if (auto* splitter = dynamic_cast<YSplitter*>(&holder)) {
        splitter->SetCell(0, 0, &tree);
        splitter->SetCell(1, 0, &list);
    }
}

void YFileSelector::ConnectEvents() {
    tree.OnSelect.Connect(this, [this] { RefreshFileList(); });
    tree.OnSelect.ConnectEvent(OnDirectoryChanged);
    tree.OnSelect.ConnectEvent(OnNotify);
    list.OnSelect.ConnectEvent(OnNotify);
    list.OnSelect.Connect(this, [this] {
        if (filePanel) filePanel->UpdateButtons();
    });
    list.OnClick.Connect(this, [this] { OnFileClicked.Post({this}); });
    // Without a selected file a double click is dropped, while a single click is passed on either
    // way.
    list.OnDoubleClick.Connect(this, [this] {
        if (list.GetSelectedItem()) OnFileActivated.Post({this});
    });
}

void YFileSelector::RefreshFileList(const YString& name) {
    const auto lock = LockExclusive();
    if (directoryPanel) directoryPanel->UpdateButtons();
    const YString folder = GetSelectedDirectory();
    const bool reachable = YFile::DirectoryExists(folder);
    list.SetEnabled(reachable);
    if (reachable) {
        list.LoadDirectory(folder, filters);
        SelectFileByName(name);
    } else {
        // Otherwise the files of the previous folder would stay in the disabled list.
        list.RemoveAllItems();
    }
    if (filePanel) filePanel->UpdateButtons();
}

void YFileSelector::GoTo(const YString& path, const YString& name) {
    const auto lock = LockExclusive();
    tree.ShowPath(path, false);
    // Called directly, because the handler of the tree's selection has no file name to pass on.
    RefreshFileList(name);
}

// If `b` was just made in a listed folder `a`, the path to `b` passes the check on the disk but
// has no node yet. Relisting brings it in, and the second search finds it. If that search fails
// too, the old folder has already been shown again, so the selection stays where it was.
bool YFileSelector::TryGoTo(const YString& path) {
    const auto lock = LockExclusive();
    if (!tree.GetRootNode() || !YFile::DirectoryExists(YFile::JoinPath(tree.GetRootPath(), path))) return false;
    if (!tree.FindPathNode(path, false)) {
        // Either the folder is newer than the tree's listing, or the path leads out of the tree.
        const YString current = GetRelativeDirectory();
        tree.Relist(*tree.FindPathNode(path, true));
        tree.ShowPath(current, false);
        if (!tree.FindPathNode(path, false)) return false;
    }
    GoTo(path);
    return true;
}

void YFileSelector::SetFilter(OptionalFileFilters newFilters) {
    const auto lock = LockExclusive();
    filters = std::move(newFilters);
    // The name is read from the old list before RefreshFileList replaces its items.
    RefreshFileList(GetSelectedItemText());
}

// Two passes over the same state: all but the list, then all but the tree, with the list filled in
// between.
void YFileSelector::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    // The list must hold the files of the remembered folder before it can select the remembered one.
    LoadStateWithout(list, element);
    RefreshFileList();
    LoadStateWithout(tree, element);
}

void YFileSelector::LoadStateWithout(YControl& spared, const YXmlItem& element) {
    spared.flags.enableSaveState = false;
    YPanel::LoadXmlState(element);
    spared.flags.enableSaveState = true;
}

void YFileSelector::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YPanel::GetUsageHelp(element);
    WriteUsageHelp(element, u"File selector",
                   u"A file selector contains a directory tree that you use to move around the file system. In many "
                   u"cases the range is limited to a subtree. Next to the tree you can see the list of files in the "
                   u"selected directory. The splitter between them changes the size of both lists.");
}

}  // namespace ondrima
