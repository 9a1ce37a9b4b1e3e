#pragma once

#include "gui/controls/YWindow.h"
#include "gui/dialogs/YFileSelector.h"

namespace ondrima {

class YButton;
class YEdit;

enum class FileDialogMode { Open, Save };

/// The window in which the user chooses a file. Run it with ShowModal, and after Ok read GetSelectedPath; AskForFile.h
/// does both. Unless it is cancelled, it remembers its place, folder, filter and file under its id.
class YFileDialog : public YWindow {
public:
    /// The user picks one of the filters at a time. For the root and the options, see YFileSelector.
    YFileDialog(const YString& id, FileDialogMode mode, const YString& title, OptionalFileFilters filters = {},
                const YString& rootPath = {}, const YFileSelectorOptions& options = {});
    ~YFileDialog() override;

    /// When saving, whether it asks before it accepts a file that exists.
    bool confirmsOverwrite = true;

    YString GetSelectedPath() const;
    /// The selected file or, when saving, the typed name. That ends with the filter's extension if it has just one.
    YString GetFileName() const;

    // With `overrideSaved`, what the dialog remembers will not replace what is set here.
    /// Goes to a folder or tells the user that it cannot. A dialog limited to a root counts the path from there; one
    /// over all drives also takes a whole path, as it shows one.
    void SetPath(const YString& path, bool overrideSaved = false);
    void SetFileName(const YString& name, bool overrideSaved = false);

    YFileSelector& GetSelector() const { return selector; }
    /// For controls of the caller's own, above Ok and Cancel.
    YContainer& GetCustomContainer() const { return *custom; }

    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;

private:
    YEdit& AddPathRow();
    void SetUpSelector();
    void AddFileNameRow(YLayout& row);
    void AddFilterButton(YLayout& row);
    void AddOkCancel(YLayout& row);

    int CountFilters() const { return filters ? static_cast<int>(filters->size()) : 0; }
    /// With its dot; empty unless the current filter has exactly one.
    YString GetImpliedEnding() const;
    void SelectFilter(int index);
    void ShowFilterMenu();

    void ShowCurrentPath();
    YString FindFromRoot(const YString& path);
    void ShowFileName(const YString& name);
    void RestorePath(const YString& path);
    void ReportInaccessible();
    void TakeSelectedFileName();
    void OnFileActivated();
    void OnOk();
    void ConfirmOverwrite();

    const OptionalFileFilters filters;
    int filterIndex = 0;
    const bool spansAllDrives;  ///< Only then can the user give the tree another root.
    YEvent<> OnSavedPathLost;

    YEdit& pathEdit;
    YFileSelector& selector;
    YEdit* nameEdit = nullptr;        ///< Only when saving.
    YButton* filterButton = nullptr;  ///< Only with filters.
    YContainer* custom = nullptr;
};

}  // namespace ondrima
