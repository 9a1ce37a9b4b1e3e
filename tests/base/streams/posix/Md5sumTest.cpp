/*
 * Compares the MD5 stream's digest with the output of the md5sum program.
 */
#include <gtest/gtest.h>

#include "base/streams/YMD5Stream.h"
#include "support/common/Bytes.h"
#include "support/common/RunProgram.h"

namespace ondrima {
namespace {

TEST(YMD5Stream, AgreesWithMd5sumAroundThePadding) {
    // Padding takes at least 9 bytes of a 64-byte block: after 55 bytes it just fits, and 56 need
    // a second block.
    for (const int size : {55, 56, 63, 64, 65, 100000}) {
        const std::string message = NoiseBytes(size);
        YMD5Stream hash;
        WriteChars(hash, message);
        hash.Finish();
        EXPECT_EQ(DigestToHex(hash).ToLower().ToNarrow(), OutputOf({"md5sum"}, message).substr(0, 32)) << size;
    }
}

}  // namespace
}  // namespace ondrima
