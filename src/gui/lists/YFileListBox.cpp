/*
 * Reads one folder into a separate list, sorts that and then puts it into the control in one edit.
 * The path and the filters are kept, because full paths and shown names are derived from them
 * later. Searches go by the name on the disk but sorting by the shown name, so a rename has to
 * bring both up to date before it sorts.
 */
#include "gui/lists/YFileListBox.h"

#include <algorithm>

#include "base/streams/YFile.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/lists/FileIcons.h"

namespace ondrima {
namespace {

void SortEntries(YFileListBox::ItemList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Where the kinds differ, the file comes first: "b.txt" stands above a folder "A". Entries
        // whose shown names differ only in case keep the order in which they were read.
        if (a->isDirectory != b->isDirectory) return b->isDirectory;
        return CompareNoCase(a->displayName, b->displayName) < 0;
    });
}

}  // namespace

std::optional<YString> GetOnlyPattern(const OptionalFileFilters& filters) {
    if (!filters) return std::nullopt;
    int count = 0;
    for (const YFileFilter& filter : *filters) count += filter.patterns.Count();
    // The patterns are counted over all filters. One filter with a single pattern beside an empty
    // one still gives that pattern; two filters with one each give none.
    return count == 1 ? std::optional(GetFirstFilledList(*filters)) : std::nullopt;
}

YContentDataRef YFileListBoxItem::GetContent() const {
    YContentDataRef made = CreateTextContent(displayName);
    YContentData& content = made.Edit();
    content.alignment = YAlignment::Left;
    // The icon loaded from the disk wins. A folder without one falls back to the standard icon,
    // while a file shows its text alone.
    if (!icon.GetSize().IsEmpty())
        content.SetBitmapObject(icon);
    else if (isDirectory)
        content.SetIcon(YStdIcon::Directory);
    return made;
}

YFileListBox::YFileListBox(YControl* parent, const YString& id, bool listsDirectories, bool showsIcons)
    : YListBoxT(parent, id), listsDirectories(listsDirectories), showsIcons(showsIcons) {
    if (showsIcons && GetStyle().GetMetric(YStyleMetric::DefaultListBoxItemHeight) < kFileIconRowHeight)
        SetItemHeight(kFileIconRowHeight);
}

void YFileListBox::LoadDirectory(const YString& newPath, const OptionalFileFilters& newFilters) {
    const auto lock = LockExclusive();
    // AppendEntries reads both members, so they are set first. They keep the new values even if
    // the reading then fails.
    path = newPath;
    filters = newFilters;
    ItemList entries;
    try {
        if (listsDirectories) AppendEntries(entries, true);
        AppendEntries(entries, false);
    } catch (...) {
        RemoveAllItems();  // They would pass for files of the new folder.
        throw;
    }
    SortEntries(entries);
    EditItems([&](ItemList& list) { list = std::move(entries); });
}

void YFileListBox::AppendEntries(ItemList& list, bool directories) const {
    YStringList names;
    const ListOptions wanted{.folders = directories, .files = !directories, .filter = filters ? &*filters : nullptr};
    // A path that is not a folder gives no names and throws nothing, so the list simply becomes
    // empty.
    if (YFile::IsDirectory(path)) YFile::ListFiles(path, path, wanted, false, names);
    for (const YString& name : names) {
        YFileListBoxItem& item = *list.Append(std::make_unique<YFileListBoxItem>());
        item.name = name;
        item.isDirectory = directories;
        // Needs the name and the kind of the entry, which are therefore set above.
        item.displayName = GetItemDisplayName(item);
        // Folders get their icon even where `showsIcons` is off.
        if (directories || showsIcons) LoadFileIconBitmap(YFile::JoinPath(path, name), item.icon, kFileIconSize);
    }
}

YString YFileListBox::GetItemDisplayName(const YFileListBoxItem& item) const {
    // With the single pattern "*.txt" the file "a.txt" is shown as "a", but a folder "v1.2" keeps
    // its full name.
    return !item.isDirectory && GetOnlyPattern(filters) ? YFile::GetFileNameWithoutExtension(item.name) : item.name;
}

int YFileListBox::FindItemIndexByName(const YString& name) const {
    const auto lock = LockShared();
    // The loose comparison also ignores accents, which do tell files apart.
    const int exact = GetItems().IndexWhere([&](const auto& item) { return item->name == name; });
    // An empty name that matches no row exactly gives -1 here too, since FindItemByText refuses
    // empty text.
    return exact >= 0 ? exact : FindItemByText(name);
}

void YFileListBox::SelectByName(const YString& name) {
    const auto lock = LockExclusive();
    const int index = FindItemIndexByName(name);
    if (index < 0) return;
    SetSelectedIndex(index);
    // Clearing comes before marking, as it would take the mark from this row as well. Without
    // multiple selection both calls do nothing, and the index alone counts.
    SelectAll(false);
    SetItemSelected(index, true);
}

YString YFileListBox::GetSelectedListItemText() const {
    const auto lock = LockShared();
    const YFileListBoxItem* item = GetSelectedItem();
    return item && !item->isDirectory ? item->name : YString();
}

YString YFileListBox::GetSelectedListItemPath() const {
    const auto lock = LockShared();
    const YString name = GetSelectedListItemText();
    // Joining an empty name would yield the folder's own path, as if that were the selected file.
    return name.IsEmpty() ? name : YFile::JoinPath(path, name);
}

YString YFileListBox::GetSelectedListItemName() const {
    const auto lock = LockShared();
    const YFileListBoxItem* item = GetSelectedItem();
    return item ? item->displayName : YString();
}

void YFileListBox::RenameItem(int index, const YString& newName) {
    const auto lock = LockExclusive();
    YFileListBoxItem& item = GetItem(index);
    item.name = newName;
    item.displayName = GetItemDisplayName(item);
    // Sorting may move the entry, so `index` is of no use afterwards and the row is found again by
    // its new name.
    EditItems(SortEntries);
    SelectByName(newName);
}

void YFileListBox::RemoveItem(int index) {
    EditItems([&](ItemList& list) { list.RemoveAt(index); });
}

}  // namespace ondrima
