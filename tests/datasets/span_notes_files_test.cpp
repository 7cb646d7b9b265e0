// The carrying's notes files ("SPANS<type>.TXT") are read as data files are,
// for every kind whose edits are carried, on both samples with two spans: a
// file another program holds at the start is told, kept as it is while the
// kind's next edits are carried from memory, and carried by the start that
// can read it; a file not as the program wrote it (cut, emptied, NUL bytes,
// another kind's, lines of another's, a bit flipped in a code, a line of
// 2 MB) is told, moved aside under a check name and never believed: nothing
// is carried and no carrying is announced. No note is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/data_set_session.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "master/master_list_commands.h"
#include "model_fixture.h"

namespace kvr::test {
namespace span_notes_files {

namespace fs = std::filesystem;

constexpr const char* kSpans[] = {"04010731", "09011231"};

// The kinds whose whole-year deletes are carried, with their files.
struct CarriedKind {
    int screenType;
    const char* file;
};
constexpr CarriedKind kKinds[] = {
    {SCREEN_CLASS_INFO, "KVRCLAB0.DAT"},
    {SCREEN_ROOM_INFO, "KVRROMB0.DAT"},
    {SCREEN_TEACHER_INFO, "KVRTEAB0.DAT"},
};

constexpr char kCarriedText[] =
    "前回の期間への反映が途中で終わっていたため、最後まで行いました。\r\n"
    "内容を確認してください。";

std::string NotOwnText(const std::string& file, const std::string& kept) {
    return "期間への反映の記録 " + file +
           " は、このプログラムが書いたとおりではない（壊れているか、別のものです）ため、"
           "使いませんでした。ファイルは " +
           kept +
           " として残しました。\r\n通年で変更した内容が期間内に反映されていないおそれがあります。"
           "内容を確認してください。";
}

std::string UnreadableText(const std::string& file) {
    return "期間への反映の記録 " + file +
           " を読み込めませんでした。ファイルを開けません。ほかのプログラムが使用中か、読み取り"
           "の権限がありません。\r\nこの記録は消さずに残し、読み込めるようになってから期間内に"
           "反映します。";
}

// Whether a record line of the kind's file begins with the code.
bool HoldsRecord(const std::string& path, const std::string& code) {
    const std::string bytes = ReadBytes(path);
    return bytes.find("\n" + code) != std::string::npos;
}

std::string g_heldFile;
bool HoldNotesFile(FileOp op, std::string_view path) {
    return op != FileOp::kOpenRead || path.find(g_heldFile) == std::string_view::npos;
}

class SpanNotesFiles : public ModelTest, public ::testing::WithParamInterface<std::size_t> {
  protected:
    void TearDown() override {
        SetFileOpHook(nullptr);
        SetSpanPropagator(nullptr);
        g_spanSyncNotes.clear();
        g_currentScreenType = 0;
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    const SampleSet& Set() const { return SampleSets()[GetParam()]; }
    // The sample afresh with a spring and an autumn span, started.
    void Begin() {
        g_spanSyncNotes.clear();
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            fs::remove_all(entry.path());
        auto copyFiles = [](const std::string& from, const std::string& to) {
            for (const auto& entry : fs::directory_iterator(FsPath(from)))
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), FsPath(to) / entry.path().filename());
        };
        copyFiles(SampleSetFolder(Set()), data.path());
        for (const char* span : kSpans) {
            fs::create_directory(FsPath(data.File(span)));
            copyFiles(data.path(), data.File(span));
        }
        WriteBytes(data.File("kvrkik00.dat"),
                   "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        g_schoolKind = Set().schoolKind;
        Restart();
    }
    // The program ended (nothing of memory kept) and started again, with
    // the start's carrying of the notes left behind.
    void Restart() {
        g_spanSyncNotes.clear();
        g_currentScreenType = 0;
        FreeDataModel();
        FreeYearLists();
        host.shown.clear();
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        ASSERT_EQ(SpanCount(), 3);
        SetSpanPropagator(
            [](int type, const CTableSnapshot& before) { PropagateToSpans(type, before); });
        CarryNotesLeftBehind();
    }
    // The kind's first record deleted in the whole year and the whole year
    // saved, as a program ended before the carrying leaves it: its code.
    std::string DeleteFirst(const CarriedKind& kind) {
        g_currentScreenType = kind.screenType;
        host.answers.assign(4, true);
        if (!DeleteMasterRecord(kind.screenType, 1)) return {};
        SaveAllMasterData();
        const auto& notes = g_spanSyncNotes[kind.screenType].deleted;
        return notes.empty() ? std::string() : notes.back();
    }
    std::map<std::string, std::string> SpanFiles() const {
        std::map<std::string, std::string> files;
        for (const char* span : kSpans)
            for (const auto& [name, bytes] : FolderFiles(data.File(span)))
                files[std::string(span) + "/" + name] = bytes;
        return files;
    }
    // Whether no span holds the code's record any longer.
    bool CarriedIntoEverySpan(const CarriedKind& kind, const std::string& code) const {
        bool carried = true;
        for (const char* span : kSpans)
            carried = carried && !HoldsRecord(JoinFolder(data.File(span), kind.file), code);
        return carried;
    }
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const auto& shown : host.shown) told.push_back(shown.text);
        return told;
    }
    TempFolder data;
};

TEST_P(SpanNotesFiles, ANotesFileNotAsTheProgramWroteItIsToldAndSetAsideAndNothingIsCarried) {
    for (const CarriedKind& kind : kKinds) {
        SCOPED_TRACE(kind.file);
        Begin();
        const std::string code = DeleteFirst(kind);
        ASSERT_FALSE(code.empty());
        const std::string name = SpanSyncNotesFile(kind.screenType);
        const std::string path = data.File(name);
        const std::string notes = ReadBytes(path);
        ASSERT_NE(notes.find(code), std::string::npos);
        const std::size_t codeAt = notes.find(code);
        // Another kind's file, as the program writes it.
        const int otherType =
            kind.screenType == SCREEN_ROOM_INFO ? SCREEN_TEACHER_INFO : SCREEN_ROOM_INFO;
        g_spanSyncNotes[otherType].deleted = {otherType == SCREEN_ROOM_INFO ? "R000000001"
                                                                            : "T000000001"};
        ASSERT_TRUE(KeepSpanSyncNotesOnDisk(otherType));
        const std::string another = ReadBytes(data.File(SpanSyncNotesFile(otherType)));
        g_spanSyncNotes.erase(otherType);
        ASSERT_TRUE(KeepSpanSyncNotesOnDisk(otherType));
        auto flipped = [&](std::size_t at, char bit) {
            std::string bytes = notes;
            bytes[at] = static_cast<char>(bytes[at] ^ bit);
            return bytes;
        };
        const std::string head = std::to_string(kind.screenType);
        const struct {
            const char* name;
            std::string bytes;
        } cases[] = {
            {"cut inside the code", notes.substr(0, codeAt + 4)},
            {"cut after its head line", notes.substr(0, notes.find('\n') + 1)},
            {"empty", ""},
            {"a NUL byte in the code", flipped(codeAt + 5, notes[codeAt + 5])},
            {"a bit flipped in the code", flipped(codeAt + 9, 0x02)},
            {"another kind's file", another},
            {"a line of another's", notes + "hello\r\n"},
            {"the earlier form, of another kind",
             (otherType == SCREEN_ROOM_INFO ? "207,D,R000000001" : "208,D,T000000001") +
                 std::string("\r\n")},
            {"the earlier form, with a line of another's", head + ",D," + code + "\r\nhello\r\n"},
            {"a line of 2 MB", std::string(2 << 20, '7') + "\r\n"},
        };
        const auto spans = SpanFiles();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            WriteBytes(path, c.bytes);
            Restart();
            EXPECT_EQ(Told(),
                      std::vector<std::string>{NotOwnText(name, name.substr(0, 8) + ".CHK")});
            EXPECT_EQ(ReadBytes(data.File(name.substr(0, 8) + ".CHK")), c.bytes);
            EXPECT_FALSE(Exists(path));
            EXPECT_EQ(SpanFiles(), spans);
            fs::remove(FsPath(data.File(name.substr(0, 8) + ".CHK")));
        }
        // The note itself, whole, and in the earlier form: carried and told.
        for (const std::string& whole : {head + ",D," + code + "\r\n", notes}) {
            WriteBytes(path, whole);
            Restart();
            EXPECT_EQ(Told(), std::vector<std::string>{kCarriedText});
            EXPECT_TRUE(CarriedIntoEverySpan(kind, code));
            EXPECT_FALSE(Exists(path));
            for (const auto& [file, bytes] : spans) WriteBytes(data.File(file), bytes);
        }
    }
}

TEST_P(SpanNotesFiles, ANotesFileThatCannotBeReadIsKeptUntilItCanAndNoNoteIsLost) {
    for (const CarriedKind& kind : kKinds) {
        SCOPED_TRACE(kind.file);
        Begin();
        const std::string first = DeleteFirst(kind);
        ASSERT_FALSE(first.empty());
        const std::string name = SpanSyncNotesFile(kind.screenType);
        const std::string notes = ReadBytes(data.File(name));
        g_heldFile = name;
        SetFileOpHook(HoldNotesFile);
        Restart();
        EXPECT_EQ(Told(), std::vector<std::string>{UnreadableText(name)});
        EXPECT_FALSE(CarriedIntoEverySpan(kind, first));
        // The kind's next delete is carried as its screen closes; the file
        // is neither written over nor removed.
        const std::string second = DeleteFirst(kind);
        ASSERT_FALSE(second.empty());
        SaveOnScreenClosed(kind.screenType);
        EXPECT_TRUE(CarriedIntoEverySpan(kind, second));
        EXPECT_FALSE(CarriedIntoEverySpan(kind, first));
        EXPECT_EQ(ReadBytes(data.File(name)), notes);
        // Free again, the next start carries the note it holds.
        SetFileOpHook(nullptr);
        Restart();
        EXPECT_EQ(Told(), std::vector<std::string>{kCarriedText});
        EXPECT_TRUE(CarriedIntoEverySpan(kind, first));
        EXPECT_TRUE(CarriedIntoEverySpan(kind, second));
        EXPECT_FALSE(Exists(data.File(name)));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, SpanNotesFiles, ::testing::Values(0u, 1u),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "JuniorHigh" : "HighSchool");
                         });

}  // namespace span_notes_files
}  // namespace kvr::test
