/*
 * Checks that one Store method carries the areas both ways, depending on whether its store loads
 * or saves. A document is loaded and saved over itself, then new areas are saved and unusable
 * values loaded.
 */
#include "audio/effect/FrequencyAreas.h"

#include <gtest/gtest.h>

#include "base/text/YXmlStore.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Item = FrequencyAreas::Item;

TEST(FrequencyAreas, SavingIntoALoadedDocumentLeavesItAsItWas) {
    YXmlItem element = ParseXmlText(R"(<Areas RowHeight="30" FromTop="1" InvertRows="1" MaximizeRows="1" Alpha="0.25">
        <Item Name="Kick" Color="11223344" Enabled="2" Row="40" Height="3"><Min value="3.5"/><Max value="1.75"/></Item>
        </Areas>)");
    const std::string before = ToXmlText(element);
    FrequencyAreas areas;
    // Loading must replace these three items, not add to them.
    areas.items.resize(3);
    areas.Store(YXmlStore::Loading(element));
    // The colour's digits are read in pairs, and a maximum below the minimum is kept as it stands.
    EXPECT_EQ(areas.items,
              (std::vector<Item>{{u"Kick", 3.5, 1.75, YColor::FromRgb(0x11, 0x22, 0x33, 0x44), 2, 40, 3}}));

    areas.Store(YXmlStore::Saving(element));
    EXPECT_EQ(ToXmlText(element), before);
}

TEST(FrequencyAreas, WhatIsAbsentOrNotFiniteLoadsAsItsDefault) {
    FrequencyAreas areas;
    YXmlItem fresh(u"a");
    areas.Store(YXmlStore::Saving(fresh));
    // New areas have MaximizeRows on while its absence loads as off, so it must be written.
    EXPECT_EQ(ToXmlText(fresh), ToXmlText(ParseXmlText(R"(<a MaximizeRows="1"/>)")));

    YXmlItem element = ParseXmlText(R"(<a Alpha="1e999"><Item><Max value="1e999"/></Item><Item Enabled="4"/></a>)");
    areas.Store(YXmlStore::Loading(element));
    const YColor black = YColor::FromRgb(0, 0, 0);
    EXPECT_EQ(areas.items, (std::vector<Item>{{.color = black, .checkState = 1}, {.color = black, .checkState = 0}}));
    EXPECT_EQ(areas.alpha, 0.5);
    EXPECT_FALSE(areas.maximizeRows);
}

}  // namespace
}  // namespace ondrima
