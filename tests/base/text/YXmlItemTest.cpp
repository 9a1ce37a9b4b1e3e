/*
 * Checks the XML tree by parsing a short text, changing the items and comparing the tree written
 * back as text. Links between items do not show in that text, so LinkedNames follows them
 * separately. Recurring themes are names that match regardless of case, finds that an item
 * remembers for a later getter, and changes made while something else still refers to the tree.
 * The last tests copy a tree into itself and remove elements during a walk.
 */
#include "base/text/YXmlItem.h"

#include <gtest/gtest.h>

#include "base/text/XmlIterators.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

/// The names of the sub-items, found through the links between them, which must agree in both directions.
YString LinkedNames(const YXmlItem& parent) {
    YString names;
    const YXmlItem* previous = nullptr;
    // Needs at least one sub-item, since it starts from index 0. The step stores the current item
    // as previous before moving on, so each item is compared with the one just left.
    for (const YXmlItem* item = &parent.GetSubItem(0); item; previous = item, item = item->GetNextSibling()) {
        EXPECT_EQ(item->GetPreviousSibling(), previous);
        EXPECT_EQ(item->GetParent(), &parent);
        names += item->GetName();
    }
    return names;
}

TEST(YXmlItem, KeepsAttributesSortedAndUniqueIgnoringCaseAndAccents) {
    YXmlItem item("e");
    for (const char16_t* key : {u"b", u"C", u"a", u"Resume"}) item.SetAttribute(key, "1");
    // Meets the existing Resume, so the value changes to 2 while the key keeps its first spelling.
    item.SetAttribute(u"R\u00C9SUM\u00C9", "2");
    item.RemoveAttribute("B");
    item.RemoveAttribute("absent");
    EXPECT_EQ(ToXmlText(item), R"(<e a="1" C="1" Resume="2"/>)");
}

TEST(YXmlItem, WritesNumbersAndRemovesOmittedValues) {
    YXmlItem item = ParseXmlText(R"(<e p="old" q="old" r="old" s="old"/>)");
    item.SetAttributeInt("a", -5, 0);
    item.SetAttributeDouble("b", 1.0 / 3);
    item.SetAttributeUInt64("c", UINT64_MAX);
    item.SetAttributeInt64("d", INT64_MIN);
    item.SetAttributeBool("e", false);
    // The last argument is the value to omit: setting 48 when 48 is omitted removes the old
    // attribute rather than leaving "old" in place. Without that argument, as for e above, even
    // false is written.
    item.SetAttributeInt("p", 48, 48);
    // The value is not exactly 0 but close enough to count as the omitted value.
    item.SetAttributeDouble("q", 1e-60, 0);
    item.SetAttributeBool("r", false, false);
    item.SetAttribute("s", "", "");
    EXPECT_EQ(ToXmlText(item),
              R"(<e a="-5" b="0.333333333333" c="18446744073709551615" d="-9223372036854775808" e="0"/>)");
    EXPECT_EQ(item.GetAttributeUInt64("c"), UINT64_MAX);
    EXPECT_EQ(item.GetAttributeInt64("d"), INT64_MIN);
}

TEST(YXmlItem, UsesTheFallbackOnlyForAnAbsentAttribute) {
    const YXmlItem item = ParseXmlText(R"(<e number="-2.5 dB" word="x"/>)");
    // Reads the number at the front and ignores the rest, so "-2.5 dB" gives -2 here and -2.5 as a
    // double. A value with no number gives 0, not the fallback.
    EXPECT_EQ(item.GetAttributeInt("number", 7), -2);
    EXPECT_EQ(item.GetAttributeDouble("NUMBER", 7), -2.5);
    EXPECT_EQ(item.GetAttributeInt("word", 7), 0);
    EXPECT_FALSE(item.GetAttributeBool("word", true));
    EXPECT_EQ(item.GetAttributeInt("absent", -7), -7);
    EXPECT_EQ(item.GetAttributeDefault("absent", "y"), u"y");
    EXPECT_YEXCEPTION(item.GetRequiredAttribute("id"), u"Could not find required attribute (id).");
    EXPECT_YEXCEPTION(item.GetRequiredSubItem("id"), u"Could not find required subitem (id).");
}

TEST(YXmlItem, RemembersAFindUntilItGoes) {
    const YString noAttribute =
        "There is no attribute in the cache. Previous call to HasAttribute probably did not succeed.";
    const YString noSubItem = "There is no subitem in the cache. Previous call to HasSubItem probably did not succeed.";
    YXmlItem item = ParseXmlText(R"(<e b="1" m="2" z="3"><s>first</s><s>second</s></e>)");
    EXPECT_YEXCEPTION(item.GetAttribute(), noAttribute);
    EXPECT_YEXCEPTION(item.GetSubItem(), noSubItem);

    ASSERT_TRUE(item.HasAttribute("M") && item.HasSubItem("S"));
    // The new attribute sorts in front of m and moves it from place 1 to 2, and removing b moves
    // it back. The remembered find has to follow both times.
    item.SetAttribute("a", "0");
    EXPECT_EQ(item.GetAttribute(), u"2");
    item.RemoveAttribute("b");
    EXPECT_EQ(item.GetAttribute(), u"2");
    EXPECT_EQ(item.GetSubItem().GetText(), u"first");

    item.RemoveAttribute("m");
    // Another s remains, but it does not take the place of the remembered one. A new HasSubItem is
    // needed.
    item.RemoveSubItemAt(0);
    EXPECT_YEXCEPTION(item.GetAttribute(), noAttribute);
    EXPECT_YEXCEPTION(item.GetSubItem(), noSubItem);

    ASSERT_TRUE(item.HasAttribute("z") && item.HasSubItem("s"));
    item.Assign(YXmlItem("other"));
    EXPECT_YEXCEPTION(item.GetAttribute(), noAttribute);
    EXPECT_YEXCEPTION(item.GetSubItem(), noSubItem);
}

TEST(YXmlItem, KeepsSubItemsLinkedThroughAddingAndRemoving) {
    YXmlItem root = ParseXmlText("<r><a/><b><deep/></b></r>");
    // The reference is used again near the end of the test, so c must stay where it is in memory
    // while its siblings come and go.
    const YXmlItem& added = root.ObtainSubItem("c");
    EXPECT_EQ(&root.ObtainSubItem("C"), &added);
    EXPECT_EQ(LinkedNames(root), u"abc");
    EXPECT_EQ(root.GetSubItem(1).GetSubItem(0).GetDepth(), 2);

    EXPECT_YEXCEPTION(root.RemoveSubItemAt(3), u"Index out of range.");
    // The deep element is a sub-item of b, not of root, and is refused just like an index past the
    // end.
    EXPECT_YEXCEPTION(root.RemoveSubItem(root.GetSubItem(1).GetSubItem(0)), u"Index out of range.");
    const auto detached = root.DetachSubItemAt(1);
    EXPECT_EQ(LinkedNames(root), u"ac");
    EXPECT_EQ(detached->GetNextSibling(), nullptr);

    // Adding moves the content into a new item of the tree, and deep must then name that new item
    // as its parent.
    EXPECT_EQ(LinkedNames(root.AddSubItem(std::move(*detached))), u"deep");
    root.RemoveSubItem(added);
    EXPECT_EQ(LinkedNames(root), u"ab");
}

TEST(YXmlItem, FindsDirectSubItemsByNameAndAttribute) {
    YXmlItem root = ParseXmlText(R"(<r><q id="x">0<p id="x"/></q><p>1</p><P id="X">2</P></r>)");
    // The p inside q would match too, but it is not a direct sub-item. The first direct p has no
    // id, so the match is the third sub-item, whose name and value both differ in case.
    EXPECT_EQ(root.FindSubItemByAttribute("p", "id", "x"), &root.GetSubItem(2));
    // An absent id is not the same as an empty one, so the p without an id does not match.
    EXPECT_EQ(root.FindSubItemByAttribute("p", "id", ""), nullptr);
    EXPECT_EQ(root.SubItems("p").GetCount(), 2);

    YXmlItemIterator items(root, "p");
    EXPECT_EQ(items.Next(), &root.GetSubItem(1));
    EXPECT_EQ(items.Next(), &root.GetSubItem(2));
    EXPECT_EQ(items.Next(), nullptr);
    EXPECT_YEXCEPTION(items.GetItem(), u"XML item iterator has not been initialized.");
}

TEST(YXmlItem, CopiesFromAnywhereInItsOwnTree) {
    YXmlItem root = ParseXmlText(R"(<r><a x="1">t<b/></a></r>)");
    root.Assign(root);
    YXmlItem& inner = root.GetSubItem(0).GetSubItem(0);
    // Copies an ancestor into its own descendant. The copy holds the tree as it was before the
    // change, with the plain b inside, or it would contain itself without end.
    inner.Assign(root);
    EXPECT_EQ(ToXmlText(root), R"(<r><a x="1">t<r><a x="1">t<b/></a></r></a></r>)");
    EXPECT_EQ(inner.GetSubItem(0).GetDepth(), 3);

    // The source lies inside the tree that is being replaced, so its content has to survive the
    // removal of the old sub-items. The reference inner is not used after this.
    root.Assign(inner.GetSubItem(0));
    // Adds copies of the sub-items that root had at the start, so one b becomes two. The text t is
    // not doubled.
    root.CopyTree(root);
    EXPECT_EQ(ToXmlText(root), R"(<a x="1">t<b/><b/></a>)");
    EXPECT_EQ(LinkedNames(root), u"bb");
}

TEST(YXmlTreeIterator, WalksInDocumentOrderWhileElementsAreClearedAndRemoved) {
    YXmlItem root = ParseXmlText("<r><a><b/><x><n/></x><x/></a><c><n/></c><x/><d/></r>");
    YXmlTreeIterator walk(root);
    EXPECT_EQ(&walk.GetItem(), &root);

    YString visited;
    // The walk starts on the root, so the first Next moves on to a and r is missing from the
    // visited names.
    while (YXmlItem* item = walk.Next()) {
        visited += item->GetName();
        // The n under c is gone before the walk goes down to it, so it is not visited.
        if (item->IsNamed("c")) item->ClearSubItems();
        // Removes x together with its n and goes on with what follows. This comes last in the loop
        // because item no longer belongs to the tree afterwards.
        if (item->IsNamed("x")) walk.RemoveCurrent();
    }
    EXPECT_EQ(visited, u"abxxcxd");
    EXPECT_EQ(ToXmlText(root), "<r><a><b/></a><c/><d/></r>");
    EXPECT_YEXCEPTION(walk.GetItem(), u"XML item iterator has not been initialized.");
}

}  // namespace
}  // namespace ondrima
