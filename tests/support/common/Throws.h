#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "base/core/YException.h"
#include "support/common/Printers.h"

namespace ondrima {

/// Whether `action` throws a YException with this message and, if one is given, this code.
template <class Action>
testing::AssertionResult Throws(Action action, const YString& message, std::optional<YErrorCode> code = {}) {
    try {
        action();
    } catch (const YException& exception) {
        if (exception.Message() == message && (!code || exception.Code() == *code)) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "it throws \"" << exception.Message() << "\" with code " << static_cast<int>(exception.Code());
    }
    return testing::AssertionFailure() << "it throws nothing";
}

}  // namespace ondrima

/// EXPECT_YEXCEPTION(list.RemoveAt(9), u"Index out of range."); a YErrorCode may follow the message.
#define EXPECT_YEXCEPTION(expression, ...) \
    EXPECT_TRUE(::ondrima::Throws([&] { static_cast<void>(expression); }, __VA_ARGS__))
