// The select list's buttons, toggles, moves, sorts and the sheet rebuilds
// they cause.
#include "app_rules/select_list_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Each test starts with five classes whose codes differ only in the last digit, so a changed order
// can be read back as a string of digits. The data folder is a temporary one, and the timetable is
// named KVR1.
class SelectSession : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_dataSetDir = folder.path();
        g_timetableName = "KVR1";
        for (const char* code :
             {"C000000001", "C000000002", "C000000003", "C000000004", "C000000005"})
            AddClass(code);
    }
    // The mode, the head writer and the changed flags are globals that outlive the fixture. Left
    // as a test set them, they would carry its stub or its changed sheets into the next test.
    void TearDown() override {
        g_prinaltoMode = 0;
        g_writeSheetChangeHead = WriteSheetChangeHead;
        for (int& flag : g_sheetChanged) flag = 0;
        g_dataSetDir.clear();
        g_timetableName.clear();
        ModelTest::TearDown();
    }
    // Index 9 is the last of a code's ten characters, so "C000000005" adds '5'. Codes sharing a
    // last digit could not be told apart.
    std::string ClassOrder() const {
        std::string order;
        for (int i = 0; i < g_classCount; ++i) order += g_classes[i].code[9];
        return order;
    }
    TempFolder folder;
};

std::string g_headWritten;
// Takes the place of the real head writer through g_writeSheetChangeHead: it keeps the arguments
// and reports success with 0, but writes no file.
int WriteHead(std::string_view folder, std::string_view name) {
    g_headWritten = std::string(folder) + "|" + std::string(name);
    return 0;
}

TEST_F(SelectSession, ButtonsByModeAndMove) {
    SelectListSession s;
    s.toggleAllowed = 1;
    g_prinaltoMode = 1;
    SelectListButtons b = s.Buttons();
    EXPECT_TRUE(b.close && b.clearAll && b.selectAll);
    EXPECT_FALSE(b.sort || b.move || b.endMove);
    s.toggleAllowed = 0;
    b = s.Buttons();
    EXPECT_TRUE(b.close && b.sort && b.move);
    EXPECT_FALSE(b.clearAll || b.selectAll || b.endMove);
    s.BeginMove();
    b = s.Buttons();
    EXPECT_TRUE(b.close && b.endMove);
    EXPECT_FALSE(b.sort || b.move);
    g_prinaltoMode = 0;
    // toggleAllowed is still 0 here, so outside mode 1 "select all" is offered without it.
    s.moveState = 0;
    EXPECT_TRUE(s.Buttons().selectAll);
}

TEST_F(SelectSession, ClickTogglesOnlyWhenAllowed) {
    // The session is given no sheet index, so these expectations rest on its defaults leading to
    // flag array 5.
    int* flags = g_rowFlagArrays[5];
    ASSERT_NE(flags, nullptr);
    flags[1] = 1;
    SelectListSession s;
    EXPECT_EQ(s.ClickRow(1), 0);
    EXPECT_EQ(flags[1], 1);
    s.toggleAllowed = 1;
    EXPECT_EQ(s.ClickRow(1), 1);
    EXPECT_EQ(flags[1], 0);
    // Rows count from 0, so the array's length is the first index that must be refused.
    EXPECT_EQ(s.ClickRow(g_rowFlagLengths[5]), 0);  // past the array
}

// Move the fifth class to second place, twice, then end: one rebuild; the
// work set's head is written when the move starts.
TEST_F(SelectSession, MovesRebuildOnceAtTheEnd) {
    g_prinaltoMode = 1;
    g_writeSheetChangeHead = WriteHead;
    // The stubbed writer leaves no head on disk, so the work set is laid down by hand; the rebuild
    // in EndMove needs both files because sheet 1 is flagged as changed.
    WriteBytes(folder.File("TEMP9999.SPU"), MakeDataFileHeader() + "\r\nKVR1");
    WriteBytes(folder.File("TEMP9999.SP1"), MakeDataFileHeader() + "\r\n");
    g_sheetChanged[1] = 1;
    SelectListSession s;
    s.sheetIndex = 1;
    s.BeginMove();
    EXPECT_EQ(g_headWritten, folder.path() + "|TEMP9999");
    EXPECT_EQ(ReadBytes(folder.File("TEMP9999.SP1")), MakeDataFileHeader() + "\r\n");
    // The first click picks the class and raises moveState to 2; the second names its new place
    // and returns the state to 1, ready for another move. Rows 4 and 1 turn 12345 into 15234.
    EXPECT_EQ(s.ClickRow(4), 1);
    EXPECT_EQ(s.moveState, 2);
    EXPECT_EQ(s.ClickRow(1), 1);
    EXPECT_EQ(ClassOrder(), "15234");
    EXPECT_EQ(s.moveState, 1);
    // Row 4 now holds class 4, so the same two clicks give 14523.
    s.ClickRow(4);
    s.ClickRow(1);
    EXPECT_EQ(ClassOrder(), "14523");
    EXPECT_EQ(s.reloads, 0);
    // A nonzero count makes the reload visible: it falls to 0 when the sheet's edits are read
    // again.
    g_printContentEditCount = 7;
    s.EndMove();
    EXPECT_EQ(s.reloads, 1);
    EXPECT_EQ(g_printContentEditCount, 0);
    // The first EndMove used up the pending change, so a second one must not rebuild.
    s.EndMove();
    EXPECT_EQ(s.reloads, 1);
}

// Esc after a move rebuilds as "終 了(&X)" does; without a change nothing.
TEST_F(SelectSession, CloseRebuildsAfterAChangedOrder) {
    g_prinaltoMode = 1;
    SelectListSession s;
    s.sheetIndex = 2;
    s.Close();
    EXPECT_EQ(s.reloads, 0);
    s.BeginMove();
    s.ClickRow(2);
    s.ClickRow(0);
    s.Close();
    EXPECT_EQ(s.reloads, 1);
    EXPECT_EQ(s.moveState, 0);
}

TEST_F(SelectSession, SortsOnlyWhatWasChosen) {
    SelectListSession s;
    s.sheetIndex = 5;
    s.kind = 2;
    for (const char* code : {"R000000003", "R000000001", "R000000002"}) AddRoom(code);
    // For rooms the second argument is the answer and the key of -1 does not stop the sort; for
    // kind 1 below, -1 itself means no key was chosen.
    EXPECT_EQ(s.Sort(-1, false), 0);  // rooms answered No
    EXPECT_EQ(std::string(g_rooms[0].code, 10), "R000000003");
    EXPECT_EQ(s.reloads, 0);
    EXPECT_EQ(s.Sort(-1, true), 1);
    EXPECT_EQ(std::string(g_rooms[0].code, 10), "R000000001");
    EXPECT_EQ(g_roomsModified, 1);
    EXPECT_EQ(s.reloads, 1);
    s.kind = 1;
    EXPECT_EQ(s.Sort(-1, false), 0);  // the key dialog cancelled
    EXPECT_EQ(s.reloads, 1);
}

}  // namespace
}  // namespace kvr::test
