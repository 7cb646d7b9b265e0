// No record is lost to a damaged, unreadable or half-committed file: each
// damage of each kind's file is told by name at start-up, the file keeps its
// bytes through the exit save and so does every kind that names its records;
// a data file left missing by an interrupted commit comes back from its
// backup, and a failing commit never deletes the only copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "data/checked_load.h"
#include "data/file_commit.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data_set_session.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

enum class Damage {
    kHeaderByte,
    kWrongVersion,
    kUnreadable,
    kEmpty,
    kRandomBytes,
    kCutMidLine,
    kBrokenText,
    kReadFails
};

const char* DamageName(Damage d) {
    switch (d) {
        case Damage::kHeaderByte:
            return "header byte";
        case Damage::kWrongVersion:
            return "wrong version";
        case Damage::kUnreadable:
            return "unreadable";
        case Damage::kEmpty:
            return "empty";
        case Damage::kRandomBytes:
            return "random bytes";
        case Damage::kCutMidLine:
            return "cut mid-line";
        case Damage::kBrokenText:
            return "broken Shift-JIS";
        case Damage::kReadFails:
            return "read error";
    }
    return "";
}

// Where the first record line (the second line) of a file begins and ends
// (before its CR LF).
std::size_t SecondLineStart(const std::string& bytes) {
    return bytes.find('\n') + 1;
}

std::string Damaged(const std::string& original, Damage d) {
    std::string bytes = original;
    switch (d) {
        case Damage::kHeaderByte:
            bytes[7] = '0';  // "KAVELO" becomes "KAVEL0"
            break;
        case Damage::kWrongVersion:
            bytes[26] = 'Z';
            break;
        case Damage::kEmpty:
            bytes.clear();
            break;
        case Damage::kRandomBytes: {
            std::uint32_t state = 12345;
            bytes.assign(600, '\0');
            for (char& c : bytes) {
                state = state * 214013u + 2531011u;
                c = static_cast<char>((state >> 16) & 0xFF);
            }
            break;
        }
        case Damage::kCutMidLine: {
            if (SecondLineStart(bytes) >= bytes.size()) {
                bytes.resize(15);  // a file of its header only: the header is cut
                break;
            }
            std::size_t cut = bytes.size() * 3 / 5;
            while (cut > SecondLineStart(bytes) &&
                   (bytes[cut - 1] == '\n' || bytes[cut - 1] == '\r'))
                --cut;
            bytes.resize(cut);
            break;
        }
        case Damage::kBrokenText: {
            // A lead byte at the end of the first record line, with no second byte.
            if (SecondLineStart(bytes) >= bytes.size()) bytes += "M000000001 name\r\n";
            std::size_t end = bytes.find('\n', SecondLineStart(bytes));
            if (end == std::string::npos) end = bytes.size();
            if (bytes[end - 1] == '\r') --end;
            bytes.at(end - 2) = ' ';
            bytes.at(end - 1) = static_cast<char>(0x82);
            break;
        }
        case Damage::kUnreadable:
        case Damage::kReadFails:
            break;
    }
    return bytes;
}

// The file refused by its name: stored paths may join with either separator.
std::string g_unreadableName;
bool RefuseReading(FileOp op, std::string_view path) {
    const std::string_view name = g_unreadableName;
    return !(op == FileOp::kOpenRead && path.size() > name.size() &&
             path.substr(path.size() - name.size()) == name &&
             (path[path.size() - name.size() - 1] == '/' ||
              path[path.size() - name.size() - 1] == '\\'));
}

// Reading the file fails after its first block, or at its first when it
// has only one: every load of it then reads the first block and fails at
// the next.
std::size_t g_failingSize = 0;
int g_reads = 0;
// A block read of the file refused by its name.
bool IsReadOfTheFile(FileOp op, std::string_view path) {
    const std::string_view name = g_unreadableName;
    return op == FileOp::kRead && path.size() > name.size() &&
           path.substr(path.size() - name.size()) == name;
}
bool FailReading(FileOp op, std::string_view path) {
    if (!IsReadOfTheFile(op, path)) return true;
    return g_failingSize > kReadBlock && ++g_reads % 2 == 1;
}

class DataSafety : public ModelTest {
  protected:
    void TearDown() override {
        SetFileOpHook(nullptr);
        ClearMasterDataSaveBlocks();
        g_startupDone = 0;
        ModelTest::TearDown();
    }
};

// Slow on purpose: each kind of both samples is damaged in each way a file
// can be and the data set started and saved again; a kind whose loss is not
// told is found only by trying it.
TEST_F(DataSafety, EveryDamageOfEveryKindIsToldAndKeepsItsBytesAndThoseOfTheKindsNamingIt) {
    const Damage damages[] = {Damage::kHeaderByte, Damage::kWrongVersion, Damage::kUnreadable,
                              Damage::kEmpty,      Damage::kRandomBytes,  Damage::kCutMidLine,
                              Damage::kBrokenText, Damage::kReadFails};
    for (const SampleSet& set : SampleSets()) {
        const int last = LastStartupLoadNumber(set.schoolKind);
        // The junior-high sample covers the kinds both editions have.
        const int first = set.schoolKind == kHighSchoolEdition ? 17 : 2;
        for (int n = first; n <= last; ++n) {
            const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
            for (const Damage damage : damages) {
                SCOPED_TRACE(std::string(set.name) + " " + file + ": " + DamageName(damage));
                MemoryFolder data;
                CopyDataFiles(SampleSetFolder(set), data.path());
                const auto original = FolderFiles(data.path());
                WriteBytes(data.File(file), Damaged(original.at(file), damage));
                const std::string damagedBytes = ReadBytes(data.File(file));
                g_unreadableName = file;
                g_failingSize = damagedBytes.size();
                g_reads = 0;
                SetFileOpHook(damage == Damage::kUnreadable  ? RefuseReading
                              : damage == Damage::kReadFails ? FailReading
                                                             : nullptr);

                host.shown.clear();
                StartupLoadReport report;
                ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
                EXPECT_NE(report.trouble[n], LoadTrouble::kNone);
                EXPECT_TRUE(report.saveBlocked[n]);
                bool told = false;
                for (const auto& shown : host.shown)
                    told = told || shown.text.find(file) != std::string::npos;
                EXPECT_TRUE(told);

                SaveEverything();
                SetFileOpHook(nullptr);
                const auto after = FolderFiles(data.path());
                EXPECT_EQ(after.at(file), damagedBytes);
                for (const int other : KindsNamingRecordsOf(n)) {
                    if (other > last) continue;
                    const std::string named = std::string(MasterDataBaseName(other)) + ".DAT";
                    EXPECT_EQ(after.at(named), original.at(named)) << named;
                }
                // Every other kind went through a whole save and came back as it was.
                for (const auto& [name, bytes] : original) {
                    if (name != file) {
                        EXPECT_EQ(after.at(name), bytes) << name;
                    }
                }
                for (const auto& [name, bytes] : after)
                    EXPECT_EQ(name.find(".$$$"), std::string::npos) << name;
                ClearMasterDataSaveBlocks();
            }
        }
    }
}

// One read of the file fails, once: the n-th block read of it since the
// hook was set, whichever of the start's reads of it that is.
int g_failingRead = 0;
bool FailOneRead(FileOp op, std::string_view path) {
    return !IsReadOfTheFile(op, path) || ++g_reads != g_failingRead;
}

// A read that fails once, while the file's reader runs after the checks
// before it read the file whole, leaves part of the kind in memory: the
// kind is told by name and neither it nor the kinds naming it are written.
TEST_F(DataSafety, AReadFailingOnceAnywhereInTheStartIsToldAndNothingIsWrittenBack) {
    for (const SampleSet& set : SampleSets()) {
        const int last = LastStartupLoadNumber(set.schoolKind);
        const int first = set.schoolKind == kHighSchoolEdition ? 17 : 2;
        MemoryFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        // The files as a start and save write them: what every later save
        // of the whole data set writes again.
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        SaveEverything();
        const auto original = FolderFiles(data.path());
        for (int n = first; n <= last; ++n) {
            const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
            g_unreadableName = file;
            // How many blocks of the file one start reads.
            g_failingRead = 0;
            g_reads = 0;
            SetFileOpHook(FailOneRead);
            ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
            const int reads = g_reads;
            for (g_failingRead = 1; g_failingRead <= reads; ++g_failingRead) {
                SCOPED_TRACE(std::string(set.name) + " " + file + ": read " +
                             std::to_string(g_failingRead) + " of " + std::to_string(reads));
                g_reads = 0;
                host.shown.clear();
                StartupLoadReport report;
                SetFileOpHook(FailOneRead);
                ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
                SetFileOpHook(nullptr);
                // Said as a failed read, or (a reader that takes a failed
                // read for a missing file) as a file that cannot be read.
                EXPECT_TRUE(report.trouble[n] == LoadTrouble::kReadFailed ||
                            report.trouble[n] == LoadTrouble::kUnreadable);
                EXPECT_TRUE(report.saveBlocked[n]);
                bool told = false;
                for (const auto& shown : host.shown)
                    told = told || shown.text.find(file) != std::string::npos;
                EXPECT_TRUE(told);
                SaveEverything();
                ClearMasterDataSaveBlocks();
                const auto after = FolderFiles(data.path());
                for (const auto& [name, bytes] : original) {
                    if (name.find(".DAT") != std::string::npos) {
                        EXPECT_EQ(after.at(name), bytes) << name;
                    }
                }
            }
            SetFileOpHook(nullptr);
        }
    }
}

int LineCount(const std::string& bytes) {
    int lines = 0;
    for (const char c : bytes) lines += c == '\n' ? 1 : 0;
    return lines;
}

// The exit save of a loaded data set writes every record it read, and the
// save after the next start writes the same bytes again: the elective
// groups' special subjects and pieces, made anew at each save, come out
// once each.
TEST_F(DataSafety, EverySampleSavedWholeTwiceKeepsEveryRecordAndTheSameBytes) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        const auto original = FolderFiles(data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        EXPECT_EQ(SaveEverything(), 0);
        const auto first = FolderFiles(data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        EXPECT_EQ(SaveEverything(), 0);
        const auto second = FolderFiles(data.path());
        for (const auto& [name, bytes] : original) {
            EXPECT_EQ(LineCount(first.at(name)), LineCount(bytes)) << name;
            EXPECT_EQ(second.at(name), first.at(name)) << name;
        }
        EXPECT_TRUE(host.shown.empty());
    }
}

// A student file holding NUL bytes, and codes whose field ends inside a
// double-byte character, loads, saves what reads back whole, and saves the
// same bytes again after the next start.
TEST_F(DataSafety, AStudentFileWithNulBytesAndCutCharactersSavesWhatReadsBack) {
    const SampleSet& set = SampleSets().back();
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    const std::string file = "KVRSTDB0.DAT";
    std::string bytes = ReadBytes(data.File(file));
    const std::size_t head = SecondLineStart(bytes);
    const std::size_t member = bytes.find('\n', head) + 1;
    const std::size_t third = bytes.find('\n', member) + 1;
    ASSERT_EQ(bytes.compare(member, 5, "ECONT"), 0);
    ASSERT_EQ(bytes.compare(third, 5, "ECONT"), 0);
    // NUL bytes in the blanks of a head's last field and after a member's code.
    bytes.replace(head + 47, 10, std::string(10, '\0'));
    bytes.replace(member + 5, 4, std::string(4, '\0'));
    // A member's code field ends in the first byte of a character whose
    // second byte stands where the separator belongs.
    bytes[third + 9] = static_cast<char>(0x82);
    bytes[third + 10] = static_cast<char>(0xA0);
    WriteBytes(data.File(file), bytes);

    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.trouble[18], LoadTrouble::kNone);
    const int students = g_studentCount;
    EXPECT_EQ(SaveEverything(), 0);
    const std::string saved = ReadBytes(data.File(file));
    StartupLoadReport again;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &again), 1);
    EXPECT_EQ(again.trouble[18], LoadTrouble::kNone);
    EXPECT_FALSE(again.saveBlocked[18]);
    EXPECT_EQ(g_studentCount, students);
    EXPECT_EQ(SaveEverything(), 0);
    EXPECT_EQ(ReadBytes(data.File(file)), saved);
}

TEST_F(DataSafety, ADataFileLeftMissingByAnInterruptedCommitComesBackFromItsBackupAndIsTold) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    const auto original = FolderFiles(data.path());
    // As an earlier build left it: the data file renamed to the backup, the
    // new file half written.
    fs::rename(data.File("KVRTEAB0.DAT"), data.File("KVRTEAB0.BAK"));
    WriteBytes(data.File("KVRTEAB0.$$$"), original.at("KVRTEAB0.DAT").substr(0, 100));
    fs::rename(data.File("KVRPIEB0.DAT"), data.File("KVRPIEB0.BAK"));

    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.results[4], 0);
    EXPECT_EQ(g_teacherCount, 12);
    EXPECT_EQ(report.recovered, (std::vector<std::string>{"KVRTEAB0.DAT", "KVRPIEB0.DAT"}));
    EXPECT_EQ(report.leftoverTemps, std::vector<std::string>{"KVRTEAB0.$$$"});
    std::string told;
    for (const auto& shown : host.shown) told += shown.text;
    for (const char* name :
         {"KVRTEAB0.DAT", "KVRTEAB0.BAK", "KVRTEAB0.$$$", "KVRTEAB0.CHK", "KVRPIEB0.DAT"})
        EXPECT_NE(told.find(name), std::string::npos) << name;
    for (int n = 2; n <= 16; ++n) EXPECT_FALSE(report.saveBlocked[n]) << n;

    SaveEverything();
    const auto after = FolderFiles(data.path());
    for (const auto& [name, bytes] : original) EXPECT_EQ(after.at(name), bytes) << name;
    EXPECT_EQ(after.count("KVRTEAB0.$$$"), 0u);
    EXPECT_EQ(after.at("KVRTEAB0.BAK"), original.at("KVRTEAB0.DAT"));
    // The file the user was told to check is there as it was, through the
    // next start's clean-up too, and a second one is kept beside it.
    const std::string half = original.at("KVRTEAB0.DAT").substr(0, 100);
    EXPECT_EQ(after.at("KVRTEAB0.CHK"), half);
    fs::rename(data.File("KVRTEAB0.DAT"), data.File("KVRTEAB0.BAK"));
    WriteBytes(data.File("KVRTEAB0.$$$"), "second");
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(DropSaveLeftovers(data.path()), 0);
    SaveEverything();
    EXPECT_EQ(ReadBytes(data.File("KVRTEAB0.CHK")), half);
    EXPECT_EQ(ReadBytes(data.File("KVRTEAB0.CH1")), "second");
}

// A timetable's save, a keep of the work copy and an import ended half way
// leave their temporaries in the data set and the import's folders: the
// next start removes them, and keeps a temporary beside a missing file, an
// exam pair's mark and what the user was told to check.
TEST_F(DataSafety, WhatWritesEndedHalfWayLeftInTheDataSetGoesAtTheNextStart) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    WriteBytes(data.File("SAMPLE.KVR"), "timetable");
    WriteBytes(data.File("SAMPLE.KV2"), "second week");
    fs::create_directories(data.File("import"));
    fs::create_directories(data.File("import_backup_new"));
    fs::create_directories(data.File("04010930"));
    // The board a comparison put aside, in the whole year's folder and a
    // span's, as a program ended during the comparison leaves it.
    const std::vector<std::string> leftovers = {
        "SAMPLE.$$$",           "SAMPLE.KV2.$$$",
        "未保存作業01.KVR$",    "SAMPLE.BAK$",
        "import/KVRROMB0.DAT$", "import_backup_new/KVRROMB0.DAT$",
        "KVRRECOV.TXT$",        "import_backup_new/SAMPLE.KVR$",
        "ST_TEMP.$$$",          "04010930/st_temp.$$$",
    };
    const std::vector<std::string> kept = {
        "NEW.$$$", "EXAM.SK$", "EXAM.SKN.$$$", "KVRROMB0.CHK", "import/KVRROMB0.DAT",
    };
    for (const std::string& name : leftovers) WriteBytes(data.File(name), "left");
    for (const std::string& name : kept) WriteBytes(data.File(name), "kept");
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(data.File(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadBytes(data.File(name)), "kept") << name;
}

// A room file missing, its save's temporary file beside its backup, and
// every check name taken: the temporary file stays as it is, the backup is
// not taken back over it, and the start says exactly that, with the rooms
// kept off the disk; nothing of the folder is written.
TEST_F(DataSafety, EveryCheckNameTakenLeavesTheTemporaryFileAndSaysTheBackupWasNotTried) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    const std::string rooms = ReadBytes(data.File("KVRROMB0.DAT"));
    fs::rename(data.File("KVRROMB0.DAT"), data.File("KVRROMB0.BAK"));
    WriteBytes(data.File("KVRROMB0.$$$"), rooms + "R000000009,  1,  1\r\n");
    for (const char last : std::string("K123456789"))
        WriteBytes(data.File(std::string("KVRROMB0.CH") + last), "earlier");
    const auto before = FolderFiles(data.path());
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.trouble[6], LoadTrouble::kTempNotKept);
    EXPECT_TRUE(report.saveBlocked[6]);
    std::string told;
    for (const auto& shown : host.shown) told += shown.text + "\n";
    EXPECT_NE(told.find("KVRROMB0.DAT を読み込めませんでした。ファイルがなく、保存の途中で残った"
                        "ファイルを確認用の名前 (.CHK、.CH1～.CH9) で残せなかったため、バックアッ"
                        "プから元に戻していません。\r\n.CHK から .CH9 のファイルを整理してから、"
                        "もう一度起動してください。"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("元に戻すこともできませんでした"), std::string::npos) << told;
    SaveEverything();
    for (const char* name : {"KVRROMB0.$$$", "KVRROMB0.BAK", "KVRROMB0.CHK", "KVRROMB0.CH9"})
        EXPECT_EQ(ReadBytes(data.File(name)), before.at(name)) << name;
    EXPECT_FALSE(Exists(data.File("KVRROMB0.DAT")));
}

bool RefuseLinks(FileOp op, std::string_view) {
    return op != FileOp::kLink;
}

// A backup that cannot be taken back leaves the kind off the disk: its save
// would otherwise write an empty table and then replace the backup.
TEST_F(DataSafety, ABackupThatCannotBeTakenBackKeepsItsKindOffTheDisk) {
    const SampleSet& set = SampleSets()[0];
    MemoryFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    const std::string rooms = ReadBytes(data.File("KVRROMB0.DAT"));
    fs::rename(data.File("KVRROMB0.DAT"), data.File("KVRROMB0.BAK"));
    SetFileOpHook(RefuseLinks);
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    SetFileOpHook(nullptr);
    EXPECT_EQ(report.trouble[6], LoadTrouble::kNotRecovered);
    EXPECT_TRUE(report.saveBlocked[6]);
    std::string told;
    for (const auto& shown : host.shown) told += shown.text;
    EXPECT_NE(told.find("KVRROMB0.DAT"), std::string::npos);
    SaveEverything();
    EXPECT_FALSE(Exists(data.File("KVRROMB0.DAT")));
    EXPECT_EQ(ReadBytes(data.File("KVRROMB0.BAK")), rooms);
}

// A data file taken back from its backup is checked as a data file found in
// place would be: a backup cut inside a line keeps its kind off the disk.
TEST_F(DataSafety, ADataFileTakenBackFromItsBackupIsCheckedLikeAnyOther) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    const std::string rooms = ReadBytes(data.File("KVRROMB0.DAT"));
    fs::remove(data.File("KVRROMB0.DAT"));
    WriteBytes(data.File("KVRROMB0.BAK"), rooms.substr(0, rooms.size() - 5));
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.recovered, std::vector<std::string>{"KVRROMB0.DAT"});
    EXPECT_EQ(report.trouble[6], LoadTrouble::kCutShort);
    EXPECT_TRUE(report.saveBlocked[6]);
}

// A data file left empty or cut inside a line (by a copy or write that
// ended early) beside a whole backup: the start names both and offers the
// backup. Yes takes it back and keeps the cut file under a check name, and
// the kind loads whole and is saved as the backup held it; no keeps the
// kind off the disk as for any damaged file. A cut backup is not offered.
// Both samples; the teachers, the pieces and the attributes.
TEST_F(DataSafety, AnEmptyOrCutFileBesideAWholeBackupIsToldAndItsBackupOffered) {
    struct Case {
        const char* file;
        Damage damage;
        bool answer;
        bool backupCut;
    };
    const Case cases[] = {
        {"KVRTEAB0.DAT", Damage::kEmpty, true, false},
        {"KVRTEAB0.DAT", Damage::kEmpty, false, false},
        {"KVRTEAB0.DAT", Damage::kCutMidLine, true, false},
        {"KVRPIEB0.DAT", Damage::kEmpty, true, false},
        {"KVRPIEB0.DAT", Damage::kEmpty, false, false},
        {"KVRATRB0.DAT", Damage::kCutMidLine, true, false},
        {"KVRTEAB0.DAT", Damage::kEmpty, true, true},
    };
    for (const SampleSet& set : SampleSets()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(set.name) + " " + c.file + ": " + DamageName(c.damage) +
                         (c.answer ? ", yes" : ", no") + (c.backupCut ? ", backup cut" : ""));
            TempFolder data;
            CopyDataFiles(SampleSetFolder(set), data.path());
            // The data set as its own save writes it, with no backups.
            ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
            SaveEverything();
            for (const auto& [name, bytes] : FolderFiles(data.path())) {
                if (name.find(".DAT") == std::string::npos) fs::remove(data.File(name));
            }
            const auto original = FolderFiles(data.path());
            const std::string stem = std::string(c.file).substr(0, 8);
            int load = 0;
            for (int n = 2; n <= LastStartupLoadNumber(set.schoolKind); ++n) {
                if (load == 0 && stem == MasterDataBaseName(n)) load = n;
            }
            ASSERT_NE(load, 0);
            const std::string whole = original.at(c.file);
            const std::string cut = Damaged(whole, c.damage);
            WriteBytes(data.File(stem + ".BAK"),
                       c.backupCut ? Damaged(whole, Damage::kCutMidLine) : whole);
            WriteBytes(data.File(c.file), cut);
            host.shown.clear();
            host.answers.assign(1, c.answer);
            StartupLoadReport report;
            ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
            std::string told;
            bool asked = false;
            for (const auto& shown : host.shown) {
                told += shown.text + "\n";
                if (shown.kind == RecordingHost::Shown::Kind::kQuestion)
                    asked = shown.text.find(c.file) != std::string::npos &&
                            shown.text.find(stem + ".BAK") != std::string::npos;
            }
            EXPECT_EQ(asked, !c.backupCut) << told;
            EXPECT_NE(told.find(c.file), std::string::npos) << told;
            const bool takenBack = c.answer && !c.backupCut;
            EXPECT_EQ(report.trouble[load] == LoadTrouble::kNone, takenBack);
            EXPECT_EQ(report.saveBlocked[load], !takenBack);
            if (takenBack) {
                EXPECT_NE(told.find(stem + ".CHK"), std::string::npos) << told;
                EXPECT_EQ(ReadBytes(data.File(stem + ".CHK")), cut);
            } else {
                EXPECT_FALSE(fs::exists(data.File(stem + ".CHK")));
            }
            SaveEverything();
            const auto after = FolderFiles(data.path());
            // Taken back, the kind is whole again and saved as the backup
            // held it; kept off the disk, the cut file stays as it was.
            EXPECT_EQ(after.at(c.file), takenBack ? whole : cut);
            for (const auto& [name, bytes] : original) {
                if (name != c.file) {
                    EXPECT_EQ(after.at(name), bytes) << name;
                }
            }
            ClearMasterDataSaveBlocks();
        }
    }
}

TEST_F(DataSafety, AMissingFileWithoutBackupIsANewKindAndALeftoverTemporaryFileIsNamed) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    // The sample has no duties: their file missing changes no other kind.
    fs::remove(data.File("KVRAFFB0.DAT"));
    WriteBytes(data.File("KVRAFFB0.$$$"), "* KAVELO/2-DATA-FILE-TYPE=G\r\nA00");
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.results[11], 1);
    EXPECT_EQ(report.trouble[11], LoadTrouble::kNone);
    EXPECT_FALSE(report.saveBlocked[11]);
    EXPECT_TRUE(report.recovered.empty());
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("KVRAFFB0.$$$"), std::string::npos);
    // The temporary file was not taken for the data file.
    EXPECT_FALSE(Exists(data.File("KVRAFFB0.DAT")));
}

TEST_F(DataSafety, ARecordWithoutItsDictionaryEntryKeepsItsKindOffTheDiskInsteadOfBeingDropped) {
    // A teacher whose dictionary entry is missing would be dropped by the
    // reader: the teacher file is then a kind that did not load whole.
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    std::string dict = ReadBytes(data.File("KVRCODB0.DAT"));
    const std::size_t at = dict.find("\nT");
    ASSERT_NE(at, std::string::npos);
    dict.erase(at + 1, dict.find('\n', at + 1) - at);
    WriteBytes(data.File("KVRCODB0.DAT"), dict);
    const std::string teachers = ReadBytes(data.File("KVRTEAB0.DAT"));

    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.trouble[4], LoadTrouble::kLinesNotLoaded);
    EXPECT_TRUE(report.saveBlocked[4]);
    EXPECT_TRUE(report.saveBlocked[9]);
    SaveEverything();
    EXPECT_EQ(ReadBytes(data.File("KVRTEAB0.DAT")), teachers);
}

// A data set that has just gone over to two weeks has no second-week
// attribute file yet: a new part of the kind, loaded and written as such.
TEST_F(DataSafety, AMissingSecondWeekAttributeFileIsNewNotDamaged) {
    const SampleSet& set = SampleSets()[0];
    MemoryFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    std::string basic = ReadBytes(data.File("KVRBAS00.DAT"));
    std::size_t line20 = 0;
    for (int n = 1; n < 20; ++n) line20 = basic.find('\n', line20) + 1;
    basic.replace(line20, 4, "   1");
    WriteBytes(data.File("KVRBAS00.DAT"), basic);
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_EQ(report.results[13], 1);
    EXPECT_EQ(report.trouble[13], LoadTrouble::kNone);
    EXPECT_FALSE(report.saveBlocked[13]);
    SaveEverything();
    EXPECT_TRUE(Exists(data.File("KVRATRB2.DAT")));
}

// A damaged basic-settings file is told at start-up and shrinks no table;
// the data set loads whole.
TEST_F(DataSafety, ADamagedBasicSettingsFileIsToldAndKeepsTheDefaultCapacities) {
    const SampleSet& set = SampleSets()[0];
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    std::string basic = ReadBytes(data.File("KVRBAS00.DAT"));
    const std::size_t line3 = basic.find('\n', basic.find('\n') + 1) + 1;
    basic.replace(line3, 4, "\x93\x01?x");
    WriteBytes(data.File("KVRBAS00.DAT"), basic);
    StartupLoadReport report;
    ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
    EXPECT_TRUE(report.basicSettingsDamaged);
    EXPECT_EQ(g_maxTeachers, 999);
    EXPECT_EQ(g_teacherCount, 12);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("KVRBAS00.DAT"), std::string::npos);
    EXPECT_NE(host.shown[0].text.find("3 行目"), std::string::npos);
}

bool DiskFullForTeachers(FileOp op, std::string_view path) {
    return !(op == FileOp::kWrite && path.find("KVRTEAB0") != std::string_view::npos);
}
bool ReadOnlyFolder(FileOp op, std::string_view) {
    return op != FileOp::kOpenWrite;
}

// A full disk and a folder that takes no file are reported kind by kind and
// change nothing: no data file, no backup, no temporary file left.
TEST_F(DataSafety, ADiskFullOrAReadOnlyFolderIsReportedAndChangesNothing) {
    const SampleSet& set = SampleSets()[0];
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "read-only folder");
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        const auto before = FolderFiles(data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        host.shown.clear();
        SetFileOpHook(full ? DiskFullForTeachers : ReadOnlyFolder);
        const int failed = SaveEverything();
        SetFileOpHook(nullptr);
        if (full) {
            EXPECT_EQ(failed, 1);
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, "先生情報データはファイルに書き込めませんでした。");
            EXPECT_EQ(ReadBytes(data.File("KVRTEAB0.DAT")), before.at("KVRTEAB0.DAT"));
        } else {
            EXPECT_EQ(failed, 15);
            EXPECT_EQ(host.shown.size(), 15u);
            EXPECT_EQ(FolderFiles(data.path()), before);
        }
        for (const auto& [name, bytes] : FolderFiles(data.path()))
            EXPECT_EQ(name.find(".$$$"), std::string::npos) << name;
        EXPECT_EQ(g_teachersModified, 1);
    }
}

// A commit whose every step can fail: the data file is always whole, and
// the temporary file is deleted only while a data file is in place.
TEST_F(DataSafety, AFailingCommitNeverDeletesTheOnlyCopy) {
    TempFolder folder;
    const std::string dat = folder.File("F.DAT"), bak = folder.File("F.BAK"),
                      tmp = folder.File("F.$$$");
    // Without a data file, the new bytes are the only copy: they stay.
    WriteBytes(tmp, "new");
    FailFileOperationAt(1);  // the rename
    EXPECT_EQ(CommitDataFile(dat, bak, tmp), kCommitFailed);
    FailFileOperationAt(0);
    EXPECT_FALSE(Exists(dat));
    EXPECT_EQ(ReadBytes(tmp), "new");
    // With one, every failing step leaves the data file as it was.
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        WriteBytes(dat, "old");
        WriteBytes(bak, "older");
        WriteBytes(tmp, "new");
        FailFileOperationAt(failAt);
        EXPECT_EQ(CommitDataFile(dat, bak, tmp), kCommitFailed);
        FailFileOperationAt(0);
        EXPECT_EQ(ReadBytes(dat), "old");
        EXPECT_FALSE(Exists(tmp));
    }
    // A committed data file and its backup are two files: writing one again
    // never changes the other.
    WriteBytes(tmp, "newer");
    ASSERT_EQ(CommitDataFile(dat, bak, tmp), kCommitted);
    WriteBytes(tmp, "newest");
    ASSERT_EQ(CommitDataFile(dat, bak, tmp), kCommitted);
    EXPECT_EQ(ReadBytes(dat), "newest");
    EXPECT_EQ(ReadBytes(bak), "newer");
}

}  // namespace
}  // namespace kvr::test
