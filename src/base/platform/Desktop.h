#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ondrima::platform {

/// "Common" folders are shared by all users.
enum class SpecialFolder {
    CommonApplicationData,
    ApplicationData,
    CommonDocuments,
    Documents,
    ProgramFiles,
    CommonProgramFiles,
    CommonStartMenu,
    StartMenu,
    CommonPrograms,
    Programs,
    CommonDesktop,
    Desktop,
    Windows,
    Fonts,
    Temporary,
};

struct LaunchRequest {
    std::u16string file;  ///< A program, a document or an address.
    std::vector<std::u16string> arguments;
    std::u16string workingFolder;  ///< The child's alone; empty for ours.
    bool wait = false;
};

/// The user's surroundings: their folders, and the programs that open things for them. An interface, so that tests
/// touch neither. A failure gives nothing and leaves the reason in the thread's last error. Any thread.
class Desktop {
public:
    virtual std::optional<std::u16string> GetFolder(SpecialFolder folder) = 0;

    /// Gives the exit code if it waited for one, else 0.
    virtual std::optional<int> Launch(const LaunchRequest& request) = 0;

protected:
    ~Desktop() = default;
};

/// The operating system's desktop, unless it has been replaced.
Desktop& GetDesktop();

/// Borrows `replacement` (null brings the system's back) and returns the one before it.
Desktop* ReplaceDesktop(Desktop* replacement);

Desktop& GetSystemDesktop();

}  // namespace ondrima::platform
