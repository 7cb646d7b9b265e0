// The printed event forms: which events a day prints and how, the pages of
// the annual and monthly forms, the texts on the canvas and the event table.
#include "calendar/event_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app_rules/school_calendar.h"
#include "base/fixed_field.h"
#include "calendar_fixture.h"
#include "data/event_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "fixed_list_stamp.h"
#include "list_device_recorder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class Pages : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseSchoolYear(2026);
        AddName("G000000001", "１年", "１年");
        AddName("G000000002", "２年", "２年");
        AddName("C000000001", "1-1", "11");
        AddGrade("G000000001");
        AddGrade("G000000002");
        AddClass("C000000001", "G000000001");
        choice.gradeFlags = {1, 1};
        choice.monthFlags.assign(12, 1);
    }
    void TearDown() override {
        UseSchoolYear(2014);
        ModelTest::TearDown();
    }
    // The texts drawn character by character, joined along each line.
    static std::string Joined(const RecordingCanvas& canvas) {
        std::string all;
        int lastY = -1;
        for (const RecordingCanvas::Op& op : canvas.ops) {
            if (op.kind != RecordingCanvas::Op::Kind::kText) continue;
            if (op.rect.top != lastY) all += "\n";
            lastY = op.rect.top;
            all += op.text;
        }
        return all;
    }
    // "年間行事", three months and fifteen days a page, one event a day: the
    // 7 April 2026 (a Tuesday) event 始業式.
    EventPrintFormatRec AnnualWithAnEvent() {
        AddEvent("始業式", 4, 7, 4, 7);
        EventPrintFormatRec rec = DefaultEventFormat(true, {"x", 10});
        rec.values[kFormatMonthsPerPage] = 3;
        rec.values[kFormatDaysPerPage] = 15;
        rec.values[kFormatEventsPerDay] = 1;
        rec.title = "年間行事";
        return rec;
    }
    EventPrintChoice choice;
};

TEST_F(Pages, AnnualPagesCoverTheMonthsInGroupsAndTheDaysInBlocks) {
    EventPrintFormatRec rec = DefaultEventFormat(true, {"x", 10});
    rec.values[kFormatMonthsPerPage] = 3;
    rec.values[kFormatDaysPerPage] = 15;
    EXPECT_EQ(AnnualPageCount(rec), 12);
    AnnualPageRange page = AnnualPageAt(rec, 2);
    EXPECT_EQ(page.firstMonth, 4);
    EXPECT_EQ(page.months, 3);
    EXPECT_EQ(page.firstDay, 16);
    EXPECT_EQ(page.lastDay, 30);
    page = AnnualPageAt(rec, 3);
    EXPECT_EQ(page.firstDay, 31);
    EXPECT_EQ(page.lastDay, 31);
    page = AnnualPageAt(rec, 12);
    EXPECT_EQ(page.firstMonth, 13);  // January to March
    rec.values[kFormatStartMonth] = 9;
    rec.values[kFormatEndMonth] = 2;  // 6 months: two groups
    EXPECT_EQ(AnnualPageCount(rec), 6);

    EventPrintFormatRec monthly = DefaultEventFormat(false, {"x", 10});
    monthly.values[kFormatDaysPerPage] = 16;
    choice.monthFlags = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};  // May and February
    EXPECT_EQ(MonthlyPageCount(monthly, choice), 4);
    int month = 0, first = 0;
    MonthlyPageAt(monthly, choice, 4, &month, &first);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(first, 17);
}

TEST_F(Pages, StartAndEndMarksTargetsAndTheirGrades) {
    const EventRec& trip = AddEvent("校外学習", 4, 1, 4, 3);
    struct Case {
        int day, continuous;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, "校外学習(開始)"}, {2, 1, ""},         {3, 1, "校外学習(終了)"},
        {1, 0, "校外学習"},       {2, 0, "校外学習"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventDayText(trip, SchoolYearDay(4, c.day), c.continuous, 20, choice), c.text)
            << c.day << " " << c.continuous;
    // A short text length puts the mark earlier; below 6 there is no room for it.
    EXPECT_EQ(EventDayText(trip, SchoolYearDay(4, 1), 1, 10, choice), "校外(開始)");
    EXPECT_EQ(EventDayText(trip, SchoolYearDay(4, 1), 1, 5, choice), "校外");

    EventRec& classEvent = AddEvent("面談 午後", 5, 1, 5, 1);
    classEvent.gradeMarks = 0;
    classEvent.classMarks[0] = 1;  // class 1-1 of grade 1
    EXPECT_EQ(EventDayText(classEvent, SchoolYearDay(5, 1), 0, 20, choice), "面談(１)");
    choice.gradeFlags = {0, 1};
    EXPECT_EQ(EventDayText(classEvent, SchoolYearDay(5, 1), 0, 20, choice), "");
    EXPECT_EQ(EventDayText(trip, SchoolYearDay(4, 1), 0, 20, choice), "校外学習");
    choice.gradeFlags = {0, 0};
    EXPECT_EQ(EventDayText(trip, SchoolYearDay(4, 1), 0, 20, choice), "");
}

TEST_F(Pages, TheAnnualPageDrawsHeadsDaysAndEvents) {
    const EventPrintFormatRec rec = AnnualWithAnEvent();
    RecordingCanvas canvas;
    const EventPageGeometry geometry{100, 100, 10, 20, 20};
    DrawAnnualPage(canvas, rec, 1, geometry, choice);
    const std::string all = Joined(canvas);
    EXPECT_NE(all.find("年間行事"), std::string::npos);
    EXPECT_NE(all.find(" 4月"), std::string::npos);
    EXPECT_NE(all.find(" 6月"), std::string::npos);
    EXPECT_NE(all.find(" 7火始業式"), std::string::npos);  // 7 April 2026 is a Tuesday
    // Characters stand a pitch apart.
    std::vector<int> xs;
    for (const RecordingCanvas::Op& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.rect.top == 100)
            xs.push_back(op.rect.left);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_EQ(xs[1] - xs[0], 20);  // a two-byte character: two pitches
    // The title stands on the first page only.
    RecordingCanvas second;
    DrawAnnualPage(second, rec, 2, geometry, choice);
    EXPECT_EQ(Joined(second).find("年間行事"), std::string::npos);
    EXPECT_NE(Joined(second).find("16"), std::string::npos);
}

// The annual form's title and month heads stand in its heading font, at
// that font's own character width, and the heading lines take its height;
// the days and events keep the body font.
TEST_F(Pages, TheAnnualPageHeadsInItsHeadingFont) {
    const EventPrintFormatRec rec = AnnualWithAnEvent();
    RecordingCanvas canvas;
    canvas.ownFontMetrics = {40, 0, 15};
    DrawAnnualPage(canvas, rec, 1, {100, 100, 10, 20, 44}, choice, {"Head", -50});
    std::string face;
    std::string inHeading, inBody;
    std::vector<int> titleXs;
    bool headRule = false, bodyRule = false;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        using Kind = RecordingCanvas::Op::Kind;
        if (op.kind == Kind::kSelectFont) {
            face = op.text;
            EXPECT_EQ(op.points.left, -50);
        }
        if (op.kind == Kind::kRestoreFont) face.clear();
        if (op.kind == Kind::kLine && op.rect.top == op.rect.bottom) {
            headRule = headRule || op.rect.top == 100 + 2 * 44;
            bodyRule = bodyRule || op.rect.top == 100 + 3 * 44;
        }
        if (op.kind != Kind::kText) continue;
        (face == "Head" ? inHeading : inBody) += op.text;
        if (op.rect.top == 100) titleXs.push_back(op.rect.left);
    }
    EXPECT_EQ(inHeading, "年間行事 4月 5月 6月");
    EXPECT_NE(inBody.find(" 7火始業式"), std::string::npos);
    ASSERT_GE(titleXs.size(), 2u);
    EXPECT_EQ(titleXs[1] - titleXs[0], 30);  // a two-byte character: two of 15
    EXPECT_TRUE(headRule);
    EXPECT_TRUE(bodyRule);
}

TEST_F(Pages, TheMonthlyPageJoinsTheDaysEventsWithinTheWidth) {
    AddEvent("始業式", 4, 7, 4, 7);
    AddEvent("入学式", 4, 7, 4, 7);
    EventPrintFormatRec rec = DefaultEventFormat(false, {"x", 10});
    rec.values[kFormatDaysPerPage] = 31;
    RecordingCanvas canvas;
    DrawMonthlyPage(canvas, rec, 1, {0, 0, 10, 20, 20}, choice);
    const std::string all = Joined(canvas);
    EXPECT_NE(all.find("(  4 月 )"), std::string::npos);
    EXPECT_NE(all.find("始業式,入学式"), std::string::npos);
    // A narrow page leaves the second event out.
    rec.values[kFormatChars] = 24;  // the 7th pitch on, short of 8 from the end
    RecordingCanvas narrow;
    DrawMonthlyPage(narrow, rec, 1, {0, 0, 10, 20, 20}, choice);
    EXPECT_EQ(Joined(narrow).find("入学式"), std::string::npos);
    EXPECT_NE(Joined(narrow).find("始業式"), std::string::npos);
}

TEST_F(Pages, TheEventTableListsTheMonthsStartingEvents) {
    AddEvent("始業式", 4, 7, 4, 7).periodMarks = 0b101;
    EventRec& trip = AddEvent("遠足", 4, 20, 4, 21);
    trip.gradeMarks = 0;
    trip.classMarks[0] = 1;
    AddEvent("修学旅行", 5, 20, 5, 22);
    EXPECT_EQ(EventTableTitle(4), "行　事  情 報 一 覧      （ 4 月開始分）");
    const std::vector<std::string> lines = EventTableLines(4);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 始業式                4月 7日  4月 7日  1 3        全校");
    EXPECT_EQ(lines[1].substr(52), "1-1");
    EXPECT_TRUE(EventTableLines(6).empty());
}

TEST(EventTablePaging, APageHoldsThePaperLess20MmInListLinesLessTheHeader) {
    struct Case {
        int pageHeight, dpiY, lineHeight, lines;
    } const cases[] = {
        {7016, 600, 100, 57},  // A4 at 600 dpi: (7016 - 472) / 100 - 8
        {1169, 100, 20, 46},   // A4 at 100 dpi: (1169 - 78) / 20 - 8
        {400, 100, 50, 1},     // a header taller than the paper still gives a line
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventTableLinesPerPage(c.pageHeight, c.dpiY, c.lineHeight), c.lines)
            << c.pageHeight << " " << c.lineHeight;
}

// Every page of the table is a list page: the stamp line with its page
// number, the school, the title in the title's columns and the column heads
// as the second header line, then the page's share of the lines.
TEST_F(Pages, TheEventTablePagesStandUnderTheListPageHeader) {
    AddEvent("始業式", 4, 7, 4, 7);
    AddEvent("入学式", 4, 8, 4, 8);
    AddEvent("遠足", 4, 20, 4, 20);
    const std::vector<std::string> lines = EventTableLines(4);
    ASSERT_EQ(lines.size(), 3u);
    static const std::tm stamp = FixedListStamp();
    g_listStampTime = &stamp;
    g_listCharWidth = 10;
    g_listLineHeight = 20;
    g_listLinesPerPage = 0;
    g_schoolName = "第一中学校";
    const auto header = [](int page) {
        return "☆　  Kavelo　                     日付 26/ 4/ 7   時刻  9: 5       　　頁    " +
               std::to_string(page) +
               "\n\n第一中学校\n\n"
               "                         行　事  情 報 一 覧      （ 4 月開始分）\n\n\n"
               "       行事名　        開始日 　終了日　 実施時限 　対象\n";
    };
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        RecordingListDevice device;
        ResetListOutput();
        ASSERT_EQ(PrintEventTablePage(device, 4, lines, page, 2), 0);
        const std::string body = page == 1 ? lines[0] + "\n" + lines[1] + "\n" : lines[2] + "\n";
        EXPECT_EQ(device.PageText(0, 10, 20), header(page) + body);
    }
    // A line the printer refuses ends the page.
    RecordingListDevice refusing;
    refusing.refuseFrom = 4;  // the title
    ResetListOutput();
    EXPECT_EQ(PrintEventTablePage(refusing, 4, lines, 1, 2), -1);
    g_listStampTime = nullptr;
    g_schoolName.clear();
}

}  // namespace
}  // namespace kvr::test
