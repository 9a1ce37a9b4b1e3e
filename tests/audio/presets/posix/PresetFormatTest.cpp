/*
 * Has Python read a saved presets file, which shows that the format is plain XML with the preset
 * held as zlib data in hexadecimal digits, and that saving creates missing folders.
 */
#include <gtest/gtest.h>

#include "audio/presets/PresetDocument.h"
#include "support/common/RunProgram.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

TEST(PresetsFile, IsReadAndInflatedByPython) {
    const TemporaryFolder folder;
    YXmlItem document = ParseXmlText(R"(<r><preset name="Šum"><Point x="0.25"/></preset></r>)");
    SavePresetsFile(document, folder.Path("new/folder/presets.xml"));

    const char* script = R"(
import sys, zlib, xml.etree.ElementTree as xml
stored = xml.parse(sys.stdin.buffer).find('preset')
preset = xml.fromstring(zlib.decompress(bytes.fromhex(stored.text)))
print(stored.text.strip()[:4], ascii(preset.get('name')), preset.find('Point').get('x'), end='')
)";
    // 78DA is the two-byte zlib header, printed from the stored upper-case digits.
    EXPECT_EQ(OutputOf({"python3", "-c", script}, folder.Read("new/folder/presets.xml")), "78DA '\\u0160um' 0.25");
}

}  // namespace
}  // namespace ondrima
