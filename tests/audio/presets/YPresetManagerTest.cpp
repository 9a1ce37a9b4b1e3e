/*
 * Exercises YPresetManager through Knob, an owner with a single number, so the value after a call
 * tells which preset was loaded. The manager finds its files in the application data folder, which
 * a fake desktop points at a temporary one. Calls run both ways: the manager asks the owner to
 * save or load, and the owner hands the index back to the manager in the same pass. The tests then
 * compare the knob's value, the current index and the raw file.
 */
#include "audio/presets/YPresetManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "audio/presets/PresetDocument.h"
#include "base/core/Random.h"
#include "base/streams/YFile.h"
#include "support/common/Bytes.h"
#include "support/common/FakeDesktop.h"
#include "support/common/LongPresets.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

// Each v equals the position of its preset. The index 1 stored in d, which stands at 3, lets a
// test tell a stored index from the real one.
constexpr char kFivePresets[] = "<r><preset name=a v=0/><preset name=b v=1/><preset name=c v=2/>"
                                "<preset name=d v=3 CurrentPresetIndex=1/><preset name=e v=4/></r>";
constexpr char kFile[] = "Tavrinko/Testpresets.xml";
constexpr char kOlderFile[] = "Testpresets.xml";

/// An owner whose settings are one number and, like the plug-in's, the current index.
class Knob : public YEventTarget, public YPresetOwner {
public:
    bool SavePreset(YXmlItem& preset) override { return Store(YXmlStore::Saving(preset)); }
    bool LoadPreset(YXmlItem& preset) override {
        const bool loaded = Store(YXmlStore::Loading(preset));
        indexLoaded = presets.GetCurrentPresetIndex();
        return loaded;
    }
    void PresetChanged() override { ++refreshes; }
    bool HasNamedPresets() const override { return named; }
    bool KeepsPresetIndex() const override { return keepsIndex; }

    YPresetManager presets{*this, "Test"};
    int value = -1;
    int indexLoaded = -1;  ///< The current index once the settings were taken, as a save between would store it
    int refreshes = 0;
    bool named = true;
    // Makes the owner refuse both directions before it touches the preset or its own value.
    bool declines = false;
    bool keepsIndex = true;
    // What the manager reports in the middle of a load. It starts at -2 because -1 is an index
    // that the tests use.
    int indexWhileLoading = -2;

private:
    bool Store(YXmlStore store) {
        if (declines) return false;
        store.Attribute("v", value);
        presets.StoreCurrentPresetIndex(store);
        if (store.IsLoading()) indexWhileLoading = presets.GetCurrentPresetIndex();
        return true;
    }
};

// Gives the same answer to any question; nullopt stands for a cancelled prompt.
PresetNamePrompt Answer(std::optional<YString> name) {
    return [name](const YString&, const YString&) { return name; };
}

class PresetManager : public testing::Test {
protected:
    // The knob and its manager exist before this body runs, so the tests depend on the manager
    // looking up the folder when it is used, not when it is built.
    PresetManager() { desktop.SetFolder(platform::SpecialFolder::ApplicationData, data.Path()); }

    // Parses the raw text, so compressed presets stay compressed here.
    YXmlItem ReadDocument() const { return ParseXmlText(data.Read(kFile)); }

    FakeDesktop desktop;
    TemporaryFolder data;
    Knob knob;
    YPresetManager& presets = knob.presets;
};

TEST_F(PresetManager, StepsAroundBothEnds) {
    data.Write(kFile, kFivePresets);
    struct Case {
        int from, step, to;
    };
    for (const bool keepsIndex : {true, false}) {
        knob.keepsIndex = keepsIndex;
        // The sum wraps around the five presets: 1 - 3 is -2 and gives 3, 7 + 1 is 8 and gives 3
        // as well, and -1000 is a multiple of five and ends where it began.
        for (const auto [from, step, to] : {Case{0, -1, 4},
                                            {4, 1, 0},
                                            {1, -3, 3},
                                            {0, -1000, 0},
                                            {7, 1, 3},
                                            {-1, 1, 0},
                                            {-1, -1, 3},
                                            {INT_MAX, 1, 0}}) {
            presets.SetCurrentPresetIndex(from);
            EXPECT_TRUE(presets.LoadAdjacentPreset(step));
            EXPECT_EQ(knob.value, to) << from << " + " << step;
            EXPECT_EQ(presets.GetCurrentPresetIndex(), to);
            // Under the owner's own lock, with the rest of the preset, in place of the index stored with it.
            if (keepsIndex) {
                EXPECT_EQ(knob.indexWhileLoading, to);
            }
        }
    }
    EXPECT_EQ(data.Read(kFile), kFivePresets);
}

// A save may come between the load and its return, so the index belongs to what the owner takes.
TEST_F(PresetManager, AnOwnerTakesAPresetWithTheIndexThatItGetsNotTheOneItWasStoredWith) {
    data.Write(kFile, kFivePresets);
    // Preset d stands at 3 but was stored with index 1, and 3 must win already while the owner
    // loads.
    EXPECT_TRUE(presets.LoadPresetByIndex(3));
    EXPECT_EQ(std::tuple(knob.value, knob.indexLoaded), std::tuple(3, 3));
    EXPECT_EQ(data.Read(kFile), kFivePresets);
}

TEST_F(PresetManager, DrawsARandomPresetFromSixteenBits) {
    data.Write(kFile, kFivePresets);
    // 33020 is a multiple of five and picks preset 0; 252 would leave 2 and pick c.
    SetRandomState(10100);  // The next draw is 33020, or 252 in fifteen bits.
    EXPECT_TRUE(presets.LoadRandomPreset());
    EXPECT_EQ(knob.value, 0);
}

TEST_F(PresetManager, DoesNothingWithoutReadablePresets) {
    // No file, an empty one, one with a folder but no preset, and one cut off in its third preset,
    // whose two whole presets do not count either.
    for (const char* contents : {static_cast<const char*>(nullptr), "", "<r><Directory/></r>",
                                 "<r><preset name=a v=0/><preset name=b v=1/><preset name=\"c"}) {
        if (contents) data.Write(kFile, contents);
        SetRandomState(1);
        EXPECT_EQ(presets.GetPresetCount(), 0);
        EXPECT_FALSE(presets.LoadAdjacentPreset(1) || presets.LoadRandomPreset() || presets.LoadPresetByIndex(0) ||
                     presets.StoreToCurrentPreset() || presets.RandomizeFromPresets());
        EXPECT_EQ(knob.value, -1);
        // 41 is the first draw after state 1, so none of the calls above has taken one.
        EXPECT_EQ(NextRandom(), 41) << "a draw was used";
    }
}

TEST_F(PresetManager, RefusesAnIndexOutsideTheList) {
    data.Write(kFile, kFivePresets);
    for (const int index : {-1, 5, INT_MAX}) {
        presets.SetCurrentPresetIndex(2);
        EXPECT_FALSE(presets.LoadPresetByIndex(index));
        EXPECT_EQ(presets.GetCurrentPresetIndex(), 2);
        presets.SetCurrentPresetIndex(index);
        EXPECT_FALSE(presets.StoreToCurrentPreset());
    }
    EXPECT_EQ(data.Read(kFile), kFivePresets);
}

TEST_F(PresetManager, AnnouncesOnlyThePresetsThatTheOwnerTakes) {
    data.Write(kFile, kFivePresets);
    std::vector<YObject*> senders;
    presets.OnPresetChanged.Connect(&knob, [&](YOnNotifyParams& params) { senders.push_back(params.sender); });

    EXPECT_TRUE(presets.LoadPresetByIndex(1));
    EXPECT_EQ(presets.RandomizeFromPresets(), 5);
    knob.declines = true;
    // A preset that the owner declines still counts as loaded here and moves the index to 4, but
    // neither refreshes the owner nor sends an event.
    EXPECT_TRUE(presets.LoadPresetByIndex(4));
    EXPECT_EQ(presets.RandomizeFromPresets(), 0);

    EXPECT_EQ(presets.GetCurrentPresetIndex(), 4);
    EXPECT_EQ(knob.refreshes, 2);
    EXPECT_TRUE(senders.empty());
    // Events wait in the queue until they are executed, so the list stays empty up to here; then
    // it holds one for each of the two presets taken.
    GlobalEventProcessor().ExecutePendingEvents();
    EXPECT_EQ(senders, std::vector<YObject*>(2, &knob));
}

TEST_F(PresetManager, LetsADamagedPresetThrowAndChangeNothing) {
    const std::string small = CompressedPreset("b", 1), bomb = CompressedPreset("b", 2 * YZLibStream::kMaxInflatedSize);
    // Text that is no hexadecimal, data cut short, and data built with twice the largest inflated
    // size.
    for (const std::string& damaged : {std::string("<preset name=b compressed=1>XY</preset>"),
                                       small.substr(0, small.size() - 20) + "</preset>", bomb}) {
        const std::string file = "<r><preset name=a v=0/>" + damaged + "</r>";
        data.Write(kFile, file);
        presets.SetCurrentPresetIndex(0);
        // The load of preset 0 at the end of each round sets the value to 0, so it goes back to -1
        // to show that the failing calls leave it alone.
        knob.value = -1;
        EXPECT_THROW(presets.LoadAdjacentPreset(1), YException);
        EXPECT_THROW(presets.RandomizeFromPresets(), YException);
        EXPECT_EQ(presets.GetCurrentPresetIndex(), 0);
        EXPECT_EQ(knob.value, -1);
        EXPECT_TRUE(presets.LoadPresetByIndex(0));
        EXPECT_EQ(knob.value, 0);
        EXPECT_TRUE(data.Read(kFile) == file);
    }
    // The same preset undamaged loads, so the failures above come from the damage alone.
    data.Write(kFile, "<r>" + small + "</r>");
    EXPECT_TRUE(presets.LoadPresetByIndex(0));
    EXPECT_EQ(knob.value, 1);
}

TEST_F(PresetManager, TakesTheIndexStoredInALoosePreset) {
    YXmlItem preset = ParseXmlText("<preset CurrentPresetIndex=-1/>");
    EXPECT_TRUE(presets.LoadPresetItem(preset));
    EXPECT_EQ(presets.GetCurrentPresetIndex(), -1);
}

TEST_F(PresetManager, StoresIntoTheCurrentPresetAndKeepsItsAttributes) {
    // FFFF is valid hexadecimal but no zlib stream, so storing must replace the old contents
    // without inflating them.
    const std::string before = "<r><preset name=a/><preset name=b ExchangeIndex=7 compressed=1>FFFF</preset></r>";
    data.Write(kFile, before);
    presets.SetCurrentPresetIndex(1);
    knob.value = 42;

    knob.declines = true;
    EXPECT_FALSE(presets.StoreToCurrentPreset());
    EXPECT_EQ(data.Read(kFile), before);

    knob.declines = false;
    EXPECT_TRUE(presets.StoreToCurrentPreset());
    const YXmlItem document = ReadDocument();
    // Saving the file compresses the other preset too, which was plain before.
    EXPECT_TRUE(IsPresetCompressed(document.GetSubItem(0)));
    EXPECT_EQ(ToXmlText(DecodePresetItem(document.GetSubItem(1))),
              ToXmlText(ParseXmlText("<preset name=b ExchangeIndex=7 v=42 CurrentPresetIndex=1/>")));
}

TEST_F(PresetManager, AddsAPresetToANewFolderAndAsksUntilItHasAName) {
    std::vector<YString> proposals;
    knob.value = 9;
    presets.AddCurrentAsPreset([&](const YString& message, const YString& name) {
        EXPECT_EQ(message, u"Enter the name of the new preset");
        proposals.push_back(name);
        // The empty first answer is not accepted as a name and comes back as the next proposal.
        return YString(proposals.size() == 1 ? "" : "Warm");
    });
    EXPECT_EQ(proposals, (std::vector<YString>{"Preset 1", ""}));
    EXPECT_EQ(ReadDocument().GetName(), u"Testpresets");
    EXPECT_EQ(GetPresetCaption(ReadDocument().GetSubItem(0)), u"Warm");

    Knob other;
    EXPECT_TRUE(other.presets.LoadPresetByIndex(0));
    EXPECT_EQ(other.value, 9);
}

TEST_F(PresetManager, AddsANamelessPresetWithoutAskingOrCompressing) {
    data.Write(kFile, " \n");
    knob.named = false;
    // The prompt would cancel if it were asked, so the added preset shows that a nameless owner
    // skips it.
    presets.AddCurrentAsPreset(Answer(std::nullopt));
    EXPECT_EQ(ToXmlText(ReadDocument()),
              ToXmlText(ParseXmlText("<Testpresets><preset CurrentPresetIndex=0 v=-1/></Testpresets>")));
}

TEST_F(PresetManager, AddingKeepsWhatWasWrittenDuringThePrompt) {
    // Another manager writes the file while this one waits; had the file been read before the
    // prompt, that preset would be lost.
    presets.AddCurrentAsPreset([&](const YString&, const YString& name) {
        Knob().presets.AddCurrentAsPreset(Answer("Meanwhile"));
        return name;
    });
    EXPECT_EQ(presets.GetPresetCount(), 2);
}

TEST_F(PresetManager, AddingLeavesTheFileAloneWhenCancelledOrUnreadable) {
    data.Write(kFile, kFivePresets);
    presets.AddCurrentAsPreset(Answer(std::nullopt));
    EXPECT_EQ(data.Read(kFile), kFivePresets);

    const std::string broken = "<r><preset name=a/><preset name=\"b";
    data.Write(kFile, broken);
    EXPECT_THROW(presets.AddCurrentAsPreset(Answer("New")), YException);
    EXPECT_EQ(data.Read(kFile), broken);
}

// A compressed preset is loaded with the budget of a document, so one past it is neither added nor stored.
TEST_F(PresetManager, APresetTooLargeToBeLoadedAgainIsNeitherAddedNorStored) {
    data.Write(kFile, kFivePresets);
    const ScopedXmlCostLimit limit(XmlKind::Document, 256);
    EXPECT_YEXCEPTION(presets.AddCurrentAsPreset(Answer("Warm")),
                      u"The preset would be too large to be loaded again, so it was not added.");
    EXPECT_YEXCEPTION(presets.StoreToCurrentPreset(),
                      u"The preset would be too large to be loaded again, so it was not replaced.");
    EXPECT_EQ(data.Read(kFile), kFivePresets);
}

TEST_F(PresetManager, TakesOverTheOlderFileOnceBothCanBeRead) {
    const YString older = data.Write(kOlderFile, "<o><preset name=A v=7/><preset name=z v=8/></o>");
    EXPECT_EQ(presets.GetPresetFilePath(), data.Path(kFile));
    EXPECT_TRUE(YFile::Exists(older));

    data.Write(kFile, kFivePresets);
    // A counts as the a that is there already, so only z is new: 5 + 1 = 6.
    EXPECT_EQ(presets.GetPresetCount(), 6);
    EXPECT_EQ(ReadDocument().GetSubItem(5).GetAttributeDefault("ExchangeIndex"), u"0");
    EXPECT_FALSE(YFile::Exists(older));

    data.Write(kOlderFile, "<o><preset name=y/><preset name=\"broken");
    EXPECT_EQ(presets.GetPresetCount(), 6);
    EXPECT_TRUE(YFile::Exists(older));
}

TEST_F(PresetManager, KeepsTheOlderFileWhileTheMergedOneWouldBeTooLargeToRead) {
    const ScopedXmlCostLimit limit(XmlKind::PresetsFile, 16 << 20);
    const std::string file = FullPresetsFile(std::int64_t{1} << 20);
    data.Write(kFile, file);
    const YString older = data.Write(kOlderFile, "<o>" + LongPreset("New", 400'000) + "</o>");
    EXPECT_EQ(presets.GetPresetFilePath(), data.Path(kFile));
    EXPECT_TRUE(YFile::Exists(older));
    EXPECT_TRUE(data.Read(kFile) == file);
    // The user hears of it once, and while neither file changes it is not tried again, which would tell anew.
    EXPECT_EQ(presets.TakeMergeMessage().value_or(u"").View().substr(0, 15), u"The presets of ");
    EXPECT_GT(presets.GetPresetCount(), 50);
    EXPECT_FALSE(presets.TakeMergeMessage());

    // A change to the older file lifts the block, and this smaller one fits. The path is asked for
    // only because that call does the merging.
    data.Write(kOlderFile, "<o>" + LongPreset("New", 1000) + "</o>");
    presets.GetPresetFilePath();
    EXPECT_FALSE(YFile::Exists(older));
    EXPECT_FALSE(presets.TakeMergeMessage());
}

}  // namespace
}  // namespace ondrima
