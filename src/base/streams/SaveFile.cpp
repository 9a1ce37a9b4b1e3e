#include "base/streams/SaveFile.h"

#include <atomic>

#include "base/platform/FileSystem.h"
#include "base/platform/Files.h"
#include "base/streams/YStdFileStream.h"

namespace ondrima {
namespace {

/// A name that this object took in the folder of another file. It removes the file of that name unless it was moved.
class TemporaryName {
public:
    TemporaryName() = default;
    TemporaryName(const TemporaryName&) = delete;
    ~TemporaryName() {
        if (!path.empty()) platform::RemoveFile(path);
    }

    /// Null on failure. The creation is exclusive, so instances that save at the same moment never share a file.
    std::FILE* CreateBeside(std::u16string_view target) {
        constexpr int kMostAttempts = 100;
        const std::u16string_view folder = target.substr(0, target.find_last_of(u"/\\") + 1);
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            std::u16string candidate(YString(folder) + u"~" + YString::FromUnsigned(NextNumber(), 16) + u".tmp");
            if (std::FILE* file = platform::OpenStdFile(candidate, platform::FileAccess::CreateNew)) {
                path = std::move(candidate);
                return file;
            }
        }
        return nullptr;
    }

    bool MoveOver(std::u16string_view target) {
        if (!platform::MoveOverFile(path, std::u16string(target))) return false;
        path.clear();
        return true;
    }

private:
    /// Counts on, so that files left behind by crashes cannot use up the names for good.
    static std::uint32_t NextNumber() {
        static std::atomic<std::uint32_t> number = 0;
        return number++;
    }

    std::u16string path;
};

/// The stream over a temporary file, which its messages call by the name of the file that it is to replace.
class Replacement final : public YStdFileStream {
public:
    Replacement(TemporaryName& temporaryName, const YString& targetPath)
        : temporary(temporaryName), target(targetPath) {
        Adopt(target.IsEmpty() ? nullptr : temporary.CreateBeside(target), target, FileMode::Create);
    }

    void Commit() {
        Flush();
        // Otherwise a power cut could keep the renaming and lose the bytes.
        CheckWrite(platform::CommitToDisk(BeginWriting()));
        Close();
        if (!temporary.MoveOver(target)) ThrowOpenError(FileMode::Create);
    }

private:
    TemporaryName& temporary;
    const YString& target;
};

}  // namespace

void SaveFileSafely(const YString& path, const std::function<void(YStream&)>& write) {
    TemporaryName temporary;  // Outlives the stream, because Windows does not remove an open file.
    Replacement replacement(temporary, path);
    write(replacement);
    replacement.Commit();
}

}  // namespace ondrima
