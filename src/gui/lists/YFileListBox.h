#pragma once

#include <optional>

#include "base/streams/YFileFilter.h"
#include "gui/graphics/YBitmap.h"
#include "gui/lists/YListBoxT.h"

namespace ondrima {

/// Without a list every file passes; with an empty one, none does.
using OptionalFileFilters = std::optional<YFileFilterList>;

/// The pattern of filters that have exactly one between them. Names are then shown without it.
std::optional<YString> GetOnlyPattern(const OptionalFileFilters& filters);

struct YFileListBoxItem {
    YContentDataRef GetContent() const;
    YString GetText() const { return name; }

    YListItemFlags flags;
    YString name;  ///< As on the disk.
    YString displayName;
    bool isDirectory = false;
    YBitmap icon;
};

/// The files of one folder by their names, and then perhaps its subfolders. In a GUI description it is a "filelistbox".
class YFileListBox : public YListBoxT<YFileListBoxItem> {
public:
    YFileListBox(YControl* parent, const YString& id, bool listsDirectories = false, bool showsIcons = true);

    /// Keeps the number of the selected row. If the folder cannot be read it throws, and leaves the list empty.
    void LoadDirectory(const YString& newPath, const OptionalFileFilters& newFilters);
    const YString& GetPath() const { return path; }
    const OptionalFileFilters& GetFilters() const { return filters; }

    /// In any case; -1 if there is none.
    int FindItemIndexByName(const YString& name) const;
    /// Selects that entry alone, if there is one. Posts nothing.
    void SelectByName(const YString& name);
    YString GetItemDisplayName(const YFileListBoxItem& item) const;

    /// The name of the selected file; empty if there is none, or if it is a folder.
    YString GetSelectedListItemText() const;
    /// The same as a full path.
    YString GetSelectedListItemPath() const;
    /// What the selected row shows.
    YString GetSelectedListItemName() const;

    // These bring the list into line with what has been done on the disk. They need a valid index.
    /// The entry moves to its sorted place, and is selected.
    void RenameItem(int index, const YString& newName);
    void RemoveItem(int index);

private:
    void AppendEntries(ItemList& list, bool directories) const;

    const bool listsDirectories;
    const bool showsIcons;
    YString path;
    OptionalFileFilters filters;
};

}  // namespace ondrima
