/*
 * Fixes the tuning: note 57 is 440 Hz, and the twelve notes up to 69 double it to 880.
 */
#include <gtest/gtest.h>

#include "base/core/NoteFrequency.h"

namespace ondrima {
namespace {

TEST(NoteFrequency, Note69Is880Hertz) {
    EXPECT_DOUBLE_EQ(NoteToFrequency(69), 880);
    EXPECT_DOUBLE_EQ(FrequencyToNote(440), 57);
}

}  // namespace
}  // namespace ondrima
