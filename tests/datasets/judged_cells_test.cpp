// A lesson that clashes with another class's is charged to the piece of the
// later class row, so the order of the class list decides which of the two
// shows the colour, and a change of that order judges the board as a start
// of the data set with its list in the new order does. Each change of order
// made through a list's own command (a sort, a move down and up) and each
// delete, on both samples, in the whole year and inside a span with two
// spans present: the board, rebuilt in the same call, judges every class
// cell (the piece in it, its state, which the sheets colour, and its
// violation bits) after a change of order as the program started afresh on
// the data set saved after it, with the same timetable loaded, judges it
// (where the classes kept their rows, as before the change), and after a
// delete as a load of the timetable saved after it does, in the running
// program and in one started afresh on the data set saved after it, and as
// such a start on the timetable of before does.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "base/screen_types.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "datasets/span_select.h"
#include "held_rows.h"
#include "master/master_columns.h"
#include "master/master_list_commands.h"
#include "master/master_rows.h"
#include "model_fixture.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

// The record of the list's row (from 0; from the end for a negative row, the
// last for -1), or -1.
int ListRecord(int screen, int row) {
    const std::vector<MasterRow> rows = MasterRows(screen);
    const int count = static_cast<int>(rows.size());
    const int at = row < 0 ? count + row : row;
    return at >= 0 && at < count ? rows[static_cast<std::size_t>(at)].record : -1;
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
    {"a middle class deleted",
     [] { Delete(SCREEN_CLASS_INFO, static_cast<int>(MasterRows(SCREEN_CLASS_INFO).size()) / 2); }},
    // In the high-school sample the last two classes share the pieces of an
    // elective group, whose head rows name the last class.
    {"the last class but one deleted", [] { Delete(SCREEN_CLASS_INFO, -2); }},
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

// The class codes in the order of their rows.
std::vector<std::string> ClassRows() {
    std::vector<std::string> rows;
    for (int cls = 1; cls <= g_classCount; ++cls)
        rows.emplace_back(g_classes[cls - 1].code, kCodeLength);
    return rows;
}

TEST_P(JudgedCellsOverOrders, TheBoardIsJudgedAsAFreshStartInTheNewOrderJudgesIt) {
    const SampleSet& set = SampleSets()[GetParam().sample];
    int reordered = 0, deleted = 0, rejudged = 0;
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        TempFolder data;
        const std::string folder = StartOnSampleWithSpans(data, set, GetParam().inSpan);
        ASSERT_NE(folder, "");
        const JudgedCells before = ReadJudgedCells();
        ASSERT_FALSE(before.empty());
        const std::vector<std::string> order = TableOrder();
        const std::vector<std::string> classRows = ClassRows();
        const std::set<std::string> codes = AllCodes();
        host.answers.assign(4, true);
        change.make();
        const JudgedCells after = ReadJudgedCells();
        const std::vector<std::string> classRowsAfter = ClassRows();
        ASSERT_EQ(WriteTimetableFile(folder, "JUDGED", 0), 0);
        if (AllCodes() != codes) {
            // A delete: the timetable saved and loaded again judges as the
            // board rebuilt by the delete does.
            ++deleted;
            RefreshPieceTables();
            ASSERT_EQ(ReadTimetableFile(folder, "JUDGED", 0), 0);
            RescoreBoard();
            EXPECT_EQ(JudgedDifferences(ReadJudgedCells(), after), "") << "loaded again";
            // So does the program started afresh on the data set saved after
            // it, on that timetable and on the one chosen before the delete,
            // whose lines of what went are left off.
            ASSERT_EQ(SaveEverything(), 0);
            EXPECT_EQ(JudgedDifferences(ReadJudgedCells(), after), "") << "the lists saved";
            for (const char* chosen : {"JUDGED.KVR", "案1.KVR"}) {
                ASSERT_EQ(StartOn(data.path(), set.schoolKind, chosen), 1);
                EXPECT_EQ(JudgedDifferences(ReadJudgedCells(), after), "")
                    << "a fresh start on " << chosen;
            }
            continue;
        }
        // Inside a span the lists delete nothing: only the order changed.
        reordered += TableOrder() != order ? 1 : 0;
        if (classRowsAfter == classRows) {
            EXPECT_EQ(JudgedDifferences(after, before), "") << "the classes kept their rows";
        } else if (JudgedDifferences(after, before) != "") {
            ++rejudged;
        }
        // The lists saved, and the program started anew on the data set with
        // the timetable of the board loaded.
        ASSERT_EQ(SaveEverything(), 0);
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, "案1.KVR"), 1);
        if (GetParam().inSpan) {
            ASSERT_EQ(SwitchSpan(1), 1);
        }
        ASSERT_EQ(ClassRows(), classRowsAfter) << "the start read the classes in another order";
        ASSERT_EQ(ReadTimetableFile(folder, "JUDGED", 0), 0);
        RescoreBoard();
        EXPECT_EQ(JudgedDifferences(ReadJudgedCells(), after), "") << "a fresh start";
    }
    EXPECT_GE(reordered, 5);
    EXPECT_EQ(deleted, GetParam().inSpan ? 0 : 6);
    // The samples hold lessons of two classes that clash: a new order of
    // the classes charges some of them to the other piece.
    EXPECT_GE(rejudged, 1) << "no new order of the classes moved the charge of a clash";
}

INSTANTIATE_TEST_SUITE_P(Samples, JudgedCellsOverOrders, testing::ValuesIn(EverySampleWhere()),
                         [](const auto& info) { return SampleWhereName(info.param); });

}  // namespace
}  // namespace kvr::test
