/*
 * Exchanges compressed hex text with Python's zlib in both directions, so that a mistake shared by
 * our own writer and reader cannot hide. The script reads the raw data from standard input and
 * writes raw bytes back.
 */
#include <gtest/gtest.h>

#include "base/text/CompressedHexText.h"
#include "base/text/YXmlItem.h"
#include "support/common/Bytes.h"
#include "support/common/RunProgram.h"

namespace ondrima {
namespace {

/// The bytes of a Python expression over the bytes `data`.
std::string Python(const std::string& expression, std::string_view data) {
    // The call to write stays open here; Python() appends the expression and the closing bracket.
    const std::string script = "import sys, zlib; data = sys.stdin.buffer.read(); sys.stdout.buffer.write(";
    return OutputOf({"python3", "-c", script + expression + ")"}, data);
}

TEST(CompressedHexText, IsReadAndWrittenByPython) {
    for (const int size : {4096, 8192}) {
        // Half noise and half one repeated letter gives the compressor both data it can hardly
        // shrink and a long run.
        const std::string bytes = NoiseBytes(size / 2) + std::string(size / 2, 'a');
        YXmlItem element;
        StoreCompressedHexBytes(element, bytes.data(), size, true);
        EXPECT_TRUE(Python("zlib.decompress(bytes.fromhex(data.decode()))", element.GetText().ToNarrow()) == bytes);

        element.SetText(YString::FromNarrow(Python("zlib.compress(data).hex().encode()", bytes)));
        YMemoryStream loaded;
        LoadCompressedHexText(element, loaded, true);
        EXPECT_TRUE(loaded.Chars() == bytes);
    }
}

}  // namespace
}  // namespace ondrima
