// The exit's offer to save the work under a name ends with what a No does
// to the work: the teacher must not read that it is kept when the board on
// screen never reached the work copy, nor that the next start keeps the work
// copy under a name as if the keep that just failed had not.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_rules/calendar_data.h"
#include "app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_closing.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/partner_placement.h"
#include "construction/timetable_files.h"
#include "construction/timetable_write_hold.h"
#include "data/data_model.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/work_copy_guard.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr char kOffer[] =
    "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
    "時間割保存で名前を付けて保存しますか。\r\n";
// The work copy holds the board: the next start keeps it under a name.
const std::string kKeptNextStart =
    std::string(kOffer) + "（保存しない場合は、次の起動時に別の名前で残します。）";
// The board's changes never reached the work copy.
const std::string kBoardLost = std::string(kOffer) +
                               "（保存しない場合は、画面の時間割は失われます。"
                               "TEMP9999 をそのまま残し、次の起動時に別の名前で残します。）";
// A work copy whose keep under a name failed at the start, as the board shows it.
const std::string kTriedAgain = std::string(kOffer) +
                                "（保存しない場合は、TEMP9999 をそのまま残し、"
                                "次の起動時にもう一度別の名前で残すことを試みます。）";
// The same, with a board kept off it.
const std::string kBoardLostTriedAgain =
    std::string(kOffer) +
    "（保存しない場合は、画面の時間割は失われます。TEMP9999 をそのまま残し、"
    "次の起動時にもう一度別の名前で残すことを試みます。）";

constexpr char kHoldReason[] = "KVRPIEB0.DAT が完全には読み込めていません。";

class ExitSaveQuestion : public ModelTest, public ::testing::WithParamInterface<SampleSet> {
  protected:
    void TearDown() override {
        ForgetKeptBackWorkCopy();
        ReleaseTimetableWrites();
        g_startupTimetableName.clear();
        g_timetableUnsaved = 0;
        g_prinaltoMode = 0;
        g_envUpdate = 1;
        FreeYearLists();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    // The sample started on its own timetable. keptBack: the work copy
    // lacks the sample's first two lessons, no named timetable holds it, and
    // every name it could be kept under is taken, so the start shows it.
    void Start(bool keptBack) {
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(SampleSetFolder(GetParam())))
            if (entry.path().extension() != ".py")
                fs::copy_file(entry.path(), FsPath(data.path()) / entry.path().filename());
        if (keptBack) {
            const std::vector<std::string> lines = CrLfLines(ReadBytes(data.File("TEMP9999.KVR")));
            ASSERT_GT(lines.size(), 3u);
            std::string work;
            for (std::size_t n = 0; n < lines.size(); ++n)
                if (n < 1 || n > 2) work += lines[n] + "\r\n";
            WriteBytes(data.File("TEMP9999.KVR"), work);
            for (int n = 1; n <= 99; ++n)
                WriteBytes(data.File("未保存作業" + std::string(n < 10 ? "0" : "") +
                                     std::to_string(n) + ".KVR"),
                           ReadBytes(data.File("SAMPLE.KVR")));
        }
        FreeYearLists();
        ASSERT_EQ(StartProgram(data.path(), GetParam().schoolKind), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        g_timetableUnsaved = 0;
        g_startupTimetableName = "SAMPLE.KVR";
        ASSERT_EQ(LoadStartupTimetable(), 1);
        ASSERT_EQ(WorkCopyKeptBack(), keptBack);
    }

  public:
    // A lesson taken off the board on a board screen, which then closes:
    // false when the board has none left on day 1, period 1.
    bool ChangeTheBoardAndLeave(bool answer = false) {
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int piece = GetClassCellPiece(cls, 1, 1);
            if (piece <= 0) continue;
            if (TakePieceWithPartner(piece, 1, 1, 0) != 0) return false;
            g_timetableModified = 1;
            host.answers = {answer};
            return SaveWorkCopyOnLeave(data.path());
        }
        return false;
    }

  protected:
    // What the exit asks; "" for nothing.
    std::string Asked() const { return ShouldOfferWorkCopySave() ? WorkCopySaveQuestion() : ""; }

    TempFolder data;
};

struct Case {
    const char* name;
    bool keptBack;
    std::function<bool(ExitSaveQuestion&)> step;
    const std::string* asked;  // null: nothing asked
};

TEST_P(ExitSaveQuestion, ItsLastLineSaysWhatBecomesOfTheWorkOnScreen) {
    using F = ExitSaveQuestion;
    // Work this run handed on to the work copy, which no named timetable holds.
    auto handedOn = [](F& f) { return f.ChangeTheBoardAndLeave(); };
    const Case cases[] = {
        {"handed on", false, handedOn, &kKeptNextStart},
        {"handed on, then writes held with the board untouched", false,
         [&](F& f) {
             if (!handedOn(f)) return false;
             HoldTimetableWrites(kHoldReason);
             return true;
         },
         &kKeptNextStart},
        {"handed on, then writes held and the board changed", false,
         [&](F& f) {
             if (!handedOn(f)) return false;
             HoldTimetableWrites(kHoldReason);
             return f.ChangeTheBoardAndLeave() && g_timetableModified == 1;
         },
         &kBoardLost},
        {"read-only", false,
         [&](F& f) {
             if (!handedOn(f)) return false;
             g_envUpdate = kReadOnlyUpdate;
             return true;
         },
         nullptr},
        {"Prinalto", false,
         [&](F& f) {
             if (!handedOn(f)) return false;
             g_prinaltoMode = 1;
             return true;
         },
         nullptr},
        {"kept back, shown as it is", true, [](F&) { return true; }, &kTriedAgain},
        {"kept back, a change kept off it", true,
         [](F& f) { return f.ChangeTheBoardAndLeave(false) && WorkCopyKeptBack(); },
         &kBoardLostTriedAgain},
        {"kept back, a change written over it", true,
         [](F& f) { return f.ChangeTheBoardAndLeave(true) && !WorkCopyKeptBack(); },
         &kKeptNextStart},
        {"kept back, writes held and the board changed", true,
         [](F& f) {
             HoldTimetableWrites(kHoldReason);
             return f.ChangeTheBoardAndLeave() && g_timetableModified == 1;
         },
         &kBoardLostTriedAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start(c.keptBack));
        ASSERT_TRUE(c.step(*this));
        EXPECT_EQ(Asked(), c.asked != nullptr ? *c.asked : std::string());
        ForgetKeptBackWorkCopy();
        ReleaseTimetableWrites();
        g_prinaltoMode = 0;
        g_envUpdate = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ExitSaveQuestion, ::testing::ValuesIn(SampleSets()),
                         [](const auto& info) {
                             return std::string(info.param.name[0] == 'j' ? "JuniorHigh"
                                                                          : "HighSchool");
                         });

}  // namespace
}  // namespace kvr::test
