#include "hours/hours_over_spans.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "construction/hours_dates.h"
#include "construction/penalty.h"
#include "construction/placement.h"
#include "data/data_paths.h"
#include "data/event_rec.h"
#include "data/name_dict_entry.h"
#include "data/native_path.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "datasets/span_dates.h"
#include "hours_fixture.h"

namespace kvr {

namespace {

const char kMaths[] = "N000000001";
const char kShared[] = "N000000002";
const char kTeacher1[] = "T000000001";
const char kTeacher2[] = "T000000002";

// 1 April 2014 was a Tuesday: the weekday of a day number of school year 2014.
int Weekday2014(int d) {
    return (2 + d) % 7;
}

// Days of first ... last falling on weekday.
int CountWeekdays(int weekday, int first, int last) {
    int n = 0;
    for (int d = first; d <= last; ++d) n += Weekday2014(d) == weekday ? 1 : 0;
    return n;
}

EventRec Event(int first, int last, int periods, int grades, std::uint32_t classes1 = 0,
               std::uint32_t classes2 = 0) {
    EventRec event{};
    std::memset(event.name, ' ', sizeof event.name);
    event.firstDay = first;
    event.lastDay = last;
    event.periodMarks = periods;
    event.gradeMarks = grades;
    event.classMarks[0] = classes1;
    event.classMarks[1] = classes2;
    return event;
}

void AddEvent(const EventRec& event) {
    ASSERT_LT(g_eventCount, g_maxEvents);
    g_events[g_eventCount++] = event;
}

}  // namespace

using HoursOverSpansTest = HoursTest;

// A weekly Monday lesson over school year 2014, with events on 7 April.
TEST_F(HoursOverSpansTest, WeeklyLessonCountsEveryMondayNotBlockedForItsClass) {
    struct Case {
        const char* what;
        int grades;
        std::uint32_t classes;
        int periods;
        int expected;
    };
    const Case cases[] = {
        {"no event", 0, 0, 0, 52},
        {"whole school on period 1", 1, 0, 1, 51},
        {"its own grade", 1 << 1, 0, 1, 51},
        {"the other grade", 1 << 2, 0, 1, 52},
        {"its class", 0, 1u << 0, 1, 51},
        {"another class", 0, 1u << 1, 1, 52},
        {"whole school on period 2 only", 1, 0, 2, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSchool();
        WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
        if (c.periods != 0) AddEvent(Event(6, 6, c.periods, c.grades, c.classes));
        ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
        EXPECT_EQ(Sum(0, 0, 364), c.expected);
        EXPECT_EQ(Sum(1, 0, 364), 0) << "class 1-2 has no maths";
        FreeHoursNameCopy();
    }
}

namespace {
// The written file cannot take its name.
bool RefuseRenaming(FileOp op, std::string_view) {
    return op != FileOp::kRename;
}
}  // namespace

// The work file of the timetable being edited replaces the one before; one
// that cannot be written is told and leaves no earlier timetable to count.
TEST_F(HoursOverSpansTest, TheWorkFileIsTheBoardsAndOneNotWrittenCountsNothing) {
    MakeSchool();
    Build();
    ASSERT_EQ(PutPiece(1, 1, 1, EvaluatePlacement(1, 1, 1), 0), 0);
    WriteWorkFile({{"P000000001", 2, 1, "C000000001"}, {"P000000001", 3, 1, "C000000001"}});
    SetFileOpHook(RefuseRenaming);
    const bool written = WriteHoursWorkFile();
    SetFileOpHook(nullptr);
    EXPECT_FALSE(written);
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].caption, "時数計算");
    EXPECT_FALSE(FileExists(JoinFolder(g_dataSetDir, "ST_TEMP.$$$")));
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(Sum(0, 0, 364), 0);

    EXPECT_TRUE(WriteHoursWorkFile());
    EXPECT_EQ(host_.shown.size(), 1u);
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(Sum(0, 0, 364), 52) << "Mondays of the board, not the old file's days";
    FreeHoursNameCopy();
}

// Inside a span the work file is the span's own: it is written in the
// span's folder and counted for the span, and the whole year's work file
// is left as it was.
TEST_F(HoursOverSpansTest, InASpanTheWorkFileIsTheSpansOwn) {
    MakeSchool();
    Build();
    ASSERT_EQ(PutPiece(1, 1, 1, EvaluatePlacement(1, 1, 1), 0), 0);
    WriteWorkFile({{"P000000001", 2, 1, "C000000001"}});
    const std::string wholeYears = JoinFolder(g_dataSetDir, "ST_TEMP.$$$");
    const auto modified = std::filesystem::last_write_time(FsPath(wholeYears));
    const auto size = std::filesystem::file_size(FsPath(wholeYears));
    SpanNode* autumn = AddSpan("0901", "1231", "AUTUMN");
    g_currentSpan = autumn;
    ASSERT_TRUE(WriteHoursWorkFile());
    EXPECT_TRUE(FileExists(JoinFolder(SpanFolderPath(autumn), "ST_TEMP.$$$")));
    EXPECT_EQ(std::filesystem::last_write_time(FsPath(wholeYears)), modified);
    EXPECT_EQ(std::filesystem::file_size(FsPath(wholeYears)), size);
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    const int sep1 = HoursDayNumber(9, 1, 2014), dec31 = HoursDayNumber(12, 31, 2014);
    EXPECT_EQ(Sum(0, sep1, dec31), CountWeekdays(1, sep1, dec31)) << "the board's Mondays";
    FreeHoursNameCopy();
}

// With no data folder set the work file has no place of its own: it is not
// written into the folder the program was started from, nor read from it,
// and the user is told the hours could not be counted.
TEST_F(HoursOverSpansTest, WithNoDataFolderTheWorkFileLandsNowhere) {
    MakeSchool();
    Build();
    ASSERT_EQ(PutPiece(1, 1, 1, EvaluatePlacement(1, 1, 1), 0), 0);
    const std::filesystem::path started = folder_ / "started";
    std::filesystem::create_directory(started);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(started);
    g_dataSetDir.clear();
    const bool written = WriteHoursWorkFile();
    const int counted = ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot);
    g_dataSetDir = g_baseDir;
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(written);
    EXPECT_TRUE(std::filesystem::is_empty(started));
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text,
              "作業ファイル ST_TEMP.$$$ が書き込めなかったため、時数を計算できませんでした。");
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Sum(0, 0, 364), 0);
    FreeHoursNameCopy();
}

TEST_F(HoursOverSpansTest, TwoWeekCycleStartsAgainInTheWeekOfTheFirstOfAMonth) {
    MakeSchool(3, 0);
    // Day 6 is Monday of week 2.
    WriteWorkFile({{"P000000001", 6, 1, "C000000001"}});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    // 7 and 21 April are second weeks; 28 April is in the week of 1 May.
    EXPECT_EQ(Sum(0, 0, 29), 2);
    EXPECT_EQ(g_dayHours[kHoursScreenSlot][0][6], 1);
    EXPECT_EQ(g_dayHours[kHoursScreenSlot][0][20], 1);
    EXPECT_EQ(g_dayHours[kHoursScreenSlot][0][27], 0);
}

TEST_F(HoursOverSpansTest, AFixedCycleCountsAFirstWeekSaturdayAlsoAtItsMirrorCell) {
    MakeSchool(2, 1);
    // Saturday period 1 of week 1 stands for Monday (day 7) period 1 of week 2.
    g_periodWeekValues[0] = 71;
    WriteWorkFile({{"P000000001", 6, 1, "C000000001"}});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    // April 2014: Saturdays 5 and 19 of first weeks, Mondays 7 and 21 of
    // second weeks.
    EXPECT_EQ(Sum(0, 0, 29), 4);
    for (int d : {4, 6, 18, 20}) EXPECT_EQ(g_dayHours[kHoursScreenSlot][0][d], 1) << d;
    g_periodWeekValues[0] = 0;
}

TEST_F(HoursOverSpansTest, LeapSchoolYearCountsTheThirtyFirstOfMarchAsDay365) {
    g_schoolYear = 2015;
    MakeSchool();
    g_schoolYear = 2015;
    // 2 April 2015 and 31 March 2016 are Thursdays.
    WriteWorkFile({{"P000000001", 4, 1, "C000000001"}});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(HoursDayNumber(3, 31, 2015), 365);
    EXPECT_EQ(Sum(0, 0, 365), 53);
    EXPECT_EQ(Sum(0, 0, 364), 52);
}

TEST_F(HoursOverSpansTest, EachSpanCountsItsOwnTimetableAndAMissingOneKeepsTheWholeYears) {
    MakeSchool();
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
    SpanNode* autumn = AddSpan("0901", "1231", "AUTUMN");
    SpanNode* spring = AddSpan("0101", "0331", "SPRING");  // no files at all
    WriteSpanMasterData(autumn);
    // In autumn maths is on Wednesday, twice.
    WriteTimetable(autumn, 0,
                   {{"P000000001", 3, 1, "C000000001"}, {"P000000001", 3, 2, "C000000001"}});
    (void)spring;
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    const int sep1 = HoursDayNumber(9, 1, 2014), dec31 = HoursDayNumber(12, 31, 2014);
    EXPECT_EQ(Sum(0, 0, sep1 - 1), CountWeekdays(1, 0, sep1 - 1));
    EXPECT_EQ(Sum(0, sep1, dec31), 2 * CountWeekdays(3, sep1, dec31));
    EXPECT_EQ(Sum(0, dec31 + 1, 364), CountWeekdays(1, dec31 + 1, 364));
}

TEST_F(HoursOverSpansTest, ADataSetWithoutSpansCountsTheWholeYearFromTheWorkFile) {
    MakeSchool();
    delete g_spanList;
    g_spanList = g_currentSpan = nullptr;
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(Sum(0, 0, 364), 52);
}

TEST_F(HoursOverSpansTest, ASpanWithAWrongTimetableLineSkipsTheLine) {
    MakeSchool();
    WriteWorkFile({});
    SpanNode* autumn = AddSpan("0901", "1231", "AUTUMN");
    WriteSpanMasterData(autumn);
    MakeTimetableFilePaths(SpanFolderPath(autumn), "AUTUMN", 0);
    WriteLines(
        g_dataPath,
        {Line({"P000000001", 99, 1, "C000000001"}), Line({"P000000001", 3, 40, "C000000001"}),
         Line({"P000000001", -5, 1, "C000000001"}), "   1,P000000001,  3",
         Line({"P000000009", 3, 1, "C000000001"}), Line({"P000000001", 3, 1, "C000000001"})});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    const int sep1 = HoursDayNumber(9, 1, 2014), dec31 = HoursDayNumber(12, 31, 2014);
    EXPECT_EQ(Sum(0, 0, 364), CountWeekdays(3, sep1, dec31));
}

TEST_F(HoursOverSpansTest, TeachersAndSpecialSubjectsMatchAsEachEntryPointSays) {
    MakeSchool();
    WriteWorkFile({{"P000000003", 2, 1, "C000000002"},
                   {"P000000004", 5, 1, "C000000001"},
                   {"P000000004", 5, 1, "C000000002"}});
    const int tuesdays = CountWeekdays(2, 0, 364), fridays = CountWeekdays(5, 0, 364);
    // The second row's teacher gives the shared lesson on the hours screen...
    ASSERT_EQ(ComputeHoursForSpans(kTeacher2, kShared, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(Sum(1, 0, 364), tuesdays);
    // ...but not for the curriculum screens, which ask the head row.
    ASSERT_EQ(ComputeHoursForSpans(kTeacher2, kShared, columns_, 0), 0);
    EXPECT_EQ(SumDayHours(0, 1, 0, 364), 0);
    ASSERT_EQ(ComputeHoursForSpans(kTeacher1, kShared, columns_, 1), 0);
    EXPECT_EQ(SumDayHours(1, 1, 0, 364), tuesdays);
    // A special subject is its own row; its member's subject name counts
    // for the curriculum screens.
    ASSERT_EQ(ComputeHoursForGrade("J000000001", columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(Sum(0, 0, 364), fridays);
    EXPECT_EQ(Sum(1, 0, 364), fridays);
    ASSERT_EQ(ComputeHoursForSpans(kTeacher1, kMaths, columns_, 2), 0);
    EXPECT_EQ(SumDayHours(2, 0, 0, 364), fridays);
}

TEST_F(HoursOverSpansTest, BlankCodesOrNoColumnsCountNothing) {
    MakeSchool();
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_EQ(ComputeHoursForGrade("          ", columns_, kHoursScreenSlot), kHoursNothingToCount);
    EXPECT_EQ(Sum(0, 0, 364), 0) << "the slot is cleared all the same";
    EXPECT_EQ(ComputeHoursForGrade(kMaths, {}, kHoursScreenSlot), kHoursNothingToCount);
    EXPECT_EQ(ComputeHoursForSpans("          ", kMaths, columns_, kHoursScreenSlot),
              kHoursNothingToCount);
}

// Every byte of the four kinds' tables with their counts and flags, and the
// week settings.
std::vector<char> LiveState() {
    std::vector<char> bytes;
    auto add = [&bytes](const void* p, std::size_t n) {
        const char* c = static_cast<const char*>(p);
        bytes.insert(bytes.end(), c, c + n);
    };
    add(g_nameDict, sizeof(NameDictEntry) * static_cast<std::size_t>(g_maxNameDictEntries));
    add(g_subjects, sizeof(SubjectRec) * static_cast<std::size_t>(g_maxSubjects));
    add(g_specialSubjects,
        sizeof(SpecialSubjectRec) * static_cast<std::size_t>(g_maxSpecialSubjects));
    add(g_pieces, sizeof(PieceRec) * static_cast<std::size_t>(g_pieceCapacity));
    const int values[] = {g_nameDictCount,
                          g_subjectCount,
                          g_specialSubjectCount,
                          g_pieceCount,
                          g_nameDictModified,
                          g_subjectsModified,
                          g_specialSubjectsModified,
                          g_piecesModified,
                          g_weekMode,
                          g_daysPerCycle,
                          g_sixDayWeeks,
                          g_firstWeekDays};
    add(values, sizeof values);
    add(g_dataPath.data(), g_dataPath.size());
    add(g_spanDir.data(), g_spanDir.size());
    add(g_baseDir.data(), g_baseDir.size());
    return bytes;
}

TEST_F(HoursOverSpansTest, AComputationLeavesTheLiveTablesSettingsAndBoardAsTheyWere) {
    MakeSchool();
    Build();
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
    SpanNode* autumn = AddSpan("0901", "1231", "AUTUMN", 3, 1);
    // The span's files hold a piece the live tables do not have.
    AddPiece("P000000009", "L000000001", {"C000000002"});
    WriteSpanMasterData(autumn);
    g_pieceCount -= 1;
    std::memset(&g_pieces[g_pieceCount], 0, sizeof(PieceRec));
    WriteTimetable(autumn, 0, {{"P000000009", 2, 1, "C000000002"}});
    WriteTimetable(autumn, 1, {{"P000000009", 2, 2, "C000000002"}});
    // Unsaved edits the user is in the middle of.
    g_nameDictModified = 1;
    g_piecesModified = 1;
    const std::vector<char> live = LiveState();
    const std::vector<int> board = BoardSnapshot();
    ASSERT_EQ(ComputeHoursForGrade(kMaths, columns_, kHoursScreenSlot), 0);
    EXPECT_TRUE(LiveState() == live);
    EXPECT_EQ(BoardSnapshot(), board);
    EXPECT_GT(Sum(1, 0, 364), 0) << "the span's own piece counted for 1-2";
    EXPECT_EQ(Sum(1, 0, HoursDayNumber(8, 31, 2014)), 0);
}

TEST(HoursEventScope, ClassesPast30AreNamedByTheSecondMask) {
    struct Case {
        std::uint32_t classes1, classes2;
        int grades, cls, grade;
        bool blocks;
    };
    const Case cases[] = {
        {0, 1u << 9, 0, 40, 3, true},   // class 40
        {1u << 7, 0, 0, 40, 3, false},  // class 8 does not block class 40
        {1u << 7, 0, 0, 8, 1, true},    // class 8
        {0, 1u << 0, 0, 31, 2, true},   // class 31
        {1u << 29, 0, 0, 30, 2, true},  // class 30
        {0, 1u << 31, 0, 62, 2, true},  // class 62
        {0, 0, 1, 40, 3, true},         // the whole school
        {0, 0, 1 << 3, 40, 3, true},    // its grade
        {0, 0, 1 << 2, 40, 3, false},   // another grade
        {0, 1u << 9, 0, 0, 0, false},   // a column without a class
    };
    for (const Case& c : cases) {
        EventRec event{};
        event.classMarks[0] = c.classes1;
        event.classMarks[1] = c.classes2;
        event.gradeMarks = c.grades;
        EXPECT_EQ(EventConcernsClass(event, c.cls, c.grade), c.blocks)
            << "class " << c.cls << " grade " << c.grade;
    }
}

TEST_F(HoursOverSpansTest, SumByTermCountsTheDaysBeforeTheDateAndEachTerm) {
    MakeSchool();
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}});
    std::memcpy(g_termDatesBlock + 24, "040107200901122301080331", 24);
    ASSERT_EQ(ComputeHoursForSpans(kTeacher1, kMaths, columns_, 0), 0);
    EXPECT_EQ(SumHoursByTerm(kTeacher1, kMaths, 0, "0401", 0), 0);
    const int jul20 = HoursDayNumber(7, 20, 2014), sep1 = HoursDayNumber(9, 1, 2014);
    const int dec23 = HoursDayNumber(12, 23, 2014), jan8 = HoursDayNumber(1, 8, 2014);
    EXPECT_EQ(g_termHours1, CountWeekdays(1, 0, jul20));
    EXPECT_EQ(g_termHours2, CountWeekdays(1, sep1, dec23));
    EXPECT_EQ(g_termHours3, CountWeekdays(1, jan8, 364));
    EXPECT_EQ(SumHoursByTerm(kTeacher1, kMaths, 0, "0901", 0), CountWeekdays(1, 0, sep1 - 1));
    g_termHours1 = 77;
    EXPECT_EQ(SumHoursByTerm("          ", kMaths, 0, "0901", 0), kHoursNothingToCount);
    EXPECT_EQ(SumHoursByTerm(kTeacher1, kMaths, 100, "0901", 0), kHoursNothingToCount);
    EXPECT_EQ(g_termHours1, 77) << "a refused call leaves the totals";
}

}  // namespace kvr
