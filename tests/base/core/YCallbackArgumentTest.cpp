/*
 * Follows ownership of objects carried in callback arguments. Test objects sign a shared log when
 * deleted, so the log shows both whether and in which order deletion happened. One test hands them
 * back through a callback's argument block, the other stores them in an attachment table.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/core/AttachmentTable.h"
#include "base/core/FunctionCallback.h"

namespace ondrima {
namespace {

/// Writes its letter into a log when it is deleted.
struct Mortal : YObject {
    Mortal(std::string& log, char letter) : log(log), letter(letter) {}
    ~Mortal() override { log += letter; }

    // A reference, so the log must outlive the objects; the tests declare it before them.
    std::string& log;
    char letter;
};

YCallbackArgument OwnedMortal(std::string& log, char letter) {
    return YCallbackArgument::Owned(std::make_unique<Mortal>(log, letter));
}

TEST(FunctionCallback, DeletesWhatTheCalleeLeftInTheBlockLastCellFirst) {
    // The lambda captures nothing, which lets it convert to a plain function pointer; the log
    // travels as the context pointer instead.
    const auto callee = [](void* log, int32_t command, YCallbackArguments* arguments, int64_t) -> int64_t {
        EXPECT_EQ(command, 4);
        EXPECT_EQ((*arguments)[0].AsInteger(), -5);
        EXPECT_EQ((*arguments)[3].GetKind(), YCallbackArgument::Kind::Plain);
        (*arguments)[1] = OwnedMortal(*static_cast<std::string*>(log), 'b');
        (*arguments)[3] = OwnedMortal(*static_cast<std::string*>(log), 'a');
        return 0;
    };
    std::string log;
    // The caller's integer arrives in cell 0. After the call the block is cleared from the end, so
    // cell 3 logs its a before cell 1 logs b.
    InvokeIntegerCallback({callee, &log}, 4, -5);
    EXPECT_EQ(log, "ab");
    // An empty callback is not an error and yields -1.
    EXPECT_EQ(InvokeCallback({}, 4, nullptr), -1);
}

TEST(AttachmentTable, DeletesOwnedObjectsOnceAndBorrowedOnesNever) {
    std::string log;
    Mortal borrowed(log, 'x');
    AttachmentTable table;
    table.Set("ONE ", OwnedMortal(log, 'a'));
    table.Set("TWO ", YCallbackArgument::Borrowed(&borrowed));
    // Replacing an entry deletes the old owned object at once.
    table.Set("ONE ", OwnedMortal(log, 'b'));
    EXPECT_EQ(log, "a");
    EXPECT_EQ(table.Get("ONE ").AsObject<Mortal>()->letter, 'b');
    EXPECT_EQ(table.Get("TWO ").AsPointer<Mortal>(), &borrowed);
    // Clearing deletes b but leaves the borrowed object alone; no x is in the log, as it still
    // lives on the stack.
    table.Clear();
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(table.Get("TWO ").IsEmpty());
}

}  // namespace
}  // namespace ondrima
