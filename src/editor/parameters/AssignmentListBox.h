#pragma once

#include <functional>

#include "gui/lists/YListBoxBase.h"

namespace ondrima {

class YAudioPlugin;
struct MIDIAssignment;

/// The parameter that the assignment drives: the identifier that it stores, or before any has been stored, the
/// identifier of the parameter that it starts on.
YString NameTarget(const MIDIAssignment& assignment, const YAudioPlugin& plugin);

/// Lists a plug-in's MIDI controllers or note controllers by their targets. The check box of a row is the assignment's
/// own switch, so no window state is ever saved for it or applied to it. User-interface thread.
class AssignmentListBox final : public YListBoxBase {
public:
    /// Gives the assignment of a row.
    using Table = std::function<MIDIAssignment&(int row)>;

    AssignmentListBox(YControl* parent, const YString& id, const YAudioPlugin& owner, Table table, int rowCount);

    /// Posted, with the row, when the user has switched an assignment.
    YEvent<YOnItemParams<int>> OnItemCheck;

    MIDIAssignment& GetAssignment(int row) const { return assignments(row); }

    int GetItemCount() const override { return static_cast<int>(rowFlags.size()); }
    YListItemFlags GetItemFlags(int index) const override;
    YContentDataRef GetItemContent(int index) const override;
    YString GetItemText(int index) const override { return NameTarget(assignments(index), plugin); }

private:
    void StoreItemFlags(int index, YListItemFlags itemFlags) override;
    /// The rows are the plug-in's slots, and keep their order.
    void MoveItem(int, int) override {}
    void NotifyItemCheck(int index) override { OnItemCheck.Post({this, index}); }
    void ClearItemMarks(int index) override { rowFlags[index].selected = false; }

    const YAudioPlugin& plugin;
    Table assignments;
    std::vector<YListItemFlags> rowFlags;  ///< Their check states are not used.
};

}  // namespace ondrima
