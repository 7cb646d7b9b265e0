// The span list's commands: the conflict rule, the limit, the folders a
// span's add, change and delete make, rename and remove, and the texts and
// checks of the entry dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "data/checked_load.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "datasets/span_bar_layout.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"
#include "datasets/span_repair.h"
#include "datasets/span_select.h"
#include "failing_operation.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class SpanListEdit : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        CopySampleTo(data.path());
        g_schoolKind = kJuniorHighEdition;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
    }
    void TearDown() override {
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    std::string Rows() const {
        std::string text;
        for (const SpanNode* n = g_spanList; n != nullptr; n = n->next)
            text += std::string(n->number, 2) + SpanRowText(*n) + "|";
        return text;
    }
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }

    TempFolder data;
};

TEST(SpanRanges, InsideOrAroundIsAcceptedPartlyOverlappingOrEqualIsNot) {
    struct Case {
        int start, end, s, e;
        bool conflict;
    };
    const Case cases[] = {
        {501, 531, 401, 731, false},   // inside
        {401, 531, 401, 731, false},   // inside, same start
        {401, 1231, 401, 731, false},  // around
        {701, 930, 401, 731, true},    // partly
        {401, 731, 401, 731, true},    // the same
        {801, 831, 401, 731, false},   // apart
        {731, 930, 401, 731, true},    // one shared day
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanRangesConflict(c.start, c.end, c.s, c.e), c.conflict)
            << c.start << "-" << c.end;
}

TEST(SpanEntry, DateTextsAndChecks) {
    EXPECT_EQ(SpanEntryDateText("0501"), " 5月 1日");
    EXPECT_EQ(SpanEntryDateText("1231"), "12月31日");
    EXPECT_EQ(SpanEntryDateText("    "), "  月  日");
    EXPECT_EQ(PickedMmdd(7, 31), "0731");
    EXPECT_EQ(PickedMmdd(5, 1), "0501");
    struct Case {
        const char* typed;
        const char* fixed;
        const char* message;
    };
    const Case cases[] = {
        {" 5 1 731", "05010731", ""},
        {"        ", "0 0 0 0 ", "開始日付がありません。"},
        {"0501    ", "05010 0 ", "終了日付がありません。"},
        {"07310501", "07310501", "実施期間が正しくありません。"},
        {"05010501", "05010501", ""},  // one day
        {"01010331", "01010331", ""},
        {"03310401", "03310401", "実施期間が正しくありません。"},
    };
    for (const Case& c : cases) {
        std::string dates = c.typed;
        EXPECT_EQ(CheckSpanEntryDates(&dates), c.message) << c.typed;
        EXPECT_EQ(dates, c.fixed);
    }
}

TEST_F(SpanListEdit, RadiosGiveTheirCycleAndTheFolderPresetsTheRadio) {
    const SpanCycle weekly = CycleOfRadio(0, 6);
    EXPECT_EQ(weekly.weekMode, 0);
    EXPECT_EQ(weekly.daysPerWeek, 6);
    const int modes[kCycleRadios][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {3, 0}};
    for (int radio = 0; radio < kCycleRadios; ++radio) {
        const SpanCycle cycle = CycleOfRadio(radio, 5);
        EXPECT_EQ(cycle.weekMode, modes[radio][0]) << radio;
        EXPECT_EQ(cycle.sixDayWeeks, modes[radio][1]) << radio;
    }
    int days = 0;
    EXPECT_EQ(PresetRadio(data.File("nowhere"), &days), 0);
    EXPECT_EQ(days, 5);
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(4, 5)), 1);
    EXPECT_EQ(PresetRadio(data.File("05010731"), &days), 4);
}

TEST_F(SpanListEdit, AddingMakesTheFolderListsTheRowAndWritesTheCycle) {
    EXPECT_EQ(Rows(), "01 通 年|");
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    EXPECT_EQ(Rows(), "01 通 年|02 5月 1日～ 7月31日|");
    const std::string folder = data.File("05010731");
    int count = 0;
    const char* const* files = SpanFolderFiles(&count);
    for (int i = 0; i < count; ++i) {
        const std::string source = JoinFolder(data.path(), files[i]);
        if (!FileExists(source)) continue;
        EXPECT_TRUE(FileExists(JoinFolder(folder, files[i]))) << files[i];
    }
    const auto lines = CrLfLines(ReadBytes(NativePath(JoinFolder(folder, "KVRBAS00.DAT"))));
    ASSERT_GE(lines.size(), 27u);
    EXPECT_EQ(lines[7], "   5");
    EXPECT_EQ(lines[19], "   0");
    EXPECT_EQ(lines[26], "   1");
    ASSERT_EQ(WriteSpanListFile(data.File("kvrkik00.dat")), 1);
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,\r\n02,0501,0731,\r\n");
}

TEST_F(SpanListEdit, ConflictsAndTheLimitAreRefused) {
    ASSERT_EQ(AddSpan("04010731", CycleOfRadio(0, 5)), 1);
    EXPECT_EQ(AddSpan("05010531", CycleOfRadio(0, 5)), 1);
    EXPECT_EQ(AddSpan("04010531", CycleOfRadio(0, 5)), 1);
    EXPECT_EQ(AddSpan("07010930", CycleOfRadio(0, 5)), 0);
    EXPECT_EQ(LastText(), "この期間は他の期間と重複しています。");
    EXPECT_FALSE(DirectoryExists(data.File("07010930")));
    EXPECT_EQ(AddSpan("04010731", CycleOfRadio(0, 5)), 0);
    EXPECT_EQ(LastText(), "この期間は他の期間と重複しています。");
    // The later end first between equal starts.
    EXPECT_EQ(Rows(), "01 通 年|02 4月 1日～ 7月31日|03 4月 1日～ 5月31日|04 5月 1日～ 5月31日|");

    while (SpanCount() < kMaxSpans) {
        const int k = SpanCount();
        // One-day spans in August and September.
        const std::string day = PickedMmdd(k < 28 ? 8 : 9, k % 28 + 1);
        ASSERT_EQ(AddSpan(day + day, CycleOfRadio(0, 5)), 1) << day;
    }
    EXPECT_EQ(MayAddSpan(false), 0);
    EXPECT_EQ(LastText(), "これ以上設定できません。");
}

TEST_F(SpanListEdit, NewDatesRenameTheFolderAndAFailedRenameChangesNothing) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(ChangeSpanTo(1, "06010731", CycleOfRadio(1, 5)), 1);
    EXPECT_TRUE(DirectoryExists(data.File("06010731")));
    EXPECT_FALSE(DirectoryExists(data.File("05010731")));
    EXPECT_EQ(Rows(), "01 通 年|02 6月 1日～ 7月31日|");
    EXPECT_EQ(g_spanList->next->weekMode, 1);

    FailFileOperationAt(1);
    EXPECT_EQ(ChangeSpanTo(1, "06010831", CycleOfRadio(0, 5)), 0);
    FailFileOperationAt(0);
    EXPECT_EQ(Rows(), "01 通 年|02 6月 1日～ 7月31日|");
    EXPECT_EQ(g_spanList->next->weekMode, 1);
    EXPECT_TRUE(DirectoryExists(data.File("06010731")));
    EXPECT_NE(LastText().find("変更していません"), std::string::npos);
}

// Changing the current span from the span list rescores the board before
// its lessons are read again: a stale mark on an empty cell is gone,
// which reading the lessons again alone leaves.
TEST_F(SpanListEdit, AChangeFromTheListRescoresTheBoardFirst) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(RunSpan(1), 1);
    ASSERT_NE(g_classCellFlags, nullptr);
    ASSERT_EQ(g_classGrid[0], 0);  // the span's board is empty
    ASSERT_EQ(g_classCellFlags[0], 0);
    g_classCellFlags[0] = 7;
    ApplySpanCycle(g_currentSpan);
    ASSERT_EQ(g_classCellFlags[0], 7);
    ASSERT_EQ(ChangeSpanTo(1, "05010731", CycleOfRadio(0, 5), true), 1);
    EXPECT_EQ(g_classCellFlags[0], 0);
    EXPECT_EQ(g_rebuildNeeded, 1);  // the lessons were read again
}

// The board of the current span is rescored when the span is changed from
// the list, not emptied: a lesson on it stays where it stands, and the
// statistics count it by its fresh penalty in place of a stale one. The
// lesson is a second copy on a day that already has one, penalised, and
// its stale score the good one it would have had alone.
TEST_F(SpanListEdit, AChangeFromTheListKeepsTheBoardAtItsFreshScore) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(RunSpan(1), 1);
    const int cells = g_classCount * g_cellsPerCycle;
    auto cellOf = [&](int piece, int from) {
        for (int i = from; i < cells; ++i)
            if (g_classGrid[i] == piece) return i;
        return -1;
    };
    int placed = -1, penalty = -1;
    for (int piece = 1; piece <= g_pieceCount && placed < 0; ++piece) {
        if (EvaluatePlacementWithPartner(piece, 1, 1) != 0) continue;
        ASSERT_EQ(PutPieceWithPartner(piece, 1, 1, 0, 0), 0);
        const int first = cellOf(piece, 0);
        for (int period = 3; period <= g_periodsPerDay && placed < 0; ++period) {
            penalty = EvaluatePlacementWithPartner(piece, 1, period);
            if (penalty < g_considerThreshold ||
                PutPieceWithPartner(piece, 1, period, penalty, 0) != 0)
                continue;
            placed = cellOf(piece, first + 1);
        }
        if (placed < 0) TakePieceWithPartner(piece, 1, 1, 0);
    }
    ASSERT_GE(placed, 0) << "some lesson of the sample is penalised twice on a day";
    const int piece = g_classGrid[placed];
    ASSERT_EQ(g_classCellState[placed], penalty);
    int* counters = g_placementStats[0][StatGroupOfPiece(piece)];
    const std::vector<int> fresh(counters, counters + kStatCounters);
    // A score gone stale: the cell and the statistics as if it were good.
    g_classCellState[placed] = 0;
    --counters[StatCounterOfState(penalty)];
    ++counters[StatCounterOfState(0)];
    ASSERT_EQ(ChangeSpanTo(1, "05010731", CycleOfRadio(0, 5), true), 1);
    EXPECT_EQ(g_classGrid[placed], piece);
    EXPECT_EQ(std::vector<int>(counters, counters + kStatCounters), fresh);
}

TEST_F(SpanListEdit, TheCurrentSpanAndTheWholeYearCannotBeDeletedAnotherGoesWithItsFolder) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(AddSpan("09011231", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(RunSpan(1), 1);
    EXPECT_EQ(DeleteSpan(1), 0);
    EXPECT_EQ(LastText(), "この期間は現在対象となっているために\n削除することはできません。");
    EXPECT_EQ(DeleteSpan(0), 0);
    EXPECT_EQ(LastText(), "この期間を削除することはできません。");
    EXPECT_EQ(DeleteSpan(7), 0);
    EXPECT_EQ(LastText(), "削除する期間を選択してください。");
    EXPECT_EQ(DeleteSpan(2), 0);  // answered No
    EXPECT_TRUE(DirectoryExists(data.File("09011231")));
    host.answers.push_back(true);
    EXPECT_EQ(DeleteSpan(2), 1);
    EXPECT_FALSE(PathExists(data.File("09011231")));
    EXPECT_EQ(Rows(), "01 通 年|02 5月 1日～ 7月31日|");
}

// A span added, given new dates or deleted, and the list written after,
// killed or failing at any of its file operations: the next start leaves
// every listed span with its whole folder and every span folder listed,
// and tells what it mended.
TEST_F(SpanListEdit, ASpanChangeEndedAnywhereIsMendedAtTheNextStart) {
#ifdef _WIN32
    GTEST_SKIP() << "the kills need fork: the native and sanitizer builds run them";
#endif
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(WriteSpanListFile(data.File("kvrkik00.dat")), 1);
    TempFolder pristine;
    fs::copy(data.path(), pristine.path(), fs::copy_options::recursive);
    auto refill = [&] {
        FreeYearLists();
        fs::remove_all(data.path());
        fs::copy(pristine.path(), data.path(), fs::copy_options::recursive);
        ASSERT_EQ(LoadCalendarData(), 1);
        host.shown.clear();
    };
    int count = 0;
    const char* const* files = SpanFolderFiles(&count);
    struct Change {
        const char* what;
        std::function<void()> run;
    };
    const Change changes[] = {
        {"add", [] { AddSpan("09011231", CycleOfRadio(0, 5)); }},
        {"new dates", [] { ChangeSpanTo(1, "06010731", CycleOfRadio(0, 5)); }},
        {"delete", [] { DeleteSpan(1); }},
    };
    int mended = 0;
    for (const Change& change : changes) {
        auto step = [&] {
            change.run();
            WriteSpanListFile(data.File("kvrkik00.dat"));
        };
        refill();
        host.answers = {true};
        const int operations = CountFileOperations(step);
        ASSERT_GT(operations, 1) << change.what;
        // Ten points or so of each change, its last operation among them.
        const int stride = std::max(1, operations / 10);
        for (const bool kill : {true, false}) {
            for (int n = operations % stride + stride; n <= operations; n += stride) {
                SCOPED_TRACE(std::string(change.what) + (kill ? " killed at " : " failing at ") +
                             std::to_string(n));
                refill();
                host.answers = {true};
                EXPECT_TRUE(RunFailingAt(n, kill, step));
                // The next start.
                host.shown.clear();
                FreeYearLists();
                ASSERT_EQ(LoadCalendarData(), 1);
                const bool told = !RepairSpanFolders().empty();
                mended += told ? 1 : 0;
                EXPECT_EQ(told, !host.shown.empty());
                for (const SpanNode* n = g_spanList->next; n != nullptr; n = n->next) {
                    const std::string folder = SpanFolderPath(n);
                    for (int i = 0; i < count; ++i) {
                        if (FileExists(JoinFolder(data.path(), files[i]))) {
                            EXPECT_TRUE(FileExists(JoinFolder(folder, files[i])))
                                << folder << " " << files[i];
                        }
                    }
                }
                for (const auto& entry : fs::directory_iterator(data.path())) {
                    if (!entry.is_directory()) continue;
                    const std::string name = entry.path().filename().string();
                    EXPECT_EQ(name.find('.'), std::string::npos) << name;
                    if (name.size() != 8 ||
                        name.find_first_not_of("0123456789") != std::string::npos)
                        continue;
                    bool listed = false;
                    for (const SpanNode* n = g_spanList->next; n != nullptr; n = n->next)
                        listed =
                            listed || std::string(n->start, 4) + std::string(n->end, 4) == name;
                    EXPECT_TRUE(listed) << name;
                }
            }
        }
    }
    EXPECT_GT(mended, 0);
}

// A change of the current span ended while its lessons were saved again
// leaves temporaries in its folder, and a list write without hard links the
// unfinished copy of the list's backup: the next start removes them, and so
// does the next switch into the span, and the data files stay as they are.
// A temporary beside a missing data file may be its only copy: it stays.
TEST_F(SpanListEdit, LeftoversOfASaveEndedHalfWayGoAtTheNextStartOrSwitch) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    ASSERT_EQ(WriteSpanListFile(data.File("kvrkik00.dat")), 1);
    const std::string span = data.File("05010731");
    const std::vector<std::string> left = {"KVRLESB0.$$$", "KVRSPEB0.$$$", "KVRLESB0.BAK$",
                                           "KVRATRB2.$$$", "KVRBAS00.$$$"};
    auto leave = [&] {
        for (const std::string& name : left) WriteBytes(JoinFolder(span, name), "cut");
        WriteBytes(JoinFolder(span, "KVREVTB0.$$$"), "only copy");  // no KVREVTB0.DAT
        WriteBytes(data.File("kvrkik00.bak$"), "cut");
    };
    auto expectGone = [&] {
        for (const std::string& name : left) EXPECT_FALSE(Exists(JoinFolder(span, name))) << name;
        EXPECT_TRUE(Exists(JoinFolder(span, "KVREVTB0.$$$")));
    };
    WriteBytes(JoinFolder(span, "KVRATRB2.DAT"), ReadBytes(JoinFolder(span, "KVRATRB0.DAT")));
    ASSERT_FALSE(Exists(JoinFolder(span, "KVREVTB0.DAT")));
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(span))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());

    leave();
    // A data set opened read-only is not written, not even to tidy it.
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(DropSaveLeftovers(span), 0);
    for (const std::string& name : left) EXPECT_TRUE(Exists(JoinFolder(span, name))) << name;
    g_envUpdate = 1;
    FreeYearLists();
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_EQ(RepairSpanFolders(), "");  // nothing to tell: no data was in them
    expectGone();
    EXPECT_FALSE(Exists(data.File("kvrkik00.bak$")));
    EXPECT_TRUE(Exists(data.File("kvrkik00.dat")));

    fs::remove(JoinFolder(span, "KVREVTB0.$$$"));
    leave();
    host.shown.clear();
    ASSERT_EQ(SwitchSpan(1), 1);
    // The switch reads the span's files as the start reads the data set's:
    // the temporary is never read, and kept for the teacher under a name of
    // its own, told.
    for (const std::string& name : left) EXPECT_FALSE(Exists(JoinFolder(span, name))) << name;
    EXPECT_EQ(ReadBytes(JoinFolder(span, "KVREVTB0.CHK")), "only copy");
    ASSERT_FALSE(host.shown.empty());
    EXPECT_NE(host.shown[0].text.find("KVREVTB0.$$$ は、完全でないおそれがあるため使わず、"
                                      "KVREVTB0.CHK として残しました。"),
              std::string::npos)
        << host.shown[0].text;
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ReadBytes(JoinFolder(span, name)), bytes) << name;
}

TEST_F(SpanListEdit, TheBarGivesEverySpanAUnitAndSharesTheRestByDays) {
    // Inner width 385 pixels: 30 for the whole year and 35 units of 10.
    constexpr int kRight = 5 + 30 + 350 + 5;
    auto tabs = LayoutSpanTabs(kRight, 2026);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].left, 5);
    EXPECT_EQ(tabs[0].right, 35);
    EXPECT_TRUE(tabs[0].current);
    EXPECT_EQ(SpanTipText(0), "通年");

    ASSERT_EQ(AddSpan("04010731", CycleOfRadio(0, 5)), 1);  // 122 days
    ASSERT_EQ(AddSpan("08010331", CycleOfRadio(0, 5)), 1);  // 243 days
    tabs = LayoutSpanTabs(kRight, 2026);
    ASSERT_EQ(tabs.size(), 3u);
    // 33 units in proportion 122 : 243, plus one unit each.
    EXPECT_EQ(tabs[1].left, 35);
    EXPECT_EQ(tabs[1].right, 35 + static_cast<int>(122 * 330.0 / 365 + 10));
    EXPECT_EQ(tabs[2].left, tabs[1].right);
    EXPECT_EQ(tabs[2].right, 385);
    EXPECT_FALSE(tabs[1].current);
    EXPECT_NE(tabs[1].colour, tabs[0].colour);
    EXPECT_EQ(SpanTipText(1), "4/1～7/31");
    EXPECT_EQ(SpanTabAt(tabs, 20), 0);
    EXPECT_EQ(SpanTabAt(tabs, 100), 1);
    EXPECT_EQ(SpanTabAt(tabs, 300), 2);
    EXPECT_EQ(SpanTabAt(tabs, 2), -1);
}

}  // namespace
}  // namespace kvr::test
