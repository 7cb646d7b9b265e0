// The sheet-change head and sheet files: written with their header, checked
// before anything is reloaded, and the reload that rebuilds a sheet's edits.
#include "construction/sheet_change_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "base/host.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "model_fixture.h"
#include "sheet/sheet_change_records.h"

namespace kvr::test {
namespace {

class SheetChangeFiles : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_dataSetDir = folder.path();
        g_timetableName = "KVR1";
    }
    void TearDown() override {
        for (int& flag : g_sheetChanged) flag = 0;
        g_timetableName.clear();
        g_dataSetDir.clear();
        ModelTest::TearDown();
    }
    void WriteHead(const std::string& name, const std::string& timetable) {
        WriteBytes(folder.File(name + ".SPU"), MakeDataFileHeader() + "\r\n" + timetable);
    }
    TempFolder folder;
};

TEST_F(SheetChangeFiles, SheetFileHoldsItsHeader) {
    EXPECT_EQ(WriteSheetChangeFile(folder.path(), "TEMP9999", 3), 0);
    EXPECT_EQ(ReadBytes(folder.File("TEMP9999.SP3")), MakeDataFileHeader() + "\r\n");
    EXPECT_EQ(WriteSheetChangeFile(folder.path(), "TEMP9999", 0), 1);  // no such sheet
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WriteSheetChangeFile(folder.path(), "TEMP9999", 4), 1);
    EXPECT_FALSE(Exists(folder.File("TEMP9999.SP4")));
}

TEST_F(SheetChangeFiles, ChecksHeadAndSheetBeforeAnything) {
    struct Case {
        const char* head;   // nullptr: no head file
        const char* sheet;  // nullptr: no sheet file
        int result;
    };
    const std::string header = MakeDataFileHeader() + "\r\n";
    const std::string headOk = header + "KVR2";
    const Case cases[] = {
        {nullptr, header.c_str(), 1},
        {"", header.c_str(), 1},
        {"damaged\r\nKVR2", header.c_str(), 2},
        {headOk.c_str(), nullptr, 1},
        {headOk.c_str(), "", 1},
        {headOk.c_str(), "not a header\r\n", 2},
        {headOk.c_str(), header.c_str(), 0},
    };
    for (const Case& c : cases) {
        TempFolder set;
        if (c.head != nullptr) WriteBytes(set.File("A.SPU"), c.head);
        if (c.sheet != nullptr) WriteBytes(set.File("A.SP2"), c.sheet);
        WriteBytes(set.File("KVR2.KVR"), header);
        std::string timetable = "unchanged";
        EXPECT_EQ(CheckSheetChangeFiles(set.path(), "A", 2, &timetable), c.result)
            << (c.head ? c.head : "(none)") << " / " << (c.sheet ? c.sheet : "(none)");
        EXPECT_EQ(timetable, c.result == 0 ? "KVR2" : "unchanged");
        // A set that fails its check changes neither the timetable nor the edits.
        g_printContentEditCount = 5;
        EXPECT_EQ(ReadSheetChangeFile(set.path(), "A", 2), c.result);
        EXPECT_EQ(g_timetableName, c.result == 0 ? "KVR2" : "KVR1");
        EXPECT_EQ(g_printContentEditCount, c.result == 0 ? 0 : 5);
        g_timetableName = "KVR1";
    }
}

TEST_F(SheetChangeFiles, HeadNamingAnotherTimetableTakesItsBaseName) {
    WriteHead("A", "SECOND.KVR");
    WriteBytes(folder.File("A.SP1"), MakeDataFileHeader() + "\r\n");
    // A timetable that cannot be read keeps the board, and is said.
    RecordingHost host;
    ScopedHost scope(host);
    EXPECT_EQ(ReadSheetChangeFile(folder.path(), "A", 1), 0);
    EXPECT_EQ(g_timetableName, "KVR1");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "時間割ファイルが読めないため、時間割はそのままです。");
    WriteBytes(folder.File("SECOND.KVR"), MakeDataFileHeader() + "\r\n");
    EXPECT_EQ(ReadSheetChangeFile(folder.path(), "A", 1), 0);
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(g_timetableName, "SECOND.KVR");
    EXPECT_EQ(g_timetableBaseName, "SECOND");
    EXPECT_EQ(TakeTimetableBaseName("ab cd.KVR"), "ab");
}

TEST_F(SheetChangeFiles, ReloadReadsTheWorkSetOfAChangedSheet) {
    WriteHead("TEMP9999", "KVR1");
    WriteBytes(folder.File("TEMP9999.SP5"), MakeDataFileHeader() + "\r\n");
    g_printContentEditCount = 3;
    // Without unsaved changes the saved set is read: missing, so nothing moves.
    EXPECT_EQ(LoadSheetChanges(514, "SAVED"), 1);
    EXPECT_EQ(g_printContentEditCount, 3);
    g_sheetChanged[5] = 1;
    EXPECT_EQ(LoadSheetChanges(514, "SAVED"), 0);
    EXPECT_EQ(g_printContentEditCount, 0);
    // A screen type with no sheet reads nothing, not even the head.
    g_printContentEditCount = 3;
    EXPECT_EQ(LoadSheetChanges(509, "TEMP9999"), 1);
    EXPECT_EQ(g_printContentEditCount, 3);
    EXPECT_EQ(SheetIndexOfScreenType(501), 0);
    EXPECT_EQ(SheetIndexOfScreenType(517), 4);
}

TEST_F(SheetChangeFiles, AReloadWhoseTimetableCannotBeReadKeepsTheBoard) {
    WriteHead("TEMP9999", "KVR1");
    WriteBytes(folder.File("TEMP9999.SP2"), MakeDataFileHeader() + "\r\n");
    g_sheetChanged[2] = 1;
    ASSERT_NE(g_classGrid, nullptr);
    g_classGrid[0] = 7;
    RecordingHost host;
    ScopedHost scope(host);
    EXPECT_EQ(LoadSheetChanges(511, "SAVED"), 0);
    EXPECT_EQ(g_classGrid[0], 7);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "時間割ファイルが読めないため、時間割はそのままです。");
    g_classGrid[0] = 0;
}

TEST_F(SheetChangeFiles, AnOpeningSheetEmptiesTheEditsAndReadsItsSet) {
    WriteHead("TEMP9999", "KVR1");
    WriteBytes(folder.File("TEMP9999.SP1"), MakeDataFileHeader() + "\r\n");
    g_printEditIndex[0] = 4;
    g_printContentEditCount = 3;
    // No saved set and nothing unsaved: emptied, nothing read.
    const int classes = g_classCount;
    g_classCount = 1;
    EXPECT_EQ(OpenSheetChanges(510, ""), 1);
    g_classCount = classes;
    EXPECT_EQ(g_printEditIndex[0], 0);
    EXPECT_EQ(g_printContentEditCount, 0);
    g_sheetChanged[1] = 1;
    g_printContentEditCount = 3;
    EXPECT_EQ(OpenSheetChanges(510, ""), 0);
    EXPECT_EQ(g_printContentEditCount, 0);
    EXPECT_EQ(OpenSheetChanges(501, "X"), 1);  // no printed sheet
}

TEST_F(SheetChangeFiles, HeadHoldsHeaderAndTimetableName) {
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "A"), 0);
    // The name is the file's last field: no line end follows it.
    EXPECT_EQ(ReadBytes(folder.File("A.SPU")), MakeDataFileHeader() + "\r\nKVR1");
    WriteBytes(folder.File("A.SP7"), MakeDataFileHeader() + "\r\n");
    std::string timetable;
    EXPECT_EQ(CheckSheetChangeFiles(folder.path(), "A", 7, &timetable), 0);
    EXPECT_EQ(timetable, "KVR1");
    // A head an earlier build ended with CR LF names the same timetable.
    WriteBytes(folder.File("A.SPU"), MakeDataFileHeader() + "\r\nKVR1\r\n");
    timetable.clear();
    EXPECT_EQ(CheckSheetChangeFiles(folder.path(), "A", 7, &timetable), 0);
    EXPECT_EQ(timetable, "KVR1");
    // Written while no timetable is named (the printed-sheet tab just
    // entered): the head ends after its header and the set still reads.
    g_timetableName.clear();
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "A"), 0);
    EXPECT_EQ(ReadBytes(folder.File("A.SPU")), MakeDataFileHeader() + "\r\n");
    EXPECT_EQ(CheckSheetChangeFiles(folder.path(), "A", 7, &timetable), 0);
    EXPECT_EQ(timetable, "");
    EXPECT_EQ(ReadSheetChangeFile(folder.path(), "A", 7), 0);
    g_timetableName = "KVR1";
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "B"), 1);
    EXPECT_FALSE(Exists(folder.File("B.SPU")));
}

TEST_F(SheetChangeFiles, HeadShowsItsProgressOutsideThePrintedSheets) {
    RecordingHost host;
    ScopedHost scope(host);
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "A"), 0);
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "TEMP9999"), 0);
    g_prinaltoMode = 1;
    EXPECT_EQ(WriteSheetChangeHead(folder.path(), "TEMP9999"), 0);
    g_prinaltoMode = 0;
    EXPECT_EQ(host.progressTexts,
              (std::vector<std::string>{"時間割ファイル書き込み中", "時間割テンプファイル保存中"}));
    EXPECT_EQ(host.openProgress, 0);
}

// The marks of a student sheet are cleared only on the rows the maps hold,
// however many students there are.
TEST_F(SheetChangeFiles, StudentSheetClearsWithinTheMaps) {
    StudentRec buffer{};
    for (const char* code : {"E000000001", "E000000002", "E000000003", "E000000004"})
        AppendStudentWithCode(code, &buffer);
    EXPECT_EQ(SheetEntityRows(557), 4);
    EXPECT_EQ(SheetEntityRows(509), 0);
    g_printEditIndex[GridIndex(1, 1, 1) - 1] = 5;
    g_printEditIndex[GridIndex(3, 1, 1) - 1] = 6;
    const int saved[3] = {g_maxClasses, g_maxRooms, g_maxTeachers};
    g_maxClasses = g_maxRooms = g_maxTeachers = 2;
    ClearSheetCellMarks(557);
    g_maxClasses = saved[0], g_maxRooms = saved[1], g_maxTeachers = saved[2];
    EXPECT_EQ(g_printEditIndex[GridIndex(1, 1, 1) - 1], 0);
    EXPECT_EQ(g_printEditIndex[GridIndex(3, 1, 1) - 1], 6);
}

TEST_F(SheetChangeFiles, PutAsideWritesOnlyAChangedSheet) {
    // A screen without a sheet puts nothing aside, not even the head.
    g_sheetChanged[2] = 1;
    EXPECT_EQ(PutSheetChangesAside(0), 0);
    EXPECT_FALSE(Exists(folder.File("TEMP9999.SPU")));
    g_sheetChanged[2] = 0;
    EXPECT_EQ(PutSheetChangesAside(2), 0);
    // The work set's head names the timetable in use.
    EXPECT_EQ(ReadBytes(folder.File("TEMP9999.SPU")), MakeDataFileHeader() + "\r\nKVR1");
    EXPECT_FALSE(Exists(folder.File("TEMP9999.SP2")));
    g_sheetChanged[2] = 1;
    EXPECT_EQ(PutSheetChangesAside(2), 0);
    EXPECT_TRUE(Exists(folder.File("TEMP9999.SP2")));
}

}  // namespace
}  // namespace kvr::test
