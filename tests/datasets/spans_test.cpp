// Spans: date order, folders, the title, the list file, the basic-settings
// rewrite and the switch to a span with its own week and tables.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/span_basic_settings.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_file.h"
#include "datasets/span_select.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// Four date digits and two number digits are copied without a terminating zero, so readers of
// these fields must give the length themselves. The braces zero the rest of the node, which leaves
// next null and lets a new node end the list.
SpanNode* NewNode(const char* start, const char* end) {
    SpanNode* node = new SpanNode{};
    std::memcpy(node->number, "00", 2);
    std::memcpy(node->start, start, 4);
    std::memcpy(node->end, end, 4);
    return node;
}

// The list from the head and spans given as "MMDDMMDD".
void MakeList(std::initializer_list<const char*> spans) {
    // The old list goes first, because the next line overwrites the only head pointer.
    FreeYearLists();
    // The head stands for the whole year, April 1 to March 31, and alone gets number 01. The spans
    // added behind it stay 00 until a sort renumbers them.
    g_spanList = NewNode("0401", "0331");
    std::memcpy(g_spanList->number, "01", 2);
    SpanNode* last = g_spanList;
    for (const char* span : spans) {
        // span + 4 points at the second half of the same literal: "09011231" gives start 0901 and
        // end 1231.
        last->next = NewNode(span, span + 4);
        last = last->next;
    }
    // The current span has to point into the new list, since the nodes of the old one are gone.
    g_currentSpan = g_spanList;
}

// Writes the list as one string for comparing, such as "01:0401-0331 " for the head, with a blank
// after each span, the last included.
std::string Order() {
    std::string text;
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next)
        text += std::string(node->number, 2) + ":" + std::string(node->start, 4) + "-" +
                std::string(node->end, 4) + " ";
    return text;
}

// Gives each test an empty temporary data folder and drops the span list and the save blocks
// afterwards, as both are global and would reach the next test.
class Spans : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // All three folders start out the same, as they do while the whole year is selected.
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
    }
    void TearDown() override {
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    TempFolder data;
};

// The value is MMDD as a number, with 1200 added for January to March so that a school year sorts
// in order: 0331 becomes 331 + 1200 = 1531. The text "1301" is month 13 and gives -1, although
// 1301 is also the value of January 1.
TEST(SpanDate, JanuaryToMarchComeAfterDecember) {
    EXPECT_EQ(SpanDateValue("0401"), 401);
    EXPECT_EQ(SpanDateValue("1231"), 1231);
    EXPECT_EQ(SpanDateValue("0101"), 1301);
    EXPECT_EQ(SpanDateValue("0331"), 1531);
    EXPECT_EQ(SpanDateValue("1301"), -1);
    EXPECT_EQ(SpanDateValue("04x1"), -1);
}

// The year is the one in which the school year begins, so January to March fall in the next:
// 0101-0331 with 2026 lies in 2027 and has 31 + 28 + 31 = 90 days. A span of one day counts 1; a
// reversed span or a day that does not exist gives 0.
TEST(SpanDate, LengthCountsBothEndsAndKnowsLeapYears) {
    struct Case {
        const char* start;
        const char* end;
        int year;
        int days;
    };
    const Case cases[] = {
        {"0401", "0331", 2026, 365}, {"0401", "0331", 2027, 366},  // 2028 is a leap year
        {"0901", "1231", 2026, 122}, {"0101", "0331", 2026, 90},
        {"0401", "0401", 2026, 1},   {"0501", "0401", 2026, 0},  // end before start
        {"0230", "0331", 2026, 0},   {"0431", "0501", 2026, 0},  // no such day
    };
    for (const Case& c : cases) {
        SpanNode node{};
        std::memcpy(node.start, c.start, 4);
        std::memcpy(node.end, c.end, 4);
        EXPECT_EQ(SpanLengthInDays(node, c.year), c.days) << c.start << "-" << c.end;
    }
}

// With equal starts the later end goes first, by school-year value: 0901-0331 ends at 1531 and so
// precedes 0901-1231. The same rule keeps the whole year at the head. Equal spans are both kept.
TEST_F(Spans, SortingOrdersByStartThenLaterEndFirstAndRenumbers) {
    MakeList({"01010331", "09011231", "04010731", "09010331", "04010731"});
    SortSpanList();
    EXPECT_EQ(Order(),
              "01:0401-0331 02:0401-0731 03:0401-0731 04:0901-0331 05:0901-1231 "
              "06:0101-0331 ");
    EXPECT_EQ(SpanCount(), 6);
    // The index counts from 0, so 5 is the last of six. The second digit is enough to tell 0101
    // from 0401 and 0901.
    EXPECT_EQ(SpanAt(5)->start[1], '1');
    EXPECT_EQ(SpanAt(6), nullptr);
}

// The whole year uses the data folder itself, while another span has a subfolder named by its
// start and end digits. Both titles begin with a blank, ready to be appended to other text.
TEST_F(Spans, FolderAndTitleOfTheWholeYearAndOfASpan) {
    MakeList({"09011231"});
    EXPECT_EQ(SpanFolderPath(g_spanList), data.path());
    EXPECT_EQ(SpanFolderPath(g_spanList->next), JoinFolder(data.path(), "09011231"));
    EXPECT_EQ(SpanTitleSuffix(g_spanList), " 通年");
    EXPECT_EQ(SpanTitleSuffix(g_spanList->next), " (09/01-12/31)");
}

TEST_F(Spans, TheListFileCutsNamesAtTheirBlankAndAWholeYearWithoutNameEndsInAComma) {
    MakeList({"04010731"});
    SetSpanTimetableName(*g_spanList->next, "前期 案");
    const std::string path = JoinFolder(data.path(), kSpanListFileName);
    ASSERT_EQ(WriteSpanListFile(path), 1);
    // The second span still has 00 because MakeList does not sort, so the writer puts out the
    // numbers as they stand in the nodes.
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,\r\n00,0401,0731,前期\r\n");
    EXPECT_FALSE(Exists(data.File("kvrkik00.$$$")));
    // Read back, the lines give the same spans.
    EXPECT_EQ(LoadCalendarData(), 1);
    EXPECT_EQ(SpanTimetableName(*g_spanList->next), "前期");

    // Read-only: told, and the file on disk is the one of before.
    g_envUpdate = kReadOnlyUpdate;
    // The new name makes memory differ from the disk, so a write that went through would show in
    // the last check.
    SetSpanTimetableName(*g_spanList, "X");
    EXPECT_EQ(WriteSpanListFile(path), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "実施期間情報ファイルは 作成できませんでした。");
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,\r\n00,0401,0731,前期\r\n");
}

const char* g_refusedName = "";
bool g_refuseOpen = false;
int g_failedReads = 0;
// A hook that returns false makes the operation fail. Only paths ending in g_refusedName are
// concerned, whatever their folder. Either each open for reading fails, or just the first read
// does: the counter moves on reads alone, and later reads pass, so the file can still be copied to
// its .old.
bool RefuseTheSpanList(FileOp op, std::string_view path) {
    const std::string_view name = g_refusedName;
    if (path.size() < name.size() || path.substr(path.size() - name.size()) != name) return true;
    if (g_refuseOpen) return op != FileOp::kOpenRead;
    return op != FileOp::kRead || g_failedReads++ > 0;
}

// A list file that is there but cannot be opened or read is told, kept as
// it is, and never replaced by the whole year standing in for it.
TEST_F(Spans, AnUnreadableListIsToldAndNeverWrittenOver) {
    const std::string list = "01,0401,0331,\r\n02,0401,0731,\r\n03,0801,0331,\r\n";
    for (const bool refuseOpen : {true, false}) {
        SCOPED_TRACE(refuseOpen ? "cannot be opened" : "read fails");
        WriteBytes(data.File("kvrkik00.dat"), list);
        // Removed so that a copy left by an earlier round cannot satisfy the check below.
        RemoveFile(data.File("kvrkik00.old"));
        host.shown.clear();
        g_refusedName = "kvrkik00.dat";
        g_refuseOpen = refuseOpen;
        g_failedReads = 0;
        SetFileOpHook(RefuseTheSpanList);
        ASSERT_EQ(LoadCalendarData(), 1);
        // With the hook off, the refused write further down can only come from what the failed
        // load left behind.
        SetFileOpHook(nullptr);
        // The load still returns 1, with the whole year as the single span.
        EXPECT_EQ(SpanCount(), 1);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_NE(host.shown[0].text.find("kvrkik00.dat"), std::string::npos);
        EXPECT_NE(host.shown[0].text.find("読み込めませんでした"), std::string::npos);
        // A file read in part is kept beside it as it is.
        if (!refuseOpen) {
            EXPECT_EQ(ReadBytes(data.File("kvrkik00.old")), list);
        }

        host.shown.clear();
        EXPECT_EQ(WriteSpanListFile(data.File("kvrkik00.dat")), 0);
        EXPECT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), list);
        // No backup either: the write is turned down before the existing list is moved aside.
        EXPECT_FALSE(Exists(data.File("kvrkik00.bak")));
    }
    // Read whole at the next start, the list is written again.
    ASSERT_EQ(LoadCalendarData(), 1);
    // A complete read lifts the refusal, so the write that follows succeeds.
    EXPECT_EQ(SpanCount(), 3);
    EXPECT_EQ(WriteSpanListFile(data.File("kvrkik00.dat")), 1);
}

TEST_F(Spans, TheBasicSettingsRewriteTouchesLinesEightTwentyAndTwentySevenOnly) {
    CopySampleTo(data.path());
    const std::string before = ReadBytes(data.File("KVRBAS00.DAT"));
    ASSERT_EQ(RewriteSpanBasicSettings(data.path(), 6, 1, 1), 1);
    const std::string after = ReadBytes(data.File("KVRBAS00.DAT"));
    std::size_t a = 0, b = 0;
    // Both texts are walked line by line with their own offsets, since a rewritten line may differ
    // in length. The walk relies on the sample ending its last line with CR LF too.
    for (int line = 1; a < before.size(); ++line) {
        const std::size_t endA = before.find("\r\n", a), endB = after.find("\r\n", b);
        ASSERT_NE(endB, std::string::npos) << line;
        const std::string lineA = before.substr(a, endA - a), lineB = after.substr(b, endB - b);
        if (line == 8)
            EXPECT_EQ(lineB, "   6");
        else if (line == 20)
            EXPECT_EQ(lineB, "   1");
        else if (line == 27)
            EXPECT_EQ(lineB, "   1");
        else
            EXPECT_EQ(lineA, lineB) << line;
        a = endA + 2;
        b = endB + 2;
    }
    // Nothing may follow the last compared line, so the rewrite adds no lines.
    EXPECT_EQ(b, after.size());
    EXPECT_FALSE(Exists(data.File("KVRBAS00.$$$")));

    // A failed commit leaves the file as it was and says so.
    FailFileOperationAt(1);
    EXPECT_EQ(RewriteSpanBasicSettings(data.path(), 5, 0, 0), 0);
    FailFileOperationAt(0);
    EXPECT_EQ(ReadBytes(data.File("KVRBAS00.DAT")), after);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "期間ファイルは作成できません。");
    // A missing folder fails at reading and gets a different message from the failed write above.
    EXPECT_EQ(RewriteSpanBasicSettings(data.File("missing"), 5, 0, 0), 0);
    EXPECT_EQ(host.shown.back().text, "期間ファイルを読み込みことができません。");
}

// Loads the sample as the whole year, then adds a second span at index 1 whose folder holds its
// own copy of the files with other week settings. The tests can then switch between the two with
// SelectSpan.
class SpanSwitch : public Spans {
  protected:
    void SetUp() override {
        Spans::SetUp();
        FreeDataModel();
        CopySampleTo(data.path());
        g_schoolKind = kJuniorHighEdition;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        // Noted while the whole year is loaded, to check later that switching back restores it.
        wholeYearDays = g_daysPerCycle;
        wholeYearTeachers = g_teacherCount;
        // A span with its own copy of the tables, one teacher fewer, and a
        // ten/eleven-day cycle with Saturdays.
        spanFolder = data.File("09011231");
        fs::create_directory(spanFolder);
        for (const auto& entry : fs::directory_iterator(data.path()))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), fs::path(spanFolder) / entry.path().filename());
        ASSERT_EQ(RewriteSpanBasicSettings(spanFolder, 6, 1, 1), 1);
        SpanNode* span = NewNode("0901", "1231");
        std::memcpy(span->number, "02", 2);
        // The node takes its week settings from the folder, so this has to come after the rewrite.
        ReadSpanWeekFrame(spanFolder, *span);
        g_spanList->next = span;
    }
    void TearDown() override {
        FreeDataModel();
        Spans::TearDown();
    }
    std::string spanFolder;
    int wholeYearDays = 0;
    int wholeYearTeachers = 0;
};

// Two weeks with six days in the first make eleven in all, 6 + 5, and the cells per cycle follow
// as 11 times the periods per day.
TEST_F(SpanSwitch, ASixDayTwoWeekSpanHasElevenDaysItsOwnTablesAndTheFoldersComeBack) {
    // A compared timetable belongs to the span it was loaded in.
    g_compareLoaded = 1;
    ASSERT_EQ(SelectSpan(1), 1);
    EXPECT_EQ(g_compareLoaded, 0);
    EXPECT_EQ(g_currentSpan, g_spanList->next);
    EXPECT_EQ(g_weekMode, 1);
    EXPECT_EQ(g_daysPerCycle, 11);
    EXPECT_EQ(g_firstWeekDays, 6);
    EXPECT_EQ(g_cellsPerCycle, 11 * g_periodsPerDay);
    // The folder globals are back at the data folder once the switch is done, even though the
    // tables came from the span's own.
    EXPECT_EQ(g_baseDir, data.path());
    EXPECT_EQ(g_spanDir, data.path());
    EXPECT_EQ(g_compareTimetableName, std::string(256, ' '));
    EXPECT_TRUE(host.shown.empty());

    ASSERT_EQ(SelectSpan(0), 1);
    EXPECT_EQ(g_weekMode, 0);
    EXPECT_EQ(g_daysPerCycle, wholeYearDays);
    EXPECT_EQ(g_teacherCount, wholeYearTeachers);
    // The list has two spans, so index 5 is refused with 0.
    EXPECT_EQ(SelectSpan(5), 0);
}

std::string g_titleSeen;
// Reads g_currentSpan at the moment of the call, so the title is right only if SelectSpan has
// already moved it.
void RecordTitle() {
    g_titleSeen = SpanTitleSuffix(g_currentSpan);
}

TEST_F(SpanSwitch, TheFrameIsToldWhichSpanToName) {
    g_spanTitleChanged = RecordTitle;
    ASSERT_EQ(SelectSpan(1), 1);
    EXPECT_EQ(g_titleSeen, " (09/01-12/31)");
    ASSERT_EQ(SelectSpan(0), 1);
    EXPECT_EQ(g_titleSeen, " 通年");
    // The callback is global and would otherwise stay set for later tests.
    g_spanTitleChanged = nullptr;
}

TEST_F(SpanSwitch, AKindThatCannotBeReadIsToldAndKeptFromBeingSaved) {
    // Only the span's copy is spoiled; the whole year's file in the data folder stays good.
    WriteBytes(spanFolder + "/KVRTEAB0.DAT", "* KAVELO/2-DATA-FILE-TYPE=?\r\nT000000001\r\n");
    // One unreadable table does not stop the switch: it returns 1, shows a message and blocks
    // saving for kind 4, the teachers.
    ASSERT_EQ(SelectSpan(1), 1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("KVRTEAB0.DAT"), std::string::npos);
    EXPECT_TRUE(IsMasterDataSaveBlocked(4));
    // Back on the whole year the teachers read whole again and may be saved.
    ASSERT_EQ(SelectSpan(0), 1);
    EXPECT_FALSE(IsMasterDataSaveBlocked(4));
}

TEST_F(SpanSwitch, ATimetableSavedInASpanLandsInItsFolder) {
    ASSERT_EQ(SelectSpan(1), 1);
    // Success is 0 here, unlike the 1 of SelectSpan. The folder comes from the current span, so
    // the switch must come first.
    ASSERT_EQ(WriteTimetableFile(SpanFolderPath(g_currentSpan), "秋", 0), 0);
    EXPECT_TRUE(FileExists(JoinFolder(spanFolder, "秋.KVR")));
}

}  // namespace
}  // namespace kvr::test
