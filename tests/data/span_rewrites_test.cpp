// Rewriting a span's files for a new week: the attribute blocks take the
// week's days and periods, subject attributes the week cannot hold go, and
// every line comes out in the current layout.
#include <gtest/gtest.h>

#include <string>

#include "data/data_file_writer.h"
#include "data/settings.h"
#include "data/span_rewrites.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

using SpanRewrites = ModelTest;

std::string Body(const std::string& text) {
    return text.substr(text.find('\n') + 1);
}

TEST_F(SpanRewrites, AttributeBlocksTakeTheDaysAndPeriodsOfTheWeek) {
    TempFolder span;
    WriteDataFile(span.File("KVRATRB0.DAT"),
                  "B0000     \r\n ..H...\r\n ......\r\n ......\r\n ......\r\n ......\r\n"
                  "T000000001\r\n X....A\r\n ......\r\n ......\r\n ......\r\n ......\r\n"
                  "junk line\r\n");
    WriteDataFile(span.File("KVRATRB2.DAT"), "B0000     \r\n ......\r\n");
    // Five days to six: one line of dots more per block; the twin goes.
    ASSERT_EQ(RewriteSpanAttributeFilesAt(span.path(), "KVRATRB0", 0, 0, 6, 6), 0);
    EXPECT_EQ(Body(ReadBytes(span.File("KVRATRB0.DAT"))),
              "B0000     \r\n ..H...\r\n ......\r\n ......\r\n ......\r\n ......\r\n ......\r\n"
              "T000000001\r\n X....A\r\n ......\r\n ......\r\n ......\r\n ......\r\n ......\r\n");
    EXPECT_FALSE(Exists(span.File("KVRATRB2.DAT")));
    // Six periods to five: every day line is cut; the sixth day is dropped.
    ASSERT_EQ(RewriteSpanAttributeFilesAt(span.path(), "KVRATRB0", 0, 0, 5, 5), 0);
    EXPECT_EQ(Body(ReadBytes(span.File("KVRATRB0.DAT"))),
              "B0000     \r\n ..H..\r\n .....\r\n .....\r\n .....\r\n .....\r\n"
              "T000000001\r\n X....\r\n .....\r\n .....\r\n .....\r\n .....\r\n");
}

TEST_F(SpanRewrites, SubjectAttributesTheWeekCannotHoldAreCleared) {
    struct Case {
        int weekMode, saturday, attribute, kept;
    };
    const Case cases[] = {{2, 0, 8, 8},   {2, 0, 9, 0},   {2, 0, 19, 0}, {2, 0, 20, 20},
                          {2, 0, 28, 28}, {2, 0, 29, 0},  {2, 0, 30, 0}, {0, 0, 10, 10},
                          {0, 0, 11, 0},  {0, 0, 30, 30}, {1, 1, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(AttributeForWeek(c.attribute, c.weekMode, c.saturday), c.kept)
            << c.weekMode << " " << c.saturday << " " << c.attribute;
    }
}

TEST_F(SpanRewrites, OldLayoutLinesComeOutInTheCurrentLayout) {
    TempFolder span;
    WriteDataFile(span.File("KVRLESB0.DAT"),
                  "L1002,L0002,S0001,  2,T0002,R0001,  1,  2,  2,  9,  0,  0\r\n"
                  "LCONT,     ,     ,  0,T0001,R9999,  0,  0,  0,  0,  0,  0\r\n"
                  "short line\r\n",
                  '1');
    ASSERT_EQ(RewriteSpanSubjectFileAt(span.path(), "KVRLESB0", 2, 0), 0);
    EXPECT_EQ(
        ReadBytes(span.File("KVRLESB0.DAT")),
        "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
        "L100200000,L000200000,S000100000,  2,T000200000,R000100000,  1,  2,  2,  0,  0,  0\r\n"
        "LCONT     ,          ,          ,  0,T000100000,R999999999,  0,  0,  0,  0,  0,  0\r\n");
    WriteDataFile(span.File("KVRSPEB0.DAT"),
                  "J0001,選択      ,  2,  1,     ,  1,  1,  0, 10,選   \r\n"
                  "JCONT,          ,  0,  0,L1002,  0,  0,  0,  0,     \r\n",
                  '1');
    ASSERT_EQ(RewriteSpanSpecialSubjectFileAt(span.path(), "KVRSPEB0", 2, 0), 0);
    EXPECT_EQ(Body(ReadBytes(span.File("KVRSPEB0.DAT"))),
              "J000100000,選択      ,  2,  1,          ,  1,  1,  0,  0,     \r\n"
              "JCONT     ,          ,  0,  0,L100200000,  0,  0,  0,  0,     \r\n");
}

// A span of the variable two-week cycle fitted while the current span has
// another cycle keeps its special subjects' second-week hours: the fitting
// takes nothing from the file but attributes.
TEST_F(SpanRewrites, TheSecondWeeksHoursStayWhateverTheCurrentCycle) {
    TempFolder span;
    const std::string lines =
        "J000100000,選択      ,  2,  1,          ,  1,  3, -2,  5,選   \r\n"
        "JCONT     ,          ,  0,  0,L100200000,  0,  0,  0,  0,     \r\n";
    for (const int current : {0, 1, 3}) {
        g_weekMode = current;
        WriteDataFile(span.File("KVRSPEB0.DAT"), lines);
        ASSERT_EQ(RewriteSpanSpecialSubjectFileAt(span.path(), "KVRSPEB0", 3, 1), 0);
        EXPECT_EQ(Body(ReadBytes(span.File("KVRSPEB0.DAT"))), lines) << current;
    }
}

TEST_F(SpanRewrites, ReadOnlyMissingAndDamagedFilesAreLeftAlone) {
    TempFolder span;
    WriteDataFile(span.File("KVRLESB0.DAT"), "anything\r\n", 'Z');
    const std::string damaged = ReadBytes(span.File("KVRLESB0.DAT"));
    EXPECT_EQ(RewriteSpanSubjectFileAt(span.path(), "KVRLESB0", 0, 0), 3);
    EXPECT_EQ(ReadBytes(span.File("KVRLESB0.DAT")), damaged);
    EXPECT_EQ(RewriteSpanSpecialSubjectFileAt(span.path(), "KVRSPEB0", 0, 0), 1);
    CopySampleTo(span.path());
    const std::string before = ReadBytes(span.File("KVRATRB0.DAT"));
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(RewriteSpanAttributeFilesAt(span.path(), "KVRATRB0", 0, 0, 6, 6), kNotWritten);
    EXPECT_EQ(RewriteSpanSubjectFileAt(span.path(), "KVRLESB0", 2, 0), kNotWritten);
    EXPECT_EQ(ReadBytes(span.File("KVRATRB0.DAT")), before);
}

}  // namespace
}  // namespace kvr::test
