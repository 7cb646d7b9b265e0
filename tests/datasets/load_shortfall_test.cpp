// A data set one of whose files lost, repeated or damaged a record line,
// started on its work copy, on both samples: the file is told by name with
// the question whether the kinds written from what it holds stay off the
// disk; the timetable's lines that end off the board (the pieces lifted for
// a missing lesson, teacher or room included) are counted and told; the
// work copy is kept whole under the name the message gives before it is
// written with fewer placements; and every other file keeps its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "construction/board_closing.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "model_fixture.h"
#include "placed_cells.h"
#include "started_data_set.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWorkCopyLines = 167;
constexpr char kWorkCopyFile[] = "TEMP9999.KVR";
constexpr char kKeptWorkCopy[] = "未保存作業01.KVR";

enum class LineDamage { kNone, kCutLast, kRepeatFirst, kBreakLast };

// Where the n-th line (from 0) of CR LF bytes starts.
std::size_t RecordLineAt(const std::string& bytes, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = bytes.find('\n', at) + 1;
    return at;
}

std::string WithDamage(const std::string& bytes, LineDamage damage) {
    const std::size_t last = bytes.rfind('\n', bytes.size() - 2) + 1;
    switch (damage) {
        case LineDamage::kNone:
            return bytes;
        case LineDamage::kCutLast:
            return bytes.substr(0, last);
        case LineDamage::kRepeatFirst: {
            const std::size_t first = RecordLineAt(bytes, 1);
            const std::size_t second = RecordLineAt(bytes, 2);
            return bytes.substr(0, second) + bytes.substr(first, second - first) +
                   bytes.substr(second);
        }
        case LineDamage::kBreakLast: {
            // The record's code letter lost: the reader passes the line over.
            std::string broken = bytes;
            broken[last] = '?';
            return broken;
        }
    }
    return bytes;
}

std::string KeepOffQuestion(const std::string& found, const std::string& files) {
    return found + "\r\nファイルを失わないよう、" + files +
           " をファイルに保存しないでおきますか。\r\n（いいえの場合は、" + files +
           " を今の内容のまま保存します。）";
}

std::string NotPlacedText(const char* file, int lines, int total) {
    return std::string("時間割ファイル \"") + file + "\" の " + std::to_string(lines) + " 行 (全 " +
           std::to_string(total) +
           " 行) は、コマやクラス、その科目・先生・教室が見つからないか行が欠けているため、"
           "置けませんでした。";
}

const std::string kKeptWholeText =
    "\r\n置けなかった行を含む元の作業用の時間割 TEMP9999 は、時間割「未保存作業01」として"
    "残してあります。TEMP9999 は、置けた分だけで書き直しました。";

// The names of the files that are not in both, or differ.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) changed.push_back(name);
    }
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0) changed.push_back(name);
    return changed;
}

class LoadShortfall : public StartedDataSetTest {
  protected:
    void Prepare(const SampleSet& set, const char* file, LineDamage damage) {
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(FsPath(SampleSetFolder(set))))
            fs::copy_file(entry.path(), FsPath(data.path()) / entry.path().filename());
        WriteBytes(data.File(file), WithDamage(ReadBytes(data.File(file)), damage));
        g_prinaltoMode = 0;
    }
    // A spring and an autumn span, each with its own copy of the files.
    void GiveTwoSpans() {
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,\r\n02,0401,0930,\r\n03,1001,0331,\r\n");
        for (const char* folder : {"04010930", "10010331"}) {
            fs::create_directories(FsPath(data.File(folder)));
            CopyDataFiles(data.path(), data.File(folder));
        }
    }
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const auto& shown : host.shown) told.push_back(shown.text);
        return told;
    }
    TempFolder data;
};

// Load numbers by file, for the save blocks.
int LoadNumberOfFile(const std::string& file) {
    for (int n = 2; n <= 20; ++n)
        if (file == std::string(MasterDataBaseName(n)) + ".DAT") return n;
    return 0;
}

TEST_F(LoadShortfall, AStartToldOfAShortOrRepeatingFileKeepsEveryLineAndRecord) {
    constexpr int kRefused = -1;
    struct Case {
        const char* name;
        const char* file;
        LineDamage damage;
        // What is told before the timetable, by sample (junior high, high school).
        std::vector<std::string> told[2];
        int notPlaced;  // of the work copy's lines; kRefused: none placed, none written
        std::vector<std::string> keptOff;     // files a Yes keeps as they are
        std::vector<std::string> askedAbout;  // of them, those a No lets be saved
    };
    const std::string lessonsTold = "KVRLESB0.DAT に、KVRSPEB0.DAT が使うレコードがありません (";
    const std::string tail = ")。\r\nファイルの行が欠けているおそれがあります。";
    const std::string attributes =
        "KVRATRB0.DAT を読み込めませんでした。読み込めない行があります。\r\n"
        "ファイルを失わないよう、この情報はファイルに保存しません。";
    const std::string teachers = KeepOffQuestion(
        "KVRTEAB0.DAT に、KVRLESB0.DAT が使うレコードがありません (T000000012" + tail,
        "KVRLESB0.DAT");
    const std::string rooms = KeepOffQuestion(
        "KVRROMB0.DAT に、KVRLESB0.DAT が使うレコードがありません (R000000005" + tail,
        "KVRLESB0.DAT");
    const std::string pieces = KeepOffQuestion(
        "KVRPIEB0.DAT に、同じコードの行が二度以上あります (P000000001)。", "KVRPIEB0.DAT");
    const std::string brokenRoom =
        "KVRROMB0.DAT を読み込めませんでした。読み込めない行があります。\r\n"
        "ファイルを失わないよう、この情報と、これを参照する情報はファイルに保存しません。";
    const std::string refused =
        "時間割ファイル \"TEMP9999.KVR\" は読み込みませんでした。\r\n"
        "コマ情報 (KVRPIEB0.DAT) が完全には読み込めていないため、時間割を正しく置けません。\r\n"
        "データを直してから、もう一度読み込んでください。\r\n"
        "時間割ファイルと作業用の時間割 TEMP9999 は、そのまま残してあります。";
    const std::string repeatedTeacher = KeepOffQuestion(
        "KVRTEAB0.DAT に、同じコードの行が二度以上あります (T000000001)。", "KVRTEAB0.DAT");
    const Case cases[] = {
        {"lessons less their last record",
         "KVRLESB0.DAT",
         LineDamage::kCutLast,
         {{KeepOffQuestion(lessonsTold + "L100000042" + tail, "KVRSPEB0.DAT")},
          {KeepOffQuestion(lessonsTold + "L100000045" + tail, "KVRSPEB0.DAT")}},
         2,
         {"KVRSPEB0.DAT"},
         {"KVRSPEB0.DAT"}},
        {"teachers less their last record",
         "KVRTEAB0.DAT",
         LineDamage::kCutLast,
         {{attributes, teachers}, {attributes, teachers}},
         12,
         {"KVRLESB0.DAT", "KVRATRB0.DAT"},
         {"KVRLESB0.DAT"}},
        {"rooms less their last record",
         "KVRROMB0.DAT",
         LineDamage::kCutLast,
         {{attributes, rooms}, {attributes, rooms}},
         12,
         {"KVRLESB0.DAT", "KVRATRB0.DAT"},
         {"KVRLESB0.DAT"}},
        // A record the reader passes over keeps the pieces off the disk, and
        // the timetable is not loaded at all.
        {"a room record damaged",
         "KVRROMB0.DAT",
         LineDamage::kBreakLast,
         {{brokenRoom, refused}, {brokenRoom, refused}},
         kRefused,
         {"KVRROMB0.DAT", "KVRPIEB0.DAT", "KVRATRB0.DAT"},
         {}},
        {"a teacher line repeated",
         "KVRTEAB0.DAT",
         LineDamage::kRepeatFirst,
         {{repeatedTeacher}, {repeatedTeacher}},
         0,
         {"KVRTEAB0.DAT"},
         {"KVRTEAB0.DAT"}},
        {"a piece line repeated",
         "KVRPIEB0.DAT",
         LineDamage::kRepeatFirst,
         {{pieces}, {pieces}},
         0,
         {"KVRPIEB0.DAT"},
         {"KVRPIEB0.DAT"}},
    };
    for (const SampleSet& set : SampleSets()) {
        const int sample = set.schoolKind == kHighSchoolEdition ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(set.name) + ": " + c.name);
            Prepare(set, c.file, c.damage);
            const std::map<std::string, std::string> before = FolderFiles(data.path());
            const std::string workCopy = before.at(kWorkCopyFile);

            host.shown.clear();
            host.answers.assign(4, true);
            ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
            std::vector<std::string> told = c.told[sample];
            if (c.notPlaced > 0)
                told.push_back(NotPlacedText(kWorkCopyFile, c.notPlaced, kWorkCopyLines) +
                               kKeptWholeText);
            EXPECT_EQ(Told(), told);
            const int placed = c.notPlaced == kRefused ? 0 : kWorkCopyLines - c.notPlaced;
            EXPECT_EQ(PlacedClassCells(), placed);

            // Nothing but the work copy changed, and it only after it was
            // kept whole under the name told.
            std::map<std::string, std::string> after = FolderFiles(data.path());
            // The span list a data set without one is given at its start.
            after.erase("kvrkik00.dat");
            if (c.notPlaced != kRefused) {
                EXPECT_EQ(after["TEMP9999.BAK"], workCopy);
                after.erase("TEMP9999.BAK");
            }
            if (c.notPlaced > 0) {
                EXPECT_EQ(after[kKeptWorkCopy], workCopy);
                after.erase(kKeptWorkCopy);
                EXPECT_EQ(CrLfLines(after[kWorkCopyFile]).size(),
                          static_cast<std::size_t>(kWorkCopyLines - c.notPlaced + 1));
                after[kWorkCopyFile] = workCopy;
            }
            EXPECT_EQ(ChangedFiles(before, after), std::vector<std::string>{});

            // Answered Yes: the kinds written from the short file stay as
            // they are through a save of everything.
            for (const std::string& file : c.keptOff)
                EXPECT_TRUE(IsMasterDataSaveBlocked(SaveNumberOfLoad(LoadNumberOfFile(file))))
                    << file;
            SaveEverything();
            for (const std::string& file : c.keptOff)
                EXPECT_EQ(ReadBytes(data.File(file)), before.at(file)) << file;

            // The next start finds the work copy whole as it was written, the
            // lines it lacks still under the name told, and keeps nothing more.
            host.shown.clear();
            host.answers.clear();
            ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
            EXPECT_EQ(Told(), c.told[sample]);
            EXPECT_EQ(PlacedClassCells(), placed);
            EXPECT_FALSE(Exists(data.File("未保存作業02.KVR")));
            if (c.notPlaced > 0) {
                EXPECT_EQ(ReadBytes(data.File(kKeptWorkCopy)), workCopy);
            }
            // Answered No: the kinds asked about are saved as they stand.
            for (const std::string& file : c.keptOff) {
                const bool asked =
                    std::find(c.askedAbout.begin(), c.askedAbout.end(), file) != c.askedAbout.end();
                EXPECT_EQ(IsMasterDataSaveBlocked(SaveNumberOfLoad(LoadNumberOfFile(file))), !asked)
                    << file;
            }
        }
    }
}

// The last 25 lessons cut: every file naming them is asked about at once,
// and a Yes keeps the pieces and the courses as they are on disk, where a
// save would have written their kinds and subject rows anew.
TEST_F(LoadShortfall, LessonsCutDeepKeepThePiecesAndCoursesAsTheyAre) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        Prepare(set, "KVRBAS00.DAT", LineDamage::kNone);
        std::string lessons = ReadBytes(data.File("KVRLESB0.DAT"));
        for (int n = 0; n < 25; ++n) lessons = WithDamage(lessons, LineDamage::kCutLast);
        WriteBytes(data.File("KVRLESB0.DAT"), lessons);
        const std::map<std::string, std::string> before = FolderFiles(data.path());
        host.shown.clear();
        host.answers.assign(1, true);
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
        const bool high = set.schoolKind == kHighSchoolEdition;
        const std::string files =
            high ? "KVRSPEB0.DAT・KVRPIEB0.DAT・KVRCRSB0.DAT" : "KVRSPEB0.DAT・KVRPIEB0.DAT";
        const int notPlaced = high ? 42 : 64;
        const std::vector<std::string> told = {
            KeepOffQuestion("KVRLESB0.DAT に、" + files +
                                " が使うレコードがありません (L100000040 など 24 件)。\r\n"
                                "ファイルの行が欠けているおそれがあります。",
                            files),
            NotPlacedText(kWorkCopyFile, notPlaced, kWorkCopyLines) + kKeptWholeText};
        EXPECT_EQ(Told(), told);
        EXPECT_EQ(PlacedClassCells(), kWorkCopyLines - notPlaced);
        SaveEverything();
        for (const char* file : {"KVRPIEB0.DAT", "KVRSPEB0.DAT", "KVRCRSB0.DAT"}) {
            if (before.count(file) != 0) {
                EXPECT_EQ(ReadBytes(data.File(file)), before.at(file)) << file;
            }
        }
        EXPECT_EQ(ReadBytes(data.File(kKeptWorkCopy)), before.at(kWorkCopyFile));
    }
}

// The other loads that place a timetable count the same way: 時間割読込 of a
// named timetable and the comparison's load tell the lines left off and
// leave the file as it is.
TEST_F(LoadShortfall, ALoadAndAComparisonTellTheLinesLeftOffAndKeepTheFile) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        Prepare(set, "KVRTEAB0.DAT", LineDamage::kCutLast);
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, ""), 1);
        const std::string named = ReadBytes(data.File("SAMPLE.KVR"));
        const int lines = static_cast<int>(CrLfLines(named).size()) - 1;
        for (int load = 0; load < 2; ++load) {
            SCOPED_TRACE(load);
            host.shown.clear();
            ASSERT_EQ(load == 0 ? RunTimetableFileOperation(kLoadTimetable, "SAMPLE.KVR")
                                : OpenTimetableByName("", "SAMPLE.KVR"),
                      1);
            const int placed = PlacedClassCells();
            ASSERT_LT(placed, lines);
            ASSERT_FALSE(host.shown.empty());
            EXPECT_EQ(host.shown.back().text,
                      NotPlacedText("SAMPLE.KVR", lines - placed, lines) +
                          "\r\n置けなかった行は、時間割ファイルにそのまま残してあります。");
            EXPECT_EQ(ReadBytes(data.File("SAMPLE.KVR")), named);
        }
    }
}

// A switch into a span whose lessons file lost a record: the span's work
// copy is told of as placed in part and kept whole under a name in the
// span's folder before the switch back writes the board over it.
TEST_F(LoadShortfall, ASpanSwitchKeepsTheSpansWorkCopyWholeUnderTheNameItTells) {
    const std::string span = "04010930";
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        Prepare(set, "KVRBAS00.DAT", LineDamage::kNone);
        GiveTwoSpans();
        const std::string lessons = data.File(span + "/KVRLESB0.DAT");
        WriteBytes(lessons, WithDamage(ReadBytes(lessons), LineDamage::kCutLast));
        const std::string workCopy = ReadBytes(data.File(kWorkCopyFile));
        WriteBytes(data.File(span + "/" + kWorkCopyFile), workCopy);
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);

        host.shown.clear();
        ASSERT_EQ(SwitchSpan(1), 1);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(
            host.shown.back().text,
            NotPlacedText(kWorkCopyFile, 2, kWorkCopyLines) +
                "\r\n置けなかった行を含む元の作業用の時間割 TEMP9999 は、時間割「未保存作業01」"
                "として残してあります。");
        EXPECT_EQ(PlacedClassCells(), kWorkCopyLines - 2);
        EXPECT_EQ(ReadBytes(data.File(span + "/" + kKeptWorkCopy)), workCopy);
        ASSERT_EQ(SwitchSpan(0), 1);
        EXPECT_EQ(ReadBytes(data.File(span + "/" + kKeptWorkCopy)), workCopy);
        EXPECT_EQ(CrLfLines(ReadBytes(data.File(span + "/" + kWorkCopyFile))).size(),
                  static_cast<std::size_t>(kWorkCopyLines - 2 + 1));
        EXPECT_EQ(ReadBytes(data.File(kWorkCopyFile)), workCopy);
    }
}

// A switch into a span one of whose files lost its last record or repeats a
// line asks of it what the start asks, in the same words: a Yes keeps the
// kind that would be written from it as it is on disk through a save of
// everything, a No lets it be saved. The whole year's files are not asked of.
TEST_F(LoadShortfall, ASpanSwitchAsksOfAShortOrRepeatingFileAsTheStart) {
    struct Case {
        const char* name;
        const char* file;
        LineDamage damage;
        std::string found[2];  // by sample (junior high, high school)
        const char* keptOff;
    };
    const std::string lessons = "KVRLESB0.DAT に、KVRSPEB0.DAT が使うレコードがありません (";
    const std::string tail = ")。\r\nファイルの行が欠けているおそれがあります。";
    const std::string teachers = "KVRTEAB0.DAT に、同じコードの行が二度以上あります (T000000001)。";
    const Case cases[] = {
        {"lessons less their last record",
         "KVRLESB0.DAT",
         LineDamage::kCutLast,
         {lessons + "L100000042" + tail, lessons + "L100000045" + tail},
         "KVRSPEB0.DAT"},
        {"a teacher line repeated",
         "KVRTEAB0.DAT",
         LineDamage::kRepeatFirst,
         {teachers, teachers},
         "KVRTEAB0.DAT"},
    };
    const std::string span = "04010930";
    for (const SampleSet& set : SampleSets()) {
        const int sample = set.schoolKind == kHighSchoolEdition ? 1 : 0;
        for (const Case& c : cases) {
            for (const bool yes : {true, false}) {
                SCOPED_TRACE(std::string(set.name) + ": " + c.name + (yes ? ", Yes" : ", No"));
                Prepare(set, "KVRBAS00.DAT", LineDamage::kNone);
                GiveTwoSpans();
                const std::string damaged = data.File(span + "/" + c.file);
                WriteBytes(damaged, WithDamage(ReadBytes(damaged), c.damage));
                ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
                const std::map<std::string, std::string> before = FolderFiles(data.File(span));

                host.shown.clear();
                host.answers.assign(1, yes);
                ASSERT_EQ(SwitchSpan(1), 1);
                std::vector<std::string> asked;
                for (const auto& shown : host.shown) {
                    if (shown.kind != RecordingHost::Shown::Kind::kQuestion) continue;
                    asked.push_back(shown.text);
                    EXPECT_EQ(shown.caption, "実施期間");
                }
                EXPECT_EQ(asked,
                          std::vector<std::string>{KeepOffQuestion(c.found[sample], c.keptOff)});
                EXPECT_EQ(IsMasterDataSaveBlocked(SaveNumberOfLoad(LoadNumberOfFile(c.keptOff))),
                          yes);

                SaveEverything();
                const std::string kept = data.File(span + "/" + c.keptOff);
                const std::string backup = kept.substr(0, kept.size() - 4) + ".BAK";
                if (yes) {
                    EXPECT_EQ(ReadBytes(kept), before.at(c.keptOff));
                    EXPECT_FALSE(Exists(backup));
                } else {
                    // Written: the file of before is its backup.
                    EXPECT_EQ(ReadBytes(backup), before.at(c.keptOff));
                }
            }
        }
    }
}

// The whole year read again by the switch back from a span is asked of as
// the start asked: the Yes given then holds through a save of everything
// only as it is given again, and no file is written.
TEST_F(LoadShortfall, TheSwitchBackToTheWholeYearAsksAgainOfItsRepeatingFile) {
    const std::string question = KeepOffQuestion(
        "KVRTEAB0.DAT に、同じコードの行が二度以上あります (T000000001)。", "KVRTEAB0.DAT");
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        Prepare(set, "KVRTEAB0.DAT", LineDamage::kRepeatFirst);
        GiveTwoSpans();
        const std::string teachers = ReadBytes(data.File("KVRTEAB0.DAT"));
        host.answers.assign(1, true);
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
        ASSERT_EQ(SwitchSpan(1), 1);
        host.shown.clear();
        host.answers.assign(1, true);
        ASSERT_EQ(SwitchSpan(0), 1);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown[0].text, question);
        EXPECT_EQ(host.shown[0].caption, "実施期間");
        SaveEverything();
        EXPECT_EQ(ReadBytes(data.File("KVRTEAB0.DAT")), teachers);
        EXPECT_FALSE(Exists(data.File("KVRTEAB0.BAK")));
    }
}

// A work copy placed in part that cannot be kept under a name is not
// written over, at the start nor by a board's closing after it.
TEST_F(LoadShortfall, AWorkCopyThatCannotBeKeptIsNotWrittenWithFewerPlacements) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        Prepare(set, "KVRLESB0.DAT", LineDamage::kCutLast);
        const std::string workCopy = ReadBytes(data.File(kWorkCopyFile));
        SetFileOpHook([](FileOp op, std::string_view path) {
            return op != FileOp::kOpenWrite || path.find("未保存作業") == std::string_view::npos;
        });
        host.shown.clear();
        ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back().text,
                  NotPlacedText(kWorkCopyFile, 2, kWorkCopyLines) +
                      "\r\n置けなかった行は、時間割ファイルにそのまま残してあります。"
                      "\r\n別の名前で残せなかったため、TEMP9999 は書き換えません。");
        g_timetableModified = 1;
        SaveWorkTimetableOnClose();
        SetFileOpHook(nullptr);
        EXPECT_EQ(ReadBytes(data.File(kWorkCopyFile)), workCopy);
        EXPECT_FALSE(Exists(data.File("TEMP9999.BAK")));
        EXPECT_FALSE(Exists(data.File(kKeptWorkCopy)));
    }
}

// An elective-group file that reads without fault and still lost lines
// (cut at a line end, emptied of its records, a class code broken): the
// special subjects and pieces on file are no longer those the groups make,
// which the start tells; the groups and the kinds made from them are then
// not written, not even by a save of every kind, which would make them anew
// from what is left. Whole files are told nothing and kept off nothing, in
// both samples.
TEST_F(LoadShortfall, AnElectiveGroupFileThatLostLinesIsToldAndNothingIsMadeFromIt) {
    const std::vector<std::string> remade = {"KVRSPEB0.DAT", "KVRPIEB0.DAT", "KVRSLLB0.DAT",
                                             "KVRSLCB0.DAT"};
    const auto headerOnly = [](const std::string& bytes) {
        return bytes.substr(0, bytes.find('\n') + 1);
    };
    const auto classBroken = [](const std::string& bytes) {
        std::string broken = bytes;
        broken[broken.rfind("C0")] = '\0';
        return broken;
    };
    const struct {
        const char* file;
        std::function<std::string(const std::string&)> damage;
    } cases[] = {
        {"KVRSLLB0.DAT", [](const std::string& b) { return WithDamage(b, LineDamage::kCutLast); }},
        {"KVRSLLB0.DAT", headerOnly},
        {"KVRSLCB0.DAT", [](const std::string& b) { return WithDamage(b, LineDamage::kCutLast); }},
        {"KVRSLCB0.DAT", headerOnly},
        {"KVRSLCB0.DAT", classBroken},
    };
    const std::string kept =
        "\r\nファイルの行が欠けているおそれがあります。\r\nファイルを失わないよう、選択群の情報と、"
        "選択群から作る特別科目とコマの情報はファイルに保存しません。";
    const std::string head =
        "KVRSLCB0.DAT と KVRSLLB0.DAT の選択群が、KVRSPEB0.DAT と "
        "KVRPIEB0.DAT にある選択群の特別科目とコマに合いません (";
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        // Whole: nothing told, nothing kept off the disk.
        Prepare(set, "KVRTEAB0.DAT", LineDamage::kNone);
        host.shown.clear();
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        EXPECT_TRUE(Told().empty());
        for (int n = 2; n <= 20; ++n) EXPECT_FALSE(IsMasterDataSaveBlocked(n)) << n;
        if (set.schoolKind != kHighSchoolEdition) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            Prepare(set, "KVRTEAB0.DAT", LineDamage::kNone);
            WriteBytes(data.File(c.file), c.damage(ReadBytes(data.File(c.file))));
            const std::map<std::string, std::string> before = FolderFiles(data.path());
            host.shown.clear();
            host.answers.assign(4, true);
            ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
            const std::vector<std::string> told = Told();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].rfind(head, 0), 0u) << told[0];
            EXPECT_EQ(told[0].substr(told[0].size() - kept.size()), kept);
            SaveEverything();
            const std::map<std::string, std::string> after = FolderFiles(data.path());
            for (const std::string& file : remade)
                EXPECT_EQ(after.at(file), before.at(file)) << file;

            // The same file of a span: its switch is told and refused, and
            // nothing of the span is written.
            Prepare(set, "KVRTEAB0.DAT", LineDamage::kNone);
            GiveTwoSpans();
            const std::string inSpan = data.File(std::string("04010930/") + c.file);
            WriteBytes(inSpan, c.damage(ReadBytes(inSpan)));
            ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
            const std::map<std::string, std::string> span = FolderFiles(data.File("04010930"));
            host.shown.clear();
            EXPECT_EQ(SwitchSpan(1), 0);
            ASSERT_FALSE(Told().empty());
            EXPECT_NE(Told()[0].find("KVRSLLB0.DAT を読み込めませんでした。選択群が、それから作った"
                                     "特別科目とコマに合いません。"),
                      std::string::npos)
                << Told()[0];
            EXPECT_EQ(ChangedFiles(span, FolderFiles(data.File("04010930"))),
                      std::vector<std::string>{});
            SaveEverything();
            const std::map<std::string, std::string> spanAfter = FolderFiles(data.File("04010930"));
            for (const std::string& file : remade)
                EXPECT_EQ(spanAfter.at(file), span.at(file)) << file;
        }
    }
}

// A special-subject file cut at each of its line ends reads without fault.
// A cut inside a special subject's block leaves its head counting members
// the file lacks: told by name, and neither the special subjects nor the
// pieces (whose kinds a save would make anew from the members left) are
// written, at the start nor by a switch into a span, which is refused. A
// cut between blocks is asked of as records the pieces name. No cut loses a
// line at a save of everything; in the high school the elective groups may
// make their special subjects whole again.
TEST_F(LoadShortfall, ASpecialSubjectFileCutAtALineEndLosesNoLineAtASave) {
    const std::string span = "04010930";
    for (const SampleSet& set : SampleSets()) {
        const std::string whole = ReadBytes(SampleSetFolder(set) + "/KVRSPEB0.DAT");
        const int lines = static_cast<int>(std::count(whole.begin(), whole.end(), '\n'));
        for (int keep = 1; keep < lines; ++keep) {
            SCOPED_TRACE(std::string(set.name) + ": lines kept " + std::to_string(keep));
            const std::string cut = whole.substr(0, RecordLineAt(whole, keep));
            // Cut inside a block: the next line is a member; the special
            // subject told is the last head kept.
            const bool inBlock = whole.compare(cut.size(), 5, "JCONT") == 0;
            std::size_t head = cut.rfind("\nJ") + 1;
            while (cut.compare(head, 5, "JCONT") == 0) head = cut.rfind("\nJ", head - 2) + 1;
            const std::string told =
                "KVRSPEB0.DAT の特別科目に、メンバーの行が足りないものがあります (" +
                cut.substr(head, 10) +
                ")。\r\nファイルの行が欠けているおそれがあります。\r\nファイルを失わないよう、"
                "特別科目とコマの情報はファイルに保存しません。";

            Prepare(set, "KVRSPEB0.DAT", LineDamage::kNone);
            WriteBytes(data.File("KVRSPEB0.DAT"), cut);
            const std::map<std::string, std::string> before = FolderFiles(data.path());
            host.shown.clear();
            host.answers.assign(4, true);
            ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
            const std::vector<std::string> shown = Told();
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(std::count(shown.begin(), shown.end(), told), inBlock ? 1 : 0);
            SaveEverything();
            const std::map<std::string, std::string> after = FolderFiles(data.path());
            for (const auto& [name, bytes] : before) {
                if (name != "KVRSPEB0.DAT" && name.size() > 4 &&
                    name.compare(name.size() - 4, 4, ".DAT") == 0) {
                    EXPECT_EQ(after.at(name), bytes) << name;
                }
            }
            if (inBlock || set.schoolKind != kHighSchoolEdition) {
                EXPECT_EQ(after.at("KVRSPEB0.DAT"), cut);
            } else {
                // Remade from the groups: every line kept is there still.
                const std::vector<std::string> saved = CrLfLines(after.at("KVRSPEB0.DAT"));
                for (const std::string& line : CrLfLines(cut))
                    EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line;
            }
            if (!inBlock) continue;

            // The same file of a span: the switch is told and refused, and
            // nothing of the span is written.
            Prepare(set, "KVRSPEB0.DAT", LineDamage::kNone);
            GiveTwoSpans();
            WriteBytes(data.File(span + "/KVRSPEB0.DAT"), cut);
            ASSERT_EQ(StartOn(data.path(), set.schoolKind, kWorkCopyFile), 1);
            const std::map<std::string, std::string> spanBefore = FolderFiles(data.File(span));
            host.shown.clear();
            EXPECT_EQ(SwitchSpan(1), 0);
            EXPECT_NE(
                Told().empty()
                    ? std::string::npos
                    : Told().back().find("KVRSPEB0.DAT を読み込めませんでした。特別科目に、メンバー"
                                         "の行が足りないものがあります。"),
                std::string::npos)
                << (Told().empty() ? "" : Told().back());
            EXPECT_EQ(ChangedFiles(spanBefore, FolderFiles(data.File(span))),
                      std::vector<std::string>{});
            SaveEverything();
            EXPECT_EQ(ChangedFiles(spanBefore, FolderFiles(data.File(span))),
                      std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace kvr::test
