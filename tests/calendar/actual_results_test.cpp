// The results file and list: the placeholder line, byte for byte round
// trips, damaged lines, where a new entry goes, and what a typed actual
// stores.
#include "calendar/actual_results.h"

#include <gtest/gtest.h>

#include <string>

#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Fields run teacher, subject, class, sequence number, week, hours, so this entry has week -1 and
// 1 hour. The line end is left off and added where a file is built.
constexpr char kPlaceholderLine[] = "$$$$%%%%__,$$$$%%%%__,$$$$%%%%__,1   , -1,  1,";
constexpr char kTeacher[] = "T000000001";
constexpr char kSubject[] = "L000000001";
// Class names are filled with blanks to ten characters, as in the file's lines.
const ResultKey kClassA{kTeacher, kSubject, "1A        "};
const ResultKey kClassB{kTeacher, kSubject, "1B        "};

class Results : public ModelTest {
  protected:
    void TearDown() override {
        // An ASSERT that fails leaves the test early and skips its own reset, so the planned file
        // failure is switched off here, before the base class cleans up.
        FailFileOperationAt(0);
        ModelTest::TearDown();
    }
    // Lists the entries in list order as class, sequence number and week: class 1A, number 1, week
    // 2 gives "1A1:2 ". The placeholder is skipped.
    std::string Order() {
        std::string text;
        for (const ActualResultNode& node : g_actualList)
            if (!IsPlaceholderResult(node))
                text += std::string(node.className, 2) + std::string(node.seqNo, 1) + ":" +
                        std::to_string(node.week) + " ";
        return text;
    }
    TempFolder folder;
};

TEST_F(Results, AFreshDataSetWritesThePlaceholderLineAlone) {
    ReadActualFile(folder.path());
    // The folder has no results file yet, and reading it still leaves one entry in the list.
    ASSERT_EQ(g_actualList.size(), 1u);
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    EXPECT_EQ(ReadBytes(folder.File("jiseki.dat")), std::string(kPlaceholderLine) + "\r\n");
}

TEST_F(Results, TheFileRoundTripsByteForByteAndDamagedLinesGoAlone) {
    const std::string good = std::string(kPlaceholderLine) +
                             "\r\nT000000001,L000000001,１Ａ      ,12  , 52, 99,\r\n"
                             "T000000001,L000000001,1B        ,1   ,  3,  2,\r\n";
    // One added line has a letter for its week and the other stops after the subject. Both are
    // dropped, so three of the five lines become entries.
    WriteBytes(folder.File("jiseki.dat"), good +
                                              "T000000001,L000000001,1B        ,1   ,  x,  2,\r\n"
                                              "T000000001,L000000001\r\n");
    ReadActualFile(folder.path());
    ASSERT_EQ(g_actualList.size(), 3u);
    EXPECT_EQ(g_actualList[1].week, 52);
    EXPECT_EQ(g_actualList[1].hours, 99);
    // Written over only with the user's yes: the damaged lines are lost.
    host.answers.push_back(true);
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].kind, RecordingHost::Shown::Kind::kQuestion);
    EXPECT_EQ(ReadBytes(folder.File("jiseki.dat")), good);
}

TEST_F(Results, APlaceholderFoundLaterIsPutFirst) {
    WriteBytes(folder.File("jiseki.dat"),
               std::string("T000000001,L000000001,1B        ,1   ,  3,  2,\r\n") +
                   kPlaceholderLine + "\r\n");
    ReadActualFile(folder.path());
    ASSERT_EQ(g_actualList.size(), 2u);
    EXPECT_TRUE(IsPlaceholderResult(g_actualList[0]));
    // With no placeholder line in the file, one is put in front, so a single entry still makes a
    // list of two.
    WriteBytes(folder.File("jiseki.dat"), "T000000001,L000000001,1B        ,1   ,  3,  2,\r\n");
    ReadActualFile(folder.path());
    ASSERT_EQ(g_actualList.size(), 2u);
    EXPECT_TRUE(IsPlaceholderResult(g_actualList[0]));
}

TEST_F(Results, APlaceholderOfNoHoursIsStillWrittenSoTheFileReadsBackTheSame) {
    WriteBytes(folder.File("jiseki.dat"),
               std::string("$$$$%%%%__,$$$$%%%%__,$$$$%%%%__,1   , -1,  0,\r\n") +
                   "T000000001,L000000001,1B        ,1   ,  3,  2,\r\n" +
                   "T000000001,L000000001,1B        ,1   ,  4,  0,\r\n");
    ReadActualFile(folder.path());
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    // Counted after the write, because writing also removes entries of 0 hours from the list in
    // memory: the three read become two. The placeholder stays despite its 0 hours.
    const std::size_t written = g_actualList.size();
    EXPECT_EQ(written, 2u);
    ReadActualFile(folder.path());
    EXPECT_EQ(g_actualList.size(), written);
    EXPECT_TRUE(IsPlaceholderResult(g_actualList[0]));
}

TEST_F(Results, NewEntriesStandWithTheirUnitAndClass) {
    ReadActualFile(folder.path());
    SetResultHours(kClassA, "1   ", 1, 2);
    SetResultHours(kClassB, "1   ", 1, 1);
    SetResultHours(kClassA, "2   ", 2, 3);
    // Entered after 1A2:2 but placed before it, next to the other entry of class 1A and number 1.
    SetResultHours(kClassA, "1   ", 2, 1);
    SetResultHours(kClassA, "1   ", 1, 4);  // changes, adds nothing
    EXPECT_EQ(Order(), "1A1:1 1A1:2 1A2:2 1B1:1 ");
    EXPECT_EQ(ResultHours(kClassA, "1   ", 1), 4);
    // Week 2 adds up both sequence numbers, 1 + 3 = 4; up to week 2 the 4 hours of week 1 join
    // them, giving 8.
    EXPECT_EQ(ResultHoursOfWeek(kClassA, 2), 4);
    EXPECT_EQ(ResultHoursUpToWeek(kClassA, 2), 8);
    EXPECT_EQ(ResultHoursUpToWeek(kClassA, 1), 4);
    EXPECT_EQ(LargestResultSeqNo(kTeacher, kSubject), 2);
    // 0 stays until the list is written.
    SetResultHours(kClassA, "2   ", 2, 0);
    // The placeholder and four entries: setting 0 hours has removed nothing yet.
    EXPECT_EQ(g_actualList.size(), 5u);
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    EXPECT_EQ(Order(), "1A1:1 1A1:2 1B1:1 ");
}

TEST_F(Results, ATypedActualTakesItsFirstTwoCharacters) {
    struct Case {
        const char* text;
        int stored;
    };
    // The second argument is the value to keep when the text is no number: "123" is cut to "12"
    // and stores 12, while "1x", "-1" and empty text keep the 3.
    for (const Case& c : {Case{"123", 12}, Case{"7", 7}, Case{" 5", 5}, Case{"0", 0}, Case{"ab", 3},
                          Case{"", 3}, Case{"1x", 3}, Case{"-1", 3}})
        EXPECT_EQ(ParseActualInput(c.text, 3), c.stored) << c.text;
}

TEST_F(Results, AFailedWriteKeepsTheFileOfBefore) {
    ReadActualFile(folder.path());
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    const std::string before = ReadBytes(folder.File("jiseki.dat"));
    SetResultHours(kClassA, "1   ", 1, 2);
    // Makes the first file operation of the next write fail.
    FailFileOperationAt(1);
    EXPECT_FALSE(WriteActualFile(folder.path(), host));
    FailFileOperationAt(0);
    EXPECT_EQ(ReadBytes(folder.File("jiseki.dat")), before);
    // The failed write loses nothing in memory: the list keeps the new hours while the file keeps
    // its old bytes.
    EXPECT_EQ(ResultHours(kClassA, "1   ", 1), 2);
}

}  // namespace
}  // namespace kvr::test
