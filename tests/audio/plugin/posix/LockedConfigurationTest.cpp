#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "audio/plugin/PluginConfiguration.h"
#include "base/core/YException.h"
#include "base/module/Configuration.h"
#include "support/common/TestModule.h"

namespace ondrima {
namespace {

TEST(LockedConfiguration, ASetterFailsRatherThanEraseWhatItCannotRead) {
    const TestModule module;
    SetSurroundSettings(1);
    const std::string path = PluginConfigurationPath().ToUTF8();
    // Not even the superuser can open a socket, though anyone could put a file in its place.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(mknod(path.c_str(), S_IFSOCK | S_IRWXU, 0), 0);

    EXPECT_EQ(GetSurroundSettings(), 0);
    EXPECT_THROW(SetConfirmationEnabled(false), YException);
    EXPECT_TRUE(GetConfirmationEnabled());
}

}  // namespace
}  // namespace ondrima
