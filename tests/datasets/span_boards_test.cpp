// Every span, the whole year included, keeps its own timetable work in its
// own folder: a switch shows the board of the span switched to as the
// teacher last left it there (or as last loaded there), never another
// span's and never an empty board where the span had one; the work copy of
// each folder holds its own span's work; a save after a switch back writes
// the whole year's timetable. Both editions, with a weekly span and a
// two-week span present.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/partner_placement.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/sheet_change_head.h"
#include "datasets/span_basic_settings.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_select.h"
#include "datasets/span_sheet_work.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/work_copy_guard.h"
#include "layout/print_content_editor.h"
#include "model_fixture.h"
#include "sheet/print_content_store.h"
#include "sheet/template_kinds.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr char kSpring[] = "04010930";
constexpr char kAutumn[] = "10010331";
constexpr std::size_t kStateColumn = 24;

// A timetable's placements, one list per week, each line with its state
// blanked: the scores follow from the conditions, the cells are the work.
using Cells = std::vector<std::vector<std::string>>;

std::string WithoutState(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.size() > kStateColumn + 3) line.replace(kStateColumn, 3, "   ");
    return line;
}

// The lines of a timetable file after its header, as a teacher reads them.
std::vector<std::string> FileCells(const std::string& path) {
    std::vector<std::string> cells;
    const std::vector<std::string> lines = CrLfLines(ReadBytes(path));
    for (std::size_t n = 1; n < lines.size(); ++n)
        if (!lines[n].empty()) cells.push_back(WithoutState(lines[n]));
    return cells;
}

Cells Board() {
    Cells board;
    for (int pass = 0; pass < TimetablePassCount(); ++pass) {
        board.emplace_back();
        for (const std::string& line : TimetableLinesOfPass(pass))
            board.back().push_back(WithoutState(line));
    }
    return board;
}

// The sample's lines whose day lies in [first, last], as a timetable file.
std::string LinesOfDays(const std::string& sample, int first, int last) {
    const std::vector<std::string> lines = CrLfLines(sample);
    std::string bytes = lines[0] + "\r\n";
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].size() < 19) continue;
        const int day = std::stoi(lines[n].substr(16, 3));
        if (day >= first && day <= last) bytes += lines[n] + "\r\n";
    }
    return bytes;
}

class SpanBoards : public StartedDataSetTest, public ::testing::WithParamInterface<std::size_t> {
  public:
    void SetUp() override {
        StartedDataSetTest::SetUp();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        const SampleSet& set = SampleSets()[GetParam()];
        schoolKind = set.schoolKind;
        CopyDataFiles(SampleSetFolder(set), data.path());
        sample = ReadBytes(SampleSetFolder(set) + "/SAMPLE.KVR");
        WriteBytes(data.File("案1.KVR"), sample);
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,案1\r\n02,0401,0930,春案\r\n03,1001,0331,秋案\r\n");
        // The spring weekly with the first three days of the sample; the
        // autumn in a two-week cycle of five and five days, the first two
        // days in its first week and days four and five in its second.
        for (const char* span : {kSpring, kAutumn}) {
            fs::create_directories(FsPath(data.File(span)));
            CopyDataFiles(data.path(), data.File(span));
        }
        ASSERT_EQ(RewriteSpanBasicSettings(data.File(kAutumn), 5, 1, 0), 1);
        WriteBytes(data.File(std::string(kSpring) + "/春案.KVR"), LinesOfDays(sample, 1, 3));
        WriteBytes(data.File(std::string(kAutumn) + "/秋案.KVR"), LinesOfDays(sample, 1, 2));
        WriteBytes(data.File(std::string(kAutumn) + "/秋案.KV2"), LinesOfDays(sample, 4, 5));
        g_prinaltoMode = 0;
        ASSERT_EQ(Start("案1.KVR"), 1);
    }
    int Start(const std::string& chosen) { return StartOn(data.path(), schoolKind, chosen); }
    std::string In(const char* span, const std::string& name) const {
        return data.File(span[0] == '\0' ? name : std::string(span) + "/" + name);
    }
    // The teacher takes the first piece placed in the first period of the
    // week's first day (the second week's fourth) in some class, and the
    // board's closing hands the change on.
    void Change(int week) {
        const int day = week == 0 ? 1 : g_firstWeekDays + 4;
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int piece = GetClassCellPiece(cls, day, 1);
            if (piece <= 0) continue;
            ASSERT_EQ(TakePieceWithPartner(piece, day, 1, 0), 0);
            g_timetableModified = 1;
            ASSERT_TRUE(SaveWorkCopyOnLeave(WorkCopyFolder()));
            return;
        }
        FAIL() << "no placed piece on day " << day << ", period 1";
    }
    int schoolKind = 0;
    std::string sample;
    TempFolder data;
};

TEST_P(SpanBoards, EverySwitchShowsTheSpansOwnBoardAsItWasLeft) {
    const Cells loaded = Board();
    ASSERT_EQ(loaded, Cells{FileCells(data.File("案1.KVR"))});
    Change(0);
    const Cells wholeYear = Board();
    ASSERT_NE(wholeYear, loaded);

    // Into the spring: its own timetable, none of the whole year's.
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Board(), Cells{FileCells(In(kSpring, "春案.KVR"))});
    Change(0);
    const Cells spring = Board();

    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(Board(), wholeYear);
    EXPECT_EQ(FileCells(In("", "TEMP9999.KVR")), wholeYear[0]);
    EXPECT_EQ(FileCells(In(kSpring, "TEMP9999.KVR")), spring[0]);

    // Span to span to span, the autumn in both weeks of its cycle.
    ASSERT_EQ(SwitchSpan(2), 1);
    ASSERT_EQ(TimetablePassCount(), 2);
    EXPECT_EQ(Board(),
              (Cells{FileCells(In(kAutumn, "秋案.KVR")), FileCells(In(kAutumn, "秋案.KV2"))}));
    Change(1);
    const Cells autumn = Board();
    ASSERT_NE(autumn[1], FileCells(In(kAutumn, "秋案.KV2")));
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Board(), spring);
    ASSERT_EQ(SwitchSpan(2), 1);
    EXPECT_EQ(Board(), autumn);
    EXPECT_EQ(FileCells(In(kAutumn, "TEMP9999.KVR")), autumn[0]);
    EXPECT_EQ(FileCells(In(kAutumn, "TEMP9999.KV2")), autumn[1]);
    EXPECT_EQ(FileCells(In(kSpring, "TEMP9999.KVR")), spring[0]);
    EXPECT_EQ(FileCells(In("", "TEMP9999.KVR")), wholeYear[0]);

    // Back on the whole year, its save writes the whole year's work.
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(Board(), wholeYear);
    EXPECT_EQ(TimetableToMark(kSaveTimetable), "案1");
    ASSERT_EQ(RunTimetableFileOperation(kSaveTimetable, "案1.KVR"), 1);
    EXPECT_EQ(FileCells(data.File("案1.KVR")), wholeYear[0]);
}

// The board left untouched since the start, or since a timetable was
// loaded, comes back as it was; so does a span's board left before the
// program ended, from its folder's work copy.
TEST_P(SpanBoards, ABoardLeftUntouchedAndABoardOfAnEarlierRunComeBack) {
    const Cells loaded = Board();
    ASSERT_EQ(SwitchSpan(1), 1);
    Change(0);
    const Cells spring = Board();
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(Board(), loaded);
    ASSERT_EQ(Start(""), 1);
    EXPECT_EQ(Board(), Cells{{}});
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Board(), spring);
    // The whole year left empty comes back empty, and is not one OK away
    // from replacing its saved timetable.
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(Board(), Cells{{}});
    EXPECT_EQ(TimetableToMark(kSaveTimetable), "");
    EXPECT_EQ(TimetableToMark(kLoadTimetable), "案1");
    EXPECT_EQ(FileCells(data.File("案1.KVR")), loaded[0]);
}

// A span whose timetable cannot be found starts empty, not with the board
// of the span left; its save names no timetable until the board holds one.
TEST_P(SpanBoards, ASpanWithNothingToShowStartsEmptyAndOffersNoName) {
    fs::remove(FsPath(In(kSpring, "春案.KVR")));
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Board(), Cells{{}});
    EXPECT_EQ(TimetableToMark(kSaveTimetable), "");
    EXPECT_EQ(TimetableToMark(kLoadTimetable), "春案");
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(TimetableToMark(kSaveTimetable), "案1");
}

// The whole year's work copy holds work no named timetable holds and the
// folder refuses its copy under a name: it is kept back, the switch is not
// taken and nothing is written over it. Once the copy can be made the
// switch keeps it and goes; a span's board is then handed on to the span's
// own work copy without a question, and the whole year's board comes back.
TEST_P(SpanBoards, AKeptBackWorkCopyHoldsTheSwitchAndStaysItsSpans) {
    Change(0);
    const Cells wholeYear = Board();
    const std::string work = ReadBytes(data.File("TEMP9999.KVR"));
    SetFileOpHook([](FileOp op, std::string_view path) {
        return op != FileOp::kOpenWrite || path.find("未保存作業") == std::string_view::npos;
    });
    EXPECT_EQ(SwitchSpan(1), 0);
    EXPECT_EQ(g_currentSpan, g_spanList);
    EXPECT_TRUE(WorkCopyKeptBack());
    EXPECT_EQ(ReadBytes(data.File("TEMP9999.KVR")), work);
    SetFileOpHook(nullptr);
    host.shown.clear();
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_FALSE(WorkCopyKeptBack());
    EXPECT_EQ(FileCells(data.File("未保存作業01.KVR")), wholeYear[0]);
    Change(0);
    const Cells spring = Board();
    host.answers = {false};
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(FileCells(In(kSpring, "TEMP9999.KVR")), spring[0]);
    EXPECT_EQ(Board(), wholeYear);
    for (const auto& shown : host.shown)
        EXPECT_EQ(shown.text.find(kKeptBackQuestion), std::string::npos) << shown.text;
}

// The program ends in a span with work there that no named timetable
// holds: the exit says the next start keeps it under another name, and the
// next start does so in the span's own folder (both weeks of the two-week
// autumn) and says which span to switch to; a start after that finds
// nothing more to keep, and the switch still shows the span's board.
TEST_P(SpanBoards, WorkLeftInASpanAtExitIsKeptUnderANameAtTheNextStart) {
    struct Span {
        int n;
        const char* folder;
        const char* dates;
        int week;
    };
    for (const Span span :
         {Span{1, kSpring, "04/01-09/30", 0}, Span{2, kAutumn, "10/01-03/31", 1}}) {
        SCOPED_TRACE(span.folder);
        ASSERT_EQ(Start("案1.KVR"), 1);
        ASSERT_EQ(SwitchSpan(span.n), 1);
        Change(span.week);
        const Cells left = Board();
        ASSERT_TRUE(ShouldOfferWorkCopySave());
        EXPECT_NE(
            WorkCopySaveQuestion().find("（保存しない場合は、次の起動時に別の名前で残します。）"),
            std::string::npos);

        host.shown.clear();
        ASSERT_EQ(Start("案1.KVR"), 1);
        EXPECT_EQ(g_currentSpan, g_spanList);
        ASSERT_TRUE(Exists(In(span.folder, "未保存作業01.KVR")));
        EXPECT_EQ(FileCells(In(span.folder, "未保存作業01.KVR")), left[0]);
        if (span.week == 1) {
            EXPECT_EQ(FileCells(In(span.folder, "未保存作業01.KV2")), left[1]);
        }
        EXPECT_FALSE(Exists(data.File("未保存作業01.KVR")));
        std::string told;
        for (const auto& shown : host.shown) told += shown.text;
        EXPECT_NE(
            told.find("「未保存作業01」として保存しました。\r\n実施期間を「" +
                      std::string(span.dates) + "」に切り替えると、時間割読込で読み込めます。"),
            std::string::npos)
            << told;

        host.shown.clear();
        ASSERT_EQ(Start("案1.KVR"), 1);
        EXPECT_TRUE(host.shown.empty()) << host.shown.front().text;
        EXPECT_FALSE(Exists(In(span.folder, "未保存作業02.KVR")));
        ASSERT_EQ(SwitchSpan(span.n), 1);
        EXPECT_EQ(Board(), left);
    }
}

// A span's work that cannot be kept under a name at the start stays as its
// work copy, told; the switch to the span shows it as unsaved work, and
// the next start that can keep it does.
TEST_P(SpanBoards, SpanWorkTheStartCannotKeepIsToldAndShownAtTheSwitch) {
    ASSERT_EQ(SwitchSpan(1), 1);
    Change(0);
    const Cells left = Board();
    const std::string work = ReadBytes(In(kSpring, "TEMP9999.KVR"));
    SetFileOpHook([](FileOp op, std::string_view path) {
        return op != FileOp::kOpenWrite || path.find("未保存作業") == std::string_view::npos;
    });
    host.shown.clear();
    ASSERT_EQ(Start("案1.KVR"), 1);
    SetFileOpHook(nullptr);
    EXPECT_FALSE(Exists(In(kSpring, "未保存作業01.KVR")));
    EXPECT_EQ(ReadBytes(In(kSpring, "TEMP9999.KVR")), work);
    std::string told;
    for (const auto& shown : host.shown) told += shown.text;
    EXPECT_NE(told.find("別の名前で保存できなかったため、作業中の時間割をそのまま残しました。\r\n"
                        "実施期間を「04/01-09/30」に切り替えると、画面に出します。"),
              std::string::npos)
        << told;
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Board(), left);
    EXPECT_EQ(g_timetableUnsaved, 1);
    ASSERT_EQ(Start("案1.KVR"), 1);
    EXPECT_EQ(FileCells(In(kSpring, "未保存作業01.KVR")), left[0]);
}

// Print-content edits of the one-class sheet: each span's unsaved edits go
// to the work set in its own folder, come back with the switch to it, and
// are saved there; the other span's sheet never shows them.
class SpanSheetEdits : public SpanBoards {
  protected:
    void SetUp() override {
        SpanBoards::SetUp();
        // As the program's start sets it.
        InstallSheetChangeHeadWriter();
        for (int& flag : g_sheetChanged) flag = 0;
        g_sheetChangeName.clear();
        g_prinaltoMode = 1;
        g_currentScreenType = SCREEN_PRINALTO_CLASS;
    }
    void TearDown() override {
        for (int& flag : g_sheetChanged) flag = 0;
        ForgetOtherSpansSheetWork();
        PrintContentStore::Clear();
        g_printContentEditCount = 0;
        g_printContentTextUsed = 0;
        g_prinaltoMode = 0;
        SpanBoards::TearDown();
    }
    static int Sheet() { return SheetIndexOfScreenType(SCREEN_PRINALTO_CLASS); }
    // The sheet opens, the teacher edits (単独) the first lesson of class 1
    // to read text, and the sheet closes without the set saved.
    static void Edit(const std::string& text) {
        OpenSheetChanges(SCREEN_PRINALTO_CLASS, g_sheetChangeName);
        for (int day = 1; day <= g_daysPerCycle; ++day)
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetClassCellPiece(1, day, period) <= 0) continue;
                PrintContentEditor editor;
                const SheetLayoutRec layout =
                    DefaultSheetLayout(SCREEN_PRINALTO_CLASS, g_daysPerCycle, g_periodsPerDay);
                ASSERT_EQ(editor.Open(layout, 1, 1, day, period), 0);
                editor.StoreLine(0, 0, text);
                ASSERT_EQ(editor.Register(), 0);
                ASSERT_EQ(PutSheetChangesAside(Sheet()), 0);
                return;
            }
        FAIL() << "class 1 has no lesson";
    }
    // The edit texts the sheet shows as it opens.
    static std::string Shown() {
        OpenSheetChanges(SCREEN_PRINALTO_CLASS, g_sheetChangeName);
        std::string texts;
        for (int entry = 1; entry <= PrintContentStore::Count(); ++entry)
            if (PrintContentStore::Entry(entry).letter != 'X')
                texts += PrintContentStore::Line(entry, 0) + "|";
        return texts;
    }
};

TEST_P(SpanSheetEdits, EachSpanShowsAndSavesItsOwnEditsOnly) {
    const std::string sheet = "TEMP9999.SP" + std::to_string(Sheet());
    Edit("通年修正");
    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(Shown(), "");
    Edit("春修正");
    EXPECT_NE(ReadBytes(In(kSpring, sheet)).find("春修正"), std::string::npos);
    EXPECT_EQ(ReadBytes(data.File(sheet)).find("春修正"), std::string::npos);

    ASSERT_EQ(SwitchSpan(0), 1);
    const std::string wholeYear = Shown();
    EXPECT_NE(wholeYear.find("通年修正"), std::string::npos) << wholeYear;
    EXPECT_EQ(wholeYear.find("春修正"), std::string::npos) << wholeYear;
    ASSERT_EQ(RunTimetableFileOperation(kSaveSheetChanges, "通年版.SPU"), 1);
    const std::string saved = ReadBytes(data.File("通年版.SP" + std::to_string(Sheet())));
    EXPECT_NE(saved.find("通年修正"), std::string::npos);
    EXPECT_EQ(saved.find("春修正"), std::string::npos);
    // The spring's edits are still unsaved, and the exit asks for them.
    EXPECT_EQ(g_sheetChanged[Sheet()], 0);
    EXPECT_TRUE(AnySpanSheetChanged());

    ASSERT_EQ(SwitchSpan(2), 1);
    EXPECT_EQ(Shown(), "");
    ASSERT_EQ(SwitchSpan(1), 1);
    const std::string spring = Shown();
    EXPECT_NE(spring.find("春修正"), std::string::npos) << spring;
    EXPECT_EQ(spring.find("通年修正"), std::string::npos) << spring;
    ASSERT_EQ(RunTimetableFileOperation(kSaveSheetChanges, "春版.SPU"), 1);
    EXPECT_NE(ReadBytes(In(kSpring, "春版.SP" + std::to_string(Sheet()))).find("春修正"),
              std::string::npos);
    EXPECT_FALSE(Exists(data.File("春版.SPU")));
    EXPECT_FALSE(AnySpanSheetChanged());

    // Each span opens with the set saved there.
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_EQ(g_sheetChangeName, "通年版");
    EXPECT_NE(Shown().find("通年修正"), std::string::npos);
}

// A span whose dates change in the span list while another is current moves
// to a folder of its new name with its work set: its unsaved edits still
// show there as unsaved, and the exit still asks for them.
TEST_P(SpanSheetEdits, ASpansEditsFollowItsFolderWhenItsDatesChange) {
    ASSERT_EQ(SwitchSpan(1), 1);
    Edit("春修正");
    ASSERT_EQ(SwitchSpan(0), 1);
    int days = 0;
    const int radio = PresetRadio(data.File(kSpring), &days);
    ASSERT_EQ(ChangeSpanTo(1, "04010831", CycleOfRadio(radio, days), true), 1);
    ASSERT_TRUE(fs::is_directory(FsPath(data.File("04010831"))));
    EXPECT_TRUE(AnySpanSheetChanged());

    ASSERT_EQ(SwitchSpan(1), 1);
    EXPECT_EQ(g_sheetChanged[Sheet()], 1);
    const std::string spring = Shown();
    EXPECT_NE(spring.find("春修正"), std::string::npos) << spring;
    ASSERT_EQ(SwitchSpan(0), 1);
    EXPECT_TRUE(AnySpanSheetChanged());
}

// A span switch ended while it wrote the span's first work copy left its
// temporary, and a first 時間割保存 under a new name left the root's: the
// start moves each to a check name and says where; the next switch into
// that span and back, and the next save under that name, which write
// through those temporary names, leave them as they were; a later start
// has nothing more to say of them. A start ended after it moved the files
// and before it said so leaves that to the next start, which says it once.
TEST_P(SpanBoards, ATemporaryTheStartKeepsIsNotWrittenOverByTheTimetablesNextWrite) {
    const std::string springBytes = LinesOfDays(sample, 1, 2);
    const std::string rootBytes = LinesOfDays(sample, 3, 5);
    const std::string told =
        "時間割の保存が途中で終わったファイルが残っていました。\r\n"
        "完全でないおそれがあるため、時間割としては使っていません。\r\n"
        "KEPTNEW.$$$ は、KEPTNEW.CHK として残しました。\r\n"
        "04010930\\TEMP9999.$$$ は、04010930\\TEMP9999.CHK として残しました。\r\n"
        "内容を確認してください。";
    auto timesTold = [&] {
        int times = 0;
        for (const auto& shown : host.shown) times += shown.text == told ? 1 : 0;
        return times;
    };
    for (const bool killedBeforeTelling : {false, true}) {
        SCOPED_TRACE(killedBeforeTelling ? "a start killed before it told" : "one start");
        WriteBytes(In(kSpring, "TEMP9999.$$$"), springBytes);
        WriteBytes(data.File("KEPTNEW.$$$"), rootBytes);
        for (const char* kept :
             {"KEPTNEW.CHK", "04010930/TEMP9999.CHK", "04010930/TEMP9999.KVR", "KEPTNEW.KVR"})
            fs::remove(FsPath(data.File(kept)));
        if (killedBeforeTelling) {
            if (!CanRunKilled()) continue;
            ASSERT_TRUE(RunKilledAtFirstMessage([&] { Start("案1.KVR"); }));
            ASSERT_TRUE(Exists(data.File("KEPTNEW.CHK")));
            ASSERT_FALSE(Exists(data.File("KEPTNEW.$$$")));
        }
        host.shown.clear();
        ASSERT_EQ(Start("案1.KVR"), 1);
        EXPECT_EQ(timesTold(), 1);
        EXPECT_FALSE(Exists(In(kSpring, "TEMP9999.$$$")));
        EXPECT_FALSE(Exists(data.File("KEPTNEW.$$$")));
        ASSERT_EQ(ReadBytes(In(kSpring, "TEMP9999.CHK")), springBytes);
        ASSERT_EQ(ReadBytes(data.File("KEPTNEW.CHK")), rootBytes);

        ASSERT_EQ(SwitchSpan(1), 1);
        Change(0);
        ASSERT_EQ(SwitchSpan(0), 1);
        EXPECT_TRUE(Exists(In(kSpring, "TEMP9999.KVR")));
        ASSERT_EQ(SaveTimetable("KEPTNEW"), 1);
        EXPECT_TRUE(Exists(data.File("KEPTNEW.KVR")));
        EXPECT_EQ(ReadBytes(In(kSpring, "TEMP9999.CHK")), springBytes);
        EXPECT_EQ(ReadBytes(data.File("KEPTNEW.CHK")), rootBytes);

        host.shown.clear();
        ASSERT_EQ(Start("案1.KVR"), 1);
        EXPECT_EQ(timesTold(), 0);
        for (const auto& shown : host.shown)
            EXPECT_EQ(shown.text.find(".CHK"), std::string::npos) << shown.text;
    }
}

// Every check name taken: the temporary stays where it is, and the start
// says so and what the next save of that timetable would do to it.
TEST_P(SpanBoards, ATemporaryNoCheckNameCanTakeIsToldAsItStays) {
    const std::string rootBytes = LinesOfDays(sample, 3, 5);
    WriteBytes(data.File("KEPTNEW.$$$"), rootBytes);
    for (const char last : std::string("K123456789"))
        WriteBytes(data.File(std::string("KEPTNEW.CH") + last), "teacher's");
    host.shown.clear();
    ASSERT_EQ(Start("案1.KVR"), 1);
    int times = 0;
    for (const auto& shown : host.shown)
        times += shown.text ==
                         "時間割の保存が途中で終わったファイルが残っていました。\r\n"
                         "完全でないおそれがあるため、時間割としては使っていません。\r\n"
                         "KEPTNEW.$$$ は、確認用の名前 (.CHK、.CH1～.CH9) で残せなかったため、"
                         "そのまま残してあります。この時間割を保存すると書き換えられます。\r\n"
                         "内容を確認してください。"
                     ? 1
                     : 0;
    EXPECT_EQ(times, 1);
    EXPECT_EQ(ReadBytes(data.File("KEPTNEW.$$$")), rootBytes);
    for (const char last : std::string("K123456789"))
        EXPECT_EQ(ReadBytes(data.File(std::string("KEPTNEW.CH") + last)), "teacher's");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SpanBoards, ::testing::Values(0u, 1u));
INSTANTIATE_TEST_SUITE_P(BothEditions, SpanSheetEdits, ::testing::Values(0u, 1u));

// A start sweeps what the program's own writes left half way in the root,
// the import's folders and every span folder, and keeps the teacher's own
// files whose names end in '$'. A timetable's temporary beside no timetable
// (a first save ended half way) is kept under a check name and told of.
class SpanFolderLeftovers : public StartedDataSetTest {};

TEST_F(SpanFolderLeftovers, TheStartSweepsEveryFolderAndKeepsTheTeachersFiles) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,\r\n02,0401,0930,\r\n03,1001,0331,\r\n");
        const std::string header = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";
        std::vector<std::string> leftovers, kept, told, movedToCheck;
        for (const std::string folder : {"", "04010930/", "10010331/"}) {
            if (!folder.empty()) {
                fs::create_directories(FsPath(data.File(folder)));
                CopyDataFiles(data.path(), data.File(folder));
            }
            WriteBytes(data.File(folder + "SPANPLAN.KVR"), header);
            WriteBytes(data.File(folder + "SPANPLAN.KV2"), header);
            for (const char* name : {"SPANPLAN.$$$", "SPANPLAN.KV2.$$$", "未保存作業01.KVR$",
                                     "SPANPLAN.BAK$", "SPANPLAN.KV2.BAK$", "KVRTEAB0.BAK$"})
                leftovers.push_back(folder + name);
            for (const char* name :
                 {"memo.txt$", "budget$", "EXAM.SK$", "plain.$$$", "temp_hgh.$$$"})
                kept.push_back(folder + name);
            // A span's basic settings set aside while they are rewritten.
            WriteBytes(data.File(folder + "temp_hgh.$$$"), header + "   1\r\n   0\r\n");
            WriteBytes(data.File(folder + "NEW.$$$"),
                       header + "    ,P000000001,  1,  1,  0,  C\r\n");
            movedToCheck.push_back(folder + "NEW");
            for (const char* extension : {".$$$", ".CHK"}) {
                std::string name = folder + "NEW" + extension;
                if (!folder.empty()) name.replace(8, 1, "\\");
                told.push_back(name);
            }
        }
        for (const std::string& name : leftovers) WriteBytes(data.File(name), "left");
        for (const std::string& name : kept)
            if (!Exists(data.File(name))) WriteBytes(data.File(name), "kept");
        const std::string newSave = ReadBytes(data.File("NEW.$$$"));
        host.shown.clear();
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        for (const std::string& name : leftovers) EXPECT_FALSE(Exists(data.File(name))) << name;
        for (const std::string& name : kept) EXPECT_TRUE(Exists(data.File(name))) << name;
        EXPECT_EQ(ReadBytes(data.File("memo.txt$")), "kept");
        for (const std::string& name : movedToCheck) {
            EXPECT_FALSE(Exists(data.File(name + ".$$$"))) << name;
            EXPECT_EQ(ReadBytes(data.File(name + ".CHK")), newSave) << name;
        }
        std::string shown;
        for (const auto& message : host.shown) shown += message.text + "\n";
        for (const std::string& name : told)
            EXPECT_NE(shown.find(name), std::string::npos) << shown;
        EXPECT_EQ(shown.find("plain.$$$"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("temp_hgh.$$$"), std::string::npos) << shown;
    }
}

}  // namespace
}  // namespace kvr::test
