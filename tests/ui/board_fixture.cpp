/*
 * Gives each board test a frame, a copied data set and that set's working timetable on the board,
 * and takes them down again. SetUp copies and loads the sample, resets the build, reads the
 * timetable and rescores it, in that order; SwitchToTwoWeeks repeats the loading steps after
 * editing the copy's files. Much of the state is in program globals such as g_weekMode and
 * g_envUpdate, shared with the code under test, so what one test changes has to be put back for
 * the next. The remaining helpers act on an open screen or read the class grid.
 */
#include "board_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/screen_views.h"
#include "base/screen_types.h"

#include "app/display_fonts.h"
#include "app_rules/environment_file.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/swap_board_view.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "painted_text.h"
#include "print_format_ids.h"
#include "sample_copy.h"
#include "sheet/sheet_common.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace fs = std::filesystem;

void BoardTest::SetUp() {
    FrameTest::SetUp();
    // The display font a teacher's environment file names, as the program
    // makes it at start-up.
    app::g_displayFontName = "ＭＳ ゴシック";
    app::g_displayFontSize = 9;
    // No board font chosen: a test that chose one leaves it behind.
    g_dispFontMode = 0;
    g_fontNameChg.clear();
    g_fontSizeChg = 0;
    app::InitDisplayFonts(frame->hwnd());
    app::RegisterScreenViews({SCREEN_MANUAL, SCREEN_SWAP_BOARD});
    folder_ = TestCopyFolder("board");
    // A fatal assertion returns only from the function it stands in. The wrapper ends SetUp too,
    // so no timetable is read from a copy that failed to load.
    ASSERT_NO_FATAL_FAILURE(LoadSampleCopy(folder_, sample_, edition_));
    // The program builds the pieces when a timetable screen is first
    // entered, emptying the grids; built here, before the working copy is
    // read, the first board of a run finds the timetable as the later ones.
    ResetTimetableBuild();
    g_rebuildNeeded = 0;
    ASSERT_EQ(ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    // Cleared last, so the test starts with the timetable counted as unmodified whatever the
    // loading steps did to the flag.
    g_timetableModified = 0;
}

// The flags are set before the frame goes, and the data model is freed after it, so windows being
// closed can still reach the tables. The folder is removed last.
void BoardTest::TearDown() {
    g_startupDone = 0;
    g_timetableModified = 0;
    g_envUpdate = 1;
    FrameTest::TearDown();
    FreeDataModel();
    fs::remove_all(folder_);
}

namespace {

// The work copy's lessons on the same days of the second week: each line
// after the header names its day (three columns from the sixteenth) as the
// second-week file of a five-day first week numbers it.
void WriteSecondWeekAsFirst(const fs::path& folder) {
    std::ifstream in(folder / "TEMP9999.KVR", std::ios::binary);
    std::string line, written;
    for (bool header = true; std::getline(in, line); header = false) {
        // The length test comes first, so that columns 15 and 19 can be read. The two commas
        // enclose the three-column day; a line without them is copied as it is.
        if (!header && line.size() > 19 && line[15] == ',' && line[19] == ',') {
            // For example "  1" becomes 6 and is written "  6", while "  5" becomes " 10". The
            // blanks keep the field three columns wide, so the columns after it do not move.
            const std::string day = std::to_string(std::atoi(line.substr(16, 3).c_str()) + 5);
            line.replace(16, 3, std::string(3 - day.size(), ' ') + day);
        }
        // getline drops the newline, so it is put back here. In binary mode a carriage return
        // stays in the line and is written out again.
        written += line + '\n';
    }
    std::ofstream(folder / "TEMP9999.KV2", std::ios::binary) << written;
}

}  // namespace

void BoardTest::SwitchToTwoWeeks(bool secondWeekAsFirst) {
    if (secondWeekAsFirst) WriteSecondWeekAsFirst(folder_);
    const fs::path basics = folder_ / "KVRBAS00.DAT";
    std::ifstream in(basics, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Line 20 holds the week mode.
    std::size_t at = 0;
    for (int line = 1; line < 20; ++line) at = text.find('\n', at) + 1;
    ASSERT_EQ(text.substr(at, 4), "   0");
    // Four columns replace four, so the rest of the file keeps its place.
    text.replace(at, 4, "   3");
    std::ofstream(basics, std::ios::binary | std::ios::trunc) << text;
    FreeDataModel();
    g_envUpdate = 1;
    ASSERT_EQ(LoadStartupDataSet(), 1);
    ASSERT_EQ(g_weekMode, 3);
    ResetTimetableBuild();
    g_rebuildNeeded = 0;
    // With the second-week file written the result may not exceed 0; with the first week read
    // alone, 1 is accepted too.
    ASSERT_LE(ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 0), secondWeekAsFirst ? 0 : 1);
    RelinkAndRescoreBoard();
    g_timetableModified = 0;
}

bool BoardTest::PrintFromTemplateManager(HWND view, bool* deleteShown, int command) {
    HWND manager = nullptr;
    const auto press = [&manager](int id) {
        // Posted, so the step returns before 印刷 opens its question. A sent message would hold the
        // script inside this step, while the answer is the next one.
        PostMessageW(manager, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(manager, id)));
    };
    SeenBox question;
    ModalScript script({[&] { return (manager = FindDialog("書式テンプレート管理")) != nullptr; },
                        [&] {
                            if (deleteShown != nullptr)
                                *deleteShown =
                                    IsWindowVisible(GetDlgItem(manager, IDC_TM_DELETE)) != FALSE;
                            press(IDC_TM_PRINT);
                            return true;
                        },
                        AnswerBox("印字", IDYES, &question),
                        [&] {
                            press(IDCANCEL);
                            return true;
                        }});
    // The script has to exist before this line, as the command does not return until the manager
    // is closed.
    SendCommand(view, command);
    EXPECT_EQ(question.text, "印字してもよろしいですか");
    return script.Finished();
}

void BoardTest::CloseActive() {
    app::CChildFrame* screen = Active();
    if (screen == nullptr) return;
    SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
}

// Cell (c, d, p) is at ((c - 1) * days + d - 1) * periods + p - 1. With 5 days of 6 periods, class
// 2, day 1, period 3 is at index 32. ClassStates uses the same order, so an index means the same
// cell in both.
std::vector<int> BoardTest::ClassPieces() {
    std::vector<int> pieces;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) pieces.push_back(GetClassCellPiece(c, d, p));
    return pieces;
}

std::vector<int> BoardTest::ClassStates() {
    std::vector<int> states;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) states.push_back(GetClassCellState(c, d, p));
    return states;
}

void BoardTest::ExpectDayHeadingsWhole(HWND view,
                                       const std::function<const SheetLayoutRec&()>& layout,
                                       int perDay, int smaller, int larger,
                                       const std::string& what) {
    auto headingsWhole = [&](int points) {
        // A points value of 0 stands for the size the screen opened with and is checked too; the
        // stepped sizes are skipped when too small for whole glyphs.
        if (points > 0 && points < kSmallestWholeHeadingPoints) return;
        const std::string size = points > 0 ? std::to_string(points) + " pt" : "its first size";
        UpdateWindow(view);
        const SheetLayoutRec& shown = layout();
        int headed = 0;
        for (int day = 1; day <= 5; ++day) {
            const int column = (day - 1) * perDay;
            // Columns count from 0. With perDay 6, sx 6 and xx 10, columns 6 to 15 show, so days 2
            // and 3 (columns 6 and 12) are checked and day 4 (column 18) is not.
            if (column < shown.sx || column >= shown.sx + shown.xx) continue;
            ++headed;
            EXPECT_TRUE(ShowsGlyphsClearOfLines(view, SheetDayLabel(day), app::g_displayFont))
                << what << ", day " << day << " at " << size;
        }
        // Without this, a layout showing no day's first column would pass with nothing checked.
        EXPECT_GT(headed, 0) << what << " at " << size;
    };
    headingsWhole(0);
    StepThroughBoardFontSizes(view, smaller, larger, headingsWhole);
}

}  // namespace kvr::uitest
