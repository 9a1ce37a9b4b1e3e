#pragma once

#include <string>
#include <string_view>

#include "base/core/YStringList.h"

namespace ondrima {

/// A new, empty folder that goes away with this object, with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The absolute path of the folder, or of `name` in it.
    YString Path(const YString& name = {}) const;

    /// Creates the file, and any folders in its name. Returns its path.
    YString Write(const YString& name, std::string_view bytes) const;
    std::string Read(const YString& name) const;

    /// The relative names of all files and folders in it, at any depth, sorted.
    YStringList List() const;

private:
    YString path;
};

/// The bytes of any file.
std::string ReadWholeFile(const YString& path);

}  // namespace ondrima
