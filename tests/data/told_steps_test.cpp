// The notes of steps to tell: each kind's message comes back whole (its
// line ends and double-byte characters whose second byte is a backslash
// included), a kind noted again replaces its message in its place, a step
// told once is not told again, the note's file goes with its last step, a
// batch put in place of the folder's files leaves the note, and read-only
// nothing is written.
#include <gtest/gtest.h>

#include <string>

#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/own_note_file.h"
#include "data/settings.h"
#include "data/staged_files.h"
#include "data/told_steps.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class ToldSteps : public test::ModelTest {
  protected:
    void TearDown() override {
        g_envUpdate = 1;
        ModelTest::TearDown();
    }
    std::string Note() const { return folder.File(kToldStepsNoteName); }
    TempFolder folder;
};

// "表示" ends its first character with 0x5C.
constexpr char kFinished[] =
    "前回の保存が途中で終わっていたため、最後まで行いました。\r\n表示を確認してください。";
constexpr char kDropped[] = "前回の期間のフォルダ 04010930 の保存を取り消しました。";
constexpr char kAgain[] =
    "前回の通年のサイクルの変更が途中で終わっていたため、\r\n\r\n最後まで行いました。";

TEST_F(ToldSteps, EachStepIsToldOnceInTheProgramsWords) {
    ASSERT_TRUE(NoteStepToTell(folder.path(), "cycle", kFinished));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "save", kDropped, MessageIcon::kWarning));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "cycle", kAgain));
    const std::vector<NotedStep> noted = NotedSteps(folder.path());
    ASSERT_EQ(noted.size(), 2u);
    EXPECT_EQ(noted[0].kind, "cycle");
    EXPECT_EQ(noted[0].message, kAgain);
    EXPECT_EQ(noted[1].message, kDropped);
    EXPECT_EQ(noted[1].icon, MessageIcon::kWarning);

    EXPECT_TRUE(TellNotedStep(folder.path(), "cycle", kAgain, "時間割作成システム"));
    EXPECT_FALSE(TellNotedStep(folder.path(), "cycle", kAgain, "時間割作成システム"));
    EXPECT_TRUE(TellNotedStep(folder.path(), "save", kDropped, "時間割作成システム"));
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].text, kAgain);
    EXPECT_EQ(host.shown[0].icon, MessageIcon::kInformation);
    EXPECT_EQ(host.shown[1].text, kDropped);
    EXPECT_EQ(host.shown[1].icon, MessageIcon::kWarning);
    EXPECT_FALSE(Exists(Note()));
}

// The import puts a staging folder in place of the folder's files, removing
// those the staging folder lacks: the note of what the start is to tell is
// not one of them.
TEST_F(ToldSteps, ABatchPutInPlaceOfTheFoldersFilesLeavesTheNote) {
    WriteBytes(folder.File("KVRTEAB0.DAT"), "old");
    WriteBytes(folder.File("KVRROMB0.DAT"), "old");
    ASSERT_TRUE(NoteStepToTell(folder.path(), "import", kFinished));
    const std::string note = ReadBytes(Note());
    const std::string staging = JoinFolder(folder.path(), "import_work");
    std::filesystem::create_directory(FsPath(staging));
    WriteBytes(JoinFolder(staging, "KVRTEAB0.DAT"), "new");
    ASSERT_TRUE(CommitStagedFiles(folder.path(), staging));
    EXPECT_EQ(ReadBytes(folder.File("KVRTEAB0.DAT")), "new");
    EXPECT_FALSE(Exists(folder.File("KVRROMB0.DAT")));
    EXPECT_EQ(ReadBytes(Note()), note);
}

TEST_F(ToldSteps, ReadOnlyNothingIsNotedOrCleared) {
    ASSERT_TRUE(NoteStepToTell(folder.path(), "save", kFinished));
    const std::string note = ReadBytes(Note());
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_FALSE(NoteStepToTell(folder.path(), "cycle", kAgain));
    EXPECT_TRUE(TellNotedStep(folder.path(), "save", kFinished, "時間割作成システム"));
    EXPECT_EQ(ReadBytes(Note()), note);
}

std::string NotOwnText(const std::string& kept) {
    return "前回の処理の記録 KVRSTEPS.TXT は、このデータにこのプログラムが書いたとおりではない"
           "（壊れているか、別のデータのものです）ため、使いませんでした。ファイルは " +
           kept +
           " として残しました。\r\n前回の処理が途中で終わっていたかどうかは、データの内容を確認"
           "してください。";
}

std::vector<std::string> Told(const RecordingHost& host) {
    std::vector<std::string> told;
    for (const auto& shown : host.shown) told.push_back(shown.text);
    return told;
}

// Every way a note can be other than the one the program wrote for this
// folder: told, moved aside whole under a check name, never believed, and
// the next note is written as if there had been none.
TEST_F(ToldSteps, ANoteNotAsTheProgramWroteItForTheFolderIsToldAndSetAside) {
    ASSERT_TRUE(NoteStepToTell(folder.path(), "save", kFinished));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "carry left", kAgain));
    const std::string written = ReadBytes(Note());
    TempFolder other;
    ASSERT_TRUE(NoteStepToTell(other.path(), "save", kFinished));
    const std::string message = written.substr(written.find("前回"));
    auto flipped = [&](std::size_t at, char bit) {
        std::string bytes = written;
        bytes[at] = static_cast<char>(bytes[at] ^ bit);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside a line", written.substr(0, written.size() - 7)},
        {"cut at a line end", written.substr(0, written.find("\r\n", written.find("save")) + 2)},
        {"empty", ""},
        {"a NUL byte", flipped(written.size() - 12, written[written.size() - 12])},
        {"a bit flipped in the message", flipped(written.size() - 12, 0x01)},
        {"a bit flipped in the kind", flipped(written.find("save"), 0x20)},
        {"a line of another's", written + "export\t0\tほかの記録\r\n"},
        {"lines of a kind never noted, without a head", "export\t0\t" + message},
        {"an icon never noted, without a head", "cycle\t9\tmessage\r\n"},
        {"the note of another data set", ReadBytes(other.File(kToldStepsNoteName))},
        {"a line of 2 MB", std::string(2 << 20, 'x') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Note(), c.bytes);
        host.shown.clear();
        EXPECT_TRUE(NotedSteps(folder.path()).empty());
        EXPECT_FALSE(TellNotedStep(folder.path(), "save", kFinished, "時間割作成システム"));
        EXPECT_EQ(Told(host), std::vector<std::string>{NotOwnText("KVRSTEPS.CHK")});
        EXPECT_FALSE(Exists(Note()));
        EXPECT_EQ(ReadBytes(folder.File("KVRSTEPS.CHK")), c.bytes);
        ASSERT_TRUE(NoteStepToTell(folder.path(), "save", kFinished));
        EXPECT_EQ(NotedSteps(folder.path()).size(), 1u);
        std::filesystem::remove(FsPath(folder.File("KVRSTEPS.CHK")));
    }
    // The note of the program before it headed its notes is read as it was.
    WriteBytes(Note(),
               "save\t0\t前回の保存が途中で終わっていたため、最後まで行いました。\t"
               "表示を確認してください。\r\n");
    host.shown.clear();
    EXPECT_TRUE(TellNotedStep(folder.path(), "save", kFinished, "時間割作成システム"));
    EXPECT_EQ(Told(host), std::vector<std::string>{kFinished});
    EXPECT_FALSE(Exists(Note()));
}

// A note's text is the program's only where it is the text the program says
// for that step, and its step stands only where the folder still holds what
// the step left: a folder restored from before, or a text of another, is
// not told.
TEST_F(ToldSteps, ANoteIsToldOnlyInTheProgramsWordsOfWhatTheFolderHolds) {
    WriteBytes(folder.File("KVRTEAB0.DAT"), "after the save");
    const std::vector<std::string> leaves = {FileStampIn(folder.path(), "KVRTEAB0.DAT")};
    ASSERT_TRUE(
        NoteStepToTell(folder.path(), "save", kFinished, MessageIcon::kInformation, leaves));
    ASSERT_EQ(NotedSteps(folder.path()).size(), 1u);
    EXPECT_EQ(NotedSteps(folder.path())[0].leaves, leaves);
    EXPECT_TRUE(NotedStepBorneOut(folder.path(), NotedSteps(folder.path())[0]));
    const std::string note = ReadBytes(Note());
    for (const bool restored : {true, false}) {
        SCOPED_TRACE(restored ? "the folder restored" : "another text");
        WriteBytes(Note(), note);
        WriteBytes(folder.File("KVRTEAB0.DAT"), restored ? "before the save" : "after the save");
        host.shown.clear();
        EXPECT_FALSE(TellNotedStep(folder.path(), "save", restored ? kFinished : kDropped,
                                   "時間割作成システム"));
        EXPECT_EQ(Told(host), std::vector<std::string>{NotOwnText("KVRSTEPS.CHK")});
        EXPECT_EQ(ReadBytes(folder.File("KVRSTEPS.CHK")), note);
        std::filesystem::remove(FsPath(folder.File("KVRSTEPS.CHK")));
    }
}

bool FailNoteOpens(FileOp op, std::string_view path) {
    return op != FileOp::kOpenRead || path.find(kToldStepsNoteName) == std::string_view::npos;
}

// A note another program holds is told once, never written over nor
// cleared, and read as it was once it can be.
TEST_F(ToldSteps, ANoteThatCannotBeReadIsToldOnceAndKeptUntilItCan) {
    ASSERT_TRUE(NoteStepToTell(folder.path(), "save", kFinished));
    const std::string note = ReadBytes(Note());
    SetFileOpHook(FailNoteOpens);
    EXPECT_TRUE(NotedSteps(folder.path()).empty());
    EXPECT_FALSE(NoteStepToTell(folder.path(), "cycle", kAgain));
    ClearNotedSteps(folder.path(), {"save"});
    EXPECT_FALSE(TellNotedStep(folder.path(), "save", kFinished, "時間割作成システム"));
    SetFileOpHook(nullptr);
    EXPECT_EQ(ReadBytes(Note()), note);
    EXPECT_EQ(Told(host),
              std::vector<std::string>{
                  "前回の処理の記録 KVRSTEPS.TXT を読み込めませんでした。ファイルを開けません。"
                  "ほかのプログラムが使用中か、読み取りの権限がありません。\r\nこの記録は消さず"
                  "に残し、次に起動するときにもう一度読み込みます。"});
    host.shown.clear();
    EXPECT_TRUE(TellNotedStep(folder.path(), "save", kFinished, "時間割作成システム"));
    EXPECT_EQ(Told(host), std::vector<std::string>{kFinished});
}

}  // namespace
}  // namespace kvr
