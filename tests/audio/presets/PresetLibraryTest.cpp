/*
 * Runs a PresetLibrary against a real file in a temporary folder and compares what the file holds
 * afterwards. Changes are made through the library and reach the file on Save; several tests
 * rewrite the file in between, so the library has to make its pending changes again on contents
 * that it has not seen. Folders and presets are named by locations taken from the document, which
 * stay usable after the elements themselves have moved. Other tests lower the cost limits to see
 * what a refused change or a damaged file leaves behind.
 */
#include "audio/presets/PresetLibrary.h"

#include <gtest/gtest.h>

#include "audio/presets/PresetDocument.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"
#include "support/common/LongPresets.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

class PresetLibraryTest : public testing::Test {
protected:
    // Replaces the file before opening it, so a test can call this again with the same library.
    // The reference is to the library's document, not to a copy.
    YXmlItem& Open(std::string_view file) {
        folder.Write(u"presets.xml", file);
        library.Open();
        return library.GetDocument();
    }
    std::string Stored() const { return ToXmlText(OpenPresetsFile(folder.Path(u"presets.xml"), u"none")); }

    // Must stand before the library, whose initializer takes its path from the folder; members are
    // initialized in order of declaration.
    const TemporaryFolder folder;
    PresetLibrary library{folder.Path(u"presets.xml"), u"p"};
};

TEST_F(PresetLibraryTest, FindsTheRightOneOfEqualsAfterTheFileHasChanged) {
    // The location is that of the third preset in the second folder A, the second of two that
    // equal v=1.
    const PresetLocation second(Open(R"(<p><Directory Name="A"/><Directory Name="A"><preset v="1"/><preset v="2"/>)"
                                     R"(<preset v="1"/></Directory></p>)")
                                    .GetSubItem(1)
                                    .GetSubItem(2));
    // Both positions move: the folder from 1 to 2 and the preset from 2 to 3. The ExchangeIndex
    // that the preset has gained must not stop it from counting as the second v=1.
    folder.Write(u"presets.xml", R"(<p><Directory Name="B"/><Directory Name="A"/><Directory Name="A"><preset v="0"/>)"
                                 R"(<preset v="1"/><preset v="2"/><preset ExchangeIndex="0" v="1"/></Directory></p>)");
    library.DeletePreset(second);
    library.Save();
    EXPECT_EQ(Stored(), R"(<p><Directory Name="B"/><Directory Name="A"/><Directory Name="A"><preset v="0"/>)"
                        R"(<preset v="1"/><preset v="2"/></Directory></p>)");
}

TEST_F(PresetLibraryTest, APresetForAFolderThatIsGoneGoesIntoTheNearest) {
    const FolderLocation inner(
        Open(R"(<p><Directory Name="A"><Directory Name="B"/></Directory></p>)").GetSubItem(0).GetSubItem(0));
    folder.Write(u"presets.xml", R"(<p><Directory Name="A"/></p>)");
    // Folder B is gone, so deleting it fails, while the same location still serves to add: the
    // preset lands in A, the parent that is left.
    EXPECT_THROW(library.DeleteFolder(inner), YException);
    library.AddPreset(inner, YXmlItem(kPresetElement));
    library.Save();
    EXPECT_EQ(Stored(), R"(<p><Directory Name="A"><preset/></Directory></p>)");
}

TEST_F(PresetLibraryTest, UnsavedChangesAreMadeAgainOnTheNewerFile) {
    Open("<p/>");
    library.AddPreset({}, ParseXmlText(R"(<preset name="Mine"/>)"));
    folder.Write(u"presets.xml", R"(<p><Directory Name="Theirs"/></p>)");
    library.AddFolder({}, u"Later");
    library.Save();
    library.AddFolder({}, u"Last");

    std::string names;
    // Folders carry Name and presets name, so this relies on attribute lookup that ignores case.
    // The document is read without a save after Last, so it shows pending changes too.
    for (const YXmlItem& item : library.GetDocument().SubItems())
        names += item.GetRequiredAttribute(u"name").ToUTF8() + " ";
    EXPECT_EQ(names, "Theirs Mine Later Last ");
}

TEST_F(PresetLibraryTest, ADamagedFileIsLeftAloneUntilAChangeAndThenCopiedAside) {
    // The second round meets the copy made by the first, which must not be overwritten, so its own
    // copy gets the suffix 2.
    for (const auto& [copy, damaged] :
         {std::pair{u"presets.xml.damaged", R"(<p><preset name="A"/></broken><preset name="C"/></p>)"},
          {u"presets.xml.damaged2", R"(<p><preset name="A"/></q><preset name="D"/></p>)"}}) {
        // Reading stops at the wrong end tag: A counts, the preset after it does not.
        EXPECT_EQ(CollectPresetItems(Open(damaged)).size(), 1u);
        EXPECT_EQ(folder.Read(u"presets.xml"), damaged);
        library.AddFolder({}, u"New");
        library.Save();
        EXPECT_EQ(folder.Read(copy), damaged);
        EXPECT_EQ(ParseXmlText(Stored()).GetSubItemCount(), 2);
    }
}

TEST_F(PresetLibraryTest, AFileThatIsNoXmlAtAllIsCopiedAsideToo) {
    Open("Not a presets file.");
    library.AddFolder({}, u"New");
    library.Save();
    EXPECT_EQ(folder.Read(u"presets.xml.damaged"), "Not a presets file.");
    // Nothing could be read, so the root element takes the name p given to the library.
    EXPECT_EQ(Stored(), R"(<p><Directory Name="New"/></p>)");
}

// A presets file may cost far more than another document; one past its budget is left as it was, for what was read of
// it would be a part only, which a change would write over the presets that it lacks.
TEST_F(PresetLibraryTest, AFileWithinItsBudgetLoadsAndOnePastItIsLeftAsItWasAndChangesAreRefused) {
    const ScopedXmlCostLimit document(XmlKind::Document, 1 << 20), presetsFile(XmlKind::PresetsFile, 4 << 20);
    const std::int64_t kMaxPresetsFileCost = XmlCostLimit(XmlKind::PresetsFile);
    const std::string head = R"(<p><preset compressed="1" name="A"/>)",
                      tail = R"(<preset compressed="1" name="B"/></p>)";
    // On one line, with its end: 3 elements and 4 attributes; then empty elements, and spaces to the exact cost.
    const std::int64_t fixed = 3 * kXmlElementCost + 4 * kXmlAttributeCost +
                               kXmlCharacterCost * static_cast<std::int64_t>(head.size() + tail.size() + 1);
    const std::int64_t each = kXmlElementCost + 4 * kXmlCharacterCost;
    // Rounding down leaves a rest smaller than one element, which the spaces fill; the second pass
    // adds one space too many.
    const std::int64_t count = (kMaxPresetsFileCost - fixed) / each;
    // The empty elements alone cost more than three documents may, so a file held to the document
    // limit would fail here.
    ASSERT_GT(count * each, 3 * XmlCostLimit(XmlKind::Document));
    for (const std::int64_t over : {std::int64_t{0}, kXmlCharacterCost}) {
        SCOPED_TRACE(testing::Message() << "over " << over);
        const std::int64_t spaces = (kMaxPresetsFileCost + over - fixed - count * each) / kXmlCharacterCost;
        std::string file = head + std::string(spaces, ' ');
        for (std::int64_t element = 0; element < count; ++element) file += "<b/>";
        file += tail;
        folder.Write(u"presets.xml", file);
        PresetLibrary opened(folder.Path(u"presets.xml"), u"p");
        opened.Open();
        if (over == 0) {
            EXPECT_EQ(CollectPresetItems(opened.GetDocument()).size(), 2u);
            continue;
        }
        EXPECT_EQ(CollectPresetItems(opened.GetDocument()).size(), 0u);
        // Opening only yields an empty document; the refusal comes with the first change.
        EXPECT_YEXCEPTION(opened.AddFolder({}, u"New"), u"Invalid file contents. The document is too large.");
        EXPECT_TRUE(folder.Read(u"presets.xml") == file);
        EXPECT_EQ(folder.List().Count(), 1);
    }
}

// Nor is it ever made so large: a change that would is refused and undone, and the next one does not meet it again.
TEST_F(PresetLibraryTest, AChangeThatWouldMakeTheFileTooLargeToReadIsRefusedAndUndone) {
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 16 << 20);
    const std::string file = FullPresetsFile(std::int64_t{1} << 20);
    const std::size_t count = CollectPresetItems(Open(file)).size();
    ASSERT_GT(count, 50u);

    library.AddPreset({}, ParseXmlText(LongPreset("One more", 400'000)));
    EXPECT_YEXCEPTION(library.Save(), u"The presets file would grow too large to be read again, so the change was not "
                                      u"saved. Delete some presets to make room.");
    EXPECT_TRUE(folder.Read(u"presets.xml") == file);
    EXPECT_EQ(folder.List().Count(), 1);
    EXPECT_EQ(CollectPresetItems(library.GetDocument()).size(), count);

    // As the file was, in the form in which it is written.
    library.Save();
    EXPECT_TRUE(folder.Read(u"presets.xml") == file);
}

// The unsaved changes before a refused one could make the file too large as well, and would be made again on every
// reading: a deletion to make room would meet them and be refused too.
TEST_F(PresetLibraryTest, ARefusalForSizeDropsTheUnsavedChangesBeforeIt) {
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 64 << 10);
    Open(R"(<p><preset name="A"/><preset name="B"/></p>)");
    library.AddPreset({}, ParseXmlText(LongPreset("Big", 40'000)));
    // The folder would fit by itself but is dropped with the preset; the count of one element at
    // the end shows it.
    library.AddFolder({}, u"New");
    EXPECT_THROW(library.Save(), PresetsFileTooLarge);
    EXPECT_EQ(CollectPresetItems(library.GetDocument()).size(), 2u);

    library.DeletePreset(PresetLocation(library.GetDocument().GetSubItem(0)));
    library.Save();
    const YXmlItem stored = ParseXmlText(Stored());
    ASSERT_EQ(stored.GetSubItemCount(), 1);
    EXPECT_EQ(stored.GetSubItem(0).GetAttributeDefault(u"name"), u"B");
}

// A damaged file is copied aside by the save that replaces it, not by one that is refused.
TEST_F(PresetLibraryTest, ADamagedFileIsCopiedAsideOnlyByASaveThatGoesThrough) {
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 64 << 10);
    const std::string damaged = R"(<p><preset name="A"/></broken>)";
    Open(damaged);
    library.AddPreset({}, ParseXmlText(LongPreset("Big", 40'000)));
    EXPECT_THROW(library.Save(), PresetsFileTooLarge);
    EXPECT_EQ(folder.List().Count(), 1);
    EXPECT_EQ(folder.Read(u"presets.xml"), damaged);

    library.AddFolder({}, u"New");
    library.Save();
    EXPECT_EQ(folder.List().Count(), 2);
    EXPECT_EQ(folder.Read(u"presets.xml.damaged"), damaged);
}

TEST_F(PresetLibraryTest, ContentsThatCouldNeverBeSavedOrShownAreRefused) {
    const std::string file = R"(<p><Directory Name="A"><preset v="1"/></Directory></p>)";
    const FolderLocation target(Open(file).GetSubItem(0));
    YXmlItem deep(u"p");
    // Stops when the innermost level is one short of kMaxXmlDepth; inside folder A the chain would
    // lie deeper still.
    for (YXmlItem* level = &deep; level->GetDepth() < kMaxXmlDepth - 1;) level = &level->AddSubItem(u"x");

    EXPECT_YEXCEPTION(library.ReplaceFolderContents(target, deep), u"Elements are nested too deeply.");
    // A Directory without a Name is refused as well, and neither refusal leaves a change for the
    // save below to write.
    EXPECT_THROW(library.ReplaceFolderContents(target, ParseXmlText("<p><Directory/></p>")), YException);
    library.Save();
    EXPECT_EQ(Stored(), file);
}

}  // namespace
}  // namespace ondrima
