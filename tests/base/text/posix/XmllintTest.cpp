/*
 * Saves a small tree in both forms and three encodings and has xmllint read it back, so escaping
 * and encoding are judged by an independent parser.
 */
#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"
#include "support/common/RunProgram.h"

namespace ondrima {
namespace {

TEST(XmlWriter, XmllintReadsWhatWasMeant) {
    // A raw line break in an attribute would be read back as a space, so it survives only if
    // written as a character reference. The accented letters exist in ISO-8859-2 too.
    const YString value = u"a < b & \"c\" 'd' ]]>\n\u017Elu\u0165";
    YString text = u"<\u010D>";
    for (int word = 0; word < 40; ++word) text += u" a&b";
    YXmlItem root("settings");
    root.AddSubItem("group").AddSubItem("item", text).SetAttribute("value", value);

    for (const XmlForm form : {XmlForm::Indented, XmlForm::Compact}) {
        for (const char* encoding : {"utf-8", "utf-16", "ISO-8859-2"}) {
            YMemoryStream document;
            SaveXmlToStream(root, document, form, encoding);
            // normalize-space drops the indentation, so both forms must give the same answer;
            // xmllint ends it with a line break.
            const std::string query = "concat(/settings/group/item/@value, '|', normalize-space(/settings))";
            EXPECT_EQ(OutputOf({"xmllint", "--xpath", query, "-"}, document.Chars()),
                      (value + u'|' + text + u'\n').ToUTF8())
                << encoding;
        }
    }
}

}  // namespace
}  // namespace ondrima
