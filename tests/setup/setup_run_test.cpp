/*
 * Runs the whole install and uninstall against a disk held in memory. Installing reads Copy.ini
 * from the medium, copies the files it lists, then writes the settings and makes the links;
 * uninstalling works from the copy of that list in the installed folder. The tests change the disk
 * before or between runs, for example by removing a file, locking one or making links fail. They
 * then check the outcome's message, what is on the disk and the recorded progress.
 */
#include "setup/setup_run.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvr::setup {
namespace {

// Files and folders in memory, with the faults a real disk can show.
class MemoryDisk : public SetupDisk {
  public:
    // Keyed by full path and compared exactly, so a test must spell a path just as the code under
    // test builds it.
    std::map<std::string, std::string> files;
    // The bare drives are listed because making a folder requires its parent: the parent of
    // C:\Programs is C:.
    std::set<std::string> folders{"C:", "M:"};
    // Only a mark: copying carries it along and MakeWritable clears it, but no write here is
    // refused because of it.
    std::set<std::string> readOnly;
    std::set<std::string> locked;  // cannot be deleted
    std::map<std::string, LinkFile> links;
    bool linksFail = false;

    bool FileExists(const std::string& path) override { return files.count(path) != 0; }
    bool FolderExists(const std::string& path) override { return folders.count(path) != 0; }
    bool MakeFolder(const std::string& path) override {
        // The parent must exist, so nested folders have to be made one level at a time.
        if (!folders.count(path.substr(0, path.rfind('\\')))) return false;
        folders.insert(path);
        // A folder that already exists also counts as made.
        return true;
    }
    bool RemoveFolder(const std::string& path) override {
        // A folder that still holds a file is not removed. The added backslash keeps a neighbour
        // whose name merely begins the same from counting as its content.
        for (const auto& [name, bytes] : files)
            if (name.rfind(path + "\\", 0) == 0) return false;
        folders.erase(path);
        return true;
    }
    std::optional<std::string> ReadWhole(const std::string& path) override {
        const auto found = files.find(path);
        // A missing file gives no value, which keeps it apart from an empty one.
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    bool WriteWhole(const std::string& path, const std::string& bytes) override {
        if (!folders.count(path.substr(0, path.rfind('\\')))) return false;
        files[path] = bytes;
        return true;
    }
    bool CopyInto(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (found == files.end() || !WriteWhole(to, found->second)) return false;
        // The copy inherits the read-only mark, as a file copied on Windows does, so the installer
        // has to clear it.
        if (readOnly.count(from)) readOnly.insert(to);
        return true;
    }
    bool MakeWritable(const std::string& path) override {
        readOnly.erase(path);
        return files.count(path) != 0;
    }
    bool RemoveFile(const std::string& path) override {
        // Only a locked file makes this fail; deleting one that is not there succeeds.
        if (locked.count(path)) return false;
        files.erase(path);
        links.erase(path);
        return true;
    }
    bool MakeLink(const LinkFile& link) override {
        if (linksFail || !folders.count(link.path.substr(0, link.path.rfind('\\')))) return false;
        links[link.path] = link;
        // The link also gets a file entry, so it is seen by FileExists and keeps its folder from
        // being removed.
        files[link.path] = "link";
        return true;
    }
};

class RecordedProgress : public SetupProgress {
  public:
    // Stays -1 if no range is ever set.
    int upper = -1;
    std::vector<int> positions;
    std::vector<std::string> shown;
    void SetRange(int value) override { upper = value; }
    void SetPosition(int position) override { positions.push_back(position); }
    void ShowFile(const std::string& text) override { shown.push_back(text); }
    // Returns at once, so the tests do not wait.
    void PauseAfterFile() override {}
};

constexpr char kFolder[] = "C:\\Kavelo中学校 Ver.17";
constexpr char kGroup[] = "C:\\Programs\\Kavelo中学校 Ver.17";
constexpr char kDesktop[] = "C:\\Desktop";

class SetupRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The parent of the group folder exists but the group folder does not, so the install has
        // to make it.
        disk.folders.insert({"M:\\medium", "M:\\medium\\files", kDesktop, "C:\\Programs"});
        disk.files["M:\\medium\\Copy.ini"] =
            "[FILE_NUM]\r\n3\r\n[FILE_TOTAL_SIZE]\r\n30\r\n[FILE_NAME]\r\n"
            "kvr2014.exe,10\r\nUninstall.exe,10\r\nKvrndata.msg,10\r\n";
        disk.files["M:\\medium\\Kavelo.ini"] =
            "[Kavelo]\r\nCompany=みどり中学校\r\nMode=0\r\nEdition=3\r\nDir=\r\n";
        for (const char* name : {"kvr2014.exe", "Uninstall.exe", "Kvrndata.msg"})
            disk.files[std::string("M:\\medium\\files\\") + name] = std::string("bytes of ") + name;
        // One file is read-only, as files on a disc are, to show that the installed copy becomes
        // writable.
        disk.readOnly.insert("M:\\medium\\files\\Kvrndata.msg");
    }
    InstallRequest Install() const {
        return {"M:\\medium",
                kFolder,
                "みどり中学校",
                SetupEdition::kJuniorHigh,
                {kDesktop, "C:\\Programs"}};
    }
    UninstallRequest Uninstall() const {
        return {kFolder, "Uninstall.exe", SetupEdition::kJuniorHigh, {kDesktop, "C:\\Programs"}};
    }
    std::string At(const std::string& name) const { return std::string(kFolder) + "\\" + name; }

    MemoryDisk disk;
    RecordedProgress progress;
};

TEST_F(SetupRun, InstallCopiesEveryListedFileWritableWithSettingsListAndLinks) {
    const SetupOutcome outcome = RunInstall(Install(), disk, progress);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.message, "ｲﾝｽﾄｰﾙが完了しました。");
    EXPECT_EQ(disk.files[At("Kvrndata.msg")], "bytes of Kvrndata.msg");
    EXPECT_EQ(disk.files[At("kvr2014.exe")], "bytes of kvr2014.exe");
    EXPECT_FALSE(disk.readOnly.count(At("Kvrndata.msg")));
    // The list is installed unchanged, because the uninstall reads it to learn which files to
    // remove.
    EXPECT_EQ(disk.files[At("Copy.ini")], disk.files["M:\\medium\\Copy.ini"]);
    // The settings are rewritten, not copied: Dir gets the chosen folder, and Made=1 records that
    // the install created it.
    EXPECT_EQ(disk.files[At("Kavelo.ini")],
              std::string("[Kavelo]\r\nCompany=みどり中学校\r\nMode=0\r\nDir=") + kFolder +
                  "\r\nMade=1\r\nEdition=3\r\n");
    // The range is one more than the three listed files. The last position reported is 5.
    EXPECT_EQ(progress.upper, 4);
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(progress.shown.front(), "kvr2014.exeをｲﾝｽﾄｰﾙ中です。");
    EXPECT_EQ(progress.shown.back(), "Copy.iniをｲﾝｽﾄｰﾙ中です。");

    // Neither the manual nor the file utility is on this medium: no links to them.
    ASSERT_EQ(disk.links.size(), 3u);
    // One link on the desktop and two in the program group, for the program and its uninstaller.
    const LinkFile& desktop = disk.links[std::string(kDesktop) + "\\Kavelo中学校 Ver.17.lnk"];
    EXPECT_EQ(desktop.target, At("kvr2014.exe"));
    EXPECT_EQ(desktop.workingFolder, kFolder);
    EXPECT_EQ(desktop.description, "Kavelo中学校 Ver.17へのショートカット");
    EXPECT_EQ(disk.links[std::string(kGroup) + "\\Kavelo中学校 Ver.17.lnk"].target,
              At("kvr2014.exe"));
    const LinkFile& remover =
        disk.links[std::string(kGroup) + "\\Kavelo中学校 Ver.17 ｱﾝｲﾝｽﾄｰﾙ.lnk"];
    EXPECT_EQ(remover.target, At("Uninstall.exe"));
    EXPECT_EQ(remover.description, "Kavelo中学校 Ver.17 ｱﾝｲﾝｽﾄｰﾙへのショートカット");
}

TEST_F(SetupRun, TheManualAndFileUtilityGetLinksWhenTheMediumHasThem) {
    // The count in the list still says 3 while five names follow: all named files are installed,
    // whatever the count says.
    disk.files["M:\\medium\\Copy.ini"] += "KVR_SJ17man.pdf,\r\nKvrfil6.exe,\r\n";
    disk.files["M:\\medium\\files\\KVR_SJ17man.pdf"] = "pdf";
    disk.files["M:\\medium\\files\\Kvrfil6.exe"] = "exe";
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    EXPECT_EQ(disk.links[std::string(kGroup) + "\\Kavelo中学校 Ver.17 ﾏﾆｭｱﾙ.lnk"].target,
              At("KVR_SJ17man.pdf"));
    EXPECT_EQ(disk.links[std::string(kGroup) + "\\ﾌｧｲﾙﾕｰﾃｨﾘﾃｨ.lnk"].description,
              "ﾌｧｲﾙﾕｰﾃｨﾘﾃｨへのショートカット");
    EXPECT_EQ(disk.links.size(), 5u);
}

TEST_F(SetupRun, AMissingMediumFileStopsAfterTheFilesBeforeIt) {
    // The second of three files is missing. The first stays copied, and the third, the settings
    // and the links are never reached; nothing is rolled back.
    disk.files.erase("M:\\medium\\files\\Uninstall.exe");
    const SetupOutcome outcome = RunInstall(Install(), disk, progress);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, "ｲﾝｽﾄｰﾙに失敗しました。");
    EXPECT_TRUE(disk.FileExists(At("kvr2014.exe")));
    EXPECT_FALSE(disk.FileExists(At("Kvrndata.msg")));
    EXPECT_FALSE(disk.FileExists(At("Kavelo.ini")));
    EXPECT_TRUE(disk.links.empty());
}

TEST_F(SetupRun, ABadListMakesNothingAndCopiesNothing) {
    // The bad name comes last, yet not even the folder is made, so the whole list is checked
    // before anything is written.
    disk.files["M:\\medium\\Copy.ini"] += "..\\evil.exe,\r\n";
    const SetupOutcome outcome = RunInstall(Install(), disk, progress);
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.message.find("Copy.ini"), std::string::npos);
    EXPECT_FALSE(disk.FolderExists(kFolder));
    // A missing list gets a message of its own, different from that for a bad one.
    disk.files.erase("M:\\medium\\Copy.ini");
    EXPECT_EQ(RunInstall(Install(), disk, progress).message, "Copy.iniﾌｧｲﾙが開けませんでした。");
}

TEST_F(SetupRun, AFailedLinkIsReportedByName) {
    disk.linksFail = true;
    const SetupOutcome outcome = RunInstall(Install(), disk, progress);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, std::string("ｼｰﾄｶｯﾄの作成に失敗しました。\n") + kDesktop +
                                   "\\Kavelo中学校 Ver.17.lnk");
    disk.linksFail = false;
    // Without the parent, the group folder cannot be made, and this is reported before any link is
    // tried.
    disk.folders.erase("C:\\Programs");
    EXPECT_EQ(RunInstall(Install(), disk, progress).message, "ﾌﾟﾛｸﾞﾗﾑﾌｫﾙﾀﾞの作成に失敗しました。");
}

TEST_F(SetupRun, InstallingAgainReplacesAndRemembersTheFolderWasMade) {
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    // On the second run the folder already exists. Made=1 must therefore be carried over from the
    // installed settings, or the record of who made the folder would be lost.
    disk.files["M:\\medium\\files\\kvr2014.exe"] = "newer";
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    EXPECT_EQ(disk.files[At("kvr2014.exe")], "newer");
    EXPECT_NE(disk.files[At("Kavelo.ini")].find("Made=1\r\n"), std::string::npos);
    EXPECT_EQ(disk.links.size(), 3u);
}

TEST_F(SetupRun, AFolderThatWasThereIsNotMarkedMade) {
    // The folder existed before the first install, so the settings must not claim that the install
    // made it.
    disk.folders.insert(kFolder);
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    EXPECT_EQ(disk.files[At("Kavelo.ini")].find("Made="), std::string::npos);
}

TEST_F(SetupRun, UninstallRemovesWhatWasInstalledAndKeepsEverythingElse) {
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    // Neither this file nor the next is in the copy list, so both must survive.
    disk.files[At("data\\kvrdata.dat")] = "a data set made later";
    disk.files[At("notes.txt")] = "the user's";
    // A recorder of its own keeps the positions of the install out of the comparison.
    RecordedProgress removal;
    const SetupOutcome outcome = RunUninstall(Uninstall(), disk, removal);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.message, "ｱﾝｲﾝｽﾄｰﾙが完了しました。");
    for (const char* gone : {"kvr2014.exe", "Kvrndata.msg", "Kavelo.ini", "Copy.ini"})
        EXPECT_FALSE(disk.FileExists(At(gone))) << gone;
    // The running uninstaller is left to its self-deletion.
    EXPECT_TRUE(disk.FileExists(At("Uninstall.exe")));
    EXPECT_TRUE(disk.FileExists(At("data\\kvrdata.dat")));
    EXPECT_TRUE(disk.FileExists(At("notes.txt")));
    EXPECT_TRUE(disk.links.empty());
    // Once its links are deleted the group folder is empty and can go.
    EXPECT_FALSE(disk.FolderExists(kGroup));
    EXPECT_EQ(removal.upper, 4);
    EXPECT_EQ(removal.positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(removal.shown.front(), "kvr2014.exeをｱﾝｲﾝｽﾄｰﾙ中です。");
}

TEST_F(SetupRun, AFileThatStaysFailsTheUninstallAndKeepsItRunnableAgain) {
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    // The list and the settings must outlast the failure, because the next attempt reads the list
    // again. Once the file is unlocked, the second run completes.
    disk.locked.insert(At("kvr2014.exe"));
    const SetupOutcome outcome = RunUninstall(Uninstall(), disk, progress);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, "ｱﾝｲﾝｽﾄｰﾙに失敗しました。\nkvr2014.exe");
    EXPECT_TRUE(disk.FileExists(At("Copy.ini")));
    EXPECT_TRUE(disk.FileExists(At("Kavelo.ini")));
    disk.locked.clear();
    EXPECT_TRUE(RunUninstall(Uninstall(), disk, progress).done);
}

TEST_F(SetupRun, UninstallWithoutItsListDeletesNothing) {
    ASSERT_TRUE(RunInstall(Install(), disk, progress).done);
    // Without the list the uninstall cannot know which files are its own, so it stops before
    // touching files or links.
    disk.files.erase(At("Copy.ini"));
    EXPECT_EQ(RunUninstall(Uninstall(), disk, progress).message,
              "Copy.iniﾌｧｲﾙが開けませんでした。");
    EXPECT_TRUE(disk.FileExists(At("kvr2014.exe")));
    EXPECT_EQ(disk.links.size(), 3u);
}

}  // namespace
}  // namespace kvr::setup
