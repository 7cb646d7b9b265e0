// The readers and writers of the master files beyond the sample: damaged
// and hostile input, the edges of each layout, read-only data sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/attribute_file.h"
#include "data/basic_settings.h"
#include "data/class_room_files.h"
#include "data/condition_file.h"
#include "data/data_file_writer.h"
#include "data/data_model.h"
#include "data/entity_rows.h"
#include "data/event_file.h"
#include "data/event_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/piece_file.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_files.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_file.h"
#include "data/teacher_rec.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Each test works on a freshly loaded copy of the sample data set in its own scratch folder. It
// rewrites a file or changes a setting, runs a reader or writer, and checks the global tables and
// the bytes on disk.
class MasterFiles : public ModelTest {
  protected:
    void SetUp() override {
        // Comes first because it resets the settings and allocates a small model; LoadDataSet then
        // replaces that model with one sized by the sample's own settings.
        ModelTest::SetUp();
        CopySampleTo(folder.path());
        ASSERT_EQ(LoadDataSet(folder.path()), 0);
    }

    std::string File(const char* name) const { return folder.File(name); }

    TempFolder folder;
};

const char* const kSubjectHead =
    "L100000001,L000000001,S000000001,  3,T000000001,R999999999,  1,  1,  4,  0,  0,  0\r\n";
const char* const kSubjectCont =
    "LCONT     ,          ,S000000001,  0,T000000002,R999999999,  0,  0,  0,  0,  0,  0\r\n";
const char* const kSubjectOther =
    "L100000002,L000000002,S000000002,  1,T000000005,R999999999,  1,  1,  3, 35,  0,  0\r\n";

// A block with fewer rows than its head announces is no read error, both reads return 0; what
// becomes of it depends on what follows.
TEST_F(MasterFiles, SubjectBlockCutShortEndsEarlyOrIsDropped) {
    // Three rows announced, one further row, then the next head.
    WriteDataFile(File("KVRLESB0.DAT"), std::string(kSubjectHead) + kSubjectCont + kSubjectOther);
    ASSERT_EQ(ReadSubjectFile(folder.path(), "KVRLESB0"), 0);
    ASSERT_EQ(g_subjectCount, 3);
    // The head announced 3 and is stored with 2, the rows really found. Left at 3, a walk over the
    // block would run into the next head at index 2.
    EXPECT_EQ(g_subjects[0].rowCount, 2);
    EXPECT_EQ(std::memcmp(g_subjects[2].code, "L100000002", 10), 0);
    EXPECT_EQ(g_subjects[2].attribute, 0);  // 35 is no attribute
    // At the end of the file the cut block is not loaded at all.
    WriteDataFile(File("KVRLESB0.DAT"), std::string(kSubjectOther) + kSubjectHead + kSubjectCont);
    ASSERT_EQ(ReadSubjectFile(folder.path(), "KVRLESB0"), 0);
    EXPECT_EQ(g_subjectCount, 1);
}

// The line carries 120 extra hours. Week mode 3 keeps them, held down to 99, while modes 0 and 2
// store 0; the attribute 24 stays in each mode tried.
TEST_F(MasterFiles, SpecialSubjectExtraHoursFollowTheWeekMode) {
    const std::string line = "J000000001,選択教科  ,  2,  0,          ,  1,  1,120, 24,選択 \r\n";
    WriteDataFile(File("KVRSPEB0.DAT"), line);
    for (const auto& [mode, extra] : {std::pair{3, 99}, std::pair{0, 0}, std::pair{2, 0}}) {
        g_weekMode = mode;
        ASSERT_EQ(ReadSpecialSubjectFile(folder.path(), "KVRSPEB0"), 0);
        EXPECT_EQ(g_specialSubjects[0].extraWeek2Hours, extra) << mode;
        EXPECT_EQ(g_specialSubjects[0].attribute, 24);
    }
}

// Five lines leave three rows. P000000001 names an unknown class, so its CONT line goes too,
// although C000000101 is known; kept, that row would stand in the table with no head of its own.
TEST_F(MasterFiles, PieceOfAnUnknownClassIsSkippedWithItsFurtherRows) {
    const std::string lines =
        "         0,P000000001, 1,  1,   ,L100000001,  2,C000000909,   \r\n"
        "         1,CONT      , 0,  0,   ,          ,  2,C000000101,   \r\n"
        "         2,P000000002,12, 12,   ,L100000001,  3,C000000101,   \r\n"
        "         3,CONT      , 0,  0,   ,          ,  3,C000000102,   \r\n"
        "         4,P000000003, 3,  3,   ,L100000002,  1,C000000102,   \r\n";
    WriteDataFile(File("KVRPIEB0.DAT"), lines);
    ASSERT_EQ(ReadPieceFile(folder.path(), "KVRPIEB0"), 0);
    ASSERT_EQ(g_pieceCount, 3);
    EXPECT_EQ(std::memcmp(g_pieces[0].code, "P000000002", 10), 0);
    EXPECT_EQ(g_pieces[0].classRows, 2);  // the next head ended it
    EXPECT_EQ(g_pieces[0].kind, 12);      // kinds above 10 stay as read
    // The line says 3, but the stored kind is the one PieceKindOf gives for one class, one teacher
    // and a length of 1.
    EXPECT_EQ(g_pieces[2].kind, 1);       // recomputed from its subject
}

TEST_F(MasterFiles, LinesOfUnknownCodesAreDroppedAndTheRestLoads) {
    // The header is 29 bytes long: 26 of fixed text, the version letter, CR and LF. It is cut off
    // because WriteDataFile puts a new one in front.
    std::string lines = ReadBytes(File("KVRTEAB0.DAT")).substr(29);
    std::string stranger = lines.substr(0, lines.find('\n') + 1);
    stranger.replace(0, 10, "T000000777");
    WriteDataFile(File("KVRTEAB0.DAT"), stranger + lines);
    ASSERT_EQ(ReadTeacherFile(folder.path(), "KVRTEAB0"), 0);
    EXPECT_EQ(g_teacherCount, 12);
    EXPECT_EQ(std::memcmp(g_teachers[0].code, "T000000001", 10), 0);
}

TEST_F(MasterFiles, OverLongLinesLoadWithoutOverrun) {
    std::string line(3000, 'X');
    line.replace(0, 21, "C000000101,G000000001");
    WriteDataFile(File("KVRCLAB0.DAT"), line + "\r\n" + std::string(5000, 'C') + "\r\n");
    // The first line gives one class with its grade code intact despite the long tail. The second,
    // 5000 letters C, holds no known class code and adds no row.
    ASSERT_EQ(ReadClassFile(folder.path(), "KVRCLAB0"), 0);
    ASSERT_EQ(g_classCount, 1);
    EXPECT_EQ(std::memcmp(g_classes[0].gradeCode, "G000000001", 10), 0);
}

TEST_F(MasterFiles, FullTablesKeepWhatWasRead) {
    // Only the limit is lowered, after the tables were allocated for the whole sample, so the
    // reader has to stop at the limit itself.
    g_maxTeachers = 5;
    EXPECT_EQ(ReadTeacherFile(folder.path(), "KVRTEAB0"), -1);
    EXPECT_EQ(g_teacherCount, 5);
    g_maxSubjects = 8;  // the eighth row heads a two-row block
    EXPECT_EQ(ReadSubjectFile(folder.path(), "KVRLESB0"), -1);
    // Row 8 would still fit, but the second row of its block would not, so the whole block is
    // refused and 7 rows remain.
    EXPECT_EQ(g_subjectCount, 7);
}

TEST_F(MasterFiles, BadOrMissingHeadersLoadNothingAndWriteNothing) {
    struct Case {
        int load;
        const char* file;
    };
    const Case cases[] = {{4, "KVRTEAB0.DAT"},  {5, "KVRCLAB0.DAT"},  {6, "KVRROMB0.DAT"},
                          {7, "KVRLESB0.DAT"},  {8, "KVRSPEB0.DAT"},  {9, "KVRPIEB0.DAT"},
                          {10, "KVRGRAB0.DAT"}, {12, "KVRMEEB0.DAT"}, {13, "KVRATRB0.DAT"},
                          {14, "KVRRULB0.DAT"}, {15, "KVREVTB0.DAT"}};
    for (const Case& c : cases) {
        const std::string body = ReadBytes(File(c.file)).substr(29);
        WriteDataFile(File(c.file), body, 'Z');
        const std::string damaged = ReadBytes(File(c.file));
        EXPECT_EQ(LoadMasterData(c.load), 2) << c.file;
        // After a refused load the table does not hold what the file holds, so saving must leave
        // the file as it is. The byte comparison shows that; the result 0 alone would not.
        EXPECT_EQ(SaveModifiedMasterData(), 0);
        EXPECT_EQ(ReadBytes(File(c.file)), damaged) << c.file;
        WriteDataFile(File(c.file), "");
        std::filesystem::resize_file(File(c.file), 0);
        EXPECT_EQ(LoadMasterData(c.load), 1) << c.file;
    }
}

TEST_F(MasterFiles, ReadOnlyDataSetsAreNeverWritten) {
    g_envUpdate = kReadOnlyUpdate;
    const std::string before = ReadBytes(File("KVRPIEB0.DAT"));
    for (int n = 2; n <= 20; ++n) EXPECT_NE(SaveMasterData(n), kWritten) << n;
    EXPECT_EQ(ReadBytes(File("KVRPIEB0.DAT")), before);
    EXPECT_FALSE(Exists(File("KVRPIEB0.BAK")));
    EXPECT_FALSE(Exists(File("KVRPIEB0.$$$")));
}

TEST_F(MasterFiles, EventsNameEveryClassTheirMarksHold) {
    // The raised setting is written and the data set loaded again, because LoadDataSet allocates
    // the tables from the settings it reads.
    SetBasicSetting(4, 40);
    ASSERT_EQ(WriteBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    ASSERT_EQ(LoadDataSet(folder.path()), 0);
    EventRec event{};
    std::memcpy(event.name, "全クラス            ", 20);
    event.firstDay = 0;
    event.lastDay = 364;
    event.periodMarks = 0x1ff;
    // 35 classes: more than the 30 slots an event line once held.
    g_eventCount = 1;
    for (int n = g_classCount + 1; n <= 35; ++n) {
        char code[16];
        std::snprintf(code, sizeof code, "C000001%03d", n % 1000);
        AddName(code);
        AddClass(code);
    }
    // One word of class marks holds 30 classes: 30 bits in the first and 5 in the second make 35.
    event.classMarks[0] = 0x3fffffff;
    event.classMarks[1] = 0x1f;
    event.gradeMarks = 1 << 2;
    g_events[0] = event;
    ASSERT_EQ(WriteEventFile(folder.path(), "KVREVTB0"), 0);
    const std::string text = ReadBytes(File("KVREVTB0.DAT"));
    // Day 0 is written as 4 1 and day 364 as 331, 1 April and 31 March of a 365-day school year;
    // period bits 0 to 8 become the digits 1 to 9.
    EXPECT_NE(text.find(", 4 1, 331,123456789"), std::string::npos);
    ASSERT_EQ(ReadEventFile(folder.path(), "KVREVTB0"), 0);
    ASSERT_EQ(g_eventCount, 1);
    EXPECT_EQ(g_events[0].classMarks[0], 0x3fffffffu);
    EXPECT_EQ(g_events[0].classMarks[1], 0x1fu);
    EXPECT_EQ(g_events[0].gradeMarks, 1 << 2);
    EXPECT_EQ(g_events[0].lastDay, 364);
    EXPECT_EQ(g_events[0].periodMarks, 0x1ff);
}

TEST_F(MasterFiles, AttributeLettersFollowTheEntityKind) {
    // Cells count from 0, six periods to a day: (2 - 1) * 6 + (3 - 1) = 8.
    CellsOfRow(g_classCellState, 1)[1 * 6 + 2] = -40;   // class: day 2, period 3
    CellsOfRow(g_teacherAttrGrid, 1)[1 * 6 + 2] = -40;  // no teacher letter
    CellsOfRow(g_meetingAttrGrid, 1)[0] = 1;
    ASSERT_EQ(WriteAttributeFile(folder.path(), "KVRATRB0", 0), 0);
    ASSERT_EQ(ReadAttributeFile(folder.path(), "KVRATRB0"), 0);
    EXPECT_EQ(CellsOfRow(g_classCellState, 1)[8], -40);
    // The writer had only a dot for this value, so it reads back as 0; the class cell with the
    // same -40 survived because classes have a letter for it.
    EXPECT_EQ(CellsOfRow(g_teacherAttrGrid, 1)[8], 0);
    EXPECT_EQ(CellsOfRow(g_meetingAttrGrid, 1)[0], 1);
    EXPECT_EQ(AttributeLetter(kAttrClass, -40), 'C');
    EXPECT_EQ(AttributeLetter(kAttrTeacher, -40), '.');
    EXPECT_EQ(AttributeValue(kAttrGrade, 'F'), -76);
    EXPECT_EQ(AttributeValue(kAttrRoom, 'H'), 0);
}

// At a large school's capacities the attribute grids span many pages: a
// read clears every row the file does not name, up to the last.
TEST_F(MasterFiles, ReadingAttributesClearsEveryRowAtFullCapacity) {
    // The grids are sized from the limits at allocation, so the old model is freed first, then the
    // limits change, then the new one is built.
    FreeDataModel();
    g_maxTeachers = 999;
    g_maxRooms = 999;
    ASSERT_EQ(AllocDataModel(), 0);
    const int rows[] = {50, 500, 999};
    for (int row : rows) {
        for (int cell = 0; cell < g_cellsPerCycle; ++cell) {
            CellsOfRow(g_teacherAttrGrid, row)[cell] = -40;
            CellsOfRow(g_roomAttrGrid, row)[cell] = -9;
        }
    }
    ASSERT_EQ(ReadAttributeFile(folder.path(), "KVRATRB0"), 0);
    for (int row : rows) {
        SCOPED_TRACE(row);
        const int* teacher = CellsOfRow(g_teacherAttrGrid, row);
        const int* room = CellsOfRow(g_roomAttrGrid, row);
        EXPECT_EQ(std::count(teacher, teacher + g_cellsPerCycle, 0), g_cellsPerCycle);
        EXPECT_EQ(std::count(room, room + g_cellsPerCycle, 0), g_cellsPerCycle);
    }
}

TEST_F(MasterFiles, TwoWeekCyclesKeepTheSecondWeekInATwinFile) {
    // Six days in the first week and five in the second make a cycle of 11; the day and cell
    // counts have to change together with the mode.
    g_weekMode = 1;
    g_sixDayWeeks = 1;
    g_firstWeekDays = 6;
    g_daysPerCycle = 11;
    g_cellsPerCycle = 11 * g_periodsPerDay;
    std::fill_n(g_roomAttrGrid, g_maxRooms * g_cellsPerCycle, 0);
    for (int day = 1; day <= 11; ++day) CellsOfRow(g_roomAttrGrid, 2)[(day - 1) * 6] = -9;
    ASSERT_EQ(WriteAttributeFile(folder.path(), "KVRATRB0", 0), 0);
    const std::string first = ReadBytes(File("KVRATRB0.DAT"));
    const std::string second = ReadBytes(File("KVRATRB2.DAT"));
    EXPECT_NE(
        first.find(
            "R000000002\r\n X.....\r\n X.....\r\n X.....\r\n X.....\r\n X.....\r\n X.....\r\n"),
        std::string::npos);
    EXPECT_NE(
        second.find(
            "R000000002\r\n X.....\r\n X.....\r\n X.....\r\n X.....\r\n X.....\r\nR000000003"),
        std::string::npos);
    // Cleared so that the -9 found for day 11, the fifth day of the second week, can only come
    // from the files.
    for (int day = 1; day <= 11; ++day) CellsOfRow(g_roomAttrGrid, 2)[(day - 1) * 6] = 0;
    ASSERT_EQ(ReadAttributeFile(folder.path(), "KVRATRB0"), 0);
    EXPECT_EQ(CellsOfRow(g_roomAttrGrid, 2)[10 * 6], -9);  // day 11
}

TEST_F(MasterFiles, ConditionLinesAreCountedInOrder) {
    // Keeps values from the sample's load from passing for the ones read here; the reset at the
    // end does the same for later tests.
    ResetConditionFileStorage();
    WriteDataFile(File("KVRRULB0.DAT"),
                  "  1,  2,  3,  4\r\n  5,  6,  7,  8\r\n\r\n  9, 10, 11, 12\r\n"
                  "L000000001,L000000003,  2\r\n  3,  7\r\n");
    ASSERT_EQ(ReadConditionFile(folder.path(), "KVRRULB0"), 0);
    const ConditionFileBinding& v = ConditionFileValues();
    EXPECT_EQ(v.priorities[8], 8);
    EXPECT_EQ(v.priorities[9], 0);   // the blank line took line 4's place
    EXPECT_EQ(v.priorities[13], 9);  // and line 4 went to line 5's
    EXPECT_EQ(*v.lunchBreaksRun, 3);
    EXPECT_EQ(g_subjectPairConditionCount, 1);
    ResetConditionFileStorage();
}

}  // namespace
}  // namespace kvr::test
