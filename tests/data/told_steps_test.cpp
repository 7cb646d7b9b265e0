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

TEST_F(ToldSteps, EachStepIsToldOnceWithItsWholeMessage) {
    ASSERT_TRUE(NoteStepToTell(folder.path(), "cycle", kFinished));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "save 04010930", kDropped, MessageIcon::kWarning));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "cycle", kAgain));
    const std::vector<NotedStep> noted = NotedSteps(folder.path());
    ASSERT_EQ(noted.size(), 2u);
    EXPECT_EQ(noted[0].kind, "cycle");
    EXPECT_EQ(noted[0].message, kAgain);
    EXPECT_EQ(noted[1].message, kDropped);
    EXPECT_EQ(noted[1].icon, MessageIcon::kWarning);

    EXPECT_TRUE(TellNotedStep(folder.path(), "cycle", "時間割作成システム"));
    EXPECT_FALSE(TellNotedStep(folder.path(), "cycle", "時間割作成システム"));
    ASSERT_TRUE(NoteStepToTell(folder.path(), "import", kFinished));
    EXPECT_EQ(TellNotedSteps(folder.path(), "時間割作成システム"), 2);
    EXPECT_EQ(TellNotedSteps(folder.path(), "時間割作成システム"), 0);
    ASSERT_EQ(host.shown.size(), 3u);
    EXPECT_EQ(host.shown[0].text, kAgain);
    EXPECT_EQ(host.shown[0].icon, MessageIcon::kInformation);
    EXPECT_EQ(host.shown[1].text, kDropped);
    EXPECT_EQ(host.shown[1].icon, MessageIcon::kWarning);
    EXPECT_EQ(host.shown[2].text, kFinished);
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
    EXPECT_TRUE(TellNotedStep(folder.path(), "save", "時間割作成システム"));
    EXPECT_EQ(ReadBytes(Note()), note);
}

}  // namespace
}  // namespace kvr
