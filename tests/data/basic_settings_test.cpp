// The basic-settings file and the checks every setting passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/host.h"
#include "data/basic_settings.h"
#include "data/data_file_writer.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Checks the setters, the reader and the writer of the basic settings through the globals they
// share. Most tests put a fixture file, often with single lines exchanged, into a temporary
// folder, read it and compare the globals; others set globals and look at the bytes written. The
// reader puts its own defaults in force first, and these differ from the values ResetModelSettings
// leaves (999 teachers against 20), so an expected 999 shows that the reader ran.
class BasicSettingsTest : public ::testing::Test {
  protected:
    // The settings are globals that outlive a test, so they are reset on both sides: no test sees
    // the values of the one before, and none leaves its own to other suites.
    void SetUp() override { test::ResetModelSettings(); }
    void TearDown() override { test::ResetModelSettings(); }

    // The 27-line fixture file with lines replaced (numbers from 1).
    static std::string FixtureWithLines(std::initializer_list<std::pair<int, std::string>> lines) {
        // The split relies on every line, the last included, ending in CRLF. A tail without one
        // would give npos for its end, and npos + 2 wraps round to 1, so the loop would start
        // over.
        const std::string bytes = ReadBytes(FixturePath("dataset/KVRBAS00.DAT"));
        std::string out;
        std::size_t start = 0;
        for (int n = 1; start < bytes.size(); ++n) {
            const std::size_t end = bytes.find("\r\n", start);
            std::string text = bytes.substr(start, end - start);
            for (const auto& [number, replacement] : lines) {
                // A replacement is given without its line end, which is added below. If a number
                // is listed twice the later text wins, and a number past the last line changes
                // nothing.
                if (number == n) text = replacement;
            }
            out += text + "\r\n";
            start = end + 2;
        }
        return out;
    }
    static std::string FixtureWithLine(int number, const std::string& text) {
        return FixtureWithLines({{number, text}});
    }
};

TEST_F(BasicSettingsTest, SetterChecks) {
    // The result is what the setter returns, stored is what the global holds afterwards. They are
    // kept apart because a refused value can be returned unchanged: 1000 teachers gives 1000 while
    // the setting stays at 20.
    struct Case {
        int code, value, result;
        int* setting;
        int stored;
    };
    const Case cases[] = {
        {10, 12, 5, &g_defaultTeacherDailyMax, 5},
        {10, 7, 7, &g_defaultTeacherDailyMax, 7},
        {11, 0, 4, &g_defaultTeacherConsecutiveMax, 4},
        {12, 0, 20, &g_defaultTeacherWeeklyLoad, 20},
        {12, 63, 63, &g_defaultTeacherWeeklyLoad, 63},
        {2, -5, 1, &g_maxTeachers, 1},
        {2, 1000, 1000, &g_maxTeachers, 20},  // refused: the value stays
        {4, 100, 100, &g_maxClasses, 100},
        {13, 9999, 9999, &g_maxNameDictEntries, 9999},
        {22, 50000, 50000, &g_maxStudents, 50000},
        {24, 2, 2, &g_sixDayWeeks, 0},
        {24, 1, 1, &g_sixDayWeeks, 1},
    };
    for (const Case& c : cases) {
        // Several cases share a global, so each starts from the reset values. Otherwise the
        // refused 1000 teachers would find the 1 stored by the case before, not 20.
        test::ResetModelSettings();
        EXPECT_EQ(SetBasicSetting(c.code, c.value), c.result) << c.code << "=" << c.value;
        EXPECT_EQ(*c.setting, c.stored) << c.code << "=" << c.value;
    }
    // One code sets both elective capacities, so the two tables cannot get different sizes through
    // it.
    SetBasicSetting(23, 7);
    EXPECT_EQ(g_maxElectiveGroups, 7);
    EXPECT_EQ(g_maxElectiveGroupClasses, 7);
}

TEST_F(BasicSettingsTest, DaysAndPeriodsStayWithin63Cells) {
    // With 7 days, 9 periods make exactly 63 cells and are taken, while 10 would make 70. From 9
    // periods, 8 days would make 72. The return value is the number asked for in each case, so
    // only the global tells whether it was taken.
    g_daysPerCycle = 7;
    g_periodsPerDay = 6;
    EXPECT_EQ(SetBasicSetting(8, 10), 10);  // refused
    EXPECT_EQ(g_periodsPerDay, 6);
    EXPECT_EQ(SetBasicSetting(8, 9), 9);
    EXPECT_EQ(g_periodsPerDay, 9);
    EXPECT_EQ(SetBasicSetting(7, 8), 8);  // refused
    EXPECT_EQ(g_daysPerCycle, 7);
    g_daysPerCycle = 6;
    g_periodsPerDay = 9;
    EXPECT_EQ(g_daysPerCycle * g_periodsPerDay, 54);
    // Lunch period above the periods, periods below the lunch period.
    g_periodsPerDay = 6;
    // Lunch after period 4 rules out a day of 3 periods, and a day of 6 periods rules out lunch
    // after 7. Each setter checks against the value the other one left.
    g_lunchAfterPeriod = 4;
    SetBasicSetting(8, 3);
    EXPECT_EQ(g_periodsPerDay, 6);
    SetBasicSetting(9, 7);
    EXPECT_EQ(g_lunchAfterPeriod, 4);
    // Cleared here so that only the refused call that follows could raise it.
    g_basicSettingsModified = 0;
    SetBasicSetting(9, 8);
    EXPECT_EQ(g_basicSettingsModified, 0);  // a refused value sets no flag
}

TEST_F(BasicSettingsTest, FileRoundTripsByteForByte) {
    const std::string original = ReadBytes(FixturePath("dataset/KVRBAS00.DAT"));
    // Both forms of line end must read alike, and the writer puts out CRLF for either, so the LF
    // copy is compared with the original too.
    for (const std::string& bytes : {original, test::WithLfOnly(original)}) {
        TempFolder in, out;
        WriteBytes(in.File("KVRBAS00.DAT"), bytes);
        ASSERT_EQ(ReadBasicSettingsFile(in.path(), "KVRBAS00"), 0);
        // Loading is not an edit: the values taken from the file leave the modified flag down.
        EXPECT_EQ(g_basicSettingsModified, 0);
        ASSERT_EQ(WriteBasicSettingsFile(out.path(), "KVRBAS00"), kWritten);
        EXPECT_EQ(ReadBytes(out.File("KVRBAS00.DAT")), original);
    }
}

// What the writer stores the reader gives back: capacities, teacher
// defaults, the school name and the title.
TEST_F(BasicSettingsTest, ReaderTakesBackEverythingTheWriterStores) {
    TempFolder folder;
    WriteBytes(folder.File("KVRBAS00.DAT"), ReadBytes(FixturePath("dataset/KVRBAS00.DAT")));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_schoolName, "市立第一中学校");
    EXPECT_EQ(g_dataSetTitle, "令和８年度　時間割\n");
    EXPECT_EQ(g_maxTeachers, 100);
    EXPECT_EQ(g_maxGrades, 3);
    EXPECT_EQ(g_maxClasses, 30);
    EXPECT_EQ(g_maxSubjects, 300);
    EXPECT_EQ(g_maxRooms, 50);
    EXPECT_EQ(g_maxStudents, 1000);
    EXPECT_EQ(g_schoolYear, 2026);
    EXPECT_EQ(g_daysPerCycle, 5);
    EXPECT_EQ(g_periodsPerDay, 6);
    // Values out of range come back as the setter's fallback or default.
    WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLine(11, "  12"));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_defaultTeacherDailyMax, 5);
    // The 100 teachers of the first read are not kept. 1500 is refused and the reader's default of
    // 999 stands, whereas the daily maximum of 12 above became the setter's fallback, 5.
    WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLine(3, "1500"));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_maxTeachers, 999);
}

// The periods are checked against the lunch period of the same file.
TEST_F(BasicSettingsTest, PeriodsAndLunchAreCheckedTogether) {
    struct Case {
        const char *periods, *lunch;
        int periodsAfter, lunchAfter;
    };
    // Checking one line at a time would fail in either order: 3 periods clash with the default
    // lunch period 4, and lunch after 7 clashes with the default 6 periods. Lunch after the last
    // period (6 and 6) is allowed. 10 periods are refused although 5 x 10 = 50 cells would fit
    // into 63.
    const Case cases[] = {
        {"   3", "   2", 3, 2},  // was refused against the default lunch period 4
        {"   9", "   7", 9, 7}, {"   6", "   6", 6, 6},
        {"   5", "   7", 6, 4},  // inconsistent: both keep their defaults
        {"  10", "   4", 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.periods) + "/" + c.lunch);
        TempFolder folder;
        WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLines({{9, c.periods}, {10, c.lunch}}));
        ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
        EXPECT_EQ(g_periodsPerDay, c.periodsAfter);
        EXPECT_EQ(g_lunchAfterPeriod, c.lunchAfter);
    }
}

TEST_F(BasicSettingsTest, WeekModeLine) {
    TempFolder folder;
    // 7 is no valid week mode, so the mode falls back to 0 and the file still loads.
    WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLine(20, "   7"));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_weekMode, 0);
    // Seven fields of four columns: the mode, then the six period values, so index 0 is 11, index
    // 3 is 64 and index 5 is 0. The comparison at the end holds only if the writer keeps these
    // widths.
    const std::string modeTwo = "   2  11  12   0  64  65   0";
    WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLine(20, modeTwo));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_weekMode, 2);
    EXPECT_EQ(g_periodWeekValues[0], 11);
    EXPECT_EQ(g_periodWeekValues[3], 64);
    EXPECT_EQ(g_periodWeekValues[5], 0);
    TempFolder out;
    ASSERT_EQ(WriteBasicSettingsFile(out.path(), "KVRBAS00"), kWritten);
    EXPECT_EQ(ReadBytes(out.File("KVRBAS00.DAT")), FixtureWithLine(20, modeTwo));
}

TEST_F(BasicSettingsTest, ElevenDayCycleIsWrittenAsSixDays) {
    g_weekMode = 1;
    g_daysPerCycle = 11;
    TempFolder out;
    ASSERT_EQ(WriteBasicSettingsFile(out.path(), "KVRBAS00"), kWritten);
    const std::string bytes = ReadBytes(out.File("KVRBAS00.DAT"));
    std::size_t start = 0;
    for (int n = 1; n < 8; ++n) start = bytes.find("\r\n", start) + 2;
    EXPECT_EQ(bytes.substr(start, 6), "   6\r\n");
}

TEST_F(BasicSettingsTest, MissingEmptyAndBadFilesKeepTheDefaults) {
    TempFolder folder;
    // The result is 1 for a file that is missing or empty and 2 for one whose header has another
    // type letter. In the last case the 10 teachers of its third line are not taken.
    EXPECT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 1);
    EXPECT_EQ(g_maxTeachers, 999);
    WriteBytes(folder.File("KVRBAS00.DAT"), "");
    EXPECT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 1);
    WriteBytes(folder.File("KVRBAS00.DAT"), "* KAVELO/2-DATA-FILE-TYPE=Z\r\nname\r\n  10\r\n");
    EXPECT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 2);
    EXPECT_EQ(g_maxTeachers, 999);
    // A short file stops at its end.
    WriteBytes(folder.File("KVRBAS00.DAT"), "* KAVELO/2-DATA-FILE-TYPE=G\r\nname\r\n  10\r\n");
    EXPECT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_maxTeachers, 10);
    // The file ends before the line of the classes, so they have the default, while the teachers
    // read before the end are kept.
    EXPECT_EQ(g_maxClasses, 100);
    EXPECT_EQ(g_schoolName, "name");
}

// Every number is stored in a field of four columns (students: five); one
// that does not fit could not be written back.
TEST_F(BasicSettingsTest, ANumberWiderThanItsFieldKeepsTheDefault) {
    TempFolder folder;
    // The defaults: what a file that stops before these lines gives.
    WriteBytes(folder.File("KVRBAS00.DAT"), "* KAVELO/2-DATA-FILE-TYPE=G\r\nname\r\n");
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    // Taken from a read and not from the reset values, which need not be the same as the reader's
    // defaults.
    const int events = g_maxEvents, courses = g_maxCourses, students = g_maxStudents;

    WriteBytes(folder.File("KVRBAS00.DAT"),
               FixtureWithLines({{21, "10000"}, {24, "  12345"}, {25, "123456"}, {26, " 9999"}}));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_maxEvents, events);
    EXPECT_EQ(g_maxCourses, courses);
    EXPECT_EQ(g_maxStudents, students);
    // The number's own width counts, not the length of the line: " 9999" has five characters but
    // its four digits fit the field.
    EXPECT_EQ(g_maxElectiveGroups, 9999);

    // What was read is written back so that it reads the same.
    ASSERT_EQ(WriteBasicSettingsFile(folder.path(), "KVRBAS00"), kWritten);
    // The write before this replaced the very file that had the refused lines: single bad lines do
    // not block writing, unlike a missing header.
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_maxEvents, events);
    EXPECT_EQ(g_maxElectiveGroups, 9999);
}

// Without a data version in the environment the file is still written
// with a header the reader accepts.
TEST_F(BasicSettingsTest, NoDataVersionStillWritesAReadableFile) {
    g_dataVersion = 0;
    TempFolder folder;
    g_maxTeachers = 77;
    ASSERT_EQ(WriteBasicSettingsFile(folder.path(), "KVRBAS00"), kWritten);
    EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.DAT")).substr(0, 29),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\n");
    // Neither the 77 written nor the default 999, so the 77 below can only come from the file.
    g_maxTeachers = 5;
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_EQ(g_maxTeachers, 77);
}

TEST_F(BasicSettingsTest, DataSetTitle) {
    TempFolder folder;
    const std::string original = ReadBytes(FixturePath("dataset/KVRBAS00.DAT"));
    WriteBytes(folder.File("KVRBAS00.DAT"), original);
    std::string title;
    ASSERT_EQ(ReadDataSetTitle(folder.path(), "KVRBAS00", &title), 0);
    EXPECT_EQ(title, "令和８年度　時間割\n");
    ASSERT_EQ(WriteDataSetTitle(folder.path(), "KVRBAS00", "新しい題名"), kWritten);
    EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.DAT")), FixtureWithLine(23, "新しい題名"));
    EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.BAK")), original);
    TempFolder empty;
    EXPECT_EQ(ReadDataSetTitle(empty.path(), "KVRBAS00", &title), 1);
    // Comes last, since under this update mode no title is written any more.
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(WriteDataSetTitle(folder.path(), "KVRBAS00", "x"), kNotWritten);
}

// A damaged line never shrinks a table: a value that is no clean number or
// lies outside its range keeps the default, and the line is named.
TEST_F(BasicSettingsTest, DamagedValuesKeepTheirDefaultsAndAreNamed) {
    struct Case {
        int line;
        const char* text;
        int* setting;
        int expected;
    };
    // The reader has to reject these before they reach the setter, which adjusts some values
    // instead of refusing them: it turns -5 teachers into 1, and a table of that size could not
    // hold the school's data.
    const Case cases[] = {
        {3, "ab\x82\xa0", &g_maxTeachers, 999},    {5, "   0", &g_maxClasses, 100},
        {14, "  -3", &g_maxNameDictEntries, 2000}, {6, "12x4", &g_maxSubjects, 999},
        {3, "1500", &g_maxTeachers, 999},          {25, "", &g_maxStudents, 20000},
        {8, "   9", &g_daysPerCycle, 5},           {20, "  x1", &g_weekMode, 0},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        WriteBytes(folder.File("KVRBAS00.DAT"), FixtureWithLine(c.line, c.text));
        ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
        EXPECT_EQ(*c.setting, c.expected);
        // The same folder is read again for each case, so a list of exactly one line also shows
        // that each read starts a new damage record.
        EXPECT_EQ(LastBasicSettingsDamage().badLines, std::vector<int>{c.line});
        EXPECT_FALSE(LastBasicSettingsDamage().noHeader);
        EXPECT_NE(BasicSettingsDamageText("KVRBAS00").find(std::to_string(c.line) + " 行目"),
                  std::string::npos);
        // The other settings of the file still load.
        EXPECT_EQ(g_maxRooms, 50);
    }
    WriteBytes(folder.File("KVRBAS00.DAT"), ReadBytes(FixturePath("dataset/KVRBAS00.DAT")));
    ASSERT_EQ(ReadBasicSettingsFile(folder.path(), "KVRBAS00"), 0);
    EXPECT_FALSE(LastBasicSettingsDamage().Any());
    EXPECT_EQ(BasicSettingsDamageText("KVRBAS00"), "");
}

// The hook is handed only the operation and the path, so the path to refuse is kept here and must
// be set before the hook is installed.
std::string g_refusedPath;
bool RefuseReadingOne(FileOp op, std::string_view path) {
    // False makes the operation fail. Both paths go through NativePath so that they are compared
    // in the same form, and only opening for reading is refused.
    return !(op == FileOp::kOpenRead && NativePath(path) == NativePath(g_refusedPath));
}

// A file of random bytes, or one that cannot be opened, leaves every table
// at its default, is told, and is never written over (elsewhere the
// settings are written as usual).
TEST_F(BasicSettingsTest, AnUnreadableOrRandomFileIsToldAndNeverWrittenOver) {
    RecordingHost host;
    ScopedHost scoped(host);
    std::string random(700, '\0');
    std::uint32_t state = 7;
    for (char& c : random) {
        // A fixed start value gives the same bytes on every run. The unsigned product wraps at 32
        // bits, and bits 16 to 23 are taken: the first state is 7 * 214013 + 2531011 = 4029102,
        // which gives the byte 61.
        state = state * 214013u + 2531011u;
        c = static_cast<char>((state >> 16) & 0xFF);
    }
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "random bytes");
        TempFolder folder, elsewhere;
        const std::string bytes =
            unreadable ? ReadBytes(FixturePath("dataset/KVRBAS00.DAT")) : random;
        WriteBytes(folder.File("KVRBAS00.DAT"), bytes);
        g_refusedPath = folder.File("KVRBAS00.DAT");
        SetFileOpHook(unreadable ? RefuseReadingOne : nullptr);
        ReadBasicSettingsFile(folder.path(), "KVRBAS00");
        // Removed before any write. The file can then be opened and has a good header, so the
        // refusal below must rest on what the failed read recorded.
        SetFileOpHook(nullptr);
        const BasicSettingsDamage damage = LastBasicSettingsDamage();
        EXPECT_EQ(damage.unreadable, unreadable);
        EXPECT_EQ(damage.noHeader, !unreadable);
        EXPECT_NE(BasicSettingsDamageText("KVRBAS00").find("KVRBAS00.DAT"), std::string::npos);
        for (const int capacity : {g_maxTeachers, g_maxSubjects, g_maxRooms, g_maxSpecialSubjects})
            EXPECT_EQ(capacity, 999);
        EXPECT_EQ(g_maxClasses, 100);

        // Drops whatever was shown up to here, so that the single message counted below is the one
        // from the refused write.
        host.shown.clear();
        EXPECT_EQ(WriteBasicSettingsFile(folder.path(), "KVRBAS00"), kNotWritten);
        EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.DAT")), bytes);
        EXPECT_FALSE(test::Exists(folder.File("KVRBAS00.$$$")));
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_NE(host.shown[0].text.find("KVRBAS00.DAT"), std::string::npos);
        EXPECT_EQ(WriteDataSetTitle(folder.path(), "KVRBAS00", "x"), kNotWritten);
        EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.DAT")), bytes);
        // The refusal belongs to the folder whose file was not understood. The same settings go
        // into another folder as usual, even after the two refused writes.
        EXPECT_EQ(WriteBasicSettingsFile(elsewhere.path(), "KVRBAS00"), kWritten);
    }
}

}  // namespace
}  // namespace kvr
