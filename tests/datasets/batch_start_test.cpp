// What the whole year's cycle change and a save of several files leave for
// the next start, and what that start says of it: a file a change removed
// on purpose is not taken back from its backup; a batch that was whole in
// place is not told as one ended half way; the lessons a change to a week
// without a second one reads back keep the files of before the change as
// their backups; a batch neither finished nor undone holds the data set's
// folder, the basic settings included, until a start; and a start in
// read-only mode writes nothing of what it finds; a step a start finished
// or undid is told once, though that start ended before it spoke. Both
// samples each.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../app_rules/data_set_session.h"
#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "data/basic_settings.h"
#include "data/commit_batch.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/staged_files.h"
#include "data/told_steps.h"
#include "datasets/span_list_edit.h"
#include "model_fixture.h"
#include "span_folder_records.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

FileOp g_failOp = FileOp::kOpenRead;
std::string g_failName;  // an operation on a path holding it fails

bool FailNamed(FileOp op, std::string_view path) {
    return !(op == g_failOp && !g_failName.empty() && path.find(g_failName) != path.npos);
}

class BatchStart : public ModelTest, public ::testing::WithParamInterface<SampleSet> {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        CopyDataFiles(SampleSetFolder(GetParam()), data.path());
        ASSERT_EQ(Start(), 1);
    }
    void TearDown() override {
        SetFileOpHook(nullptr);
        g_failName.clear();
        g_envUpdate = 1;
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    // The program's start with its span list; what it said is in host.shown.
    int Start() {
        host.shown.clear();
        const int started = StartProgram(data.path(), GetParam().schoolKind);
        FreeYearLists();
        LoadCalendarData();
        host.answers.assign(8, true);
        return started;
    }
    std::string Told() const {
        std::string told;
        for (const auto& shown : host.shown) told += shown.text + "\n";
        return told;
    }
    int ChangeCycle(int radio) {
        host.answers.assign(8, true);
        return ChangeWholeYearCycleTo(CycleOfRadio(radio, 5));
    }
    // The lessons given extra hours of the second week, as a data set of a
    // two-week cycle has them.
    void GiveWeekTwoHours() {
        for (const bool special : {false, true}) {
            const std::string path = data.File(special ? "KVRSPEB0.DAT" : "KVRLESB0.DAT");
            WriteBytes(path, WithWeekTwoHours(ReadBytes(path), special, special ? 1 : 2));
        }
    }

    // A save of every kind, each file changed, whose commit fails for the
    // pieces' file: its batch is marked and left for the next start.
    void LeaveUnfinishedSave() {
        for (const auto& [name, bytes] : ReadFolderBytes(data.path())) {
            if (name.size() == 12 && name.compare(6, 2, "B0") == 0)
                WriteBytes(data.File(name), bytes + "\r\n");
        }
        g_failOp = FileOp::kLink;
        g_failName = "KVRPIEB0.$$$";
        SetFileOpHook(FailNamed);
        SaveEverything();
        SetFileOpHook(nullptr);
    }

    TempFolder data;
};

// Whole year to two weeks (a second week's attributes saved), to weekly and
// to two weeks again: the change to weekly takes the second week's file
// with its backup, and the next start finds the data set as the last change
// left it and says nothing of a file taken back.
TEST_P(BatchStart, AFileAChangeRemovedIsNotTakenBackFromItsBackup) {
    ASSERT_EQ(ChangeCycle(3), 1);
    // The second week's attributes, and an earlier version as their backup.
    WriteBytes(data.File("KVRATRB2.DAT"), ReadBytes(data.File("KVRATRB0.DAT")));
    WriteBytes(data.File("KVRATRB2.BAK"), ReadBytes(data.File("KVRATRB0.DAT")) + "\r\n");
    ASSERT_EQ(Start(), 1);
    ASSERT_EQ(ChangeCycle(0), 1);
    EXPECT_FALSE(Exists(data.File("KVRATRB2.DAT")));
    EXPECT_FALSE(Exists(data.File("KVRATRB2.BAK")));
    ASSERT_EQ(ChangeCycle(3), 1);
    const FolderBytes changed = ReadFolderBytes(data.path());
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told().find("KVRATRB2"), std::string::npos) << Told();
    EXPECT_TRUE(ReadFolderBytes(data.path()) == changed);
}

// The change's folder put in place whole, and only its removal failing: the
// next start removes what is left of it and says nothing.
TEST_P(BatchStart, ABatchWholeInPlaceIsNotToldAsEndedHalfWay) {
    g_failOp = FileOp::kRemove;
    g_failName = "cycle_work_done";
    SetFileOpHook(FailNamed);
    ASSERT_EQ(ChangeCycle(3), 1);
    SetFileOpHook(nullptr);
    ASSERT_TRUE(Exists(data.File("cycle_work_done")));
    const FolderBytes changed = ReadFolderBytes(data.path());
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), "");
    EXPECT_FALSE(Exists(data.File("cycle_work_done")));
    EXPECT_TRUE(ReadFolderBytes(data.path()) == changed);
}

// Two weeks with extra hours of the second week, made weekly: the lessons
// lose those hours in the change itself, and their backups are the files
// of before it.
TEST_P(BatchStart, TheLessonsReadBackKeepTheFilesOfBeforeTheChangeAsBackups) {
    ASSERT_EQ(ChangeCycle(3), 1);
    GiveWeekTwoHours();
    ASSERT_EQ(Start(), 1);
    const FolderBytes before = ReadFolderBytes(data.path());
    ASSERT_EQ(ChangeCycle(0), 1);
    for (const char* name : {"KVRLESB0", "KVRSPEB0"}) {
        EXPECT_EQ(ReadBytes(data.File(std::string(name) + ".BAK")),
                  before.at(std::string(name) + ".DAT"))
            << name;
    }
}

// A save whose files could be neither put in place nor taken back: until a
// start, no file of the data set's folder is written, the basic settings
// neither; a start in read-only mode then writes nothing and loads nothing,
// with that said; a start that may write puts the save in place.
TEST_P(BatchStart, AnUnfinishedSaveHoldsTheFolderAndAReadOnlyStartWritesNothing) {
    LeaveUnfinishedSave();
    ASSERT_NE(Told().find(kUnfinishedSaveText), std::string::npos) << Told();
    const FolderBytes held = ReadFolderBytes(data.path());
    ASSERT_TRUE(Exists(data.File("save_work") + "/staged.rdy"));
    EXPECT_NE(WriteBasicSettingsFile(data.path(), g_basicSettingsName), 0);
    EXPECT_TRUE(ReadFolderBytes(data.path()) == held);

    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(Told(),
              "前回の保存が途中で終わっています。読み取り専用のため、最後まで行うことができま"
              "せん。\r\n書き込みのできる状態で起動してください。\n");
    EXPECT_TRUE(ReadFolderBytes(data.path()) == held);
    EXPECT_TRUE(Exists(data.File("save_work") + "/staged.rdy"));

    g_envUpdate = 1;
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(host.shown.front().text,
              "前回の保存が途中で終わっていたため、最後まで行いました。\r\n"
              "内容を確認してください。");
    EXPECT_FALSE(Exists(data.File("save_work")));
    EXPECT_EQ(WriteBasicSettingsFile(data.path(), g_basicSettingsName), 0);
}

// A start that finished a save or a cycle change ended half way, or undid
// a save never begun, and was ended before it said so: the next start says
// it once, in the words the first would have used, and leaves the data set
// as a start not ended would have; the start after it says nothing more.
TEST_P(BatchStart, AStepAStartFinishedIsToldOnceThoughThatStartEndedBeforeItSpoke) {
    if (!CanRunKilled()) GTEST_SKIP() << "no process can be ended on the spot here";
    auto unfinishedSave = [&] {
        LeaveUnfinishedSave();
        ASSERT_TRUE(Exists(data.File("save_work/staged.rdy")));
    };
    auto unfinishedCycleChange = [&] {
        // The data set's basic settings cannot take their new file's name.
        SetFileOpHook([](FileOp op, std::string_view path) {
            const std::string_view name = "KVRBAS00.DAT";
            return !(op == FileOp::kRename && path.size() > name.size() &&
                     path.substr(path.size() - name.size()) == name &&
                     path.find(kCycleStagingFolder) == path.npos);
        });
        ChangeCycle(3);
        SetFileOpHook(nullptr);
        ASSERT_TRUE(Exists(data.File("cycle_work/staged.rdy")));
    };
    // A save's staging folder made in part, never marked.
    auto saveNeverBegun = [&] {
        fs::create_directories(FsPath(data.File("save_work")));
        WriteBytes(data.File("save_work/KVRTEAB0.DAT"), "half");
    };
    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* told;
    };
    const Case cases[] = {
        {"save", unfinishedSave,
         "前回の保存が途中で終わっていたため、最後まで行いました。\r\n内容を確認してください。"},
        {"cycle change", unfinishedCycleChange,
         "前回の通年のサイクルの変更が途中で終わっていたため、最後まで行いました。\r\n"
         "内容を確認してください。"},
        {"save never begun", saveNeverBegun,
         "前回の保存が途中で終わっていたため、取り消しました。\r\nデータは保存の前のままです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderBytes finished[2];
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(killed ? "the start ended before it spoke" : "one start");
            for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
                fs::remove_all(entry.path());
            CopyDataFiles(SampleSetFolder(GetParam()), data.path());
            ASSERT_EQ(Start(), 1);
            c.leave();
            if (killed) {
                ASSERT_TRUE(RunKilledAtFirstMessage([&] { Start(); }));
            }
            ASSERT_EQ(Start(), 1);
            int times = 0;
            for (const auto& shown : host.shown) times += shown.text == c.told ? 1 : 0;
            EXPECT_EQ(times, 1) << Told();
            finished[killed ? 1 : 0] = ReadFolderBytes(data.path());
            ASSERT_EQ(Start(), 1);
            EXPECT_EQ(Told(), "");
        }
        EXPECT_TRUE(finished[0] == finished[1]);
    }
}

constexpr char kSaveFinishedText[] =
    "前回の保存が途中で終わっていたため、最後まで行いました。\r\n内容を確認してください。";

std::string NoteNotOwnText() {
    return "前回の処理の記録 KVRSTEPS.TXT は、このデータにこのプログラムが書いたとおりではない"
           "（壊れているか、別のデータのものです）ため、使いませんでした。ファイルは "
           "KVRSTEPS.CHK として残しました。\r\n前回の処理が途中で終わっていたかどうかは、データ"
           "の内容を確認してください。\n";
}

// The note a start leaves when it finished a save and was ended before it
// said so, believed only where it is the program's own of this data set as
// the step left it: brought into another data set, left in a folder
// restored to before the save, damaged in any way, it is told and set
// aside, and nothing finished is announced; held by another program, it is
// told, kept as it is, and told as it says by the start that can read it.
TEST_P(BatchStart, AToldStepsNoteIsBelievedOnlyWhereItIsTheProgramsOwnAsItWroteIt) {
    if (!CanRunKilled()) GTEST_SKIP() << "no process can be ended on the spot here";
    LeaveUnfinishedSave();
    ASSERT_TRUE(RunKilledAtFirstMessage([&] { Start(); }));
    const std::string notePath = data.File("KVRSTEPS.TXT");
    const std::string note = ReadBytes(notePath);
    ASSERT_NE(note.find("save"), std::string::npos);
    const FolderBytes finished = ReadFolderBytes(data.path());
    auto flipped = [&](std::size_t at) {
        std::string bytes = note;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x04);
        return bytes;
    };
    const struct {
        const char* name;
        bool restored;  // the data set's files as before the save
        std::string bytes;
    } cases[] = {
        {"left in a folder restored to before the save", true, note},
        {"cut inside its line", false, note.substr(0, note.size() - 9)},
        {"empty", false, ""},
        {"a bit flipped in its message", false, flipped(note.size() - 10)},
        {"a line of another's", false, note + "save\t0\tほかの記録\r\n"},
        {"a line of 2 MB", false, std::string(2 << 20, 's') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored: the data files as the save found them, a line longer.
        for (const auto& [name, bytes] : finished) {
            const bool kind = name.size() == 12 && name.compare(6, 2, "B0") == 0;
            WriteBytes(data.File(name), bytes + (c.restored && kind ? "\r\n" : ""));
        }
        WriteBytes(notePath, c.bytes);
        const FolderBytes before = ReadFolderBytes(data.path());
        ASSERT_EQ(Start(), 1);
        EXPECT_EQ(Told(), NoteNotOwnText());
        EXPECT_EQ(ReadBytes(data.File("KVRSTEPS.CHK")), c.bytes);
        EXPECT_FALSE(Exists(notePath));
        fs::remove(FsPath(data.File("KVRSTEPS.CHK")));
        FolderBytes after = ReadFolderBytes(data.path());
        after["KVRSTEPS.TXT"] = c.bytes;
        for (const auto& [name, bytes] : after)
            EXPECT_TRUE(before.count(name) == 1 && before.at(name) == bytes) << name;
        EXPECT_EQ(after.size(), before.size());
    }
    // Brought into another data set.
    {
        TempFolder other;
        CopyDataFiles(SampleSetFolder(GetParam()), other.path());
        WriteBytes(other.File("KVRSTEPS.TXT"), note);
        host.shown.clear();
        ASSERT_EQ(StartProgram(other.path(), GetParam().schoolKind), 1);
        EXPECT_EQ(Told(), NoteNotOwnText());
        EXPECT_EQ(ReadBytes(other.File("KVRSTEPS.CHK")), note);
        FreeDataModel();
        FreeYearLists();
    }
    // Held by another program: told, kept, and said by the next start.
    for (const auto& [name, bytes] : finished) WriteBytes(data.File(name), bytes);
    WriteBytes(notePath, note);
    g_failOp = FileOp::kOpenRead;
    g_failName = "KVRSTEPS.TXT";
    SetFileOpHook(FailNamed);
    ASSERT_EQ(Start(), 1);
    SetFileOpHook(nullptr);
    EXPECT_EQ(Told(),
              "前回の処理の記録 KVRSTEPS.TXT を読み込めませんでした。ファイルを開けません。ほか"
              "のプログラムが使用中か、読み取りの権限がありません。\r\nこの記録は消さずに残し、"
              "次に起動するときにもう一度読み込みます。\n");
    EXPECT_EQ(ReadBytes(notePath), note);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), std::string(kSaveFinishedText) + "\n");
    EXPECT_FALSE(Exists(notePath));
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), "");
    // A span's folder notes its saves only: a note of another step there,
    // whole as it is, is none of the program's, and goes aside.
    const std::string span = data.File("04010930");
    fs::create_directories(FsPath(span));
    ASSERT_TRUE(NoteStepToTell(span, kCycleStep, kSaveFinishedText));
    const std::string spanNote = ReadBytes(JoinFolder(span, "KVRSTEPS.TXT"));
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), NoteNotOwnText());
    EXPECT_EQ(ReadBytes(JoinFolder(span, "KVRSTEPS.CHK")), spanNote);
    EXPECT_FALSE(Exists(JoinFolder(span, "KVRSTEPS.TXT")));
}

// The note of files a start took back from their backups, left by a start
// ended before it told of them: told by the next start where it is the
// program's own for this data set; damaged, of another's or of another data
// set, told and set aside; held by another program, told, kept as it is, and
// told as it says by the start that can read it.
TEST_P(BatchStart, ARecoveryNoteIsBelievedOnlyWhereItIsTheProgramsOwn) {
    if (!CanRunKilled()) GTEST_SKIP() << "no process can be ended on the spot here";
    WriteBytes(data.File("KVRTEAB0.BAK"), ReadBytes(data.File("KVRTEAB0.DAT")));
    fs::remove(FsPath(data.File("KVRTEAB0.DAT")));
    ASSERT_TRUE(RunKilledAtFirstMessage([&] { Start(); }));
    const std::string notePath = data.File("KVRRECOV.TXT");
    const std::string note = ReadBytes(notePath);
    ASSERT_NE(note.find("KVRTEAB0.DAT"), std::string::npos);
    const std::string earlier =
        "前回の起動が途中で終わっていました。その起動では、次のファイルをバックアップから元に"
        "戻しました。\r\nKVRTEAB0.DAT\r\n内容を確認してください。\n";
    const std::string notOwn =
        "前回の起動の記録 KVRRECOV.TXT は、このデータにこのプログラムが書いたとおりではない"
        "（壊れているか、別のデータのものです）ため、使いませんでした。ファイルは KVRRECOV.CHK "
        "として残しました。\r\n前回の起動でバックアップから元に戻したファイルがあったかどうかは"
        "、データの内容を確認してください。\n";
    std::string another = note;
    another.replace(another.find(data.path()), data.path().size(), data.path() + "x");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside its line", note.substr(0, note.size() - 5)},
        {"empty", ""},
        {"a line of another's, without a head", "KVRTEAB0.DAT\r\n..\\ほかのファイル\r\n"},
        {"the note of another data set", another},
        {"a line of 2 MB", std::string(2 << 20, 'K') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(notePath, c.bytes);
        ASSERT_EQ(Start(), 1);
        EXPECT_EQ(Told(), notOwn);
        EXPECT_EQ(ReadBytes(data.File("KVRRECOV.CHK")), c.bytes);
        EXPECT_FALSE(Exists(notePath));
        fs::remove(FsPath(data.File("KVRRECOV.CHK")));
    }
    WriteBytes(notePath, note);
    g_failOp = FileOp::kOpenRead;
    g_failName = "KVRRECOV.TXT";
    SetFileOpHook(FailNamed);
    ASSERT_EQ(Start(), 1);
    SetFileOpHook(nullptr);
    EXPECT_EQ(Told(),
              "前回の起動の記録 KVRRECOV.TXT を読み込めませんでした。ファイルを開けません。ほか"
              "のプログラムが使用中か、読み取りの権限がありません。\r\nこの記録は消さずに残し、"
              "次に起動するときにもう一度読み込みます。\n");
    EXPECT_EQ(ReadBytes(notePath), note);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), earlier);
    EXPECT_FALSE(Exists(notePath));
    // The note of the program before it headed its notes is read as it was.
    WriteBytes(notePath, "KVRTEAB0.DAT\r\n");
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Told(), earlier);
}

INSTANTIATE_TEST_SUITE_P(Samples, BatchStart, ::testing::ValuesIn(SampleSets()),
                         [](const ::testing::TestParamInfo<SampleSet>& info) {
                             return std::string(info.param.schoolKind == kJuniorHighEdition
                                                    ? "JuniorHigh"
                                                    : "HighSchool");
                         });

}  // namespace
}  // namespace kvr::test
