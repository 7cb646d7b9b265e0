/*
 * Pins how a row and a strength share one number: strength 2 adds 20 to the row, so row 5 gives
 * 25, while strength 1 leaves the row as it is.
 */
#include <gtest/gtest.h>

#include "master/subject_attr_choice.h"

namespace kvr {
namespace {

TEST(SubjectAttrChoice, ValuesOpenOnTheirRowAndStrength) {
    EXPECT_EQ(SubjectAttrRow(25), 5);
    EXPECT_EQ(SubjectAttrStrength(25), 2);
    // Zero is the exception: it opens with strength 2, though no 20 was added.
    EXPECT_EQ(SubjectAttrRow(0), 0);
    EXPECT_EQ(SubjectAttrStrength(0), 2);
    EXPECT_EQ(SubjectAttrRow(7), 7);
    EXPECT_EQ(SubjectAttrStrength(7), 1);
}

TEST(SubjectAttrChoice, RegisteringPacksRowAndStrength) {
    EXPECT_EQ(SubjectAttrValue(5, 2), 25);
    EXPECT_EQ(SubjectAttrValue(10, 1), 10);
    EXPECT_EQ(SubjectAttrValue(10, 2), 30);
    // Row 0 packs to 0 with either strength, so the strength is not kept there.
    EXPECT_EQ(SubjectAttrValue(0, 1), 0);
    EXPECT_EQ(SubjectAttrValue(0, 2), 0);
}

}  // namespace
}  // namespace kvr
