// Every step that puts another timetable in the place of the work copy, or
// leaves the next board's closing to write over it, keeps work that only the
// work copy (or the open board) holds under a name of its own first and says
// which: the change is found afterwards under that name, in the folder whose
// timetable load lists it. The steps that write no work copy leave it as it
// was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/partner_placement.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/sheets_mode.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/work_copy_guard.h"
#include "master_model_builder.h"
#include "model_fixture.h"
#include "placed_cells.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr char kPlanOne[] = "案一.KVR";
constexpr char kHalfYearFolder[] = "04010930";

int LineCountOf(const std::string& bytes) {
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

class WorkCopyPaths : public StartedDataSetTest {
  public:
    void SetUp() override {
        StartedDataSetTest::SetUp();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        CopySampleTo(data.path());
        const std::string sample =
            ReadBytes(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR");
        WriteBytes(data.File(kPlanOne), sample);
        // Two spans of half the year each with the whole year's tables.
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,案一\r\n02,0401,0930,\r\n03,1001,0331,\r\n");
        for (const char* span : {kHalfYearFolder, "10010331"}) {
            fs::create_directories(FsPath(data.File(span)));
            for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
                if (entry.path().extension() == ".DAT")
                    fs::copy_file(entry.path(), FsPath(data.File(span)) / entry.path().filename());
        }
        g_prinaltoMode = 0;
        ASSERT_EQ(Start(kPlanOne), 1);
        ASSERT_GT(PlacedClassCells(), 0);
    }
    // The program's start on the folder with the timetable chosen.
    int Start(const std::string& chosen) {
        return StartOn(data.path(), kJuniorHighEdition, chosen);
    }
    // The teacher takes the first placed piece out of its class cell. The
    // board's changes as they are written, kept outside the data set.
    std::string Change() {
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int piece = GetClassCellPiece(cls, 1, 1);
            if (piece <= 0) continue;
            EXPECT_EQ(TakePieceWithPartner(piece, 1, 1, 0), 0);
            g_timetableModified = 1;
            EXPECT_EQ(WriteTimetableFile(outside.path(), "changed", 0), 0);
            return ReadBytes(outside.File("changed.KVR"));
        }
        ADD_FAILURE() << "no placed piece on day 1, period 1";
        return {};
    }
    std::string Told() const {
        std::string told;
        for (const auto& shown : host.shown) told += shown.text + "\n";
        return told;
    }
    // The name the user was told the work was kept under; "" when none.
    std::string KeptName() const {
        const std::string told = Told();
        const std::string open = "「未保存作業";
        const std::size_t at = told.find(open);
        if (at == std::string::npos) return {};
        const std::size_t end = told.find("」", at);
        return told.substr(at + 2, end - at - 2);
    }
    TempFolder data, outside;
};

// Each step, from a board changed and handed on to the work copy by its
// closing, or still open with the change (after 自動作成 on the console).
TEST_F(WorkCopyPaths, EachStepKeepsTheChangeUnderTheNameItTells) {
    struct Case {
        const char* name;
        bool handedOn;
        std::function<int(WorkCopyPaths&)> step;  // 1 done
        const char* folder;                       // where the kept name lives
        const char* where;                        // a part of what is told
        // The span named to switch to when the load lists another folder
        // after the step; null when it lists the kept name's.
        const char* place = nullptr;
    };
    const Case cases[] = {
        {"load after a board closed", true,
         [](WorkCopyPaths&) { return RunTimetableFileOperation(kLoadTimetable, kPlanOne); }, "",
         "時間割「案一」を読み込む前に"},
        {"load with the console open", false,
         [](WorkCopyPaths&) { return RunTimetableFileOperation(kLoadTimetable, kPlanOne); }, "",
         "時間割読込で読み込めます"},
        {"start with a chosen timetable", true, [](WorkCopyPaths& t) { return t.Start(kPlanOne); },
         "", "時間割「案一」を読み込む前に"},
        {"start with no timetable chosen", true, [](WorkCopyPaths& t) { return t.Start(""); }, "",
         "起動の時に"},
        {"load after a start on the work copy itself", true,
         [](WorkCopyPaths& t) {
             if (t.Start("TEMP9999.KVR") != 1 || !t.KeptName().empty()) return 0;
             return RunTimetableFileOperation(kLoadTimetable, kPlanOne);
         },
         "", "時間割「案一」を読み込む前に"},
        {"span bar switch", true, [](WorkCopyPaths&) { return SwitchSpan(1); }, "",
         "実施期間を切り替える前に",
         "実施期間を「通年」に切り替えると、時間割読込で読み込めます。"},
        {"span list's run", false, [](WorkCopyPaths&) { return RunSpan(1); }, "",
         "実施期間を切り替える前に",
         "実施期間を「通年」に切り替えると、時間割読込で読み込めます。"},
        {"whole year's cycle set again", true,
         [](WorkCopyPaths&) {
             ApplySpanCycle(g_spanList);
             return 1;
         },
         "", "実施期間の設定を変える前に"},
        {"switch back from a span", true, [](WorkCopyPaths&) { return SwitchSpan(0); },
         kHalfYearFolder, "実施期間を切り替える前に",
         "実施期間を「04/01-09/30」に切り替えると、時間割読込で読み込めます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder[0] != '\0') {
            // The work of the span: its timetable loaded there and changed.
            ASSERT_EQ(SwitchSpan(1), 1);
            fs::copy_file(FsPath(data.File(kPlanOne)),
                          FsPath(data.File(std::string(kHalfYearFolder) + "/" + kPlanOne)),
                          fs::copy_options::overwrite_existing);
            ASSERT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 1);
        }
        const std::string changed = Change();
        if (c.handedOn) {
            // As a board's closing hands it on: into the span's own work copy.
            ASSERT_TRUE(SaveWorkCopyOnLeave(WorkCopyFolder()));
        } else {
            // The console stays open with the change.
            g_currentScreenType = SCREEN_TIMETABLE_CREATION;
        }
        host.shown.clear();
        EXPECT_EQ(c.step(*this), 1) << Told();
        g_currentScreenType = -1;
        EXPECT_NE(Told().find(c.where), std::string::npos) << Told();
        if (c.place != nullptr)
            EXPECT_NE(Told().find(c.place), std::string::npos) << Told();
        else
            EXPECT_EQ(Told().find("に切り替えると"), std::string::npos) << Told();
        const std::string kept = KeptName();
        ASSERT_FALSE(kept.empty()) << Told();
        const std::string folder = c.folder[0] == '\0' ? data.path() : data.File(c.folder);
        EXPECT_EQ(ReadBytes(folder + "/" + kept + ".KVR"), changed);
        // Kept once: the next step finds the work under that name.
        host.shown.clear();
        EXPECT_EQ(SwitchSpan(0), 1);
        EXPECT_EQ(KeptName(), "") << Told();

        // The data set as it was, for the next step.
        std::vector<fs::path> keptFiles;
        for (const auto& entry : fs::recursive_directory_iterator(FsPath(data.path())))
            if (StoredName(entry.path().filename()).find("未保存作業") == 0)
                keptFiles.push_back(entry.path());
        for (const fs::path& path : keptFiles) fs::remove(path);
        WriteBytes(data.File("TEMP9999.KVR"), ReadBytes(data.File(kPlanOne)));
        ASSERT_EQ(Start(kPlanOne), 1);
    }
}

// After a switch into a span the board and the work copy are that span's
// own, empty until a timetable is loaded there: a delete and a save there
// write the span's placements, none of the whole year's, and the whole
// year's work copy keeps the whole year's.
TEST_F(WorkCopyPaths, ASpansSaveAfterADeleteHoldsOnlyTheSpansPlacements) {
    const std::string wholeYear = ReadBytes(data.File(kPlanOne));
    ASSERT_EQ(SwitchSpan(1), 1);
    ASSERT_EQ(PlacedClassCells(), 0);
    const auto placements = [](const std::string& bytes) {
        // The header line, then one line per placed class cell.
        return std::count(bytes.begin(), bytes.end(), '\n') - 1;
    };
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), wholeYear);
    ASSERT_EQ(DeletePiece(g_pieceCount / 2), 0);
    ASSERT_EQ(RunTimetableFileOperation(kSaveTimetable, "期間案"), 1);
    const std::string saved = ReadBytes(data.File(std::string(kHalfYearFolder) + "/期間案.KVR"));
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(placements(saved), 0);
    EXPECT_EQ(PlacedClassCells(), 0);
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(placements(ReadBytes(data.File(std::string(kHalfYearFolder) + "/TEMP9999.KVR"))), 0);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), wholeYear);
}

// A work copy that cannot be kept stops the step, which leaves the work
// copy and the span as they were.
TEST_F(WorkCopyPaths, AStepWhoseKeepFailsIsNotTaken) {
    const std::string changed = Change();
    ASSERT_TRUE(SaveWorkCopyOnLeave(data.path()));
    SetFileOpHook([](FileOp op, std::string_view path) {
        return op != FileOp::kOpenWrite || path.find("未保存作業") == std::string_view::npos;
    });
    host.shown.clear();
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 0);
    EXPECT_NE(Told().find("時間割「案一」は読み込まず"), std::string::npos) << Told();
    EXPECT_EQ(SwitchSpan(1), 0);
    EXPECT_EQ(g_currentSpan, g_spanList);
    SetFileOpHook(nullptr);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), changed);
}

// A work copy kept back, with a line no piece of the data set can take, loaded
// through 時間割読込 while no copy of it can be made: it keeps its bytes, and
// the message says the lines left out are still in it, not that it was
// written again with what could be placed.
TEST_F(WorkCopyPaths, AKeptBackWorkCopyLoadedAndNotWrittenOverIsToldAsItIs) {
    Change();
    ASSERT_TRUE(SaveWorkCopyOnLeave(data.path()));
    std::string copy = ReadBytes(data.File("TEMP9999.KVR"));
    const std::size_t line = copy.find('\n') + 1;
    std::string unknown = copy.substr(line, copy.find('\n', line) + 1 - line);
    unknown.replace(unknown.find("P0000"), 10, "P999999999");
    copy += unknown;
    WriteBytes(data.File("TEMP9999.KVR"), copy);
    SetFileOpHook([](FileOp op, std::string_view path) {
        return op != FileOp::kOpenWrite || path.find("未保存作業") == std::string_view::npos;
    });
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 0);
    ASSERT_TRUE(WorkCopyKeptBack());
    host.shown.clear();
    host.answers.assign(1, false);
    LoadTimetable("TEMP9999.KVR");
    SetFileOpHook(nullptr);
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), copy);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text,
              "時間割ファイル \"TEMP9999.KVR\" の 1 行 (全 " +
                  std::to_string(LineCountOf(copy) - 1) +
                  " 行) は、コマやクラス、その科目・先生・教室が見つからないか行が欠けているため、"
                  "置けませんでした。\r\n置けなかった行は、時間割ファイルにそのまま残してあります。"
                  "\r\n別の名前で残せなかったため、TEMP9999 は書き換えません。");
}

// The steps that write no work copy: a save under a new name, a delete, a
// load on the print sheets' side. The work copy keeps the change, and the
// next load keeps it under a name.
TEST_F(WorkCopyPaths, StepsThatWriteNoWorkCopyLeaveTheChangeInIt) {
    const std::string changed = Change();
    ASSERT_TRUE(SaveWorkCopyOnLeave(data.path()));
    WriteBytes(data.File("旧案.KVR"), ReadBytes(data.File(kPlanOne)));
    EXPECT_EQ(RunTimetableFileOperation(kSaveTimetable, "別案.KVR"), 1);
    EXPECT_EQ(RunTimetableFileOperation(kDeleteTimetable, "旧案.KVR"), 1);
    g_prinaltoMode = 1;
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 1);
    g_prinaltoMode = 0;
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), changed);
    EXPECT_EQ(ReadBytes(data.File("別案.KVR")), changed);
    // The change is in a named timetable: the next load keeps nothing more.
    host.shown.clear();
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 1);
    EXPECT_EQ(KeptName(), "") << Told();
}

// The deleted timetable was the only one holding the work copy's work: the
// next load keeps it under a name again.
TEST_F(WorkCopyPaths, DeletingTheTimetableThatHeldTheWorkLeavesItToBeKept) {
    const std::string changed = Change();
    ASSERT_TRUE(SaveWorkCopyOnLeave(data.path()));
    ASSERT_EQ(RunTimetableFileOperation(kSaveTimetable, "別案.KVR"), 1);
    ASSERT_EQ(RunTimetableFileOperation(kDeleteTimetable, "別案.KVR"), 1);
    host.shown.clear();
    EXPECT_EQ(RunTimetableFileOperation(kLoadTimetable, kPlanOne), 1);
    EXPECT_EQ(ReadBytes(data.File(KeptName() + ".KVR")), changed) << Told();
}

// The switch to the print sheets asks only about work the work copy holds
// and no named timetable does: not after a start on the work copy that a
// named timetable holds, nor once the work was kept under a name; and it
// leaves no timetable nor sheet-change set current.
TEST_F(WorkCopyPaths, TheSwitchToTheSheetsAsksOnlyAboutWorkNoNamedTimetableHolds) {
    struct Case {
        const char* name;
        std::function<void(WorkCopyPaths&)> before;
        bool asks;
    };
    const Case cases[] = {
        {"start on the work copy a named timetable holds",
         [](WorkCopyPaths& t) { ASSERT_EQ(t.Start("TEMP9999.KVR"), 1); }, false},
        {"a board's change handed on",
         [](WorkCopyPaths& t) {
             t.Change();
             ASSERT_TRUE(SaveWorkCopyOnLeave(t.data.path()));
         },
         true},
        {"the change kept under a name by an earlier switch",
         [](WorkCopyPaths& t) {
             t.Change();
             ASSERT_TRUE(SaveWorkCopyOnLeave(t.data.path()));
             ASSERT_TRUE(KeepUnsavedWork({"Prinalto に切り替える前に", ""}));
             ASSERT_FALSE(t.KeptName().empty());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Start(kPlanOne), 1);
        c.before(*this);
        EXPECT_EQ(SheetsSwitchAsks(), c.asks);
        g_sheetChangeName = "前期";
        g_timetableName = "案一";
        EnterSheetsMode();
        EXPECT_EQ(g_sheetChangeName, "");
        EXPECT_EQ(g_timetableName, "");
        EXPECT_EQ(PlacedClassCells(), 0);
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            if (StoredName(entry.path().filename()).find("未保存作業") == 0)
                fs::remove(entry.path());
        WriteBytes(data.File("TEMP9999.KVR"), ReadBytes(data.File(kPlanOne)));
    }
}

}  // namespace
}  // namespace kvr::test
