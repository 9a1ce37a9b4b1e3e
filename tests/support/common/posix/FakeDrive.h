#pragma once

#include "base/platform/posix/NativePath.h"
#include "support/common/TemporaryFolder.h"

namespace ondrima {

/// A temporary folder that is also a drive: FakeDrive(u'D') lists "D:" among the drives, and "D:/a" is Path(u"a").
class FakeDrive : public TemporaryFolder {
public:
    explicit FakeDrive(char16_t driveLetter) : letter(driveLetter) { platform::MountDrive(letter, Path()); }
    ~FakeDrive() { platform::MountDrive(letter, {}); }

private:
    char16_t letter;
};

}  // namespace ondrima
