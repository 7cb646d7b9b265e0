/*
 * These tests follow names from a CSV file into the master tables and back out again. Import first
 * splits the whole text into lines and refuses it outright if one is malformed, then takes the
 * first field of each line, cuts it to the field width and creates a record on the screen asked
 * for. A failure while creating stops there, but the records made before it stay. Export writes
 * the stored names with their padding, quoting where needed, so that reading the file again gives
 * the same names in the same order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/student_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/master_cell_edit.h"
#include "master/name_csv.h"
#include "master/name_csv_commands.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Returns the name with its padding. Subject names are 20 bytes wide and the other kinds 10, so
// the kind letter of the code decides the length.
std::string DictName(const char* code) {
    char name[21] = {};
    GetNameByCode(code, name);
    return std::string(name, code[0] == 'L' ? 20 : 10);
}

std::string DictAbbreviation(const char* code) {
    char abbreviation[6] = {};
    GetAbbrevByCode(code, abbreviation);
    return std::string(abbreviation, 5);
}

// Keeps the order of the table, so comparing two lists also checks that an import preserves the
// order.
std::vector<std::string> TeacherNames() {
    std::vector<std::string> names;
    for (int i = 0; i < g_teacherCount; ++i) names.push_back(DictName(g_teachers[i].code));
    return names;
}

class NameCsvTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_weekMode = 0;
        EnsureNoneNameEntries();
        EnsureNoneSubjectName();
        host.shown.clear();
    }
    void TearDown() override {
        // A test may point these at nodes on its own stack, which are gone by now, so they are
        // cleared before the base class tears down.
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        test::ModelTest::TearDown();
    }
    // Imports the bytes as a file on the screen.
    int Import(int screenType, const std::string& bytes) {
        // Each call overwrites the same file in the test's own folder.
        const std::string path = folder.File("names.csv");
        WriteBytes(path, bytes);
        return ImportNameCsv(screenType, path);
    }
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }

    test::TempFolder folder;
};

// What one line makes of a name and its abbreviation.
TEST_F(NameCsvTest, ALineGivesItsFirstFieldCutBetweenCharacters) {
    struct Case {
        const char* line;
        const char* name;
        const char* abbreviation;
    };
    // Names keep at most 8 bytes in a field of 10, abbreviations at most 3 in a field of 5.
    // Leading commas are passed over, so ",,鈴木" gives 鈴木. Quotes keep a comma inside the field,
    // and a doubled quote stands for one.
    const Case cases[] = {
        {"山田太郎,x", "山田太郎  ", "山   "},   {",,鈴木", "鈴木      ", "鈴"},
        {"ABCDEFG田", "ABCDEFG   ", "ABC  "},    {"abc", "abc       ", "abc  "},
        {"\"佐藤,次郎\",x", "佐藤,次   ", "佐"}, {"\"A\"\"B\"", "A\"B       ", "A\"B  "},
    };
    for (const Case& c : cases) {
        std::string field;
        ASSERT_TRUE(CsvFirstField(c.line, &field)) << c.line;
        const std::string name = CsvDictionaryName(field);
        EXPECT_EQ(name, c.name) << c.line;
        // The table may leave out an abbreviation's trailing blanks, which are added here up to
        // five bytes. An entry longer than five would make the unsigned subtraction wrap.
        EXPECT_EQ(
            CsvDictionaryAbbreviation(name),
            std::string(c.abbreviation) + std::string(5 - std::string(c.abbreviation).size(), ' '))
            << c.line;
    }
    std::string field;
    // An empty line and a line of nothing but commas hold no field at all.
    EXPECT_FALSE(CsvFirstField("", &field));
    EXPECT_FALSE(CsvFirstField(",,,", &field));
    ASSERT_TRUE(CsvFirstField("数学,x,y", &field));
    EXPECT_EQ(CsvSubjectName(field), "数学" + std::string(16, ' '));
    // A subject abbreviation keeps both characters, four bytes, where the dictionary rule would
    // cut after three.
    EXPECT_EQ(CsvSubjectAbbreviation(CsvSubjectName(field)), "数学 ");
    // Twenty bytes that would split the eleventh character keep ten.
    EXPECT_EQ(CsvSubjectName("A一二三四五六七八九十"), "A一二三四五六七八九 ");
}

TEST_F(NameCsvTest, TheLineEndCountsOneByteAndNeverReachesAName) {
    std::vector<std::string> lines;
    const std::string b31(31, 'B');
    // 31 bytes and a line end counted as one make 32, which is accepted although CR LF takes two
    // bytes. The last line needs no line end.
    EXPECT_EQ(SplitNameCsvText(b31 + "\r\n" + "x\n" + "y", &lines), NameCsvRead::kRead);
    EXPECT_EQ(lines, (std::vector<std::string>{b31, "x", "y"}));
    // One more byte makes 33 and refuses the text; lines collected earlier are dropped, so a
    // caller cannot use part of a refused file.
    EXPECT_EQ(SplitNameCsvText(b31 + "B\r\n", &lines), NameCsvRead::kRefused);
    EXPECT_TRUE(lines.empty());
    // Empty text counts as read with no lines, which is different from a refusal.
    EXPECT_EQ(SplitNameCsvText("", &lines), NameCsvRead::kRead);
    EXPECT_TRUE(lines.empty());
}

TEST_F(NameCsvTest, BrokenTextIsRefusedAsAWhole) {
    std::vector<std::string> lines;
    // In turn: a UTF-8 byte-order mark, a lead byte at the end of the text, a lead byte with an
    // invalid trail byte, a tab, a carriage return without a line feed, and a byte that starts no
    // character.
    for (const std::string& bytes : {std::string("\xEF\xBB\xBF") + "abc\r\n", std::string("ab\x82"),
                                     std::string("ab\x82\x10x"), std::string("a\tb\r\n"),
                                     std::string("a\rb\r\n"), std::string("\xFF\r\n")}) {
        EXPECT_EQ(SplitNameCsvText(bytes, &lines), NameCsvRead::kRefused) << bytes;
    }
    // A trail byte may be a backslash or a lead-byte value.
    EXPECT_EQ(SplitNameCsvText("表\x82\xA0\r\n", &lines), NameCsvRead::kRead);
}

TEST_F(NameCsvTest, TeachersComeFromEachLineUntilABlankLine) {
    // The result is the number of records created. The third line is blank, so the import stops
    // there with a message and keeps the two teachers before it.
    ASSERT_EQ(Import(208, ReadBytes(test::FixturePath("names/blank_third.csv"))), 2);
    EXPECT_EQ(LastText(), "名称データの読込に失敗しました。");
    EXPECT_EQ(host.shown.back().caption, "名称読込");
    ASSERT_EQ(g_teacherCount, 2);
    EXPECT_EQ(DictName(g_teachers[0].code), "国語      ");
    EXPECT_EQ(DictAbbreviation(g_teachers[1].code), "社   ");
    EXPECT_EQ(g_teachersModified, 1);
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 2);
}

TEST_F(NameCsvTest, AFileWithALongLineCreatesNothing) {
    // The lines are checked before anything is created, so one long line leaves no class behind.
    EXPECT_EQ(Import(206, ReadBytes(test::FixturePath("names/long_line.csv"))), 0);
    EXPECT_EQ(LastText(), "不正なファイルが選択されました。");
    EXPECT_EQ(g_classCount, 0);
    EXPECT_EQ(Import(206,
                     "\xEF\xBB\xBF"
                     "abc\r\n"),
              0);
    EXPECT_EQ(LastText(), "不正なファイルが選択されました。");
    host.shown.clear();
    // An empty file creates nothing and shows no message, while a missing file gets the same text
    // as a malformed one.
    EXPECT_EQ(Import(206, ""), 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(ImportNameCsv(206, folder.File("missing.csv")), 0);
    EXPECT_EQ(LastText(), "不正なファイルが選択されました。");
}

TEST_F(NameCsvTest, AFullTableStopsTheImportAndKeepsTheLinesBefore) {
    g_maxRooms = 2;
    // The third room exceeds the limit; the first two stay and are the number returned.
    EXPECT_EQ(Import(207, "a\r\nb\r\nc\r\n"), 2);
    EXPECT_EQ(LastText(), "登録数の制限を越えました。これ以上の登録は出来ません。");
    EXPECT_EQ(g_roomCount, 2);
    // The none subject name already takes a row, so the limit is set relative to the present count
    // to leave room for exactly one more.
    g_maxSubjectNames = g_subjectNameCount + 1;
    EXPECT_EQ(Import(101, "x\r\ny\r\n"), 1);
    EXPECT_EQ(LastText(), "登録数の制限を越えました。これ以上の登録は出来ません。");
}

TEST_F(NameCsvTest, ABlankNameIsNotRegistered) {
    // Only empty fields are passed over. Three blanks do count as the first field, so the line
    // gives a blank name and is refused instead of falling through to "b".
    EXPECT_EQ(Import(205, "a\r\n   ,b\r\n"), 1);
    EXPECT_EQ(LastText(), "名称データの登録に失敗しました。");
    EXPECT_EQ(g_gradeCount, 1);
}

TEST_F(NameCsvTest, SubjectNamesTakeTwentyBytesOneTeacherAndOneUnit) {
    ASSERT_EQ(Import(101, "数学,x,y\r\n"), 1);
    // The second row is the none subject name, which stays last: the new name is placed before it.
    ASSERT_EQ(g_subjectNameCount, 2);
    const SubjectNameRec& rec = g_subjectNames[0];
    EXPECT_EQ(std::string(rec.name, 20), "数学" + std::string(16, ' '));
    EXPECT_EQ(std::string(rec.abbreviation, 5), "数学 ");
    EXPECT_EQ(rec.teachers, 1);
    EXPECT_EQ(rec.units, 1);
    EXPECT_EQ(CodeText(g_subjectNames[1].code), "L999999999");
    EXPECT_EQ(g_subjectNamesModified, 1);
}

TEST_F(NameCsvTest, ThreeSubjectNamesGoOutAsThreeTwentyByteLines) {
    ASSERT_EQ(Import(101, "国語\r\n数学\r\n英語\r\n"), 3);
    const std::string path = folder.File("out.csv");
    ASSERT_TRUE(ExportNameCsv(101, path));
    const std::string pad(16, ' ');
    // Each name is four bytes and sixteen blanks. The none subject name is also in the table but
    // is not written.
    EXPECT_EQ(ReadBytes(path), "国語" + pad + "\r\n数学" + pad + "\r\n英語" + pad + "\r\n");
}

TEST_F(NameCsvTest, ANameHoldingACommaComesBackWhole) {
    ASSERT_TRUE(CreateMasterRecord(208, "佐藤,一"));
    ASSERT_TRUE(CreateMasterRecord(208, "A\"B"));
    ASSERT_TRUE(CreateMasterRecord(208, "山田"));
    const std::string path = folder.File("t.csv");
    ASSERT_TRUE(ExportNameCsv(208, path));
    // Only names with a comma or a quote are quoted. The padding stays inside the quotes, and a
    // quote within the name is doubled.
    EXPECT_EQ(ReadBytes(path), "\"佐藤,一   \"\r\n\"A\"\"B       \"\r\n山田      \r\n");
    const std::vector<std::string> before = TeacherNames();
    g_maxTeachers = 40;
    ASSERT_EQ(ImportNameCsv(208, path), 3);
    const std::vector<std::string> after = TeacherNames();
    // The import adds to the three teachers already there, so the names read back are the ones
    // from the fourth on.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 3, after.end()), before);
}

// A first name whose Shift-JIS bytes (a kanji and a half-width kana) begin
// as a UTF-8 byte-order mark goes out quoted, so that the file is not
// refused as UTF-8 and the name comes back.
TEST_F(NameCsvTest, AFirstNameBeginningAsAByteOrderMarkComesBackWhole) {
    const std::string name = "\xEF\xBB\xBF";
    ASSERT_TRUE(CreateMasterRecord(208, name));
    const std::string path = folder.File("t.csv");
    ASSERT_TRUE(ExportNameCsv(208, path));
    EXPECT_EQ(ReadBytes(path), "\"" + name + "       \"\r\n");
    const std::vector<std::string> before = TeacherNames();
    g_maxTeachers = 40;
    ASSERT_EQ(ImportNameCsv(208, path), 1);
    const std::vector<std::string> after = TeacherNames();
    EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()), before);
}

TEST_F(NameCsvTest, AnExportThatCannotBeWrittenLeavesTheFileOfBefore) {
    ASSERT_TRUE(CreateMasterRecord(204, "職員会議"));
    const std::string path = folder.File("m.csv");
    // Puts older content in place, so that the later export has to replace the file rather than
    // extend it.
    WriteBytes(path, "old\r\n");
    EXPECT_FALSE(ExportNameCsv(204, folder.File("no-such-folder\\m.csv")));
    EXPECT_EQ(LastText(), "名称データの書出に失敗しました。");
    EXPECT_EQ(host.shown.back().caption, "名称書出");
    ASSERT_TRUE(ExportNameCsv(204, path));
    EXPECT_EQ(ReadBytes(path), "職員会議  \r\n");
    // Nothing but the file asked for is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // A leftover working file in the folder would raise this count.
    EXPECT_EQ(files, 1);
}

TEST_F(NameCsvTest, NoNamesNothingToExport) {
    // The none names from the setup are present in both cases, yet they do not count as names to
    // export.
    EXPECT_FALSE(HasNamesToExport(202));
    EXPECT_EQ(LastText(), "データが登録されていません。");
    EXPECT_FALSE(HasNamesToExport(101));
    EXPECT_FALSE(HasNameCsvCommands(203));
    EXPECT_FALSE(HasNameCsvCommands(604));
    EXPECT_TRUE(HasNameCsvCommands(605));
}

TEST_F(NameCsvTest, InsideASpanNeitherCommandRuns) {
    SpanNode whole{};
    SpanNode span{};
    // The first node of the list stands for the whole year. With the second node current, both
    // commands are refused; making the first one current allows them again.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    EXPECT_FALSE(MayImportNameCsv(208));
    EXPECT_EQ(LastText(), "期間内では追加できません。通年で追加してください。");
    EXPECT_FALSE(MayExportNameCsv(208));
    EXPECT_EQ(LastText(), "期間内では出力できません。通年で追加してください。");
    EXPECT_FALSE(MayExportNameCsv(101));
    EXPECT_EQ(LastText(), "期間内では追加できません。通年で追加してください。");
    g_currentSpan = &whole;
    EXPECT_TRUE(MayImportNameCsv(101));
}

class NameCsvSampleTest : public test::ModelTest {
  protected:
    void TearDown() override {
        // The tests load or allocate a model of their own, which is released before the base class
        // tears down.
        FreeDataModel();
        test::ModelTest::TearDown();
    }
    test::TempFolder folder;
};

TEST_F(NameCsvSampleTest, TeachersGoOutAndComeBackIntoASetWithoutTeachers) {
    ASSERT_EQ(test::LoadDataSet(test::SampleFolder()), 0);
    const std::vector<std::string> names = TeacherNames();
    ASSERT_EQ(names.size(), 12u);
    const std::string path = folder.File("teachers.csv");
    ASSERT_TRUE(ExportNameCsv(208, path));
    const std::string bytes = ReadBytes(path);
    // Twelve teachers with twelve bytes each: a ten-byte name, a carriage return and a line feed.
    ASSERT_EQ(bytes.size(), 12u * 12u);
    EXPECT_EQ(bytes.substr(0, 12), "佐藤一郎  \r\n");

    // The exported file and one from a spreadsheet must lead to the same names. Each starts from a
    // newly allocated model, so teachers left from the round before cannot hide a missing one.
    for (const std::string& file : {path, test::FixturePath("names/teachers_spreadsheet.csv")}) {
        FreeDataModel();
        test::ResetModelSettings();
        ASSERT_EQ(AllocDataModel(), 0);
        EnsureNoneNameEntries();
        ASSERT_EQ(ImportNameCsv(208, file), 12) << file;
        EXPECT_EQ(TeacherNames(), names) << file;
    }
}

TEST_F(NameCsvSampleTest, StudentHeadsGoOutAndComeBack) {
    FreeDataModel();
    g_schoolKind = kHighSchoolEdition;
    const std::string sample = std::string(KVR_SAMPLES_DIR) + "/high-school";
    g_baseDir = g_spanDir = g_dataSetDir = sample;
    // This part is loaded before the tables are allocated; the others follow only afterwards,
    // since they need tables to fill.
    LoadMasterData(1);
    SetMonthStartDays(g_schoolYear);
    ASSERT_EQ(AllocDataModel(), 0);
    for (int n = 2; n <= 18; ++n) LoadMasterData(n);
    std::vector<std::string> heads;
    for (int i = 0; i < g_studentCount; ++i) {
        // A student can take several rows. Continuation rows have no name of their own to export,
        // so only the heads are collected.
        if (CodeText(g_students[i].code).substr(0, 5) != "ECONT")
            heads.push_back(DictName(g_students[i].code));
    }
    ASSERT_FALSE(heads.empty());
    const std::string path = folder.File("students.csv");
    ASSERT_TRUE(ExportNameCsv(605, path));
    EXPECT_EQ(ReadBytes(path).size(), heads.size() * 12u);

    FreeDataModel();
    test::ResetModelSettings();
    // The limits have to be raised between the reset, which would overwrite them, and the
    // allocation, which uses them.
    g_maxStudents = 200;
    g_maxNameDictEntries = 300;
    ASSERT_EQ(AllocDataModel(), 0);
    EnsureNoneNameEntries();
    ASSERT_EQ(ImportNameCsv(605, path), static_cast<int>(heads.size()));
    std::vector<std::string> back;
    // No continuation rows are filtered out here: the import makes one row per line, so the whole
    // table must equal the exported heads.
    for (int i = 0; i < g_studentCount; ++i) back.push_back(DictName(g_students[i].code));
    EXPECT_EQ(back, heads);
}

}  // namespace
}  // namespace kvr
