/*
 * Checks that one Store routine both writes and reads an XML element, with the direction set by
 * whether the YXmlStore came from Saving or Loading. Settings sends its members through that
 * routine for a round trip and then against an empty element, which shows what falls back. The
 * later tests cover an enumeration kept by name and arrays spread over numbered attributes.
 */
#include "base/text/YXmlStore.h"

#include <gtest/gtest.h>

#include <array>

#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

struct Settings {
    YString title = "untitled";
    int mode = 1;
    double range = 1;
    bool invert = false;
    short offset = 3;

    void Store(YXmlStore store) {
        store.Attribute("Title", title);
        // The 2 matters when loading finds no Mode; saving writes the attribute even when it
        // equals 2.
        store.Attribute("Mode", mode, 2);
        store.OptionalAttribute("Range", range, 1.0);
        store.OptionalAttribute("Invert", invert);
        // Saving creates Step even if it ends up empty. Loading without a Step gives nothing here,
        // so offset keeps its value and the -1 is not applied.
        if (auto step = store.OptionalSubItem("Step")) step->OptionalAttribute("Offset", offset, -1);
    }
    bool operator==(const Settings&) const = default;
};

TEST(YXmlStore, OneRoutineSavesAndLoads) {
    Settings saved{"a", -4, 0.25, true, -300};
    YXmlItem item("s");
    saved.Store(YXmlStore::Saving(item));
    EXPECT_EQ(ToXmlText(item), R"(<s Invert="1" Mode="-4" Range="0.25" Title="a"><Step Offset="-300"/></s>)");

    Settings loaded;
    loaded.Store(YXmlStore::Loading(item));
    EXPECT_TRUE(loaded == saved);

    // The item still holds the first save, so this also shows that saving a default removes the
    // old Range, Invert and Offset attributes.
    Settings{"untitled", 2, 1, false, -1}.Store(YXmlStore::Saving(item));
    EXPECT_EQ(ToXmlText(item), R"(<s Mode="2" Title="untitled"><Step/></s>)");
}

TEST(YXmlStore, WhatIsAbsentStaysOrFallsBack) {
    Settings settings{"a", -4, 0.25, true, -300};
    YXmlItem item("s");
    settings.Store(YXmlStore::Loading(item));
    EXPECT_TRUE((settings == Settings{"a", 2, 1, false, -300}));
    EXPECT_EQ(ToXmlText(item), "<s/>");
}

enum class Shape { Linear, Logarithmic, Switch };

const EnumNameTable& NamesOf(Shape) {
    static const EnumNameTable names{u"Linear", u"Logarithmic", u"Switch"};
    return names;
}

TEST(YXmlStore, KeepsAnEnumerationByName) {
    // "2" is not a name, so it loads as the first enumerator. The fallback passed to Attribute is
    // for a missing attribute, such as Absent once the save below has removed it.
    YXmlItem item = ParseXmlText(R"(<s Unknown="2" Absent="Switch"/>)");
    Shape shape = Shape::Switch;
    YXmlStore::Saving(item).Attribute("Known", shape);
    YXmlStore::Saving(item).OptionalAttribute("Absent", shape, Shape::Switch);
    EXPECT_EQ(ToXmlText(item), R"(<s Known="Switch" Unknown="2"/>)");

    for (const auto& [key, expected] :
         {std::pair{"Unknown", Shape::Linear}, {"Known", Shape::Switch}, {"Absent", Shape::Logarithmic}}) {
        YXmlStore::Loading(item).Attribute(key, shape, Shape::Logarithmic);
        EXPECT_EQ(shape, expected) << key;
    }
}

TEST(XmlArrays, FloatsHaveSixDecimalsAndASubItemWins) {
    std::array values{0.5f, 1.0f, -0.25f};
    YXmlItem item("e");
    StoreFloatArrayAttributes(YXmlStore::Saving(item), values, "Item", 9);
    // Attributes are ordered as text, which puts Item10 before Item9.
    EXPECT_EQ(ToXmlText(item), R"(<e Item10="1.000000" Item11="-0.250000" Item9="0.500000"/>)");

    // The sub-item's 3 beats the attribute's 4, " 1e2x" is read up to the x as 100, and the
    // missing Item2 becomes 0.
    item = ParseXmlText(R"(<e Item0="4" Item1=" 1e2x"><Item0 value="3"/></e>)");
    StoreFloatArrayAttributes(YXmlStore::Loading(item), values, "Item");
    EXPECT_EQ(values, (std::array{3.0f, 100.0f, 0.0f}));

    item.AddSubItem("Item2");
    EXPECT_YEXCEPTION(StoreFloatArrayAttributes(YXmlStore::Loading(item), values, "Item"),
                      u"Could not find required attribute (value).");
}

TEST(XmlArrays, BytesAreSignedAndOnlyTheDefaultIsLeftOut) {
    using Bytes = std::array<std::uint8_t, 4>;
    Bytes values{0, 1, 2, 200};
    YXmlItem item = ParseXmlText(R"(<e T1="9"/>)");
    // The last two arguments are the first index and the default. The 1 equals the default, so the
    // old T1 is removed, and 200 is written as 200 - 256 = -56.
    StoreByteArrayAttributes(YXmlStore::Saving(item), values, "T", 0, 1);
    EXPECT_EQ(ToXmlText(item), R"(<e T0="0" T2="2" T3="-56"/>)");

    item = ParseXmlText(R"(<e T0="300" T1="-1" T2="abc"/>)");
    // Loading keeps the low eight bits: 300 - 256 = 44 and -1 becomes 255. Text without a number
    // gives 0, and the missing T3 takes the default 7.
    StoreByteArrayAttributes(YXmlStore::Loading(item), values, "T", 0, 7);
    EXPECT_EQ(values, (Bytes{44, 255, 0, 7}));
}

}  // namespace
}  // namespace ondrima
