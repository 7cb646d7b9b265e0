// Allocation of the whole model: its order, its sizes, and what a failure at
// any block shows and leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/block_allocator.h"
#include "data/data_model.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/subject_name_rec.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::ModelTest;

// The captions of the blocks in the order they are requested (high school).
const std::vector<std::string> kHighSchoolCaptions = {
    "コマ情報", "科目情報", "科目情報(先生名）", "クラス情報", "特別科目情報", "名称コード",
    "先生情報", "科目名称", "教室情報", "学年情報", "教科情報", "校務情報", "会議情報",
    "科目間条件", "行事情報", "コース情報", "生徒情報", "選択群情報", "選択群情報",
    "クラス時間割テーブル", "コマテーブル", "コマテーブル",
    // class grids, teacher grids, room grids
    "クラス時間割テーブル", "クラス時間割テーブル", "クラス時間割テーブル", "クラス時間割テーブル",
    "先生時間割テーブル", "先生時間割テーブル", "先生時間割テーブル", "先生時間割テーブル",
    "教室時間割テーブル", "教室時間割テーブル", "教室時間割テーブル", "教室時間割テーブル",
    "学校時間割属性", "学年時間割属性", "校務時間割属性", "会議時間割属性",
    // fifteen row-flag arrays
    "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域",
    "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域", "ワーク領域",
    "ワーク領域", "ワーク領域", "ワーク領域", "コマチェックテーブル", "試験監督（科目）テーブル",
    "試験監督（先生）テーブル", "Prinaltoテーブル", "Prinaltoテーブル", "Prinaltoテーブル",
    "Prinaltoテーブル", "時数計算テーブル", "テーブル"};

class AllocationTest : public ModelTest {};

TEST_F(AllocationTest, RequestsEveryBlockOnceInTheFixedOrder) {
    FreeDataModel();
    FailBlockRequestAt(0);
    ASSERT_EQ(AllocDataModel(), 0);
    EXPECT_EQ(BlockRequestCount(), static_cast<int>(kHighSchoolCaptions.size()));
    EXPECT_TRUE(host.shown.empty());
}

// A failure at every block in turn: the block's caption is shown once, the
// result is -1, and what was obtained is released by FreeDataModel (the
// leak checker of the sanitizer build sees every block come back).
TEST_F(AllocationTest, FailureAtEachBlockShowsItsCaptionAndStops) {
    for (std::size_t n = 1; n <= kHighSchoolCaptions.size(); ++n) {
        SCOPED_TRACE("block " + std::to_string(n));
        FreeDataModel();
        host.shown.clear();
        FailBlockRequestAt(static_cast<int>(n));
        EXPECT_EQ(AllocDataModel(), -1);
        EXPECT_EQ(BlockRequestCount(), static_cast<int>(n)) << "allocation went on after failing";
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "メモリ不足です");
        EXPECT_EQ(host.shown[0].caption, kHighSchoolCaptions[n - 1]);
        EXPECT_EQ(host.shown[0].icon, MessageIcon::kError);
    }
    FailBlockRequestAt(0);
    FreeDataModel();
    EXPECT_EQ(g_pieces, nullptr);
    EXPECT_EQ(g_teachers, nullptr);
}

TEST_F(AllocationTest, TeacherFailureLeavesTheEarlierTablesUntilFree) {
    FreeDataModel();
    FailBlockRequestAt(7);
    EXPECT_EQ(AllocDataModel(), -1);
    EXPECT_EQ(host.shown.back().caption, "先生情報");
    EXPECT_NE(g_nameDict, nullptr);
    EXPECT_EQ(g_teachers, nullptr);
    FreeDataModel();
    EXPECT_EQ(g_nameDict, nullptr);
}

TEST_F(AllocationTest, JuniorHighHasNoCourseStudentOrElectiveTables) {
    FreeDataModel();
    g_schoolKind = kJuniorHighEdition;
    FailBlockRequestAt(0);
    ASSERT_EQ(AllocDataModel(), 0);
    EXPECT_EQ(BlockRequestCount(), static_cast<int>(kHighSchoolCaptions.size()) - 4);
    EXPECT_EQ(g_courses, nullptr);
    EXPECT_EQ(g_students, nullptr);
    EXPECT_EQ(g_electiveGroups, nullptr);
    EXPECT_EQ(g_electiveGroupClasses, nullptr);
    EXPECT_EQ(g_courseCount + g_studentCount + g_electiveGroupCount, 0);
}

TEST_F(AllocationTest, CycleAndPieceCapacityAfterAllocation) {
    // Rows have room for 14 days, the cycle in force is days x periods.
    EXPECT_EQ(g_cellsPerCycle, 5 * 6);
    EXPECT_EQ(g_pieceCapacity, 5 * 6 * g_maxClasses);
    // Row-flag arrays 11 and 12 start with every row chosen.
    for (int i = 0; i < g_maxGrades; ++i) EXPECT_EQ(g_rowFlagArrays[11][i], 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g_rowFlagArrays[12][i], 1);
    EXPECT_EQ(g_rowFlagArrays[3][0], 0);
}

// A start-up in a two-week mode raises the days to 11 around the call: every
// cell of class row g_maxClasses is then inside the grids, and the
// allocation leaves all of them empty.
TEST_F(AllocationTest, GridsHoldEveryRowOfTheLongestCycle) {
    FreeDataModel();
    g_periodsPerDay = 9;
    g_daysPerCycle = 7;
    ASSERT_EQ(AllocDataModel(), 0);
    g_daysPerCycle = 14;
    g_cellsPerCycle = 14 * 9;
    struct Block {
        const char* name;
        int* cells;
        int count;
    };
    const Block blocks[] = {
        {"class grid", g_classGrid, GridIndex(g_maxClasses, 14, 9)},
        {"class cell states", g_classCellState, GridIndex(g_maxClasses, 14, 9)},
        {"class cell flags", g_classCellFlags, GridIndex(g_maxClasses, 14, 9)},
        {"second timetable", g_compareClassGrid, GridIndex(g_maxClasses, 14, 9)},
        {"tried cells", g_triedCells, GridIndex(g_maxClasses, 14, 9) + 1},
        {"teacher attributes", g_teacherAttrGrid, GridIndex(g_maxTeachers, 14, 9)},
        {"room attributes", g_roomAttrGrid, GridIndex(g_maxRooms, 14, 9)},
        {"print edit index", g_printEditIndex, GridIndex(g_maxTeachers, 14, 9)},
        {"exam subjects", g_examSubjects, g_maxClasses * 50 + 51},
        {"exam supervisors", g_examSupervisors, g_maxClasses * 50 + 51},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.name);
        ASSERT_NE(block.cells, nullptr);
        EXPECT_EQ(std::count(block.cells, block.cells + block.count, 0), block.count);
        // Inside the block: the sanitizer build reports a write past it.
        block.cells[block.count - 1] = 1;
    }
}

// A student capacity below the class capacity must not make the class grids
// shorter than the class table.
TEST_F(AllocationTest, ClassGridsHaveARowForEveryClassWhateverTheStudentCapacity) {
    FreeDataModel();
    g_maxStudents = 2;
    g_maxClasses = 10;
    ASSERT_EQ(AllocDataModel(), 0);
    g_classCount = g_maxClasses;
    const int day = g_daysPerCycle, period = g_periodsPerDay;
    g_violationFlags = 0;
    EXPECT_EQ(SetClassCell(g_maxClasses, day, period, 7, 3, 0), 0);
    EXPECT_EQ(GetClassCellPiece(g_maxClasses, day, period), 7);
    EXPECT_EQ(GetClassCellState(g_maxClasses, day, period), 3);
}

// A piece count entered in the school information sizes the piece table;
// the capacity in force never passes the rows obtained.
TEST_F(AllocationTest, EnteredPieceCountBoundsThePieceCapacity) {
    struct Case {
        int newCount;
        int capacity;
    };
    const Case cases[] = {{100, 100}, {5000, 5 * 6 * 10}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newCount);
        FreeDataModel();
        g_pieceCountChanged = 1;
        g_newPieceCount = c.newCount;
        ASSERT_EQ(AllocDataModel(), 0);
        EXPECT_EQ(g_pieceCapacity, c.capacity);
        // The last row of the capacity is inside the block.
        g_pieces[g_pieceCapacity - 1].kind = 1;
        g_pieceOrder[g_pieceCapacity - 1] = 1;
        g_remainingCounts[g_pieceCapacity - 1] = 1;
    }
}

TEST_F(AllocationTest, ClearDataModelEmptiesCountsAndGrids) {
    g_teacherCount = 3;
    g_nameDictCount = 4;
    g_eventCount = 2;
    g_classCount = 1;
    SetClassCell(1, 1, 1, 5, 2, 0);
    ClearDataModel();
    EXPECT_EQ(g_teacherCount + g_nameDictCount + g_eventCount + g_classCount, 0);
    EXPECT_EQ(g_classGrid[0], 0);
    EXPECT_EQ(g_classCellState[0], 0);
}

// The model at a large school's capacities, where its grids span many pages:
// clearing after the timetable filled cells across the whole class and
// teacher tables leaves every cleared cell empty, the last row's included,
// and the grid's rows for a longer cycle beyond the cleared ones as they were.
TEST_F(AllocationTest, ClearingAtFullCapacityEmptiesEveryRowUpToTheLast) {
    FreeDataModel();
    g_maxClasses = 100;
    g_maxTeachers = 999;
    g_maxStudents = 2000;
    ASSERT_EQ(AllocDataModel(), 0);
    const int cells = g_maxClasses * g_cellsPerCycle;
    for (int n = 0; n < cells; n += 7) g_classGrid[n] = n + 1;
    g_classGrid[cells - 1] = 9;
    for (int n = 0; n < g_maxTeachers * g_cellsPerCycle; n += 5) g_teacherGrid[n] = 1;
    // A row of the class grid past the class capacity (it is sized by the
    // student capacity), never cleared.
    g_classGrid[cells] = 42;
    ClearDataModel();
    EXPECT_EQ(std::count(g_classGrid, g_classGrid + cells, 0), cells);
    EXPECT_EQ(std::count(g_teacherGrid, g_teacherGrid + g_maxTeachers * g_cellsPerCycle, 0),
              g_maxTeachers * g_cellsPerCycle);
    EXPECT_EQ(g_classGrid[cells], 42);
}

// Capacity blocks: zero-filled at any size, counted by the failure seam,
// freed by FreeBlock like the others.
TEST(BlockAllocatorTest, CapacityBlocksStartZeroedAndFailOnRequest) {
    for (const std::uint64_t bytes : {std::uint64_t{0}, std::uint64_t{100}, std::uint64_t{1} << 20,
                                      (std::uint64_t{1} << 20) + 3}) {
        SCOPED_TRACE(bytes);
        FailBlockRequestAt(0);
        auto* block = static_cast<unsigned char*>(AllocCapacityBlock(bytes));
        ASSERT_NE(block, nullptr);
        const std::size_t size = bytes == 0 ? 1 : static_cast<std::size_t>(bytes);
        EXPECT_EQ(std::count(block, block + size, 0), static_cast<std::ptrdiff_t>(size));
        block[size - 1] = 1;
        EXPECT_EQ(BlockRequestCount(), 1);
        FreeBlock(block);
        FailBlockRequestAt(1);
        EXPECT_EQ(AllocCapacityBlock(bytes), nullptr);
    }
    FailBlockRequestAt(0);
}

// Zeroing a range, whether it spans whole pages or not, clears its bytes
// and not one byte on either side.
TEST(BlockAllocatorTest, ZeroBlockBytesClearsExactlyItsRange) {
    struct Case {
        std::uint64_t block;
        std::uint64_t from;
        std::uint64_t bytes;
    };
    const std::uint64_t kPage = 4096;
    const Case cases[] = {
        {200, 0, 200},
        {200, 17, 50},
        {64 * kPage, 0, 64 * kPage},
        {64 * kPage, 1, 10 * kPage},
        {64 * kPage, kPage - 1, 4 * kPage + 2},
        {64 * kPage + 5, 3 * kPage + 9, 60 * kPage - 4},
        {64 * kPage, 5 * kPage, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.block) + " " + std::to_string(c.from) + " " +
                     std::to_string(c.bytes));
        for (auto* allocate : {AllocZeroedBlock, AllocCapacityBlock}) {
            auto* block = static_cast<unsigned char*>(allocate(c.block));
            ASSERT_NE(block, nullptr);
            std::memset(block, 0xAB, static_cast<std::size_t>(c.block));
            ZeroBlockBytes(block + c.from, c.bytes);
            std::uint64_t wrong = 0;
            for (std::uint64_t n = 0; n < c.block; ++n) {
                const bool inside = n >= c.from && n < c.from + c.bytes;
                if (block[n] != (inside ? 0 : 0xAB)) ++wrong;
            }
            EXPECT_EQ(wrong, 0u);
            FreeBlock(block);
        }
    }
}

class SnapshotTest : public ModelTest {};

TEST_F(SnapshotTest, TakesTheWholeSubjectNameTable) {
    g_subjectNameCount = 2;
    g_subjectNamesModified = 1;
    std::memcpy(g_subjectNames[g_maxSubjectNames - 1].code, "L000000009", 10);
    CTableSnapshot snapshot;
    ASSERT_EQ(snapshot.TakeSubjectNames(), 1);
    int count = -1, flag = -1;
    const SubjectNameRec* copy = snapshot.GetSubjectNames(&count, &flag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(flag, 1);
    // Unused rows are copied too.
    EXPECT_EQ(std::memcmp(copy[g_maxSubjectNames - 1].code, "L000000009", 10), 0);
    EXPECT_NE(copy, g_subjectNames);
}

TEST_F(SnapshotTest, EmptyAndInvalidSlotsGiveNoCopy) {
    CTableSnapshot snapshot;
    for (int slot : {-1, 3, 10, 11}) {
        int count = 5, flag = 5;
        EXPECT_EQ(snapshot.GetSlot(slot, &count, &flag), nullptr) << slot;
        EXPECT_EQ(count, 0);
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(SnapshotTest, WithoutMemoryTheSlotStaysEmpty) {
    CTableSnapshot snapshot;
    FailBlockRequestAt(1);
    EXPECT_EQ(snapshot.TakeSubjectNames(), 0);
    FailBlockRequestAt(0);
    int count = 0, flag = 0;
    EXPECT_EQ(snapshot.GetSubjectNames(&count, &flag), nullptr);
}

}  // namespace
}  // namespace kvr

namespace kvr {
namespace {

TEST(DefaultNamesTest, FixedWidthTexts) {
    SetDefaultNames();
    for (int i = 0; i < 15; ++i) EXPECT_EQ(g_conditionNames[i].size(), 36u) << i;
    for (int i = 15; i < 18; ++i) EXPECT_EQ(g_conditionNames[i].size(), 38u) << i;
    EXPECT_EQ(g_conditionNames[1], "先生の　×　に授業をしない　　　　　");
    for (int i = 0; i < kBlockedTimeKinds; ++i) {
        EXPECT_EQ(g_blockedTimeNames[i].size(), 10u);
        EXPECT_EQ(g_blockedTimeAbbrevs[i].size(), 5u);
    }
    EXPECT_EQ(g_blockedTimeNames[1], "全参ｸﾗﾌﾞ  ");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(g_subjectAttributeNames[i].size(), 12u);
    EXPECT_EQ(g_dayLabels[1], "月");
    EXPECT_EQ(g_dayLabels[14], "y7");
    EXPECT_EQ(g_periodLabels[9], "９");
    EXPECT_EQ(g_kindBaseNames[kNameCodeBase], "KVRCODB0");
    EXPECT_EQ(g_kindBaseNames[kElectiveGroupClassBase], "KVRSLCB0");
    EXPECT_EQ(g_basicSettingsName, "KVRBAS00");
    EXPECT_EQ(g_screenTitles[61], "時間割保存");
    EXPECT_TRUE(g_screenTitles[26].empty());
}

}  // namespace
}  // namespace kvr
