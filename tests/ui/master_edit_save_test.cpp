// A timetable saved after a master-data edit names the pieces the teacher
// placed, though no timetable screen opened after the edit: a teacher
// deleted on 先生情報設定 (and with it the subjects naming the teacher and
// their pieces), then the program ended through its menu with the offered
// save answered. The saved file loads into a fresh program as the board
// stood, less the deleted pieces.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/work_copy_guard.h"
#include "datasets_ids.h"
#include "framework/sjis_text.h"
#include "master/ui/master_list_view.h"
#include "modal_script.h"
#include "sample_copy.h"
#include "sample_screen_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kTeacherScreenCommand = 32777;

// (class code, day, period) -> piece code of every placed class cell.
using CellCodes = std::map<std::tuple<std::string, int, int>, std::string>;

std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

CellCodes BoardCodes() {
    CellCodes cells;
    for (int cls = 1; cls <= g_classCount; ++cls)
        for (int day = 1; day <= g_daysPerCycle; ++day)
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int piece = GetClassCellPiece(cls, day, period);
                if (piece > 0)
                    cells[{Trim(std::string(g_classes[cls - 1].code, 10)), day, period}] =
                        Trim(std::string(g_pieces[piece - 1].code, 10));
            }
    return cells;
}

// The cells of a timetable file, by its lines.
CellCodes FileCodes(const fs::path& path) {
    CellCodes cells;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t at = bytes.find('\n');
    while (at != std::string::npos && at + 1 < bytes.size()) {
        const std::size_t end = bytes.find('\n', at + 1);
        std::string line = bytes.substr(at + 1, end - at - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 31)
            cells[{Trim(line.substr(30)), std::stoi(line.substr(16, 3)),
                   std::stoi(line.substr(20, 3))}] = Trim(line.substr(5, 10));
        at = end;
    }
    return cells;
}

class MasterEditThenSave : public SampleScreenTest {
  protected:
    void SetUp() override {
        // The program hands the file commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        SetUpFrame(kMasterListViews);
        folder_ = fs::temp_directory_path() /
                  ("kvr-master-save-" + std::to_string(GetCurrentProcessId()));
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // The work of the teacher's that no named timetable holds: the exit
        // offers to save it.
        fs::remove(folder_ / "SAMPLE.KVR");
        g_startupTimetableName = "TEMP9999.KVR";
        ASSERT_EQ(LoadStartupTimetable(), 1);
        g_startupDone = 1;
    }
    void TearDown() override {
        g_startupDone = 0;
        g_startupTimetableName.clear();
        SampleScreenTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(MasterEditThenSave, TheSaveAtExitAfterATeacherDeleteNamesEveryPieceByWhatItIs) {
    const CellCodes before = BoardCodes();
    ASSERT_GT(before.size(), 100u);
    const int pieces = g_pieceCount;

    Command(kTeacherScreenCommand);
    auto* view = ActiveView<master_ui::CMasterListView>();
    ASSERT_NE(view, nullptr);
    view->List().SelectRow(0);
    SetFocus(view->List().hwnd());
    host.answers.push_back(true);  // 削除してよろしいですか
    PressKey(GetFocus(), VK_DELETE);
    DrainMessages();
    ASSERT_LT(g_pieceCount, pieces) << "the teacher's pieces go with the teacher";
    CloseActive();
    ASSERT_TRUE(Screens().empty());

    SeenBox leave, offer, write;
    {
        ModalScript script({AnswerBox("時間割作成システム", IDYES, &leave),
                            AnswerBox("時間割作成システム", IDYES, &offer),
                            [&] {
                                HWND dialog = FindDialog("時間割保存");
                                if (dialog == nullptr) return false;
                                SetText(FindControl(dialog, IDC_TIMETABLE_FILE_NAME), "Saved.kvr");
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            },
                            AnswerBox("時間割保存", IDYES, &write)});
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(leave.text, "終了してよろしいですか。");
    EXPECT_EQ(offer.text,
              "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
              "時間割保存で名前を付けて保存しますか。\r\n"
              "（保存しない場合は、次の起動時に別の名前で残します。）");
    EXPECT_EQ(write.text, "データの書込をしてもよろしいですか。");
    EXPECT_FALSE(frame->IsAlive());
    ASSERT_TRUE(fs::exists(folder_ / "Saved.KVR"));

    // A fresh program on the saved data: the pieces left, where they stood.
    FreeDataModel();
    ASSERT_EQ(LoadStartupDataSet(), 1);
    g_startupTimetableName = "Saved.KVR";
    ASSERT_EQ(LoadStartupTimetable(), 1);
    CellCodes expected;
    int deletedCells = 0;
    for (const auto& [cell, code] : before) {
        bool exists = false;
        for (int piece = 1; piece <= g_pieceCount && !exists; ++piece)
            exists = Trim(std::string(g_pieces[piece - 1].code, 10)) == code;
        if (exists)
            expected[cell] = code;
        else
            ++deletedCells;
    }
    EXPECT_GT(deletedCells, 0);
    const CellCodes saved = FileCodes(folder_ / "Saved.KVR");
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected);
    EXPECT_TRUE(BoardCodes() == expected);
}

}  // namespace
}  // namespace kvr::uitest
