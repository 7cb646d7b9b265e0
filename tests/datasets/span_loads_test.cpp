// Every load of a span's files after the start reads each file as the start
// does: a file that is there and cannot be opened once (a file another
// program holds) is told with the start's words and the span named, its
// kind is not saved, and the step that needed it is not done: the switch
// stays in the span it was in, the carrying leaves that span as it was, the
// lessons the whole year's change of week reads back are not written, the
// hours are not counted, no division is made. No file loses a byte. Both
// samples, with two spans.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/deletion_cascade.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/staged_files.h"
#include "data/subject_name_rec.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "datasets/span_dates.h"
#include "datasets/span_division.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "hours/hours_over_spans.h"
#include "model_fixture.h"
#include "started_data_set.h"

namespace kvr::test {
// Named: the tests compile in batches, whose sources share one anonymous
// namespace.
namespace span_loads {

namespace fs = std::filesystem;

constexpr char kSpring[] = "04010930";
constexpr char kAutumn[] = "10010331";
constexpr char kUnopenable[] =
    " を読み込めませんでした。ファイルを開けません。ほかのプログラムが使用中か、読み取りの権限が"
    "ありません。";

// The n-th open for reading (from 1) of the one file named fails, as an
// open of a file another program holds does; the others are let through.
std::string g_failing;
int g_failAt = 0;
int g_opens = 0;

std::string Slashed(std::string_view path) {
    std::string text(path);
    for (char& c : text) c = c == '\\' ? '/' : c;
    return text;
}

bool FailOneOpen(FileOp op, std::string_view path) {
    if (op != FileOp::kOpenRead || Slashed(path) != g_failing) return true;
    return ++g_opens != g_failAt;
}

// The data files of a folder with their bytes, and with backups their
// backups too.
std::map<std::string, std::string> DataFiles(const std::string& folder, bool backups = false) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        const std::string end = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (end == ".DAT" || (backups && end == ".BAK")) files[name] = bytes;
    }
    return files;
}

// Every data file as the change writes it when nothing fails; a backup
// either as it then is or, made where it made none, the file of before.
void ExpectAsTheChangeLeavesThem(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& changed,
                                 const std::map<std::string, std::string>& after) {
    for (const auto& [name, bytes] : changed) {
        const bool backup = name.size() > 4 && name.substr(name.size() - 4) == ".BAK";
        if (!backup || after.count(name) == 1) {
            EXPECT_EQ(after.count(name), 1u) << name;
            if (after.count(name) == 1) {
                EXPECT_EQ(after.at(name), bytes) << name;
            }
        }
    }
    for (const auto& [name, bytes] : after) {
        if (changed.count(name) == 1) continue;
        const std::string data = name.substr(0, name.size() - 4) + ".DAT";
        ASSERT_TRUE(name.substr(name.size() - 4) == ".BAK" && before.count(data) == 1) << name;
        EXPECT_EQ(bytes, before.at(data)) << name;
    }
}

class SpanLoads : public StartedDataSetTest, public ::testing::WithParamInterface<std::size_t> {
  protected:
    void SetUp() override {
        StartedDataSetTest::SetUp();
        Begin();
    }
    void TearDown() override {
        SetFileOpHook(nullptr);
        g_spanSyncNotes.clear();
        StartedDataSetTest::TearDown();
    }
    // The sample with a spring and an autumn span, each with its own copy
    // of the files and a timetable, started on the whole year.
    void Begin() {
        data = std::make_unique<TempFolder>();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        const SampleSet& set = SampleSets()[GetParam()];
        schoolKind = set.schoolKind;
        CopyDataFiles(SampleSetFolder(set), data->path());
        const std::string sample = ReadBytes(SampleSetFolder(set) + "/SAMPLE.KVR");
        WriteBytes(data->File("案1.KVR"), sample);
        WriteBytes(data->File("kvrkik00.dat"),
                   "01,0401,0331,案1\r\n02,0401,0930,春案\r\n03,1001,0331,秋案\r\n");
        for (const char* span : {kSpring, kAutumn}) {
            fs::create_directories(FsPath(data->File(span)));
            CopyDataFiles(data->path(), data->File(span));
        }
        WriteBytes(In(kSpring, "春案.KVR"), sample);
        WriteBytes(In(kAutumn, "秋案.KVR"), sample);
        g_prinaltoMode = 0;
        ASSERT_EQ(StartOn(data->path(), schoolKind, "案1.KVR"), 1);
        host.shown.clear();
    }
    std::string In(const char* span, const std::string& name) const {
        return data->File(span[0] == '\0' ? name : std::string(span) + "/" + name);
    }
    // The data files a span (or the whole year, "") keeps, by load number.
    std::vector<int> KindsWithFiles(const char* span) const {
        std::vector<int> kinds;
        const int last = schoolKind == kHighSchoolEdition ? 20 : 15;
        for (int n = 2; n <= last; ++n) {
            if (n == 16) continue;  // the subject areas are the data set's, read at the start
            if (Exists(In(span, std::string(MasterDataBaseName(n)) + ".DAT"))) kinds.push_back(n);
        }
        return kinds;
    }
    void FailOpen(const std::string& path, int at) {
        g_failing = Slashed(path);
        g_failAt = at;
        g_opens = 0;
        SetFileOpHook(FailOneOpen);
    }
    std::string Told() const {
        std::string told;
        for (const auto& shown : host.shown) told += shown.text + "\n";
        return told;
    }
    void ExpectNothingKeptOffTheDisk() const {
        for (int n = 2; n <= 20; ++n) EXPECT_FALSE(IsMasterDataSaveBlocked(n)) << n;
    }

    int schoolKind = 0;
    std::unique_ptr<TempFolder> data;
};

// The span bar's switch to the autumn with one of its files unopenable
// once: told, the whole year stays current with its tables, board and
// saves, and no file of either folder changes; the next switch goes.
TEST_P(SpanLoads, ASwitchWithAFileUnopenableIsToldAndStaysInTheSpanItWasIn) {
    const int teachers = g_teacherCount;
    const std::vector<std::string> board = TimetableLinesOfPass(0);
    for (const int n : KindsWithFiles(kAutumn)) {
        const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
        SCOPED_TRACE(file);
        const auto autumn = DataFiles(data->File(kAutumn));
        // The files as a save of the tables read writes them.
        SaveEverything();
        const auto wholeYear = DataFiles(data->path());
        host.shown.clear();
        FailOpen(In(kAutumn, file), 1);
        EXPECT_EQ(SwitchSpan(2), 0);
        SetFileOpHook(nullptr);
        ASSERT_EQ(host.shown.size(), 1u) << Told();
        EXPECT_EQ(host.shown[0].text, "実施期間 (10/01-03/31) の " + file + kUnopenable +
                                          "\r\n実施期間は切り替えていません。");
        EXPECT_EQ(host.shown[0].caption, "実施期間");
        EXPECT_EQ(g_currentSpan, g_spanList);
        EXPECT_EQ(g_teacherCount, teachers);
        EXPECT_EQ(TimetableLinesOfPass(0), board);
        ExpectNothingKeptOffTheDisk();
        // The exit's save writes the whole year's tables as they were read.
        SaveEverything();
        EXPECT_EQ(DataFiles(data->path()), wholeYear);
        EXPECT_EQ(DataFiles(data->File(kAutumn)), autumn);
    }
    // Once the file can be read the switch goes, and says nothing.
    host.shown.clear();
    EXPECT_EQ(SwitchSpan(2), 1);
    EXPECT_EQ(g_currentSpan, SpanAt(2));
    EXPECT_EQ(Told(), "");
}

// A teacher deleted in the whole year, carried into the spans while one of
// the spring's files cannot be opened once: the spring keeps every byte and
// is named as not changed; the autumn loses the teacher; the whole year is
// current again and nothing is kept off its disk.
TEST_P(SpanLoads, TheCarryingLeavesASpanWithAFileUnopenableAsItWasAndSaysSo) {
    const std::string teacher(CodeText(g_teachers[0].code));
    // The whole year saved without the teacher and its lessons, as its
    // screen's delete and close leave it.
    DeleteSubjectsOfTeacher(teacher.c_str());
    ASSERT_EQ(DeleteTeacher(1), 0);
    g_teachersModified = 1;
    SaveAllMasterData();
    const auto autumnBefore = DataFiles(data->File(kAutumn));
    for (const int n : KindsWithFiles(kSpring)) {
        const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
        SCOPED_TRACE(file);
        for (const auto& [name, bytes] : autumnBefore) WriteBytes(In(kAutumn, name), bytes);
        const auto spring = DataFiles(data->File(kSpring));
        host.shown.clear();
        g_spanSyncNotes[SCREEN_TEACHER_INFO].deleted = {teacher};
        const CTableSnapshot before;
        FailOpen(In(kSpring, file), 1);
        EXPECT_EQ(PropagateToSpans(SCREEN_TEACHER_INFO, before), 0);
        SetFileOpHook(nullptr);
        ASSERT_EQ(host.shown.size(), 1u) << Told();
        EXPECT_EQ(host.shown[0].text, "実施期間 (04/01-09/30) の " + file + kUnopenable +
                                          "\r\nこの期間には、通年での変更を反映していません。");
        EXPECT_EQ(DataFiles(data->File(kSpring)), spring);
        EXPECT_EQ(ReadBytes(In(kAutumn, "KVRTEAB0.DAT")).find(teacher), std::string::npos);
        EXPECT_EQ(g_currentSpan, g_spanList);
        ExpectNothingKeptOffTheDisk();
    }
}

// The whole year's change refused for a lessons file another program
// holds says it could not read that file, and writes nothing later: once
// the file is free, the next save finds nothing to write, and every file
// and backup stays as it was.
TEST_P(SpanLoads, ACycleChangeRefusedForAHeldFileSaysSoAndWritesNothingLater) {
    auto change = [this] {
        host.answers.assign(8, true);
        return ChangeWholeYearCycleTo(CycleOfRadio(3, 5));
    };
    for (const char* file : {"KVRLESB0.DAT", "KVRSPEB0.DAT", "KVRATRB0.DAT"}) {
        SCOPED_TRACE(file);
        // The open that refuses the change: the first of the copy's.
        Begin();
        FailOpen(data->File(file), 0);
        ASSERT_EQ(change(), 1);
        const int opens = g_opens;
        int refused = 0;
        for (int at = 1; at <= opens && refused == 0; ++at) {
            Begin();
            const auto before = DataFiles(data->path(), true);
            FailOpen(data->File(file), at);
            const int result = change();
            SetFileOpHook(nullptr);
            if (result != 0) continue;
            refused = at;
            EXPECT_EQ(Told(), "通年のサイクルのファイル " + std::string(file) + kUnopenable +
                                  "\n変更していません。\n");
            EXPECT_TRUE(DataFiles(data->path(), true) == before);
            host.shown.clear();
            EXPECT_EQ(SaveAllMasterData(), 0);
            EXPECT_EQ(Told(), "");
            const auto after = DataFiles(data->path(), true);
            for (const auto& [name, bytes] : after)
                EXPECT_TRUE(before.count(name) == 1 && before.at(name) == bytes) << name;
            EXPECT_EQ(after.size(), before.size());
        }
        EXPECT_GT(refused, 0) << "no open refused the change";
    }
    // The change's own file not made: said so, and nothing written later.
    for (int at = 1; at <= 12; ++at) {
        SCOPED_TRACE("write " + std::to_string(at));
        Begin();
        const auto before = DataFiles(data->path(), true);
        g_failAt = at;
        g_opens = 0;
        SetFileOpHook([](FileOp op, std::string_view path) {
            if ((op != FileOp::kOpenWrite && op != FileOp::kWrite) ||
                path.find(kCycleStagingFolder) == std::string_view::npos)
                return true;
            return ++g_opens != g_failAt;
        });
        const int result = change();
        SetFileOpHook(nullptr);
        if (result != 0) continue;
        EXPECT_EQ(Told(), "通年のサイクルのファイルを作成できませんでした。\n変更していません。\n");
        EXPECT_TRUE(DataFiles(data->path(), true) == before);
        host.shown.clear();
        EXPECT_EQ(SaveAllMasterData(), 0);
        const auto after = DataFiles(data->path(), true);
        for (const auto& [name, bytes] : after)
            EXPECT_TRUE(before.count(name) == 1 && before.at(name) == bytes) << name;
    }
}

// The whole year's change to two weeks with the n-th open of a lesson file
// failing, for every open the change makes of it: the change is refused
// whole (told, every file as before), or done, with the file read back told
// and neither it nor its backup written again, not even by the exit's
// save; no file ever differs from what the change writes when nothing
// fails.
TEST_P(SpanLoads, TheLessonsTheCycleChangeReadsBackAreToldAndNeverEmptied) {
    auto change = [this] {
        host.answers.assign(8, true);
        return ChangeWholeYearCycleTo(CycleOfRadio(3, 5));
    };
    const auto before = DataFiles(data->path(), true);
    ASSERT_EQ(change(), 1);
    const auto changed = DataFiles(data->path(), true);
    for (const int n : {7, 8, 9, 13}) {
        const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
        // How many times a change opens the file.
        Begin();
        FailOpen(data->File(file), 0);
        ASSERT_EQ(change(), 1);
        const int opens = g_opens;
        int readBack = 0;
        for (int at = 1; at <= opens; ++at) {
            SCOPED_TRACE(file + ", open " + std::to_string(at) + " of " + std::to_string(opens));
            Begin();
            FailOpen(data->File(file), at);
            const int result = change();
            SetFileOpHook(nullptr);
            if (result == 0) {
                EXPECT_EQ(Told(), "通年のサイクルのファイル " + file + kUnopenable +
                                      "\n変更していません。\n");
                EXPECT_EQ(DataFiles(data->path(), true), before);
                continue;
            }
            const auto after = DataFiles(data->path(), true);
            ExpectAsTheChangeLeavesThem(before, changed, after);
            if (Told().empty()) continue;
            ++readBack;
            const bool naming = n == 7 || n == 8;
            EXPECT_EQ(Told(), file + kUnopenable + "\r\nファイルを失わないよう、この情報" +
                                  (naming ? "と、これを参照する情報" : "") +
                                  "はファイルに保存しません。\n");
            EXPECT_TRUE(IsMasterDataSaveBlocked(SaveNumberOfLoad(n)));
            // Neither the file nor its backup is written again, not even by
            // the exit's save.
            SaveEverything();
            const std::string backup = file.substr(0, file.size() - 4) + ".BAK";
            EXPECT_EQ(ReadBytes(data->File(file)), after.at(file));
            EXPECT_EQ(Exists(data->File(backup)), after.count(backup) == 1);
            if (after.count(backup) == 1) {
                EXPECT_EQ(ReadBytes(data->File(backup)), after.at(backup));
            }
        }
        EXPECT_GT(readBack, 0) << file << ": no open of the reading back failed";
    }
}

// The hours over the spans with a file of the spring's that the count reads
// unopenable once: told which, nothing is counted, nothing written.
TEST_P(SpanLoads, TheHoursWithASpansFileUnopenableAreToldAndNotCounted) {
    std::vector<std::string> files = {"春案.KVR"};
    for (const int n : {2, 7, 8, 9}) files.push_back(std::string(MasterDataBaseName(n)) + ".DAT");
    const std::string subject(CodeText(g_subjectNames[0].code));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto spring = DataFiles(data->File(kSpring));
        host.shown.clear();
        FailOpen(In(kSpring, file), 1);
        HoursSpanReading reading;
        EXPECT_FALSE(reading.Read());
        SetFileOpHook(nullptr);
        EXPECT_FALSE(reading.Whole());
        EXPECT_TRUE(reading.Spans().empty());
        ASSERT_EQ(host.shown.size(), 1u) << Told();
        EXPECT_EQ(host.shown[0].text, "実施期間 (04/01-09/30) の " + file + kUnopenable +
                                          "\r\n時数は計算していません。");
        EXPECT_EQ(host.shown[0].caption, "時数計算");
        EXPECT_EQ(ComputeHoursForGrade(subject.c_str(), {"1年1組"}, kHoursScreenSlot, &reading),
                  kHoursNothingToCount);
        EXPECT_EQ(DataFiles(data->File(kSpring)), spring);
    }
    // Read whole, the spring counts.
    host.shown.clear();
    HoursSpanReading reading;
    EXPECT_TRUE(reading.Read());
    EXPECT_EQ(Told(), "");
    EXPECT_GE(reading.Spans().size(), 2u);
}

// The division's subject names with the n-th open of their file failing,
// for every open the division's reading makes of it: read whole, or told
// and no division made, nothing written.
TEST_P(SpanLoads, TheDivisionsSubjectNamesUnopenableAreToldAndNoDivisionIsMade) {
    const std::string file = data->File("KVRLCOB0.DAT");
    FailOpen(file, 0);
    SpanDivision whole;
    ASSERT_TRUE(whole.Load(data->path()));
    const int opens = g_opens;
    ASSERT_GT(whole.RowCount(), 0);
    int refused = 0;
    for (int at = 1; at <= opens; ++at) {
        SCOPED_TRACE("open " + std::to_string(at) + " of " + std::to_string(opens));
        const auto files = FolderFiles(data->path());
        host.shown.clear();
        FailOpen(file, at);
        SpanDivision division;
        const bool loaded = division.Load(data->path());
        SetFileOpHook(nullptr);
        if (loaded) {
            EXPECT_EQ(division.RowCount(), whole.RowCount());
            EXPECT_EQ(Told(), "");
            continue;
        }
        ++refused;
        const std::string told =
            std::string("KVRLCOB0.DAT") + kUnopenable + "\r\n期間分割は行いません。";
        ASSERT_EQ(host.shown.size(), 1u) << Told();
        EXPECT_EQ(host.shown[0].text, told);
        EXPECT_EQ(host.shown[0].caption, "期間分割");
        ASSERT_GT(division.AddSpan("0501", "0630"), 0);
        EXPECT_EQ(division.Write(data->path()), 0);
        EXPECT_EQ(host.shown.back().text, told);
        EXPECT_FALSE(Exists(data->File("05010630")));
        EXPECT_EQ(FolderFiles(data->path()), files);
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SpanLoads, ::testing::Values(0u, 1u),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(SampleSets()[info.param].schoolKind ==
                                                        kJuniorHighEdition
                                                    ? "JuniorHigh"
                                                    : "HighSchool");
                         });

}  // namespace span_loads
}  // namespace kvr::test
