// A new data set apart from its windows: the help texts, the folder it is
// made in, the class counts and the first files made from the seeds.
#include "datasets/new_data_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_rules/environment_file.h"
#include "app_rules/startup_loader.h"
#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/data_set_choice.h"
#include "datasets/span_division.h"
#include "master/school_setup.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// The seeds are both the source the code under test copies from and the expected bytes that copies
// are compared with, so no test may write here.
const std::string kSeeds = std::string(KVR_SAMPLES_DIR) + "/seeds";

// Pairs of seed name and data file name, in that order. The code seed is not among them, because
// its class section is rewritten and the result cannot equal the seed byte for byte.
const char* const kSeedFiles[][2] = {
    {"KVRLCOS0.DAT", "KVRLCOB0.DAT"}, {"KVRATRS0.DAT", "KVRATRB0.DAT"},
    {"KVRROMS0.DAT", "KVRROMB0.DAT"}, {"KVRGRAS0.DAT", "KVRGRAB0.DAT"},
    {"KVRSBJS0.DAT", "KVRSBJB0.DAT"}, {"KVRMEES0.DAT", "KVRMEEB0.DAT"},
    {"Kvrylns0.DAT", "kvrylnb0.DAT"},
};

// Splits at CR LF and drops the line ends. A blank line is kept as an empty string, while a tail
// without CR LF is left out: "a\r\n\r\nb" gives "a" and "". The line counts checked below
// therefore count finished lines.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        // Steps over both bytes of the line end; one byte less would put the LF at the head of the
        // next line.
        start = end + 2;
    }
    return lines;
}

TEST(NewDataSetHelp, TheSectionBetweenItsMarkersIsJoinedWithLineEnds) {
    TempFolder folder;
    WriteBytes(folder.File("Kvrndata.msg"),
               "outside\r\n[msg1s]\r\none\r\n\r\ntwo\r\n[MSG1E] trailing\r\n[MSG3S]\r\nthree\r\n"
               "[MSG3E]\r\nafter\r\n");
    // The start marker is in small letters and the end marker has text after it, and both must
    // still be recognised. The blank line inside the section stays, while the lines outside the
    // markers do not appear.
    EXPECT_EQ(ReadHelpSection(folder.File("Kvrndata.msg"), 1), "one\r\n\r\ntwo\r\n");
    EXPECT_EQ(ReadHelpSection(folder.File("Kvrndata.msg"), 3), "three\r\n");
    // A section without markers and a file that does not exist both give an empty text, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(ReadHelpSection(folder.File("Kvrndata.msg"), 2), "");
    EXPECT_EQ(ReadHelpSection(folder.File("missing.msg"), 1), "");
    // The shipped file has a text for each dialog.
    for (int section = 1; section <= 3; ++section)
        EXPECT_FALSE(ReadHelpSection(kSeeds + "/Kvrndata.msg", section).empty()) << section;
}

TEST(NewDataSetClasses, CountsOverTheLimitsAreRefusedWithTheLimit) {
    // An empty message means that the counts are accepted.
    struct Case {
        std::array<int, 3> counts;
        bool letters;
        const char* message;
    };
    // Plain numbers are limited by the total: 33+33+34 is 100 and passes, 34+34+33 is 101 and does
    // not. Letters are limited per grade, because Z is the 26th: 27+1+1 is only 29 classes and is
    // still refused. For the negative row the plain sum is 7, so a check of the sum alone would
    // let it through.
    const Case cases[] = {
        {{4, 4, 4}, false, ""},
        {{33, 33, 34}, false, ""},
        {{34, 34, 33}, false, "全クラス数は、100クラス以内を設定してください。"},
        {{99, 1, 0}, false, ""},
        {{26, 26, 26}, true, ""},
        {{27, 1, 1}, true, "各学年のクラス数は、26クラス以内を設定してください。"},
        {{1, 1, 27}, true, "各学年のクラス数は、26クラス以内を設定してください。"},
        // Taken without sign, a negative count is a very large one.
        {{-1, 4, 4}, false, "全クラス数は、100クラス以内を設定してください。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckClassCounts(c.counts, c.letters), c.message)
            << c.counts[0] << " " << c.counts[1] << " " << c.counts[2];
    }
}

// Both names are padded with spaces to a fixed width. A one-digit class number is written
// full-width, a two-digit one in ASCII, and the short name then drops its hyphen to make room:
// "1-1  " but "212  ". With letters, class 1 is A and class 26 is Z.
TEST(NewDataSetClasses, NamesAreFullWidthAndShortNamesAscii) {
    EXPECT_EQ(NewClassName(1, 1, false), "１－１    ");
    EXPECT_EQ(NewClassShortName(1, 1, false), "1-1  ");
    EXPECT_EQ(NewClassName(2, 12, false), "２－12    ");
    EXPECT_EQ(NewClassShortName(2, 12, false), "212  ");
    EXPECT_EQ(NewClassName(3, 1, true), "３－Ａ    ");
    EXPECT_EQ(NewClassShortName(3, 26, true), "3-Z  ");
    EXPECT_EQ(NewClassName(3, 26, true), "３－Ｚ    ");
    // The widths are counted in bytes. "１－１" is six bytes plus four spaces and "２－12" is also six
    // plus four, so the change at class 10 must not move the column.
    for (int cls = 1; cls <= 99; ++cls) {
        EXPECT_EQ(NewClassName(2, cls, false).size(), 10u);
        EXPECT_EQ(NewClassShortName(2, cls, false).size(), 5u);
    }
}

// Points the settings folder at the seeds and the three data folders at an empty temporary one.
// These are globals read by the code under test, so a test that needs other folders changes them
// after SetUp.
class NewDataSet : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetSettingsFolder(kSeeds);
        // The folder globals end in a backslash, while data.path() does not and is passed on as it
        // is by the tests.
        g_baseDir = g_spanDir = g_dataSetDir = data.path() + "\\";
    }
    void TearDown() override {
        SetSettingsFolder("");
        FreeDataModel();
        ModelTest::TearDown();
    }
    // Built with the fixture object, so its path is already there when SetUp uses it.
    TempFolder data;
};

// Follows one data set of 4+4+4 classes through its copied files, the class list and the code
// file.
TEST_F(NewDataSet, StandardDataCopiesTheSeedsAndWritesTheClasses) {
    ASSERT_TRUE(CreateStandardData({4, 4, 4}, false));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(g_maxClasses, 100);
    for (const auto& seed : kSeedFiles)
        EXPECT_EQ(ReadBytes(data.File(seed[1])), ReadBytes(kSeeds + "/" + seed[0])) << seed[1];

    // One head line and twelve classes make 13 lines. The class number runs on across the grades,
    // so the fifth class is the first of grade 2 and the twelfth the last of grade 3.
    const std::vector<std::string> classes = LinesOf(ReadBytes(data.File("KVRCLAB0.DAT")));
    ASSERT_EQ(classes.size(), 13u);
    EXPECT_EQ(classes[0], "* KAVELO/2-DATA-FILE-TYPE=G");
    EXPECT_EQ(classes[1], "C000000001,G000000001");
    EXPECT_EQ(classes[5], "C000000005,G000000002");
    EXPECT_EQ(classes[12], "C000000012,G000000003");

    // The seed's class section is replaced where it stood; every other line
    // is the seed's own.
    const std::vector<std::string> seed = LinesOf(ReadBytes(kSeeds + "/KVRCODS0.DAT"));
    // Seed and result are both split by the first letter of the line. Comparing the remaining
    // lines as whole lists also checks their order.
    const std::vector<std::string> codes = LinesOf(ReadBytes(data.File("KVRCODB0.DAT")));
    std::vector<std::string> seedOthers, others, made;
    for (const std::string& line : seed)
        if (line.empty() || line[0] != 'C') seedOthers.push_back(line);
    for (const std::string& line : codes)
        (line.empty() || line[0] != 'C' ? others : made).push_back(line);
    EXPECT_EQ(others, seedOthers);
    // Twelve classes and the closing 999999999 entry. The assertion also guards what follows: with
    // no 'C' line, the search for the first one would run past the end of the list.
    ASSERT_EQ(made.size(), 13u);
    EXPECT_EQ(made[0], "C000000001,１－１    ,1-1  ");
    EXPECT_EQ(made[11], "C000000012,３－４    ,3-4  ");
    EXPECT_EQ(made[12], "C999999999,   ＊     ,     ");
    // The class entries stand where the seed's did: after the 'A' entries.
    std::size_t firstClass = 0;
    while (codes[firstClass][0] != 'C') ++firstClass;
    EXPECT_EQ(codes[firstClass - 1][0], 'A');
}

TEST_F(NewDataSet, LetterNamesAndLargeGradesAreWrittenInTheirForms) {
    // Grade 1 has no classes, so numbering starts with grade 2: class 2-12 is entry 12 and class
    // 3-1 is entry 13.
    ASSERT_TRUE(WriteNewCodeFile(data.path(), {0, 12, 1}, false));
    const std::string codes = ReadBytes(data.File("KVRCODB0.DAT"));
    EXPECT_NE(codes.find("C000000012,２－12    ,212  \r\n"), std::string::npos);
    EXPECT_NE(codes.find("C000000013,３－１    ,3-1  \r\n"), std::string::npos);
    // Written into the same folder, so the code file of the first call has to be replaced.
    ASSERT_TRUE(WriteNewCodeFile(data.path(), {1, 0, 0}, true));
    EXPECT_NE(ReadBytes(data.File("KVRCODB0.DAT")).find("C000000001,１－Ａ    ,1-A  \r\n"),
              std::string::npos);
}

TEST_F(NewDataSet, AMissingSeedStopsTheCopiesWithItsMessage) {
    TempFolder seeds;
    // The room seed is the one left out. The grade seed is supplied, so that a missing grade file
    // below can only come from the copying having stopped.
    for (const char* name : {"KVRLCOS0.DAT", "KVRATRS0.DAT", "KVRGRAS0.DAT"})
        WriteBytes(seeds.File(name), ReadBytes(kSeeds + "/" + name));
    SetSettingsFolder(seeds.path());
    EXPECT_FALSE(CopyStandardSeeds(data.path()));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "教室情報ファイルが作成できませんでした。");
    EXPECT_EQ(host.shown[0].caption, "データ設定");
    EXPECT_TRUE(Exists(data.File("KVRATRB0.DAT")));
    // The copies stop at the first failure: grades are not copied.
    EXPECT_FALSE(Exists(data.File("KVRGRAB0.DAT")));

    // Without the code seed the code file is told and not made.
    host.shown.clear();
    // The failed copies do not end the whole creation: the class file is still written and the
    // code file still tried. That is why two messages are expected and the result is false.
    EXPECT_FALSE(CreateStandardData({1, 1, 1}, false));
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].text, "クラス情報ファイルが作成できませんでした。");
    EXPECT_TRUE(Exists(data.File("KVRCLAB0.DAT")));
    EXPECT_FALSE(Exists(data.File("KVRCODB0.DAT")));
}

TEST_F(NewDataSet, ATargetThatCannotBeWrittenFailsWithTheSeedsMessage) {
    // A folder where the data file should be: the copy cannot replace it.
    std::filesystem::create_directory(data.File("KVRLCOB0.DAT"));
    // The same name ending in .$$$ is taken by a folder as well, so neither name can be opened as
    // a file for writing.
    std::filesystem::create_directory(data.File("KVRLCOB0.$$$"));
    EXPECT_FALSE(CopyStandardSeeds(data.path()));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "科目情報ファイルが作成できませんでした。");
    // The second pair has a good seed and a free target; it is absent because the first failure
    // ends the copying.
    EXPECT_FALSE(Exists(data.File("KVRATRB0.DAT")));
}

// The copies report success although nothing is written, while the class and code files report
// failure, all without a message. A true result from the copies is therefore no proof that the
// files exist.
TEST_F(NewDataSet, ReadOnlySkipsTheCopiesAndRefusesTheClassFiles) {
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_TRUE(CopyStandardSeeds(data.path()));
    EXPECT_FALSE(Exists(data.File("KVRLCOB0.DAT")));
    EXPECT_FALSE(WriteNewClassFile(data.path(), {1, 1, 1}));
    EXPECT_FALSE(WriteNewCodeFile(data.path(), {1, 1, 1}, false));
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(NewDataSet, TheFolderIsMadeOnceAndAFolderWithDataRefused) {
    const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), "school");
    // A refusal of 0 means accepted; the folder then comes back with its closing backslash, ready
    // for the folder globals.
    ASSERT_EQ(made.refusal, 0);
    EXPECT_EQ(made.folder, data.path() + "\\school\\");
    EXPECT_TRUE(std::filesystem::is_directory(data.File("school")));

    // An empty name makes the data set in the shown folder itself.
    EXPECT_EQ(PrepareNewDataSetFolder(data.path(), "").folder, data.path() + "\\");

    // One line of "x" is no usable settings file, yet it is enough for the folder to count as
    // holding data.
    WriteBytes(data.File("school/KVRBAS00.DAT"), "x\r\n");
    EXPECT_EQ(PrepareNewDataSetFolder(data.path(), "school").refusal, kFolderHoldsData);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Kaveloのデータが存在します。");
    EXPECT_EQ(host.shown[0].caption, "データ設定");

    // A folder that cannot be made (its parent is missing) is told.
    host.shown.clear();
    EXPECT_EQ(PrepareNewDataSetFolder(data.File("missing"), "x").refusal, kFolderNotCreated);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "ﾃﾞｨﾚｸﾄﾘの作成はできません。");
    EXPECT_EQ(host.shown[0].caption, "新規");
}

TEST_F(NewDataSet, ATypedNameIsOneFolderInsideTheShownOne) {
    // These would climb out of the shown folder, go down more than one level, name a drive, or use
    // a character Windows does not allow in names.
    for (const char* name : {"..\\y", "a\\b", "c:x", "a/b", "..", "x?"}) {
        // Cleared for each name, so that the count of one message belongs to this name alone.
        host.shown.clear();
        EXPECT_EQ(PrepareNewDataSetFolder(data.path(), name).refusal, kFolderRefusedName) << name;
        EXPECT_EQ(host.shown.size(), 1u) << name;
    }
    // "表" has the byte of "\" as its second byte: it is a name like any.
    EXPECT_EQ(PrepareNewDataSetFolder(data.path(), "表").refusal, 0);
    // The length has a refusal code of its own, so a caller can tell it from a name that is not
    // allowed.
    EXPECT_EQ(PrepareNewDataSetFolder(data.path(), std::string(300, 'x')).refusal,
              kFolderPathTooLong);
}

TEST_F(NewDataSet, TheProgramOpensANewStandardDataSetWithItsPiecesMade) {
    g_schoolKind = kJuniorHighEdition;
    const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), "school");
    ASSERT_EQ(made.refusal, 0);
    // Accepting moves g_baseDir to the new folder; the later steps read and write there, so it has
    // to come before them.
    ASSERT_EQ(AcceptNewDataSet(made.folder, "みどり中", kFiveDayWeeks, true), kDataSetNewStandard);
    // As start-up does: the folder has no basic settings yet, the defaults
    // are read, and the typed title is kept over them.
    ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
    // The stored title ends in a line feed, which DataSetTitleOf leaves out when it reads the
    // title back below.
    g_dataSetTitle = "みどり中\n";
    // The copied seeds have to be in place before BeginNewDataSet, which makes the lessons and
    // pieces from them.
    ASSERT_TRUE(CreateStandardData({4, 4, 4}, false));
    ASSERT_TRUE(BeginNewDataSet(kDataSetNewStandard, 1));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(ReadBytes(data.File("school/KVREVTB0.DAT")), ReadBytes(kSeeds + "/KVREVTS0.DAT"));
    for (const char* name : {"KVRBAS00.DAT", "KVRLESB0.DAT", "KVRPIEB0.DAT"})
        EXPECT_TRUE(Exists(data.File(std::string("school/") + name))) << name;
    EXPECT_EQ(DataSetTitleOf(made.folder), "みどり中");

    // The model is dropped first, so that the classes and pieces counted next come from the files
    // that were written.
    FreeDataModel();
    ASSERT_EQ(LoadStartupDataSet(), 1);
    // Three grades of four classes; the ten days below are two weeks of five.
    EXPECT_EQ(g_classCount, 12);
    EXPECT_GT(g_pieceCount, 0);
    EXPECT_EQ(g_weekMode, 1);
    EXPECT_EQ(g_daysPerCycle, 10);
    // A second 新規 in the same folder is refused: it holds a data set now.
    EXPECT_EQ(PrepareNewDataSetFolder(data.path(), "school").refusal, kFolderHoldsData);
}

TEST_F(NewDataSet, ADivisionOfferedAtTheStartMakesEachSpansPiecesFromItsOwnHours) {
    g_schoolKind = kJuniorHighEdition;
    const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), "school");
    ASSERT_EQ(made.refusal, 0);
    ASSERT_EQ(AcceptNewDataSet(made.folder, "みどり中", kFiveDayWeeks, true), kDataSetNewStandard);
    ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
    ASSERT_TRUE(CreateStandardData({4, 4, 4}, false));
    int offered = 0;
    // The third argument is the school-information step, passed over here with nullptr; the fourth
    // is called when a division can be offered.
    ASSERT_TRUE(BeginNewDataSet(kDataSetNewStandard, 1, nullptr, [&] {
        ++offered;
        SpanDivision division;
        division.Load(g_baseDir);
        // The seed's annual figures: 国語 four units a week over 35 weeks.
        EXPECT_EQ(division.Entry(0).values[0], 140);
        const int first = division.AddSpan("0401", "0731");
        division.AddSpan("0901", "1231");
        // Gives the first span its own figure for entry 0, so that the two spans' lesson files
        // must differ in the comparison below.
        division.SetValue(first, 0, 2);
        // A failed ASSERT leaves only this lambda and the test runs on; the check for two span
        // folders then stops it.
        ASSERT_EQ(division.Write(g_baseDir), 1);
    }));
    EXPECT_EQ(offered, 1);
    const std::vector<std::string> spans = ListedSpanFolders(g_baseDir);
    ASSERT_EQ(spans.size(), 2u);
    for (const std::string& span : spans) {
        EXPECT_TRUE(FileExists(JoinFolder(span, "KVRLESB0.DAT"))) << span;
        EXPECT_TRUE(FileExists(JoinFolder(span, "KVRPIEB0.DAT"))) << span;
    }
    // The spans' subjects carry the hours each span gave its subject names.
    EXPECT_NE(ReadBytes(NativePath(JoinFolder(spans[0], "KVRLESB0.DAT"))),
              ReadBytes(NativePath(JoinFolder(spans[1], "KVRLESB0.DAT"))));
    // An empty data set is offered no division.
    EXPECT_TRUE(BeginNewDataSet(kDataSetNewEmpty, 0, nullptr, [&] { ++offered; }));
    EXPECT_EQ(offered, 1);
}

TEST_F(NewDataSet, TheSchoolInformationStepStoresTheSettingsOrEndsTheStartUp) {
    g_schoolKind = kJuniorHighEdition;
    const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), "school");
    ASSERT_EQ(made.refusal, 0);
    ASSERT_EQ(AcceptNewDataSet(made.folder, "t", kFiveDayWeeks, true), kDataSetNewStandard);
    ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
    ASSERT_TRUE(CreateStandardData({2, 2, 2}, false));

    // Quitting the dialog: nothing stored, no pieces made, start-up ends.
    int weekModeSeen = -1;
    // A false result from the step makes BeginNewDataSet return false before it makes any pieces.
    EXPECT_FALSE(BeginNewDataSet(kDataSetNewStandard, 1, [&] {
        weekModeSeen = OpenSchoolSetup().weekMode;
        return false;
    }));
    EXPECT_EQ(weekModeSeen, 1);  // the chosen week system is what it shows
    for (const char* name : {"KVRBAS00.DAT", "KVRLESB0.DAT", "KVRPIEB0.DAT"})
        EXPECT_FALSE(Exists(data.File(std::string("school/") + name))) << name;

    // 実行: the dialog writes the settings, then the pieces are made.
    EXPECT_TRUE(BeginNewDataSet(kDataSetNewStandard, 1, [] {
        // WriteBasicSettingsFile returns 0 on success, and the step has to answer true for the
        // start to go on.
        return WriteBasicSettingsFile(g_baseDir, g_basicSettingsName) == 0;
    }));
    for (const char* name : {"KVRBAS00.DAT", "KVRLESB0.DAT", "KVRPIEB0.DAT"})
        EXPECT_TRUE(Exists(data.File(std::string("school/") + name))) << name;
}

TEST_F(NewDataSet, TheWeekSystemChosenIsTheWeekTheDataSetOpensWith) {
    g_schoolKind = kHighSchoolEdition;
    // The days make up the whole cycle: one week of 5, two weeks of 5+5, or 6+5 for the
    // alternating one. The weekly row has sixDayWeeks 1 and still 5 days, so the days cannot be
    // worked out from that flag alone.
    const struct {
        int system;
        const char* folder;
        int weekMode, sixDayWeeks, days;
    } cases[] = {
        {kWeeklyTimetable, "weekly", 0, 1, 5},
        {kFiveDayWeeks, "five", 1, 0, 10},
        {kAlternateSaturdays, "six", 1, 1, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // A folder for each case, because one that already holds a data set would be refused.
        const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), c.folder);
        ASSERT_EQ(made.refusal, 0);
        ASSERT_EQ(AcceptNewDataSet(made.folder, "t", c.system, false), kDataSetNewEmpty);
        ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
        // The school-information dialog as it opens and takes 実行 unchanged.
        ASSERT_TRUE(BeginNewDataSet(kDataSetNewEmpty, 0, [] {
            SchoolSetup setup = OpenSchoolSetup();
            for (int item = kSetupYear; item <= kSetupMorning; ++item) SetupRangeLabel(setup, item);
            // An empty text from ExecuteSchoolSetup means there was nothing to complain of, and
            // becomes the true that lets the start go on.
            return ExecuteSchoolSetup(setup).empty();
        }));
        // Freed and loaded again as at a program start, so that the week has to survive being
        // written to the files.
        FreeDataModel();
        ASSERT_EQ(LoadStartupDataSet(), 1);
        EXPECT_EQ(g_weekMode, c.weekMode);
        EXPECT_EQ(g_sixDayWeeks, c.sixDayWeeks);
        EXPECT_EQ(g_daysPerCycle, c.days);
    }
}

TEST_F(NewDataSet, AcceptingSetsTheFoldersTitleWeekAndResult) {
    g_schoolKind = kJuniorHighEdition;
    EXPECT_EQ(AcceptNewDataSet("C:\\NEW\\", "title", 1, true), kDataSetNewStandard);
    EXPECT_EQ(g_baseDir, "C:\\NEW\\");
    EXPECT_EQ(g_spanDir, "C:\\NEW\\");
    EXPECT_EQ(g_dataSetDir, "C:\\NEW\\");
    EXPECT_EQ(g_dataSetTitle, "title\n");
    EXPECT_EQ(g_sixDayWeeks, 1);
    // Without the standard data asked for, the result is the empty kind even in the junior high
    // edition.
    EXPECT_EQ(AcceptNewDataSet("C:\\NEW\\", "t", 0, false), kDataSetNewEmpty);
    g_schoolKind = kHighSchoolEdition;
    // The high school edition has no standard set: asking for it still gives the empty kind.
    EXPECT_EQ(AcceptNewDataSet("C:\\NEW\\", "t", 0, true), kDataSetNewEmpty);

    struct Week {
        int system, mode, six, days;
    };
    // Both systems have week mode 1 and differ in the six-day flag, which adds one day to the
    // cycle: 10 against 11.
    for (const Week w : {Week{0, 1, 0, 10}, Week{1, 1, 1, 11}}) {
        ApplyNewDataWeekSystem(w.system);
        EXPECT_EQ(g_weekMode, w.mode);
        EXPECT_EQ(g_sixDayWeeks, w.six);
        EXPECT_EQ(g_daysPerCycle, w.days);
    }
    // The one-week system turns week mode off but sets the six-day flag, as in the weekly row of
    // the test before.
    ApplyNewDataWeekSystem(2);
    EXPECT_EQ(g_weekMode, 0);
    EXPECT_EQ(g_sixDayWeeks, 1);
}

}  // namespace
}  // namespace kvr::test
