#include "support/common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/core/YException.h"
#include "base/platform/Desktop.h"
#include "base/platform/FileSystem.h"
#include "base/platform/SystemThread.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"

namespace ondrima {

TemporaryFolder::TemporaryFolder() {
    const YString parent =
        YFile::GetAbsolutePath(platform::GetSystemDesktop().GetFolder(platform::SpecialFolder::Temporary).value());
    // Test programs run side by side: whichever creates a folder has it, and the others try the next number.
    const std::uint64_t first = std::chrono::system_clock::now().time_since_epoch().count();
    for (std::uint64_t number = first; number < first + 1000; ++number) {
        path = YFile::JoinPath(parent, u"ondrima-" + YString::FromUnsigned(number, 16));
        if (platform::CreateFolder(std::u16string(path))) return;
    }
    throw YException(u"No temporary folder can be created in " + parent);
}

TemporaryFolder::~TemporaryFolder() {
    // Under Wine, with the test programs running side by side, the folder is now and then still held for a moment as a
    // test ends, and longer on a busy machine; a file left open holds it for good, and only that waits out the limit.
    using Clock = std::chrono::steady_clock;
    for (const auto giveUp = Clock::now() + std::chrono::seconds(60); Clock::now() < giveUp;
         platform::SleepThread(10)) {
        try {
            YFile::ForEachFile(path, YFile::DeleteEntry);
            return;
        } catch (const YException&) {
        }
    }
    EXPECT_NO_THROW(YFile::ForEachFile(path, YFile::DeleteEntry)) << "Is a file in it still open?";
}

YString TemporaryFolder::Path(const YString& name) const {
    return YFile::JoinPath(path, name);
}

YString TemporaryFolder::Write(const YString& name, std::string_view bytes) const {
    YFile::CreatePath(ExtractFileDirectory(Path(name)));
    YStdFileStream file(Path(name), FileMode::Create);
    file.Write(bytes.data(), static_cast<int>(bytes.size()));
    file.Close();
    return Path(name);
}

std::string TemporaryFolder::Read(const YString& name) const {
    return ReadWholeFile(Path(name));
}

YStringList TemporaryFolder::List() const {
    YStringList names;
    YFile::ListFiles(path, path, {.folders = true, .files = true}, true, names);
    SortStrings(names);
    return names;
}

std::string ReadWholeFile(const YString& path) {
    YStdFileStream file(path, FileMode::Read);
    YMemoryStream bytes;
    CopyStream(file, bytes);
    return std::string(bytes.Chars());
}

}  // namespace ondrima
