/*
 * Writes timetables to files and examines what lands on disk: XML with its style sheets beside it,
 * comma-separated text, and the filed form of a printed sheet. A test takes a request from the
 * fixture, changes the fields it is about, and compares the result code, the bytes and the
 * contents of the folder. The timetable data and the choice of entities come from global tables
 * and flags rather than from the request, so some tests alter those before writing. Where xmllint,
 * xsltproc and iconv can run, they read the files as well.
 */
#include "layout/timetable_filing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/grids.h"
#include "data/model_fixture.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "moved_piece.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

// Other programs (xmllint, xsltproc, iconv) read the files where they are
// installed: in the native build. Under Wine the files are still written and
// checked byte by byte; only the readers are left out.
#ifdef _WIN32
constexpr bool kOtherProgramsHere = false;
#else
constexpr bool kOtherProgramsHere = true;
#endif

// The command's exit status and what it wrote.
int RunCommand(const std::string& command, std::string* output = nullptr) {
    // A name of the run's own: other test runs on the machine run the same commands.
    static const std::string run = std::to_string(std::random_device{}());
    const std::string file =
        (fs::temp_directory_path() / ("kvr_filing_run_" + run + ".txt")).string();
    // Both output streams go to the file, so that a tool's error text can be shown when its status
    // is not 0.
    const int status = std::system((command + " >" + file + " 2>&1").c_str());
    if (output != nullptr) *output = test::ReadBytes(file);
    fs::remove(file);
    return status;
}

// Gives each test the junior-high sample, an empty folder and a way to build requests. The
// folder's name carries the address of the fixture object, and it is removed before use in case an
// earlier run left one of the same name.
class TimetableFilingTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        // Sets every flag in these five arrays, so that all entities are chosen. The style sheet
        // test narrows the choice again for itself.
        for (int array : {5, 6, 7, 8, 9})
            std::fill(g_rowFlagArrays[array], g_rowFlagArrays[array] + g_rowFlagLengths[array], 1);
        folder = fs::temp_directory_path() /
                 ("kvr_filing_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Disarms a failure that a test may have left armed by ending early, before the cleanup
        // touches any files.
        FailFileOperationAt(0);
        fs::remove_all(folder);
        SheetSampleTest::TearDown();
    }
    // Builds an export request: the mode keeps its default, and a filing sets mode and filingType
    // on the result. Format 2 gives XML, 1 gives plain text. The layout follows the days and
    // periods of the loaded sample, so the sample has to be loaded first.
    TimetableFileRequest Request(int kind, int format, const std::string& name) const {
        TimetableFileRequest r;
        r.layout = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
        r.page = DefaultPageSetup(kind, "VL Gothic", 12);
        r.sheetKind = kind;
        r.week = 2;
        r.weekMode = g_weekMode;
        r.format = format;
        r.path = (folder / name).string();
        // The style sheets are copied from here to the folder of the exported file.
        r.programFolder = KVR_STYLE_SHEETS;
        return r;
    }
    // Overwrites a name in place. The field has a fixed width, filled up with blanks and without a
    // terminator, so the old name is blanked first and a longer new one is cut at the width. The
    // code must exist in the sample, since the index found is used as it comes.
    void Rename(const char* code, const char* name) {
        NameDictEntry& entry = g_nameDict[FindNameDictEntry(code, g_nameDictCount)];
        std::memset(entry.name, ' ', sizeof entry.name);
        std::memcpy(entry.name, name, std::min(std::strlen(name), sizeof entry.name));
    }
    fs::path folder;
};

TEST_F(TimetableFilingTest, XmlExportNamesItsOwnStyleSheetAndCopiesItBeside) {
    // The upper-case ending checks that the style sheet's name is built from the stem: week.XML
    // gives week.xsl.
    const TimetableFileRequest r = Request(502, 2, "week.XML");
    ASSERT_EQ(WriteTimetableFile(r), TimetableFileResult::kDone);
    const std::string xml = test::ReadBytes((folder / "week.XML").string());
    const std::vector<std::string> lines = test::CrLfLines(xml);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>");
    EXPECT_EQ(lines[1], "<?xml-stylesheet type=\"text/xsl\" href=\"week.xsl\" ?>");
    EXPECT_EQ(lines[2], "<table>");
    EXPECT_EQ(lines.back(), "</table>");
    // Every line ends in CR LF, and nothing follows the last.
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n'), static_cast<long>(lines.size()));
    EXPECT_EQ(test::ReadBytes((folder / "week.xsl").string()),
              test::ReadBytes((fs::path(KVR_STYLE_SHEETS) / "format.xsl").string()));
    EXPECT_EQ(test::ReadBytes((folder / "style.css").string()),
              test::ReadBytes((fs::path(KVR_STYLE_SHEETS) / "style.css").string()));
    // A second export into the folder replaces the style sheets beside it,
    // from a program folder on the same drive.
    const fs::path program = folder / "program";
    fs::create_directories(program);
    for (const char* sheet : {"format.xsl", "style.css"})
        fs::copy_file(fs::path(KVR_STYLE_SHEETS) / sheet, program / sheet);
    // Altered on purpose: a copy that left existing files alone would fail the comparison below.
    std::ofstream(folder / "style.css", std::ios::binary) << "changed";
    TimetableFileRequest again = Request(502, 2, "week.XML");
    again.programFolder = program.string();
    ASSERT_EQ(WriteTimetableFile(again), TimetableFileResult::kDone);
    EXPECT_EQ(test::ReadBytes((folder / "style.css").string()),
              test::ReadBytes((program / "style.css").string()));
    EXPECT_EQ(test::ReadBytes((folder / "week.xsl").string()),
              test::ReadBytes((program / "format.xsl").string()));
    // The export leaves the globals as it found them.
    EXPECT_EQ(g_exportFormat, 0);
    EXPECT_EQ(g_drawForPrinter, 0);
}

TEST_F(TimetableFilingTest, OtherProgramsReadTheXmlWhateverTheNames) {
    // The first name contains characters that XML reserves. The circled digit and this form of the
    // surname's first character lie outside the standard Shift_JIS set, so a strict reader of the
    // declared encoding has no mapping for their double-byte codes.
    Rename("C000000101", "A&B<1>");
    Rename("C000000102", "①組");
    Rename("T000000001", "髙木");
    // The style sheet depends on the shape of the sheet: 502 takes format.xsl, while 501 with ty 1
    // and 503 with ty 2 take the ones ending in _v and _h.
    struct Case {
        int kind, ty;
        const char* sheet;
    } cases[] = {{502, 1, "format.xsl"}, {501, 1, "format_v.xsl"}, {503, 2, "format_h.xsl"}};
    for (const Case& c : cases) {
        TimetableFileRequest r = Request(c.kind, 2, "t" + std::to_string(c.kind) + ".xml");
        r.layout.ty = c.ty;
        ASSERT_EQ(WriteTimetableFile(r), TimetableFileResult::kDone) << c.kind;
        EXPECT_EQ(test::ReadBytes((folder / ("t" + std::to_string(c.kind) + ".xsl")).string()),
                  test::ReadBytes((fs::path(KVR_STYLE_SHEETS) / c.sheet).string()));
        if (!kOtherProgramsHere) continue;
        std::string said;
        // xmllint tests that the file is well formed. xsltproc is given no style sheet and follows
        // the xml-stylesheet line in the file, so its success also shows that the copy beside it
        // is found.
        EXPECT_EQ(RunCommand("xmllint --noout '" + r.path + "'", &said), 0) << c.kind << said;
        std::string html;
        ASSERT_EQ(RunCommand("xsltproc '" + r.path + "'", &html), 0) << c.kind << html;
        EXPECT_NE(html.find("<table"), std::string::npos) << c.kind;
        if (c.kind != 503) {
            // The transformed page escapes the reserved characters again and is in UTF-8, so the
            // names are looked for as entities and as UTF-8 bytes.
            EXPECT_NE(html.find("A&amp;B&lt;1&gt;"), std::string::npos) << c.kind;
            EXPECT_NE(html.find("\xe2\x91\xa0\xe7\xb5\x84"), std::string::npos) << c.kind;  // ①組
        }
        EXPECT_NE(html.find("\xe9\xab\x99\xe6\x9c\xa8"), std::string::npos) << c.kind;  // 髙木
    }
}

// Moves on by one byte after each hit, so overlapping hits would count separately; the tags looked
// for here cannot overlap.
std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// What a browser shows of an export through the style sheet copied beside
// it: every table with every period and day, for one chosen entity and for
// all of them, whatever number of tables a page of the template holds.
TEST_F(TimetableFilingTest, ShippedStyleSheetsShowEveryRowAndCell) {
    if (!kOtherProgramsHere) GTEST_SKIP() << "xsltproc runs in the native build";
    const int cells = g_daysPerCycle * g_periodsPerDay;
    struct Case {
        int kind, ty;
        const char* sheet;
        int entities;  // all of its kind
        int tables;    // the tables a page holds across and down
    } cases[] = {
        {502, 1, "format.xsl", g_classCount, 1},     {502, 1, "format.xsl", g_classCount, 2},
        {504, 1, "format.xsl", g_teacherCount, 2},   {501, 1, "format_v.xsl", g_classCount, 1},
        {503, 2, "format_h.xsl", g_teacherCount, 1},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.entities, 1) << c.kind;
        // The flags are refilled for both rounds: first only index 0 is chosen, then every entity.
        // The number chosen determines all the counts expected below.
        for (const int chosen : {1, c.entities}) {
            for (int array : {5, 6, 7, 8, 9})
                for (int i = 0; i < g_rowFlagLengths[array]; ++i)
                    g_rowFlagArrays[array][i] = i < chosen ? 1 : 0;
            const std::string name =
                "t" + std::to_string(c.kind) + "_" + std::to_string(chosen) + ".xml";
            TimetableFileRequest r = Request(c.kind, 2, name);
            r.layout.ty = c.ty;
            r.layout.xsu = r.layout.ysu = c.tables;
            ASSERT_EQ(WriteTimetableFile(r), TimetableFileResult::kDone) << name;
            std::string html;
            ASSERT_EQ(RunCommand("xsltproc '" + r.path + "'", &html), 0) << name << html;
            EXPECT_EQ(html.find("week.xsl"), std::string::npos);
            // Kinds 502 and 504 give each entity its own table, with a heading row and a row per
            // period. The others make one table, with a heading row and either a row per entity or
            // a row per period of every day. Two entities with 5 days of 6 periods would give 2 x
            // 7 = 14 rows for 502, 3 for 501 and 31 for 503.
            std::size_t tables = 1, rows = 0;
            if (c.kind == 502 || c.kind == 504) {
                tables = static_cast<std::size_t>(chosen);
                rows = tables * static_cast<std::size_t>(1 + g_periodsPerDay);
            } else if (c.ty == 1) {
                rows = static_cast<std::size_t>(1 + chosen);
            } else {
                rows = static_cast<std::size_t>(1 + cells);
            }
            const std::string what = name + " through " + c.sheet;
            // The table tag is matched without its closing bracket because it may carry
            // attributes. Cells are matched only in their bare form, which comes to one per entity
            // and slot in each shape: 2 x 30 = 60 in the same example.
            EXPECT_EQ(Occurrences(html, "<table"), tables) << what;
            EXPECT_EQ(Occurrences(html, "<tr>"), rows) << what;
            EXPECT_EQ(Occurrences(html, "<td>"), static_cast<std::size_t>(chosen * cells)) << what;
        }
    }
}

TEST_F(TimetableFilingTest, CsvHasCommasWhateverTheLastFilingChoseAndNoTags) {
    // Stands for a choice left by an earlier filing. The export must use commas in spite of it and
    // must not lose it.
    g_filingType = 1;
    const TimetableFileRequest r = Request(502, 1, "week.CSV");
    ASSERT_EQ(WriteTimetableFile(r), TimetableFileResult::kDone);
    EXPECT_EQ(g_filingType, 1);
    const std::string csv = test::ReadBytes((folder / "week.CSV").string());
    EXPECT_EQ(csv.find("<"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "week.xsl"));
    if (!kOtherProgramsHere) return;
    std::string utf8;
    ASSERT_EQ(
        RunCommand("iconv -f SHIFT_JIS -t UTF-8 '" + (folder / "week.CSV").string() + "'", &utf8),
        0);
    int periodRows = 0;
    for (const std::string& line : test::CrLfLines(utf8)) {
        // The first period's rows: its label ("１") and one field a day.
        if (line.find("\xef\xbc\x91") == std::string::npos) continue;
        ++periodRows;
        // The label stands before the first comma, so the commas equal the days: 5 days give 5
        // commas and 6 fields.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), g_daysPerCycle) << line;
    }
    // Each class has its own table, so the first period turns up once per class.
    EXPECT_EQ(periodRows, g_classCount);
}

TEST_F(TimetableFilingTest, FilingIsTheSheetAsPrintedSeparatedByBlanks) {
    TimetableFileRequest r = Request(502, 1, "week.TXT");
    r.mode = TimetableFileMode::kFiling;
    // 1 separates by blanks, 0 by commas. The value applies to this request only: the global is 0
    // after the write.
    r.filingType = 1;
    r.page.til = 1;
    r.companyName = "みどり中学校";
    ASSERT_EQ(WriteTimetableFile(r), TimetableFileResult::kDone);
    const std::string text = test::ReadBytes((folder / "week.TXT").string());
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_NE(text.find("みどり中学校"), std::string::npos);
    EXPECT_EQ(g_filingType, 0);
    // One table across only.
    r.layout.xsu = 2;
    // With two tables across, 502 is refused whatever the limits, while 501 is measured against
    // the third argument: 2 passes under a limit of 4 but not of 1. A null result means there is
    // no objection.
    EXPECT_STREQ(FilingRefusal(502, r.layout, 4, 4),
                 "ファイリングでは横の表数は１を指定してください。");
    EXPECT_EQ(FilingRefusal(501, r.layout, 4, 4), nullptr);
    EXPECT_STREQ(FilingRefusal(501, r.layout, 1, 4), "横の表数が制限値を越えています。");
}

TEST_F(TimetableFilingTest, FailedWritesAreReportedAndLeaveTheOldFile) {
    std::ofstream(folder / "week.XML", std::ios::binary) << "old";
    TimetableFileRequest r = Request(502, 2, "week.XML");
    // Makes the first file operation fail; the call with 0 switches this off before the folder is
    // examined.
    FailFileOperationAt(1);
    EXPECT_EQ(WriteTimetableFile(r), TimetableFileResult::kWriteFailed);
    FailFileOperationAt(0);
    EXPECT_EQ(test::ReadBytes((folder / "week.XML").string()), "old");
    // Only the old file is there: the failed export leaves neither a partial file nor a copied
    // style sheet.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    r.path = (folder / "missing" / "week.XML").string();
    // A parent folder that does not exist is reported differently from a failure during writing.
    EXPECT_EQ(WriteTimetableFile(r), TimetableFileResult::kCreateFailed);
    EXPECT_STRNE(TimetableFileMessage(TimetableFileResult::kWriteFailed),
                 TimetableFileMessage(TimetableFileResult::kDone));
    // The style sheets' own names are refused rather than overwritten.
    for (const char* name : {"mine.xsl", "STYLE.CSS"}) {
        // The upper-case STYLE.CSS shows that the names are compared without regard to case.
        r.path = (folder / name).string();
        EXPECT_EQ(WriteTimetableFile(r), TimetableFileResult::kReservedName) << name;
    }
    // There is no folder to copy the style sheets from, and an export without them does not count
    // as done.
    r.programFolder = (folder / "nowhere").string();
    r.path = (folder / "week.XML").string();
    EXPECT_EQ(WriteTimetableFile(r), TimetableFileResult::kStyleSheetFailed);
}

// A comparison sheet filed as CSV: its headings, a row per teacher led by
// the name, and fields only in the two cells where the timetables differ.
TEST_F(TimetableFilingTest, AComparisonIsFiledWithItsRowsAndItsDifferences) {
    const std::size_t cells = static_cast<std::size_t>(g_cellsPerCycle);
    // The compare grids take their copy before the piece is moved, so they keep the old timetable
    // and differ from the current one only by that move. Copying after the move would leave no
    // differences to file.
    std::copy(g_classGrid, g_classGrid + cells * g_maxClasses, g_compareClassGrid);
    std::copy(g_teacherGrid, g_teacherGrid + cells * g_maxTeachers, g_compareTeacherGrid);
    std::copy(g_roomGrid, g_roomGrid + cells * g_maxRooms, g_compareRoomGrid);
    g_compareLoaded = 1;
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);

    TimetableFileRequest r = Request(SCREEN_COMPARE_ALL_TEACHERS, 1, "compare.CSV");
    r.mode = TimetableFileMode::kFiling;
    r.filingType = 0;
    r.page.til = 2;
    const TimetableFileResult result = WriteTimetableFile(r);
    // Cleared before the assertion, which on failure would end the test at once and leave the flag
    // set.
    g_compareLoaded = 0;
    ASSERT_EQ(result, TimetableFileResult::kDone);
    const std::vector<std::string> lines =
        test::CrLfLines(test::ReadBytes((folder / "compare.CSV").string()));
    const int ksu = r.layout.ksu;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 + g_teacherCount * ksu));
    // Splits at commas and keeps empty fields, so n commas give n + 1 fields and a field's
    // position still tells its slot. The line is taken by value because the loop removes it piece
    // by piece from the front.
    const auto fields = [](std::string line) {
        std::vector<std::string> out;
        for (std::size_t comma; (comma = line.find(',')) != std::string::npos;
             line.erase(0, comma + 1))
            out.push_back(line.substr(0, comma));
        out.push_back(line);
        return out;
    };
    const std::size_t slots = static_cast<std::size_t>(g_daysPerCycle * g_periodsPerDay);
    EXPECT_EQ(fields(lines[1]).size(), slots + 1);
    SheetLayoutRec named = r.layout;
    // Gathers over all teachers and is not emptied between them. The comparison at the moved
    // teacher therefore also fails if an earlier row has a filled field, and the final count of 2
    // rules out any in later rows.
    std::vector<std::size_t> filled;
    // Two heading lines come first and each teacher takes ksu lines, of which the first is
    // examined: with ksu at 2, teacher 3 starts at index 2 + 2 x 2 = 6.
    for (int t = 1; t <= g_teacherCount; ++t) {
        const std::vector<std::string> row =
            fields(lines[static_cast<std::size_t>(2 + (t - 1) * ksu)]);
        ASSERT_EQ(row.size(), slots + 1) << t;
        // Tests that the field begins with the first four bytes of the name, two double-byte
        // characters; the rest is not compared.
        EXPECT_EQ(row[0].rfind(SheetEntityName(named, 2, t).substr(0, 4), 0), 0u) << t;
        for (std::size_t f = 1; f < row.size(); ++f)
            if (row[f].find_first_not_of(' ') != std::string::npos) filled.push_back(f);
        if (t == moved.teacher) {
            // Field 0 is the name, so period p of day d is field (d - 1) x periods + p. On day 2
            // with 6 periods, period two is field 8 and period three field 9: the cell the piece
            // left and the one it went to.
            const std::size_t second =
                static_cast<std::size_t>((moved.day - 1) * g_periodsPerDay + 2);
            EXPECT_EQ(filled, (std::vector<std::size_t>{second, second + 1}));
        }
    }
    EXPECT_EQ(filled.size(), 2u);

    // A sheet that gives no lines (a layout neither across nor down) writes
    // no file and is no success.
    r.layout.ty = 3;
    r.path = (folder / "none.CSV").string();
    EXPECT_EQ(WriteTimetableFile(r), TimetableFileResult::kNothingWritten);
    EXPECT_FALSE(fs::exists(folder / "none.CSV"));
    EXPECT_STRNE(TimetableFileMessage(TimetableFileResult::kNothingWritten),
                 TimetableFileMessage(TimetableFileResult::kDone));
}

}  // namespace
}  // namespace kvr
