// The shared-entry export: the files and extracts of the chosen kinds, the
// refusals, the question before overwriting, and a failure told as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <map>
#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/shared_export.h"
#include "datasets/shared_import.h"
#include "datasets/work_copy_guard.h"
#include "failing_operation.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// Runs the shared-entry export, and through the derived import fixture the import, against a real
// copy of the sample in a temporary folder. The data folder and the export folder lie side by side
// in it, so files written to one never show up in a listing of the other. Questions take their
// replies from host.answers, and everything told or asked lands in host.shown, where the tests
// read it back. The data set must be loaded before an export, as the checks compare its files with
// the loaded counts and settings.
class SharedExport : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        FreeDataModel();
        data = out.File("data");
        target = out.File("export");
        fs::create_directory(data);
        fs::create_directory(target);
        CopySampleTo(data);
        g_baseDir = g_spanDir = g_dataSetDir = data;
        g_schoolKind = kJuniorHighEdition;
        ASSERT_EQ(LoadStartupDataSet(), 1);
        // Drops whatever the load told, so a test sees only the messages of its own calls.
        host.shown.clear();
    }
    // The model, the year lists and the save blocks are globals that would reach the next test in
    // the same process, so they are released before the base fixture ends.
    void TearDown() override {
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    SharedKindChoice Only(int kind) {
        // The braces set every kind to false; without them the kinds not chosen could hold
        // leftover values.
        SharedKindChoice choice{};
        choice[kind] = true;
        return choice;
    }
    TempFolder out;
    std::string data, target;
};

TEST(SharedExtract, CodeLinesAndAttributeRecordsWithTheirContinuations) {
    const std::string codes =
        "* KAVELO/2-DATA-FILE-TYPE=G\r\nM000000001,会議\r\nR000000001,教室\r\n"
        "M000000002,職員\r\n";
    // The header line is kept, the R line between the two M lines drops out, and the M lines keep
    // their order.
    EXPECT_EQ(ExtractCodeLines(codes, 'M'),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\nM000000001,会議\r\nM000000002,職員\r\n");
    // A record is a line starting with its code plus the lines after it that start with a space.
    // M000000001 has two such lines, and the B and T records around it must not leak in.
    const std::string attributes =
        "* KAVELO/2-DATA-FILE-TYPE=G\r\nB0000     \r\n ..H\r\n"
        "M000000001\r\n ..X\r\n .X.\r\nT000000001\r\n XXX\r\n";
    const std::string extract = ExtractAttributeRecords(attributes, "M");
    EXPECT_EQ(extract.substr(extract.find("\r\n", 29) + 2), "M000000001\r\n ..X\r\n .X.\r\n");
    // Line 2: week mode, Saturday flag, days, periods.
    const std::string second = extract.substr(29, extract.find("\r\n", 29) - 29);
    // Three commas mean four numbers. This test loads no data set, so only the shape is checked;
    // the meetings export compares the values.
    EXPECT_EQ(std::count(second.begin(), second.end(), ','), 3);
}

TEST_F(SharedExport, MeetingsAreCopiedAndExtracted) {
    host.answers = {true};
    ASSERT_EQ(ExportSharedKinds(data, target, Only(kSharedMeetings)), 1);
    EXPECT_EQ(host.shown.back().text, "「書出し」が正常に完了しました。");
    EXPECT_EQ(ReadBytes(target + "/KVRMEEB0.DAT"), ReadBytes(data + "/KVRMEEB0.DAT"));
    const auto codes = CrLfLines(ReadBytes(target + "/KVRCODB0_M.KVRI"));
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], CrLfLines(ReadBytes(data + "/KVRCODB0.DAT"))[0]);
    for (std::size_t n = 1; n < codes.size(); ++n) EXPECT_EQ(codes[n][0], 'M') << codes[n];
    const auto attributes = CrLfLines(ReadBytes(target + "/KVRATRB0_M.KVRI"));
    ASSERT_GE(attributes.size(), 3u);
    // The import compares this line with its own data set to refuse a source with a different
    // timetable layout, so the order of the four numbers matters.
    EXPECT_EQ(attributes[1], std::to_string(g_weekMode) + "," + std::to_string(g_sixDayWeeks) +
                                 "," + std::to_string(g_daysPerCycleSaved) + "," +
                                 std::to_string(g_periodsPerDay));
    EXPECT_EQ(attributes[2][0], 'M');
    EXPECT_EQ(attributes[3][0], ' ');
    // Rooms were not chosen, so their file must not appear.
    EXPECT_FALSE(fs::exists(target + "/KVRROMB0.DAT"));

    // A second export asks before it writes over the first.
    host.answers = {true, false};
    // The first Yes starts the export, the No answers the overwrite question. That question stays
    // the last message, so a declined export tells nothing more.
    EXPECT_EQ(ExportSharedKinds(data, target, Only(kSharedMeetings)), 0);
    EXPECT_NE(host.shown.back().text.find("既にファイルが存在します"), std::string::npos);
}

TEST_F(SharedExport, RefusalsAndAFailedWrite) {
    EXPECT_EQ(ExportSharedKinds(data, "", Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」対象のディレクトリが指定されていません。");
    EXPECT_EQ(ExportSharedKinds(data, target, SharedKindChoice{}), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」対象のデータが指定されていません。");
    // Into the data folder the files would be copied onto themselves.
    const std::string before = ReadBytes(data + "/KVRROMB0.DAT");
    EXPECT_EQ(ExportSharedKinds(data, data, Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "データのフォルダには「書出し」できません。");
    // The same folder spelled with a trailing slash must be recognised too.
    EXPECT_EQ(ExportSharedKinds(data, data + "/", Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "データのフォルダには「書出し」できません。");
    // A folder inside it is a folder of its own.
    fs::create_directory(data + "/sub");
    host.answers = {true};
    EXPECT_EQ(ExportSharedKinds(data, data + "/sub", Only(kSharedRooms)), 1);
    EXPECT_EQ(ReadBytes(data + "/sub/KVRROMB0.DAT"), before);
    EXPECT_EQ(ReadBytes(data + "/KVRROMB0.DAT"), before);

    host.answers = {true};
    // The export does not create a missing target folder: the write fails, and the user is told
    // so.
    EXPECT_EQ(ExportSharedKinds(data, out.File("missing"), Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text, "「書出し」処理に失敗しました。");
}

// An export ended at any of its file operations leaves the temporary file
// it was writing ("NAME$") beside the files it wrote: the next export, of
// another kind, removes every one, and such a file alone is no export file
// that the next export asks before writing over.
TEST_F(SharedExport, TheNextExportRemovesTheTemporaryFilesAnEndedOneLeft) {
#ifdef _WIN32
    GTEST_SKIP() << "the kills need fork: the native and sanitizer builds run them";
#endif
    SharedKindChoice all;
    all.fill(true);
    // Sets its answers itself, as each run uses them up. The second Yes is for the overwrite
    // question, which comes only when the target already holds export files.
    auto step = [&] {
        host.answers = {true, true};
        ExportSharedKinds(data, target, all);
    };
    auto temporaries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(target)) {
            const std::string name = entry.path().filename().string();
            if (name.back() == '$') names.push_back(name);
        }
        return names;
    };
    // A complete run into an empty folder gives the number of operations, and so the last point at
    // which the loop can end an export.
    const int operations = CountFileOperations(step);
    ASSERT_GT(operations, 10);
    int leftBehind = 0;
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("killed at " + std::to_string(n));
        // Starts each round empty, as the counted run did, so that operation n is the same step
        // and no leftover of an earlier round is counted.
        fs::remove_all(target);
        fs::create_directory(target);
        EXPECT_TRUE(RunFailingAt(n, true, step));
        if (!temporaries().empty()) ++leftBehind;
        host.answers = {true, true};
        // Only the school kind is exported, so temporaries of the other kinds go only if the
        // export sweeps more than its own files.
        EXPECT_EQ(ExportSharedKinds(data, target, Only(kSharedSchool)), 1);
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
    }
    // If no round had left a temporary, the empty lists above would prove nothing.
    EXPECT_GT(leftBehind, 0);

    fs::remove_all(target);
    fs::create_directory(target);
    WriteBytes(target + "/KVRROMB0.DAT$", "cut");
    host.shown.clear();
    // One Yes only: were the lone temporary taken for an export file, the overwrite question would
    // find no Yes left.
    host.answers = {true};
    EXPECT_EQ(ExportSharedKinds(data, target, Only(kSharedRooms)), 1);
    EXPECT_EQ(host.shown.back().text, "「書出し」が正常に完了しました。");
    EXPECT_EQ(ReadBytes(target + "/KVRROMB0.DAT"), ReadBytes(data + "/KVRROMB0.DAT"));
    EXPECT_FALSE(Exists(target + "/KVRROMB0.DAT$"));
}

// Maps file name to bytes for the files directly in the folder. Subfolders are skipped, so the
// import's own work and backup folders do not disturb a before and after comparison.
std::map<std::string, std::string> DataFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

class SharedImport : public SharedExport {
  protected:
    void SetUp() override {
        SharedExport::SetUp();
        ASSERT_EQ(LoadCalendarData(), 1);
        WriteBytes(data + "/gakibo.dat", "040107310901123101010331\r\n");
        // An export of every kind, with a room more than the data set has.
        host.answers = {true};
        SharedKindChoice all;
        all.fill(true);
        ASSERT_EQ(ExportSharedKinds(data, target, all), 1);
        WriteBytes(target + "/KVRROMB0.DAT",
                   ReadBytes(target + "/KVRROMB0.DAT") + "R000000006,  1,  1\r\n");
        // The new room needs the same code, R000000006, in the room file and in the code extract.
        WriteBytes(target + "/KVRCODB0_R.KVRI",
                   ReadBytes(target + "/KVRCODB0_R.KVRI") + "R000000006,新教室    ,新教 \r\n");
        // The import replaces the model behind these globals, so the counts are copied first.
        names = g_subjectNameCount;
        meetings = g_meetingCount;
        grades = g_gradeCount;
        classes = g_classCount;
        rooms = g_roomCount;
        host.shown.clear();
    }
    int names = 0, meetings = 0, grades = 0, classes = 0, rooms = 0;
};

TEST_F(SharedImport, RoomsComeFromTheSourceAndTheOtherKindsStayWhatTheyWere) {
    const auto before = DataFiles(data);
    // Without teachers in the sample, the zero expected after the import would say nothing.
    ASSERT_GT(g_teacherCount, 0);
    host.answers = {true, true};
    ASSERT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 1);
    EXPECT_EQ(host.shown.back().text, "読込が正常に完了しました。");
    // The kinds are asked about; the last question, whose Yes deletes the
    // pieces and timetables, warns.
    std::vector<MessageIcon> questions;
    for (const RecordingHost::Shown& shown : host.shown)
        if (shown.kind == RecordingHost::Shown::Kind::kQuestion) questions.push_back(shown.icon);
    EXPECT_EQ(questions, (std::vector<MessageIcon>{MessageIcon::kQuestion, MessageIcon::kWarning}));
    EXPECT_EQ(g_roomCount, rooms + 1);
    EXPECT_EQ(g_subjectNameCount, names);
    EXPECT_EQ(g_meetingCount, meetings);
    EXPECT_EQ(g_gradeCount, grades);
    EXPECT_EQ(g_classCount, classes);
    EXPECT_EQ(g_teacherCount, 0);
    EXPECT_EQ(g_pieceCount, 0);
    const auto after = DataFiles(data);
    for (const char* gone : {"KVRTEAB0.DAT", "KVRPIEB0.DAT", "TEMP9999.KVR", "gakibo.dat"})
        EXPECT_EQ(after.count(gone), 0u) << gone;
    for (const char* kept : {"KVRBAS00.DAT", "kvrkik00.dat", "KVRPRN1-000.DAT"})
        EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
    // The backup holds the whole data set as it was, the files the import deleted included.
    EXPECT_EQ(DataFiles(data + "/import_backup"), before);

    // A second import starts from an emptied work folder.
    WriteBytes(data + "/import/STALE.DAT", "x");
    host.answers = {true, true};
    ASSERT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 1);
    EXPECT_FALSE(Exists(data + "/import/STALE.DAT"));
    // Still one room more, not two: the import replaces the rooms instead of adding to them.
    EXPECT_EQ(g_roomCount, rooms + 1);
}

TEST_F(SharedImport, ASourceOfAnotherDayLengthIsRefusedAndNothingChanges) {
    const std::string path = target + "/KVRATRB0_R.KVRI";
    auto lines = CrLfLines(ReadBytes(path));
    ASSERT_GE(lines.size(), 2u);
    // Keeps the line up to its last comma and lowers only the number of periods: "0,0,5,6" would
    // become "0,0,5,5".
    lines[1] = lines[1].substr(0, lines[1].rfind(',') + 1) + std::to_string(g_periodsPerDay - 1);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteBytes(path, bytes);
    const auto before = DataFiles(data);
    // Both answers are Yes, so the refusal can come only from the comparison.
    host.answers = {true, true};
    EXPECT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 0);
    EXPECT_EQ(host.shown.back().text,
              "教室情報が不正のため、読込みを中止します。\n\n時限数が異なります。");
    EXPECT_EQ(DataFiles(data), before);
    // The check comes before the backup, so a refused source leaves no backup folder.
    EXPECT_FALSE(Exists(data + "/import_backup"));
    // Line 2 that is not four numbers differs too.
    lines[1] = "x";
    bytes.clear();
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteBytes(path, bytes);
    host.answers = {true, true};
    EXPECT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 0);
    EXPECT_NE(host.shown.back().text.find("時間割作成モードが異なります。"), std::string::npos);
}

TEST_F(SharedImport, AMissingSourceFileIsNamed) {
    fs::remove(target + "/KVRCODB0_R.KVRI");
    EXPECT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 0);
    // The message lists both files of the kind, although only the code extract is missing.
    EXPECT_EQ(host.shown.back().text,
              "以下の情報のデータが存在しませんでした。読込ファイルを確認ください。\n\n"
              "教室情報 ： KVRROMB0.DAT ,KVRCODB0_R.KVRI");
}

TEST_F(SharedImport, AFailedStepBringsTheDataSetBackFromTheBackup) {
    // The number of files also places the failure. With 20 files it falls on operation 26: 20
    // moves and the rename make 21, and four more operations pass.
    const auto before = DataFiles(data);
    // The copies into the backup (one move each), the backup's rename and
    // the first deletes go through, a later one fails.
    FailFileOperationAt(static_cast<int>(before.size()) + 6);
    host.answers = {true, true};
    EXPECT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 0);
    // Operations count from 1, so zero switches the failure off before the checks.
    FailFileOperationAt(0);
    EXPECT_EQ(host.shown.back().text, "既存情報の削除・更新に失敗しました。");
    EXPECT_EQ(DataFiles(data), before);
}

// The import deletes the timetables, the work copy too: work no named
// timetable held is told to be in the backup, and is there.
TEST_F(SharedImport, WorkOnlyTheWorkCopyHeldIsToldToBeInTheBackup) {
    const std::string work = ReadBytes(std::string(KVR_SAMPLES_DIR) + "/junior-high/TEMP9999.KVR");
    struct Case {
        const char* name;
        bool named;  // a timetable of the data set holds the work
    };
    for (const Case c : {Case{"saved under a name", true}, Case{"only in the work copy", false}}) {
        SCOPED_TRACE(c.name);
        // A board handed its work on to the work copy.
        WriteBytes(data + "/TEMP9999.KVR", work);
        // Set in both cases, so only the content of the named timetable decides whether the notice
        // appears.
        g_timetableUnsaved = 1;
        // The first case's import deletes this file again, so the second case finds no named
        // timetable with the work.
        if (c.named) WriteBytes(data + "/案一.KVR", work);
        host.shown.clear();
        host.answers = {true, true};
        ASSERT_EQ(ImportSharedKinds(data, target, Only(kSharedRooms)), 1);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back().text, "読込が正常に完了しました。");
        // The notice comes directly before the completion message, hence the second last entry;
        // the size check keeps the index valid.
        const bool told = host.shown.size() >= 2 &&
                          host.shown[host.shown.size() - 2].text == kUnsavedWorkBackedUpText;
        EXPECT_EQ(told, !c.named);
        EXPECT_EQ(ReadBytes(data + "/import_backup/TEMP9999.KVR"), work);
    }
    // This fixture's TearDown does not reset the flag, so it is cleared here for the tests that
    // follow.
    g_timetableUnsaved = 0;
}

}  // namespace
}  // namespace kvr::test
