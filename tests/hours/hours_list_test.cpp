#include "hours/hours_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "display/list_output.h"
#include "hours/hours_print.h"
#include "hours_fixture.h"

namespace kvr {

namespace {

// The lines of one printed page, each as the text drawn on its line.
class PageRecorder : public ListDevice {
  public:
    bool Text(int, int y, std::string_view sjis) override {
        std::string& line = lines[y];
        line += std::string(sjis);
        return true;
    }
    std::map<int, std::string> lines;
};

std::vector<std::string> PrintPage(const HoursList& list, int page) {
    PageRecorder device;
    g_listLineHeight = 1;
    g_listCharWidth = 1;
    g_listLinesPerPage = 60;
    EXPECT_EQ(PrintHoursListPage(device, list, page), 0);
    std::vector<std::string> lines;
    for (const auto& [y, text] : device.lines) lines.push_back(text);
    return lines;
}

}  // namespace

class HoursListTest : public HoursTest {
  protected:
    void NameTheSchool() {
        InsertNameDictEntry("G000000001", "1年", "1年");
        InsertNameDictEntry("G000000002", "2年", "2年");
        InsertNameDictEntry("T000000002", "佐藤", "佐藤");
        AppendSubjectName("N000000001", "数学", "数学", 1, 3);
        AppendSubjectName("N000000002", "理科", "理科", 1, 3);
        // The pieces' class and subject positions, as a load resolves them.
        Build();
    }
};

TEST_F(HoursListTest, AGradeListsTheSubjectsOfItsPiecesAndItsClasses) {
    MakeSchool();
    NameTheSchool();
    HoursList list;
    list.Choose(HoursList::kGrade, 1);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(std::string(list.rows[0].code.data(), 10), "N000000001");
    EXPECT_EQ(std::string(list.rows[1].code.data(), 10), "N000000002");
    EXPECT_EQ(std::string(list.rows[2].code.data(), 10), "J000000001");
    EXPECT_EQ(list.subjectNameRows, 2);
    EXPECT_EQ(list.specialSubjectRows, 1);
    ASSERT_EQ(list.columns.size(), 2u);
    EXPECT_EQ(list.columns[0].name.substr(0, 3), "1-1");
    EXPECT_EQ(list.columns[1].name.substr(0, 3), "1-2");
    EXPECT_EQ(HoursSelectionName(list), "1年     ");

    // The teacher of the second row of the shared subject: its one class.
    list.Clear(HoursList::kTeacher);
    list.Choose(HoursList::kTeacher, 2);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(std::string(list.rows[0].code.data(), 10), "N000000002");
    ASSERT_EQ(list.columns.size(), 1u);
    EXPECT_EQ(list.columns[0].name.substr(0, 3), "1-2");
}

TEST_F(HoursListTest, ComputeFillsEveryCellBetweenTheDatesAndRefusesAWrongDate) {
    MakeSchool();
    NameTheSchool();
    WriteWorkFile({{"P000000001", 1, 1, "C000000001"}, {"P000000003", 2, 1, "C000000002"}});
    HoursList list;
    list.Choose(HoursList::kGrade, 1);
    EXPECT_EQ(list.Compute(nullptr), 0);
    EXPECT_EQ(list.Hours(0, 0), 52);
    EXPECT_EQ(list.Hours(1, 1), 53) << "1 April 2014 was a Tuesday";
    EXPECT_EQ(list.Hours(0, 1), 0);
    list.range = {4, 1, 4, 30};
    EXPECT_EQ(list.Compute(nullptr), 0);
    EXPECT_EQ(list.Hours(0, 0), 4);
    // 6/31 is refused and the list stays as it was.
    list.range = {6, 31, 3, 31};
    EXPECT_EQ(list.Compute(nullptr), 126);
    EXPECT_EQ(list.Hours(0, 0), 4);
    list.range = {4, 1, 2, 29};
    EXPECT_EQ(list.Compute(nullptr), 101);
    // A start after the end counts nothing.
    list.range = {5, 1, 4, 30};
    EXPECT_EQ(list.Compute(nullptr), 0);
    EXPECT_EQ(list.Hours(0, 0), 0);
    // Cells outside the list read 0 and are never written.
    EXPECT_EQ(list.Hours(5, 0), 0);
    EXPECT_EQ(list.Hours(0, 7), 0);
    EXPECT_EQ(HoursCellText(list, 0, 0), "       0");
}

TEST_F(HoursListTest, ATeacherWithoutPiecesHasAnEmptyList) {
    MakeSchool();
    NameTheSchool();
    AddTeacher("T000000003");
    HoursList list;
    list.Choose(HoursList::kTeacher, 3);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.columns.empty());
    EXPECT_EQ(list.Compute(nullptr), 0);
    EXPECT_EQ(HoursPrintPageCount(list), 0);
}

// 8 classes and 30 rows at lengths 20 and 8: 6 columns a block, two blocks
// of two pages each.
HoursList PrintedList() {
    HoursList list;
    list.selection = 1;
    for (int k = 0; k < 8; ++k) {
        list.columns.push_back({"組" + std::to_string(k + 1) + std::string(10, ' '), "K  "});
        list.columns.back().name.resize(10);
    }
    for (int r = 0; r < 30; ++r) {
        HoursListRow row;
        const std::string code = "N0000000" + std::string(r < 10 ? "0" : "") + std::to_string(r);
        std::copy(code.begin(), code.end(), row.code.begin());
        row.label = "ab   ";
        row.name = "科目" + std::to_string(r);
        row.name.resize(20, ' ');
        list.rows.push_back(row);
    }
    for (int r = 0; r < 30; ++r) {
        for (int k = 0; k < 8; ++k) list.SetHours(r, k, r * 10 + k);
    }
    list.range = {4, 1, 3, 31};
    return list;
}

TEST(HoursPrint, PagesComeInBlocksOfColumnsAndRowsOf25) {
    const HoursList list = PrintedList();
    EXPECT_EQ(HoursPrintColumnsPerBlock(list), 6);
    EXPECT_EQ(HoursPrintPageCount(list), 4);
    const std::array<std::string, 3> headers = FormatHoursPrintHeaders(list, 0);
    EXPECT_EQ(headers[0].substr(0, 12), "時 数 一 覧 ");
    EXPECT_EQ(headers[1].substr(14, 6), "開始日");
    EXPECT_EQ(headers[1].substr(22, 2), " 4");
    EXPECT_EQ(headers[1].substr(28, 2), " 1");
    EXPECT_EQ(headers[1].substr(47, 2), " 3");
    EXPECT_EQ(headers[1].substr(53, 2), "31");
    EXPECT_EQ(headers[2].substr(27, 3), "組1");
    EXPECT_EQ(headers[2].substr(27 + 5 * 9, 3), "組6");
    // Row 3, first value at bytes 21-28, the sixth at 66-73.
    const std::string row = FormatHoursPrintRow(list, 3, 0);
    EXPECT_EQ(row.substr(0, 20), "科目3" + std::string(15, ' '));
    EXPECT_EQ(row.substr(21, 8), "      30");
    EXPECT_EQ(row.substr(66, 8), "      35");
    EXPECT_LE(row.size(), 78u);
    // The second block starts with the seventh class.
    EXPECT_EQ(FormatHoursPrintRow(list, 3, 6).substr(21, 8), "      36");

    const std::vector<std::string> page1 = PrintPage(list, 1);
    const std::vector<std::string> page2 = PrintPage(list, 2);
    const std::vector<std::string> page3 = PrintPage(list, 3);
    // Each page: its header (stamp, school, title, date and column lines
    // with the blank lines between), then its rows.
    auto rowsOn = [](const std::vector<std::string>& page) {
        int n = 0;
        for (const std::string& line : page) n += line.rfind("科目", 0) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(rowsOn(page1), 25);
    EXPECT_EQ(rowsOn(page2), 5);
    EXPECT_EQ(rowsOn(page3), 25);
    for (const auto* page : {&page1, &page2, &page3}) {
        bool title = false;
        for (const std::string& line : *page)
            title = title || line.find("時 数 一 覧") != std::string::npos;
        EXPECT_TRUE(title);
    }
}

TEST(HoursPrint, LinesPerPageTakeTheVerticalDensity) {
    // A4 at 600 x 300 dpi: 297 mm are 3507 vertical pixels; 20 mm are 236.
    // Lines of 20 screen pixels at 96 dpi are 62 printer pixels high.
    EXPECT_EQ(HoursPrintLinesPerPage(3507, 300, 20, 96), (3507 - 236) / 62 - 8);
    EXPECT_EQ(HoursPrintLinesPerPage(100, 300, 20, 0), 1);
    EXPECT_EQ(HoursPrintLinesPerPage(10, 300, 20, 96), 1);
}

}  // namespace kvr
