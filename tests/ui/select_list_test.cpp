// The select list "選択一覧" and the sort-key list "ソート項目" on the
// junior-high sample, driven by mouse messages: toggles, the group list, the
// Prinalto mode's moves and sorts and the sheet rebuilds they cause.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/select_list_dlg.h"
#include "app/sort_items_dlg.h"
#include "app_rules/pick_list_rows.h"
#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "pickers_ids.h"
#include "sample_copy.h"
#include "sheet/sheet_change_records.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that run real modal dialogs over a loaded data set. The dialogs work on global
// tables, flags and mode switches, so each test gets a fresh copy of the sample on disk, and
// TearDown resets the globals it lists before the next test starts.
class SelectList : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side in separate folders. Tests of
        // one process run in turn and reuse the name, which TearDown frees by deleting the folder.
        folder_ =
            fs::temp_directory_path() / ("kvr-select-" + std::to_string(GetCurrentProcessId()));
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // The tests below click fixed rows: the move takes row 4, the fifth class, so fewer than
        // five classes would leave it nothing to pick up.
        ASSERT_GE(g_classCount, 5);
        ASSERT_GE(g_teacherCount, 3);
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Array 5 is the one the class lists below are constructed with. It starts all zero, so a
        // tick found later was set by the test or its dialog.
        for (int i = 0; i < g_rowFlagLengths[5]; ++i) g_rowFlagArrays[5][i] = 0;
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp fails fatally or a test leaves by an ASSERT,
        // so the globals are put back here and not at the end of each test.
        g_prinaltoMode = 0;
        g_currentScreenType = 0;
        for (int& flag : g_sheetChanged) flag = 0;
        g_envUpdate = 1;
        DestroyWindow(owner_);
        FreeDataModel();
        fs::remove_all(folder_);
    }
    // Gives the file's bytes unchanged, since binary mode keeps "\r\n" as two characters. A file
    // that cannot be opened gives an empty string, which a comparison with expected content then
    // reports.
    std::string Read(const char* name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The order of the codes stands for the order of the classes, so a move shows as a changed
    // vector. Each code is taken as exactly 10 characters, padding included, and needs no
    // terminator.
    std::vector<std::string> ClassCodes() const {
        std::vector<std::string> codes;
        for (int i = 0; i < g_classCount; ++i) codes.emplace_back(g_classes[i].code, 10);
        return codes;
    }

    fs::path folder_;
    HWND owner_ = nullptr;
};

// The middle of row r (0-based) of a painted list.
POINT RowPoint(const CListTable& table, int row) {
    // The offset counts from the first visible row, so scrolling is allowed for, but a row
    // scrolled out of view gives a point outside the list. With lineHeight 13 and row one past
    // firstRow, y is top + 3 * 13 + 6, that is top + 45.
    return POINT{table.left + 10,
                 table.top + (row - table.firstRow + 2) * table.lineHeight + table.lineHeight / 2};
}

void ClickRow(HWND window, const CListTable& table, int row) {
    const POINT p = RowPoint(table, row);
    Click(window, p.x, p.y);
}

// IsWindowVisible also asks for visible parents, so this must be called while the dialog is up.
// The tests call it inside the script and check the stored answer after DoModal.
bool Shown(HWND dialog, int id) {
    return IsWindowVisible(FindControl(dialog, id)) != FALSE;
}

// The timetable of one class as a flat list, day by day: period p of day d stands at (d - 1) *
// g_periodsPerDay + p - 1. Classes count from 1 here but from 0 in list rows and g_classes, so
// ClassRow(5) belongs to list row 4.
std::vector<int> ClassRow(int cls) {
    std::vector<int> row;
    for (int day = 1; day <= g_daysPerCycle; ++day)
        for (int period = 1; period <= g_periodsPerDay; ++period)
            row.push_back(GetClassCellPiece(cls, day, period));
    return row;
}

TEST_F(SelectList, SortKeysOfTeachersAskBeforeChoosing) {
    // Takes the place of the real question boxes: it replies from answers and keeps each question
    // in shown, so no box has to be found and clicked.
    RecordingHost host;
    ScopedHost scoped(host);
    struct Case {
        bool answer;
        int result;
    };
    // Yes gives the double-clicked row, 1, and No gives -1. DoModal returns IDOK both times, so a
    // caller has to look at result to learn whether a key was chosen.
    for (const Case c : {Case{true, 1}, Case{false, -1}}) {
        host.answers = {c.answer};
        host.shown.clear();
        app::CSortItemsDlg dialog(208);
        int rows = 0;
        // DoModal does not return until the dialog closes, so the clicks have to be set up
        // beforehand. The first step waits for the window and the second acts on it.
        ModalScript script({
            [&] { return FindDialog("ソート項目") != nullptr; },
            [&] {
                HWND window = FindDialog("ソート項目");
                rows = dialog.Table().rowCount;
                const POINT p = RowPoint(dialog.Table(), 1);
                if (c.answer) SaveWindowPng(window, "sort_items.png");
                DoubleClick(window, p.x, p.y);
                return true;
            },
        });
        EXPECT_EQ(dialog.DoModal(owner_), IDOK);
        EXPECT_EQ(rows, 8);
        EXPECT_EQ(dialog.result, c.result);
        // One double click may ask only once.
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "ソートしてよろしいですか。");
        EXPECT_EQ(host.shown[0].caption, "ソート");
    }
    // "実 行(&G)" chooses the current row; "取 消(&C)" and Esc nothing.
    host.answers = {true};
    app::CSortItemsDlg chosen(206);
    ModalScript script({
        [&] { return FindDialog("ソート項目") != nullptr; },
        [&] {
            HWND window = FindDialog("ソート項目");
            ClickRow(window, chosen.Table(), 1);
            ClickButton(FindControl(window, IDOK));
            return true;
        },
    });
    EXPECT_EQ(chosen.DoModal(owner_), IDOK);
    EXPECT_EQ(chosen.result, 1);
    // Esc leaves the same -1 as a refused question. Only the return value tells them apart,
    // IDCANCEL here against IDOK there.
    app::CSortItemsDlg cancelled(208);
    ModalScript escape({
        [&] { return FindDialog("ソート項目") != nullptr; },
        [&] {
            PostKey(FindDialog("ソート項目"), VK_ESCAPE);
            return true;
        },
    });
    EXPECT_EQ(cancelled.DoModal(owner_), IDCANCEL);
    EXPECT_EQ(cancelled.result, -1);
}

TEST_F(SelectList, TogglesTicksAllAndTicksAGradesClasses) {
    int* flags = g_rowFlagArrays[5];
    // Row 1 starts ticked and row 3 does not, so one click on each proves both directions: the
    // first must clear its flag, the second must set it. Only flag 3 is left.
    flags[1] = 1;
    app::CSelectListDlg dialog(0, 5, 1, 0);
    // Each value starts as the opposite of what is expected, so a script that never reached its
    // readings fails the test.
    bool selectAllShown = false, sortShown = true, moveShown = true, groupBar = false;
    std::vector<int> afterToggle, afterAll;
    ModalScript script({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("クラス一覧");
            selectAllShown = Shown(window, IDC_SELECT_ALL);
            sortShown = Shown(window, IDC_SELECT_SORT);
            moveShown = Shown(window, IDC_SELECT_MOVE);
            groupBar = Shown(window, IDC_SELECT_GROUP_BAR);
            ClickRow(window, dialog.List(), 1);
            ClickRow(window, dialog.List(), 3);
            // Copied at once because the later clicks overwrite the same array. It also shows that
            // a click writes the flags directly, without waiting for the dialog to close.
            afterToggle.assign(flags, flags + g_classCount);
            // Repaints and handles the waiting messages first, so the saved picture shows the two
            // toggled rows.
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            DrainMessages();
            SaveWindowPng(window, "select_list.png");
            ClickButton(FindControl(window, IDC_SELECT_ALL));
            afterAll.assign(flags, flags + g_classCount);
            // Emptied first, so that the flags left at the end can only come from the double click
            // on the grade.
            ClickButton(FindControl(window, IDC_CLEAR_ALL));
            // A double click on the last grade ticks its classes.
            const int grades = dialog.Groups().rowCount;
            const POINT p = RowPoint(dialog.Groups(), grades - 1);
            DoubleClick(window, p.x, p.y);
            return true;
        },
        [&] {
            PostKey(FindDialog("クラス一覧"), VK_ESCAPE);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(owner_), IDCANCEL);
    EXPECT_TRUE(selectAllShown);
    EXPECT_FALSE(sortShown || moveShown);
    EXPECT_TRUE(groupBar);
    std::vector<int> expected(static_cast<std::size_t>(g_classCount), 0);
    expected[3] = 1;
    EXPECT_EQ(afterToggle, expected);
    EXPECT_EQ(afterAll, std::vector<int>(static_cast<std::size_t>(g_classCount), 1));
    std::vector<int> members(static_cast<std::size_t>(g_classCount), 0);
    const int grades = static_cast<int>(PickGroupNames(kPickClasses).size());
    for (int m : PickGroupMembers(kPickClasses, grades - 1))
        members[static_cast<std::size_t>(m)] = 1;
    // The dialog was left with Esc, yet the ticks are still there: cancelling does not undo them.
    EXPECT_EQ(std::vector<int>(flags, flags + g_classCount), members);

    // A display screen's list without groups hides the group bar.
    app::CSelectListDlg bare(0, 5, 1, 1);
    bool bareGroupBar = true;
    ModalScript script2({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            bareGroupBar = Shown(FindDialog("クラス一覧"), IDC_SELECT_GROUP_BAR);
            PostKey(FindDialog("クラス一覧"), VK_RETURN);  // Enter does nothing
            PostKey(FindDialog("クラス一覧"), VK_ESCAPE);
            return true;
        },
    });
    // Enter was posted before Esc, so a dialog that took Enter as its default button would have
    // ended with IDOK.
    EXPECT_EQ(bare.DoModal(owner_), IDCANCEL);
    EXPECT_FALSE(bareGroupBar);
    EXPECT_FALSE(bare.HasGroupList());
}

// In the Prinalto mode without toggling: the fifth class moves to second
// place with its timetable row, the work set holds the head, and the end of
// the move rebuilds the sheet once.
TEST_F(SelectList, MoveMakesTheFifthClassSecondAndRebuildsOnce) {
    g_prinaltoMode = 1;
    g_currentScreenType = 510;
    g_sheetChanged[1] = 1;
    g_timetableName = "TEMP9999";
    // The sample's timetable on the board, as the sheet shows it.
    ASSERT_EQ(WriteSheetChangeHead(g_dataSetDir, "TEMP9999"), 0);
    ASSERT_EQ(WriteSheetChangeFile(g_dataSetDir, "TEMP9999", 1), 0);
    ASSERT_EQ(LoadSheetChanges(510, ""), 0);
    const std::vector<std::string> before = ClassCodes();
    const std::vector<int> fifthRow = ClassRow(5);
    // Without these two checks the test could prove nothing: an empty row, or one equal to the
    // second class's row, would compare equal after the move even if no cell had moved.
    ASSERT_NE(fifthRow, std::vector<int>(fifthRow.size(), 0));  // the sample's timetable
    ASSERT_NE(fifthRow, ClassRow(2));
    app::CSelectListDlg dialog(0, 5, 0, 0);
    bool sortShown = false, moveShown = false, endShownInMove = false, moveShownInMove = true;
    std::vector<std::string> afterMove;
    std::vector<int> secondRow;
    int reloadsBeforeEnd = -1, reloadsAtEnd = -1;
    ModalScript script({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("クラス一覧");
            sortShown = Shown(window, IDC_SELECT_SORT);
            moveShown = Shown(window, IDC_SELECT_MOVE);
            ClickButton(FindControl(window, IDC_SELECT_MOVE));
            endShownInMove = Shown(window, IDC_SELECT_END_MOVE);
            moveShownInMove = Shown(window, IDC_SELECT_MOVE);
            // The first click picks the row up and the second names its new place, the rows
            // between shifting down by one: a b c d e becomes a e b c d.
            ClickRow(window, dialog.List(), 4);
            ClickRow(window, dialog.List(), 1);
            // Read before the move is ended: the tables must change with the second click, while
            // the rebuild waits for the end button.
            afterMove = ClassCodes();
            secondRow = ClassRow(2);
            reloadsBeforeEnd = dialog.Session().reloads;
            ClickButton(FindControl(window, IDC_SELECT_END_MOVE));
            reloadsAtEnd = dialog.Session().reloads;
            ClickButton(FindControl(window, IDC_SELECT_CLOSE));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(owner_), IDOK);
    EXPECT_TRUE(sortShown && moveShown);
    EXPECT_TRUE(endShownInMove);
    EXPECT_FALSE(moveShownInMove);
    std::vector<std::string> expected = before;
    // Repeats the move on the saved order. The code is inserted from before, which the erase has
    // not touched, and index 1 lies ahead of the erased place, so it needs no correction.
    expected.erase(expected.begin() + 4);
    expected.insert(expected.begin() + 1, before[4]);
    EXPECT_EQ(afterMove, expected);
    EXPECT_EQ(secondRow, fifthRow);
    EXPECT_EQ(ClassRow(2), fifthRow);  // the rebuilt board keeps the rows with their classes
    // The head file ends with the timetable's name and no line break. The change file holds the
    // header line alone, so no change records are left in it.
    EXPECT_EQ(Read("TEMP9999.SPU"), MakeDataFileHeader() + "\r\nTEMP9999");
    EXPECT_EQ(Read("TEMP9999.SP1"), MakeDataFileHeader() + "\r\n");
    EXPECT_EQ(reloadsBeforeEnd, 0);
    EXPECT_EQ(reloadsAtEnd, 1);
    EXPECT_EQ(dialog.Session().reloads, 1);  // "終 了(&X)" after the end: none more
}

// Esc after a move rebuilds as "終 了(&X)" does; a read-only data set writes
// nothing, yet the move happens.
TEST_F(SelectList, EscAfterAMoveRebuildsAndReadOnlyWritesNothing) {
    g_prinaltoMode = 1;
    g_currentScreenType = 516;
    g_sheetChanged[2] = 1;
    g_envUpdate = kReadOnlyUpdate;
    const std::vector<std::string> before = ClassCodes();
    app::CSelectListDlg dialog(0, 5, 0, 0);
    ModalScript script({
        [&] { return FindDialog("クラス一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("クラス一覧");
            ClickButton(FindControl(window, IDC_SELECT_MOVE));
            ClickRow(window, dialog.List(), 2);
            ClickRow(window, dialog.List(), 0);
            // The end button is not pressed, so the dialog is still in its move state when Esc
            // arrives. The rebuild must happen all the same, and once only.
            PostKey(window, VK_ESCAPE);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(owner_), IDCANCEL);
    EXPECT_EQ(ClassCodes()[0], before[2]);
    EXPECT_EQ(dialog.Session().reloads, 1);
    EXPECT_FALSE(fs::exists(folder_ / "TEMP9999.SPU"));
    EXPECT_FALSE(fs::exists(folder_ / "TEMP9999.SP2"));
}

TEST_F(SelectList, SortsTeachersByTheChosenKeyAndRoomsOnlyWhenConfirmed) {
    g_prinaltoMode = 1;
    g_currentScreenType = 512;
    RecordingHost host;
    ScopedHost scoped(host);
    host.answers = {true};
    bool sortedBefore = true;
    for (int i = 1; i < g_teacherCount; ++i)
        sortedBefore = sortedBefore && std::string(g_teachers[i - 1].subjectAreaCode, 10) <=
                                           std::string(g_teachers[i].subjectAreaCode, 10);
    // A sample already in order would let the check after the sort pass without any sorting.
    ASSERT_FALSE(sortedBefore);
    app::CSelectListDlg teachers(1, 6, 0, 0);
    ModalScript script({
        [&] { return FindDialog("先生一覧") != nullptr; },
        [&] {
            // Posted, because the key list runs a modal loop of its own. PostMessageW returns at
            // once and lets this step finish, so the following steps can wait for that second
            // dialog.
            PostMessageW(FindDialog("先生一覧"), WM_COMMAND, IDC_SELECT_SORT, 0);
            return true;
        },
        [&] { return FindDialog("ソート項目") != nullptr; },
        [&] {
            HWND keys = FindDialog("ソート項目");
            // The select list makes this dialog itself, so the test has no table to give RowPoint.
            // These numbers are its formula with left 6, top 12 and line height 13, for the row
            // after the first: x 16, y 12 + 39 + 6 = 57.
            DoubleClick(keys, 6 + 10, 12 + 3 * 13 + 6);  // " 教科名    "
            return true;
        },
        [&] { return FindDialog("ソート項目") == nullptr; },
        [&] {
            ClickButton(FindControl(FindDialog("先生一覧"), IDC_SELECT_CLOSE));
            return true;
        },
    });
    EXPECT_EQ(teachers.DoModal(owner_), IDOK);
    // Neighbours may be equal, since several teachers can share a subject area.
    for (int i = 1; i < g_teacherCount; ++i)
        EXPECT_LE(std::string(g_teachers[i - 1].subjectAreaCode, 10),
                  std::string(g_teachers[i].subjectAreaCode, 10))
            << i;
    EXPECT_EQ(teachers.Session().reloads, 1);

    // Rooms answered No stay as they were and nothing is rebuilt.
    std::vector<std::string> rooms;
    for (int i = 0; i < g_roomCount; ++i) rooms.emplace_back(g_rooms[i].code, 10);
    host.answers = {false};
    host.shown.clear();
    app::CSelectListDlg roomList(2, 7, 0, 0);
    ModalScript script2({
        [&] { return FindDialog("教室一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("教室一覧");
            // Rooms offer no list of keys. The only thing shown is the question, which the host
            // answers No, so the close button can be clicked in the same step.
            ClickButton(FindControl(window, IDC_SELECT_SORT));
            ClickButton(FindControl(window, IDC_SELECT_CLOSE));
            return true;
        },
    });
    EXPECT_EQ(roomList.DoModal(owner_), IDOK);
    std::vector<std::string> after;
    for (int i = 0; i < g_roomCount; ++i) after.emplace_back(g_rooms[i].code, 10);
    EXPECT_EQ(after, rooms);
    EXPECT_EQ(roomList.Session().reloads, 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].caption, "順序");
}

// Students on the high-school sample: the list shows heads, the group list
// the classes; a class's double click ticks its students by head ordinal,
// and a move takes a student's chosen subjects with it.
class SelectStudents : public SelectList {
  protected:
    // Replaces the base SetUp without calling it, because that one loads the junior-high sample.
    // The inherited TearDown still cleans up, so folder_ and owner_ must be filled in here too.
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("kvr-select-hs-" + std::to_string(GetCurrentProcessId()));
        // fs::copy throws when a file already exists, so a folder left by an earlier run has to go
        // first.
        fs::remove_all(folder_);
        fs::copy(fs::path(KVR_SAMPLES_DIR) / "high-school", folder_);
        g_schoolKind = kHighSchoolEdition;
        // All three folders point at the copy, so the sample itself is not written to.
        g_baseDir = g_spanDir = g_dataSetDir = fw::ToSjis(folder_.wstring());
        g_envUpdate = 1;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(g_rowFlagArrays[13], nullptr);
        for (int i = 0; i < g_rowFlagLengths[13]; ++i) g_rowFlagArrays[13][i] = 0;
    }
    // Each student's head and chosen-subject rows, head by head.
    static std::vector<std::string> Blocks() {
        std::vector<std::string> blocks;
        for (int i = 0; i < g_studentCount; ++i) {
            const std::string code(g_students[i].code, 10);
            const std::string row = code + std::string(g_students[i].chosenSubjectCode, 10);
            // A row whose code starts with ECONT continues the student above it, so rows A, ECONT,
            // B give two blocks, "A|ECONT" and "B", each with its subjects. The test for an empty
            // list keeps back() from being called when the very first row is a continuation.
            if (code.compare(0, 5, "ECONT") != 0 || blocks.empty())
                blocks.push_back(row);
            else
                blocks.back() += "|" + row;
        }
        return blocks;
    }
};

TEST_F(SelectStudents, GroupTicksItsStudentsAndAMoveTakesTheBlock) {
    const int heads = static_cast<int>(PickItemNames(kPickStudents).size());
    ASSERT_GE(heads, 3);
    // The first class with students.
    int group = 0;
    // Searches for a group with members, since a double click on an empty class would tick nothing
    // and prove nothing.
    const int groups = static_cast<int>(PickGroupNames(kPickStudents).size());
    while (group < groups && PickGroupMembers(kPickStudents, group).empty()) ++group;
    ASSERT_LT(group, groups);
    const std::vector<int> members = PickGroupMembers(kPickStudents, group);
    app::CSelectListDlg ticks(3, 13, 1, 0);
    int rows = 0;
    ModalScript script({
        [&] { return FindDialog("生徒一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("生徒一覧");
            rows = ticks.List().rowCount;
            const POINT p = RowPoint(ticks.Groups(), group);
            DoubleClick(window, p.x, p.y);
            return true;
        },
        [&] {
            ClickButton(FindControl(FindDialog("生徒一覧"), IDC_SELECT_CLOSE));
            return true;
        },
    });
    EXPECT_EQ(ticks.DoModal(owner_), IDOK);
    EXPECT_EQ(rows, heads);
    std::vector<int> expected(static_cast<std::size_t>(heads), 0);
    for (int m : members) expected[static_cast<std::size_t>(m)] = 1;
    // Flags count heads, not rows of g_students. If the first student has one continuation row,
    // the second stands at row 2 of the table but has flag 1.
    EXPECT_EQ(std::vector<int>(g_rowFlagArrays[13], g_rowFlagArrays[13] + heads), expected);

    g_prinaltoMode = 1;
    const std::vector<std::string> before = Blocks();
    app::CSelectListDlg moves(3, 13, 0, 0);
    ModalScript script2({
        [&] { return FindDialog("生徒一覧") != nullptr; },
        [&] {
            HWND window = FindDialog("生徒一覧");
            ClickButton(FindControl(window, IDC_SELECT_MOVE));
            ClickRow(window, moves.List(), 2);
            ClickRow(window, moves.List(), 0);
            ClickButton(FindControl(window, IDC_SELECT_END_MOVE));
            ClickButton(FindControl(window, IDC_SELECT_CLOSE));
            return true;
        },
    });
    EXPECT_EQ(moves.DoModal(owner_), IDOK);
    std::vector<std::string> expectedBlocks = before;
    // Whole blocks are moved in the expected list, so a continuation row left behind at the old
    // place, or joined to another student, makes the comparison fail.
    expectedBlocks.erase(expectedBlocks.begin() + 2);
    expectedBlocks.insert(expectedBlocks.begin(), before[2]);
    EXPECT_EQ(Blocks(), expectedBlocks);
}

}  // namespace
}  // namespace kvr::uitest
