// The same timetable is judged the same whatever the order of the lists: a
// lesson that clashes with another class's is charged to one of the two,
// and which one must not follow the rows of the class list. Each change of
// order made through a list's own command (a sort, a move down and up) and
// each delete, on both samples, in the whole year and inside a span with
// two spans present: the board, rebuilt in the same call, judges every
// class cell (its state, which the sheets colour, and its violation bits)
// as it did before the change (but where a delete took lessons away), as a
// load of the same timetable saved after the change judges it, and as it
// does once the class list is put in another order again.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "base/screen_types.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "held_rows.h"
#include "master/master_columns.h"
#include "master/master_list_commands.h"
#include "master/master_rows.h"
#include "model_fixture.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

// The record of the list's row (from 0; the last for -1), or -1.
int ListRecord(int screen, int row) {
    const std::vector<MasterRow> rows = MasterRows(screen);
    const std::size_t at = row < 0 ? rows.size() - 1 : static_cast<std::size_t>(row);
    return at < rows.size() ? rows[at].record : -1;
}

void Sort(int screen, int column, int order) {
    SortMasterRecords(screen, column, order);
}

void MoveClass(int row, bool up) {
    int moved = 0;
    MoveMasterRecord(SCREEN_CLASS_INFO, ListRecord(SCREEN_CLASS_INFO, row),
                     ListRecord(SCREEN_CLASS_INFO, up ? row - 1 : row + 1), up, &moved);
}

void Delete(int screen, int row) {
    DeleteMasterRecord(screen, ListRecord(screen, row));
}

struct Change {
    const char* what;
    std::function<void()> make;
};

const Change kChanges[] = {
    {"classes sorted by name, descending", [] { Sort(SCREEN_CLASS_INFO, class_column::kName, 1); }},
    {"classes sorted by name, ascending", [] { Sort(SCREEN_CLASS_INFO, class_column::kName, 0); }},
    {"classes sorted by grade, descending",
     [] { Sort(SCREEN_CLASS_INFO, class_column::kGrade, 1); }},
    {"the first class moved down", [] { MoveClass(0, false); }},
    {"the third class moved up", [] { MoveClass(2, true); }},
    {"teachers sorted by name", [] { Sort(SCREEN_TEACHER_INFO, teacher_column::kName, 1); }},
    {"rooms sorted by name", [] { Sort(SCREEN_ROOM_INFO, room_column::kName, 1); }},
    {"the first class deleted", [] { Delete(SCREEN_CLASS_INFO, 0); }},
    {"the last class deleted", [] { Delete(SCREEN_CLASS_INFO, -1); }},
    {"the first teacher deleted", [] { Delete(SCREEN_TEACHER_INFO, 0); }},
    {"the first room deleted", [] { Delete(SCREEN_ROOM_INFO, 0); }},
};

class JudgedCellsOverOrders : public StartedDataSetTest,
                              public testing::WithParamInterface<SampleWhere> {
  protected:
    void TearDown() override {
        FreeDataModel();
        StartedDataSetTest::TearDown();
    }
};

// The timetable as the board holds it saved and loaded again, as a
// teacher's load of a saved timetable places and judges it.
JudgedCells SavedAndLoaded(const std::string& folder) {
    EXPECT_EQ(WriteTimetableFile(folder, "JUDGED", 0), 0);
    RefreshPieceTables();
    EXPECT_EQ(ReadTimetableFile(folder, "JUDGED", 0), 0);
    RescoreBoard();
    return ReadJudgedCells();
}

// The class list sorted by name the way that puts it in another order.
void ClassesInAnotherOrder() {
    const std::vector<std::string> order = TableOrder();
    Sort(SCREEN_CLASS_INFO, class_column::kName, 1);
    if (TableOrder() == order) Sort(SCREEN_CLASS_INFO, class_column::kName, 0);
    ASSERT_NE(TableOrder(), order) << "no sort put the classes in another order";
}

TEST_P(JudgedCellsOverOrders, TheSameTimetableIsJudgedTheSameInAnyOrderOfTheLists) {
    int reordered = 0, deleted = 0;
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        TempFolder data;
        const std::string folder =
            StartOnSampleWithSpans(data, SampleSets()[GetParam().sample], GetParam().inSpan);
        ASSERT_NE(folder, "");
        const JudgedCells before = ReadJudgedCells();
        ASSERT_FALSE(before.empty());
        const std::vector<std::string> order = TableOrder();
        const std::set<std::string> codes = AllCodes();
        host.answers.assign(4, true);
        change.make();
        const JudgedCells after = ReadJudgedCells();
        if (AllCodes() == codes) {
            // Only the order changed (inside a span the lists delete
            // nothing): every cell is judged as before.
            reordered += TableOrder() != order ? 1 : 0;
            EXPECT_EQ(JudgedDifferences(after, before), "");
        } else {
            ++deleted;
        }
        EXPECT_EQ(JudgedDifferences(SavedAndLoaded(folder), after), "") << "loaded again";
        ASSERT_NO_FATAL_FAILURE(ClassesInAnotherOrder());
        EXPECT_EQ(JudgedDifferences(ReadJudgedCells(), after), "") << "classes in another order";
    }
    EXPECT_GE(reordered, 5);
    EXPECT_EQ(deleted, GetParam().inSpan ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(Samples, JudgedCellsOverOrders, testing::ValuesIn(EverySampleWhere()),
                         [](const auto& info) { return SampleWhereName(info.param); });

}  // namespace
}  // namespace kvr::test
