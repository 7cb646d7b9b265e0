// The information lists' pages: which entries fall on a page and the
// columns of their lines, on small models and on both sample data sets
// (golden pages under tests/display/golden; KVR_UPDATE_GOLDEN=1 rewrites them).
#include "display/info_list_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "../construction/sample_params.h"
#include "../data/high_school_builder.h"
#include "../data/master_model_builder.h"
#include "../data/model_fixture.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/settings.h"
#include "data/subject_area_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"
#include "list_device_recorder.h"
#include "list_pages_fixture.h"

namespace kvr::test {
namespace {

// Column offsets in these tests count bytes: a full-width character takes two and a half-width
// kana one, so a substr of 8 holds four kanji.
class InfoListPages : public ListPagesTest {
  protected:
    InfoListPages() : ListPagesTest("試験中学校") {}
    // The page's lines below the eight header lines.
    static std::string Body(const RecordingListDevice& device) {
        // Page 0 is right even for a list's page 2, because each print goes into a recorder of its
        // own that starts with one empty page.
        std::string text = device.PageText(0);
        std::size_t at = 0;
        // The page must have at least eight lines: a find that fails gives npos, and adding 1
        // wraps it to 0, the top of the page.
        for (int n = 0; n < 8; ++n) at = text.find('\n', at) + 1;
        return text.substr(at);
    }
    // Empties the model and allocates it again under new limits, so records are added only after
    // this call. The ASSERT leaves this helper alone; the calling test would run on.
    void Resize(int teachers, int names) {
        FreeDataModel();
        g_maxTeachers = teachers;
        g_maxNameDictEntries = names;
        ASSERT_EQ(AllocDataModel(), 0);
    }
};

// Ten characters and the terminator fill the buffer exactly: 45 gives "T000000045". Keep n below
// 999999999, which would give the none teacher's code.
std::string TeacherCode(int n) {
    char code[11];
    std::snprintf(code, sizeof code, "T%09d", n);
    return code;
}

TEST_F(InfoListPages, FortyFiveTeachersAtFortyRowsPutTheLastFiveOnPageTwo) {
    Resize(50, 120);
    for (int n = 1; n <= 45; ++n) {
        const std::string code = TeacherCode(n);
        const std::string name = "先生" + std::to_string(n);
        AddName(code.c_str(), name.c_str(), "ab");
        AddTeacher(code.c_str());
    }
    ASSERT_EQ(CountInfoListEntries(208), 45);
    EXPECT_EQ(CountListPages(45, 40), 2);
    RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintInfoListPage(device, 208, 2), 1);
    std::istringstream lines(Body(device));
    std::string line;
    // With 40 rows on page 1, page 2 opens with teacher 41. The name is compared from column 1,
    // since column 0 belongs to the part-time mark.
    int n = 41;
    while (std::getline(lines, line)) {
        const std::string name = "先生" + std::to_string(n);
        EXPECT_EQ(line.substr(1, name.size()), name) << line;
        ++n;
    }
    // Five lines take n from 41 to 46. Without this check an empty page would pass, as the loop
    // would compare nothing.
    EXPECT_EQ(n, 46);
}

TEST_F(InfoListPages, NoneTeacherTakesNoEntryWhereverItStands) {
    // The none record first: counted before page 2 it would push the 40th
    // teacher onto page 2 as well.
    Resize(50, 120);
    AddName("T999999999", "なし", "");
    AddTeacher("T999999999");
    for (int n = 1; n <= 41; ++n) {
        const std::string code = TeacherCode(n);
        AddName(code.c_str(), ("t" + std::to_string(n)).c_str(), "ab");
        AddTeacher(code.c_str());
    }
    RecordingListDevice page1;
    ResetListOutput();
    PrintInfoListPage(page1, 208, 1);
    RecordingListDevice page2;
    ResetListOutput();
    PrintInfoListPage(page2, 208, 2);
    const std::string body = Body(page2);
    // Forty-one real teachers fill page 1 with t1 to t40 and leave t41 alone here. The blanks on
    // both sides show an empty mark column and a complete name.
    EXPECT_EQ(body.substr(0, 5), " t41 ");
    // The first line break is also the last byte, so the page holds one line.
    EXPECT_EQ(body.find('\n'), body.size() - 1);
    EXPECT_EQ(Body(page1).find("なし"), std::string::npos);
}

TEST_F(InfoListPages, TeacherLineColumnsAndPartTimeMark) {
    AddName("T000000001", "山田太郎山田", "ﾔﾏﾀﾞ");
    AddName("C000000001", "1年1組1年1組", "1-1");
    AddName("S000000001", "国語", "国");
    AddTeacher("T000000001");
    TeacherRec& t = g_teachers[0];
    t.flags = kPartTimeTeacher;
    CopyCode(t.subjectAreaCode, "S000000001");
    for (auto& m : t.meetingCodes) SetNoneCode(m, 'M');
    CopyCode(t.homeroomClassCode, "C000000001");
    t.consecutiveMax = 3;
    t.dailyMax = 5;
    t.weeklyLoad = 18;
    RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintInfoListPage(device, 208, 1), 1);
    const std::string body = Body(device);
    EXPECT_EQ(body.substr(0, 1), "*");
    // The name has six characters, 12 bytes; the column keeps the first four, and the kana follows
    // directly at 9.
    EXPECT_EQ(body.substr(1, 8), "山田太郎");  // 8 bytes of the name
    EXPECT_EQ(body.substr(9, 4), "ﾔﾏﾀﾞ");
    EXPECT_EQ(body.substr(15, 4), "国語");
    // The class is cut to 8 bytes, between characters.
    EXPECT_EQ(body.substr(75, 8), "1年1組1 ");
    // Three right-aligned fields of four bytes: the consecutive limit 3, the daily limit 5 and the
    // weekly load 18.
    EXPECT_EQ(body.substr(83, 12), "   3   5  18");
    EXPECT_EQ(device.PageText(0).find("(*非常勤)") != std::string::npos, true);
}

TEST_F(InfoListPages, SubjectWithThreeTeacherRowsPrintsThreeLinesAndWeekTwoColumn) {
    AppendSubjectName("L000000001", "数学", "数", 1, 4);
    AddName("T000000001", "甲", "");
    AddName("T000000002", "乙", "");
    AddName("T000000003", "丙", "");
    AddTeacher("T000000001");
    AddSubject(
        "L000000001",
        {{"T000000001", "R999999999"}, {"T000000002", "R999999999"}, {"T000000003", "R999999999"}},
        2, 4);
    g_subjects[0].mark = 1;
    g_subjects[0].extraWeek2Hours = 7;
    // The same record is printed in both week modes, so a difference between the two pages comes
    // from g_weekMode alone.
    for (int weekMode : {0, 3}) {
        g_weekMode = weekMode;
        RecordingListDevice device;
        ResetListOutput();
        ASSERT_EQ(PrintSubjectListPage(device, 1), 1);
        std::istringstream body(Body(device));
        std::string head, second, third, rest;
        std::getline(body, head);
        std::getline(body, second);
        std::getline(body, third);
        // A fourth read must fail: three teacher rows give three lines and nothing after them.
        EXPECT_FALSE(std::getline(body, rest));
        EXPECT_EQ(head.substr(0, 4), "数学");
        EXPECT_EQ(head.substr(30, 2), "甲");
        EXPECT_EQ(head.substr(51, 17), "   1      2     4");
        EXPECT_EQ(head.substr(72, 2), "●");
        // Comparing the whole line shows that a continuation row carries the teacher at column 30
        // and repeats none of the subject's own columns.
        EXPECT_EQ(second, std::string(30, ' ') + "乙");
        EXPECT_EQ(third, std::string(30, ' ') + "丙");
        const bool withWeek2 = device.PageText(0).find("増減") != std::string::npos;
        EXPECT_EQ(withWeek2, weekMode == 3);
        EXPECT_EQ(head.size() == 79 && head.substr(77) == " 7", weekMode == 3) << head;
    }
}

// The subject heading of week mode 3 fills its line to the last column;
// what a longer heading printed before left in the line stays out of it.
TEST_F(InfoListPages, WeekTwoSubjectHeadingEndsAtItsLastColumnAfterTheTeacherList) {
    AppendSubjectName("L000000001", "数学", "数", 1, 4);
    AddName("T000000001", "甲", "");
    AddTeacher("T000000001");
    AddSubject("L000000001", {{"T000000001", "R999999999"}}, 2, 4);
    g_weekMode = 3;
    RecordingListDevice teachers;
    ResetListOutput();
    // The teacher list has to be printed before the subject list: its heading is the text that
    // could stay behind in the line.
    ASSERT_EQ(PrintInfoListPage(teachers, 208, 1), 1);
    RecordingListDevice subjects;
    ResetListOutput();
    ASSERT_EQ(PrintSubjectListPage(subjects, 1), 1);
    std::istringstream page(subjects.PageText(0));
    std::string line, heading;
    // Searches the whole page and not Body, which would cut the heading off with the header lines.
    while (std::getline(page, line))
        if (line.find("ｸﾗｽ数") != std::string::npos) heading = line;
    // The headings start at column 51 and take 5 bytes for the first and 6 for each of the four
    // others, gaps included: 51 + 5 + 24 = 80.
    ASSERT_EQ(heading.size(), 80u) << heading;
    EXPECT_EQ(heading.substr(51), "ｸﾗｽ数  連続  単位  選択  増減");
}

TEST_F(InfoListPages, SubjectNameLineAndSubjectAreaAbbreviationCut) {
    AppendSubjectName("L000000001", "総合的な学習の時間", "総合", 3, 105);
    SetSubjectListHeaders(101);
    EXPECT_EQ(std::string(g_listHeader1).substr(0, 8), "名　　称");
    FormatSubjectNameColumn(0);
    // Takes a copy, because FormatSubjectAreaColumn below writes its result to g_printText too.
    const std::string line = g_printText;
    // The last two fields are 4 and 6 bytes wide from column 28, so the line ends at 28 + 4 + 6 =
    // 38.
    ASSERT_EQ(line.size(), 38u);
    EXPECT_EQ(line.substr(0, 18), "総合的な学習の時間");
    EXPECT_EQ(line.substr(23, 4), "総合");
    EXPECT_EQ(line.substr(28, 4), "   3");
    EXPECT_EQ(line.substr(32, 6), "   105");
    // A 3-byte cut of a two-character abbreviation keeps the first character.
    AddName("S000000001", "国語", "国語");
    SubjectAreaRec area{};
    std::memcpy(area.code, "S000000001", 10);
    g_subjectAreas[0] = area;
    g_subjectAreaCount = 1;
    FormatSubjectAreaColumn(0);
    // The name is padded to 10 bytes and the abbreviation to 3, here one two-byte character and a
    // blank.
    EXPECT_EQ(std::string(g_printText), "国語      国 ");
}

// Every list page of a sample, in the order the screens offer them.
std::string AllListPages(bool highSchool) {
    // Gives the print functions one signature; the lambdas drop the screen type or fix the
    // selector, 1 for grades and 3 for meetings. Names and order go into the golden text, so
    // changing either changes the golden files.
    struct List {
        const char* name;
        int screenType;
        int (*print)(ListDevice&, int screenType, int page);
    };
    static const List lists[] = {
        {"teachers", 208, PrintInfoListPage},
        {"classes", 206, PrintInfoListPage},
        {"rooms", 207, PrintInfoListPage},
        {"subjects", 209, [](ListDevice& d, int, int p) { return PrintSubjectListPage(d, p); }},
        {"grades", 205,
         [](ListDevice& d, int, int p) { return PrintGradeMeetingListPage(d, 1, p); }},
        {"meetings", 204,
         [](ListDevice& d, int, int p) { return PrintGradeMeetingListPage(d, 3, p); }},
        {"subject areas", 202,
         [](ListDevice& d, int, int p) { return PrintSubjectNameListPage(d, 202, p); }},
        {"students", 605, [](ListDevice& d, int, int p) { return PrintStudentListPage(d, p); }},
    };
    std::string out;
    for (const List& list : lists) {
        if (list.screenType == 605 && !highSchool) continue;
        // The page count follows g_listRowsPerPage, so the caller sets that before the call.
        const int pages = CountListPages(CountInfoListEntries(list.screenType), g_listRowsPerPage);
        for (int page = 1; page <= pages; ++page) {
            RecordingListDevice device;
            ResetListOutput();
            // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a
            // value.
            EXPECT_EQ(list.print(device, list.screenType, page), 1) << list.name;
            out += "=== " + std::string(list.name) + " page " + std::to_string(page) + "\n";
            out += device.PageText(0);
        }
    }
    return out;
}

class SampleListPages : public InfoListPages, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleListPages, MatchTheGoldenPages) {
    const std::string sample = GetParam();
    // The sample's name picks both the loader and the golden file; any name but "high-school"
    // loads the default sample folder.
    const bool highSchool = sample == "high-school";
    if (highSchool) {
        ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    } else {
        ASSERT_EQ(LoadDataSet(SampleFolder()), 0);
    }
    g_listRowsPerPage = 8;  // several pages per list
    const std::string pages = AllListPages(highSchool);
    const std::string golden = std::string(KVR_DISPLAY_GOLDEN) + "/" + sample + "-lists.txt";
    if (std::getenv("KVR_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream closes at the end of this statement, so the read below sees the
        // finished file. Binary mode keeps the line ends as they are.
        std::ofstream(golden, std::ios::binary) << pages;
    }
    EXPECT_EQ(pages, ReadBytes(golden));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleListPages, SampleDataSets(), SampleTestName);

}  // namespace
}  // namespace kvr::test
