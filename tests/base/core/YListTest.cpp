/*
 * Checks the containers that keep items in a list or under a name, and the pointer that may or may
 * not own its target. The tests of lists and tables mostly run a chain of changes on one object,
 * so each expected value depends on the calls above it. Names are compared without regard to case
 * in the sorted lists and in the hash table, while equality and IndexOf are exact. Two tests watch
 * destructors through a callback, to see when an item dies and who deletes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/core/NameHashTable.h"
#include "base/core/SortedByName.h"
#include "base/core/YAutoPointer.h"
#include "base/core/YList.h"
#include "base/core/YStringList.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

// Each instance must be given onDelete before it dies: calling an empty std::function throws, and
// an exception that leaves a destructor ends the program.
struct Watched {
    std::function<void()> onDelete;
    ~Watched() { onDelete(); }
};

TEST(YList, ClampsInsertionsAndRefusesBadRemovals) {
    YList<int> list{1, 2, 3};
    // An index past the end is cut to the count, here 3, and a negative one to 0, so the list is
    // now 0 to 4.
    EXPECT_EQ(list.Insert(10, 4), 3);
    EXPECT_EQ(list.Insert(-2, 0), 0);
    EXPECT_YEXCEPTION(list.RemoveAt(-1), u"Index out of range.", YErrorCode::General);
    // The count is 5, so 5 is the first index past the last item.
    EXPECT_YEXCEPTION(list.RemoveAt(5), u"Index out of range.");
    EXPECT_EQ(list.TakeAt(2), 2);
    // Takes the last item to the given index: 0, 1, 3, 4 becomes 0, 4, 1, 3. The index 9 below
    // lies outside the list and changes nothing.
    list.MoveLast(1);
    EXPECT_EQ(list, (YList<int>{0, 4, 1, 3}));
    list.MoveLast(9);
    list.AppendCopies(list);
    EXPECT_EQ(list, (YList<int>{0, 4, 1, 3, 0, 4, 1, 3}));
}

TEST(YList, IsWholeWhenItDeletesAnItem) {
    std::vector<int> countsSeen;
    YList<std::unique_ptr<Watched>> list;
    for (int made = 0; made < 3; ++made)
        list.Append(std::make_unique<Watched>())->onDelete = [&] { countsSeen.push_back(list.Count()); };
    // The item has left the list before its destructor runs, so the callback counts 2. Clear
    // likewise empties the list first, so both remaining items see 0.
    EXPECT_TRUE(list.Remove(list[1].get()));
    list.Clear();
    EXPECT_EQ(countsSeen, (std::vector{2, 0, 0}));
}

TEST(YStringList, InsertsBeforeEqualNamesAndJoins) {
    YStringList list{u"apple", u"Cherry"};
    EXPECT_EQ(list.AddSorted(u"banana"), 1);
    EXPECT_EQ(list.AddSorted(u"APPLE"), 0);
    // The accent is ignored for the order, so É sorts as E, after Cherry.
    EXPECT_EQ(list.AddSorted(u"Échalote"), 4);
    EXPECT_EQ(list.Join(u", "), u"APPLE, apple, banana, Cherry, Échalote");
    EXPECT_EQ(list.IndexOf(u"apple"), 1);
    EXPECT_EQ(list.IndexOfNoCase(u"echalote"), 4);
    EXPECT_EQ(YStringList().Join(u","), u"");
    EXPECT_EQ(GetFirstFilledList(std::array{YStringList(), list}), u"APPLE");
}

TEST(SortedByName, SortsAndBisects) {
    YStringList list{u"zebra", u"b", u"Émile", u"B", u"a", u"Fox"};
    SortStrings(list);
    EXPECT_EQ(list, (YStringList{u"a", u"b", u"B", u"Émile", u"Fox", u"zebra"}));
    // Of the equal names b and B, at 1 and 2, the search is expected to give 2.
    const std::pair<YString, int> cases[] = {{u"A", 0}, {u"b", 2},  {u"emile", 3}, {u"ZEBRA", 5},
                                             {u"", -1}, {u"c", -1}, {u"zz", -1}};
    for (const auto& [name, index] : cases) EXPECT_EQ(BinarySearchNoCase(list, name), index) << name;
    EXPECT_EQ(BinarySearchNoCase(YStringList(), u"a"), -1);
}

TEST(NameHashTable, FindsEveryNameInAnyCase) {
    NameHashTable<int> table;
    for (int value = 0; value < 200; ++value) table.Add(u"Band " + YString::FromInteger(value), value);
    table.Set(u"band 0", 0);
    EXPECT_FALSE(table.AddIfNew(u"BAND 7", -1));
    EXPECT_EQ(table.Count(), 200);
    EXPECT_TRUE(table.AddIfNew(u"band 200", 200));
    for (int value = 0; value <= 200; ++value) {
        const int* found = table.Find(u"BAND " + YString::FromInteger(value));
        EXPECT_TRUE(found && *found == value) << value;
    }
    EXPECT_FALSE(table.Find(u"Bänd 1"));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Find(u"Band 1"));
}

// Names of 16 to 19 units that begin with the same letter share a bucket, as long identifiers of one group do.
TEST(NameHashTable, KeepsABucketInOrderWithTheLatestOfEqualNamesFirst) {
    NameHashTable<int> table;
    const auto name = [](int number) { return u"Group - Setting " + YString::FromInteger(number, 10, 3, u'0'); };
    // 37 and 100 have no common factor, so the steps add each number from 0 to 99 once, out of
    // order.
    for (int step = 0; step < 100; ++step) table.Add(name(step * 37 % 100), step);
    table.Add(name(42).ToUpper(), 100);
    table.Add(name(0), 101);
    std::vector<std::pair<YString, int>> visited;
    table.ForEach([&](const YString& each, int value) { visited.emplace_back(each, value); });
    ASSERT_EQ(visited.size(), 102u);
    const auto order = [](const auto& a, const auto& b) { return CompareNoCase(a.first, b.first) < 0; };
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end(), order));
    EXPECT_EQ(visited[0].second, 101);
    EXPECT_EQ(visited[1].second, 0);
    // The two entries for 000 fill places 0 and 1, and 001 to 041 fill 2 to 42, so the pair for
    // 042 starts at 43.
    EXPECT_EQ(visited[43].second, 100);
    // 37 * 73 is 2701, which leaves 1 modulo 100, so multiplying by 73 finds the step that added a
    // number: 66 for 42.
    EXPECT_EQ(visited[44].second, 42 * 73 % 100);
}

TEST(YAutoPointer, DeletesOnlyWhatItOwns) {
    int deleted = 0;
    YAutoPointer<Watched> owner = std::make_unique<Watched>();
    owner->onDelete = [&] { ++deleted; };
    // A raw pointer is only borrowed, so Reset leaves it in place; a unique_ptr hands over
    // ownership, so Reset deletes.
    YAutoPointer<Watched> borrower = owner.get();
    borrower.Reset();
    EXPECT_EQ(borrower.get(), owner.get());
    EXPECT_EQ(deleted, 0);
    owner.Reset();
    EXPECT_FALSE(owner);
    EXPECT_EQ(deleted, 1);
}

}  // namespace
}  // namespace ondrima
