// The course detail and student subjects screens on a copy of the
// high-school sample under real windows: the hand-overs from the course and
// student lists and back, row clicks, subjects added through the picker, the
// course name dialog, ｺｰｽによる設定, the prints on the PDF printer, and the
// junior-high edition opening neither.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/screen_view.h"
#include "base/host.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "high_school_builder.h"
#include "kvr2014_ids.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"
#include "master/student_subjects.h"
#include "master/ui/course_detail_view.h"
#include "master/ui/master_list_view.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/student_subjects_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "special_subjects_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// These commands open the lists of courses and of students, from which the tests reach the detail
// screens.
constexpr int kCourseInfoCommand = 32861;
constexpr int kStudentInfoCommand = 32862;

// Reaches the two detail screens by way of their lists, as a user would: a list is opened by
// command, and a double click on a count in one of its rows opens the detail. The helpers return
// null when a step fails, so each test checks the view before using it.
class CourseStudentScreens : public SampleScreenTest {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadHighSchool();
    }
    master_ui::CMasterListView* OpenList(int command) {
        Command(command);
        return ActiveView<master_ui::CMasterListView>();
    }
    void DoubleClickCell(HWND list, int row, int column) {
        RECT rect{};
        // LVM_GETSUBITEMRECT takes its input through the rectangle itself: the column in top and
        // the wanted part in left. The call then overwrites both with the cell's bounds.
        rect.top = column;
        rect.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        DoubleClick(list, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        DrainMessages();
    }
    // A click on a painted table's row, in its name column.
    void ClickRow(HWND view, CListTable& table, int row) {
        // A row that is scrolled out of view cannot be clicked, so it has to lie within the
        // visible range.
        ASSERT_GE(row, table.firstRow);
        ASSERT_LT(row, table.firstRow + table.visibleRows);
        // Two heading lines come first, then the rows counted from the first visible one, and half
        // a line to hit the middle. With firstRow 0, row 3 is clicked 5.5 line heights below the
        // table's top.
        const int y = table.top + 2 * table.lineHeight + (row - table.firstRow) * table.lineHeight +
                      table.lineHeight / 2;
        Click(view, table.ColumnX(1) + table.charWidth, y);
        DrainMessages();
    }
    // The table row of the elective subject shown under the name.
    static int RowOf(const std::string& name) {
        const std::vector<int> rows = ElectiveSubjectRows();
        // The result is a position in the shown table, counted from 0. The value stored there is a
        // subject number counted from 1, which is why other code here reads g_subjects[number -
        // 1].
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (MakeElectiveSubjectCells(rows[r])[0] == name) return static_cast<int>(r);
        return -1;
    }
    // Compares only the start of the cell, so whatever follows the name there does no harm. The
    // first student whose name begins with the text is taken, and -1 means none.
    int ListRowOfStudent(fw::ReportList& list, const std::string& name) {
        for (int r = 0; r < list.RowCount(); ++r)
            if (list.CellText(r, 0).rfind(name, 0) == 0) return r;
        return -1;
    }
    // Opens 807 for the student from the student list's subject count.
    master_ui::CStudentSubjectsView* OpenStudent(const std::string& name) {
        master_ui::CMasterListView* list = OpenList(kStudentInfoCommand);
        if (list == nullptr) return nullptr;
        const int row = ListRowOfStudent(list->List(), name);
        if (row < 0) return nullptr;
        // Column 5 holds the number of subjects; the double click there opens the subjects screen.
        DoubleClickCell(list->List().hwnd(), row, 5);
        return ActiveView<master_ui::CStudentSubjectsView>();
    }
    master_ui::CCourseDetailView* OpenFirstCourse() {
        master_ui::CMasterListView* list = OpenList(kCourseInfoCommand);
        if (list == nullptr) return nullptr;
        DoubleClickCell(list->List().hwnd(), 0, 1);
        return ActiveView<master_ui::CCourseDetailView>();
    }
};

TEST_F(CourseStudentScreens, TheCourseCountOpensTheCourseAndAClickTogglesASubject) {
    master_ui::CCourseDetailView* view = OpenFirstCourse();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "コース情報詳細表示");
    // The detail takes the place of the list instead of opening beside it.
    EXPECT_EQ(Screens().size(), 1u);
    // Ten bytes are the five two-byte characters of the name; the padding behind them is left out
    // of the comparison.
    EXPECT_EQ(view->Values()[0].GetText().substr(0, 10), "普通コース");
    EXPECT_EQ(view->Values()[1].GetText(), "   3");
    CListTable& table = view->Table();
    ASSERT_EQ(table.rowCount, static_cast<int>(ElectiveSubjectRows().size()));
    int ticked = 0;
    for (int r = 0; r < table.rowCount; ++r) ticked += view->RowTexts(r)[0] == "● ";
    EXPECT_EQ(ticked, 3);
    const int math = RowOf("数学");
    ASSERT_GE(math, 0);
    EXPECT_EQ(view->RowTexts(math)[0], "   ");
    ClickRow(view->hwnd(), table, math);
    EXPECT_EQ(view->RowTexts(math)[0], "● ");
    EXPECT_EQ(view->Values()[1].GetText(), "   4");
    // The head's row number counts from 1, so the head itself is g_courses[head - 1] and
    // g_courses[head] is the row right after it. A newly ticked subject is stored there, ahead of
    // the earlier ones.
    const int head = FindCourseHead(g_shownCourseCode);
    EXPECT_EQ(CodeText(g_courses[head].memberSubjectCode),
              CodeText(g_subjects[ElectiveSubjectRows()[math] - 1].code));
    SaveWindowPng(Active()->hwnd(), "course_detail.png");
    // A second click takes the subject out again, and the count returns from 4 to 3.
    ClickRow(view->hwnd(), table, math);
    EXPECT_EQ(view->RowTexts(math)[0], "   ");
    EXPECT_EQ(view->Values()[1].GetText(), "   3");
    CloseActive();
    // The course list is back in its place.
    ASSERT_NE(ActiveView<master_ui::CMasterListView>(), nullptr);
    EXPECT_EQ(Caption(Active()), "コース情報設定");
}

TEST_F(CourseStudentScreens, ThePickerAddsASubjectAfterTheHeadAndItIsWritten) {
    master_ui::CCourseDetailView* view = OpenFirstCourse();
    ASSERT_NE(view, nullptr);
    const int math = RowOf("数学");
    ASSERT_GE(math, 0);
    const int subject = ElectiveSubjectRows()[static_cast<std::size_t>(math)];
    int offered = 0;
    // The script must exist before the command is sent, because the picker is modal and the
    // command does not return until it closes.
    ModalScript script({PickOneSubject("特別科目設定", subject, false, &offered)});
    SendCommand(view->hwnd(), ID_ADD_SUBJECTS);
    DrainMessages();
    EXPECT_TRUE(script.WaitUntilFinished());
    // Every subject is offered, not only the elective ones.
    EXPECT_GT(offered, static_cast<int>(ElectiveSubjectRows().size()));
    EXPECT_EQ(view->RowTexts(math)[0], "● ");
    EXPECT_EQ(view->Values()[1].GetText(), "   4");
    EXPECT_EQ(view->Table().rowCount, static_cast<int>(ElectiveSubjectRows().size()));
    // Copied into a string of its own, as the tables are loaded anew before it is compared a
    // second time.
    const std::string code(CodeText(g_subjects[subject - 1].code));
    int head = FindCourseHead(g_shownCourseCode);
    ASSERT_GT(head, 0);
    EXPECT_EQ(CodeText(g_courses[head].memberSubjectCode), code);

    CloseActive();
    // Loading from the folder replaces the tables in memory, so the checks below see what was
    // written to disk. The head is looked up again for the same reason.
    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    head = FindCourseHead(g_shownCourseCode);
    ASSERT_GT(head, 0);
    // The three subjects of the sample and the added one.
    EXPECT_EQ(g_courses[head - 1].memberCount, 4);
    EXPECT_EQ(CodeText(g_courses[head].memberSubjectCode), code);
}

TEST_F(CourseStudentScreens, TheCourseNameDialogRenamesTheCourse) {
    master_ui::CCourseDetailView* view = OpenFirstCourse();
    ASSERT_NE(view, nullptr);
    std::string caption;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("コース情報設定");
            // The step reports false until the dialog is on the screen, and does its work only
            // then.
            if (shown == nullptr) return false;
            caption = "コース情報設定";
            SetText(GetDlgItem(shown, IDC_COURSE_NAME_EDIT), "文系コース");
            ClickButton(GetDlgItem(shown, IDC_COURSE_NAME_REGISTER));
            return true;
        },
    });
    SendCommand(view->hwnd(), ID_COURSE_RENAME);
    DrainMessages();
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(caption, "コース情報設定");
    // The value is padded to 20 bytes: five two-byte characters and ten spaces.
    EXPECT_EQ(view->Values()[0].GetText(), "文系コース          ");
    EXPECT_EQ(g_coursesModified, 1);
}

TEST_F(CourseStudentScreens, TheStudentShowsChoicesAndAClickOrTheCourseChangesThem) {
    master_ui::CStudentSubjectsView* view = OpenStudent("小松湊");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "生徒選択科目表示");
    auto& values = view->Values();
    EXPECT_EQ(values[0].GetText(), "小松湊");
    EXPECT_EQ(values[1].GetText(), "男");
    EXPECT_EQ(values[3].GetText().substr(0, 10), "普通コース");
    // Values 4 and 5 are the number of chosen subjects and a total over them; dropping one subject
    // below takes them from 2 and 4 to 1 and 2.
    EXPECT_EQ(values[4].GetText(), "   2");
    EXPECT_EQ(values[5].GetText(), "   4");
    const int music = RowOf("音楽"), art = RowOf("美術"), calligraphy = RowOf("書道");
    // Set by RowTexts through its second argument. Music and art are both chosen and clash with
    // each other, so both rows report it.
    bool clash = false;
    EXPECT_EQ(view->RowTexts(music, &clash)[0], "● ");
    EXPECT_TRUE(clash);
    view->RowTexts(art, &clash);
    EXPECT_TRUE(clash);
    // Column 9 is the number of students who chose the subject; the printed page shows the same 5
    // and 4 for music and art.
    EXPECT_EQ(view->RowTexts(music)[9], "   5 ");
    EXPECT_EQ(view->RowTexts(art)[9], "   4 ");
    EXPECT_EQ(view->RowTexts(calligraphy)[9], "   6 ");
    SaveWindowPng(Active()->hwnd(), "student_subjects.png");

    ClickRow(view->hwnd(), view->Table(), art);
    EXPECT_EQ(values[4].GetText(), "   1");
    EXPECT_EQ(values[5].GetText(), "   2");
    // With art dropped, nothing is left for music to clash with, although music itself is still
    // chosen.
    view->RowTexts(music, &clash);
    EXPECT_FALSE(clash);

    // The answer is queued before the command, because the question is asked and answered while
    // the command runs.
    host.answers.push_back(true);
    SendCommand(view->hwnd(), ID_SET_FROM_COURSE);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "コースによる設定を行ってよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "コース情報");
    // Counted from 1 like the course head: the student is g_students[head - 1], and the choices
    // follow directly. With head 5 the first choice, k = 1, is g_students[5].
    const int head = FindStudentHead(g_shownStudentCode);
    std::vector<std::string> chosen;
    for (int k = 1; k <= g_students[head - 1].chosenCount; ++k) {
        const std::string code(CodeText(g_students[head + k - 1].chosenSubjectCode));
        // Turns each stored code back into the subject's shown name, so the comparison below can
        // be read.
        for (int subject : ElectiveSubjectRows())
            if (CodeText(g_subjects[subject - 1].code) == code)
                chosen.push_back(MakeElectiveSubjectCells(subject)[0]);
    }
    // The course's subjects replace the earlier choice instead of joining it: music is gone. The
    // comparison covers the order of the stored rows as well.
    EXPECT_EQ(chosen, (std::vector<std::string>{"英語", "社会", "国語"}));
    EXPECT_EQ(values[5].GetText(), "  11");

    // No answers Yes: nothing changes.
    const int rows = g_studentCount;
    host.answers.push_back(false);
    SendCommand(view->hwnd(), ID_SET_FROM_COURSE);
    DrainMessages();
    EXPECT_EQ(g_studentCount, rows);
    CloseActive();
    ASSERT_NE(ActiveView<master_ui::CMasterListView>(), nullptr);
    EXPECT_EQ(Caption(Active()), "生徒情報設定");
}

TEST_F(CourseStudentScreens, AStudentWithoutCourseLosesEveryChoice) {
    master_ui::CStudentSubjectsView* view = OpenStudent("佐野凛");
    ASSERT_NE(view, nullptr);
    // Yes is answered for a student who has no course, so there is nothing to copy and the old
    // choices are simply removed.
    host.answers.push_back(true);
    SendCommand(view->hwnd(), ID_SET_FROM_COURSE);
    DrainMessages();
    EXPECT_EQ(view->Values()[4].GetText(), "   0");
    EXPECT_EQ(view->Values()[5].GetText(), "   0");
    for (int r = 0; r < view->Table().rowCount; ++r) EXPECT_EQ(view->RowTexts(r)[0], "   ");
}

TEST_F(CourseStudentScreens, TheCoursePrintsThreeRowsAPageOnThePdfPrinter) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    master_ui::CCourseDetailView* view = OpenFirstCourse();
    ASSERT_NE(view, nullptr);
    // Two more ticks bring the course from three subjects to five, enough for a second page.
    for (const char* name : {"数学", "音楽"}) ClickRow(view->hwnd(), view->Table(), RowOf(name));
    ASSERT_EQ(view->Values()[1].GetText(), "   5");
    // Five subjects at three to a page make two pages, with three rows and two.
    view->Printer().rowsLimit = 3;
    const std::string pdf = PrintToPdf(view->hwnd(), "選択群詳細設定");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PdfPages(pdf), 2);
    const std::string first = PdfText(pdf, 1), second = PdfText(pdf, 2);
    EXPECT_NE(first.find(Utf8("コース情報詳細表示")), std::string::npos) << first;
    // The heading prints whole, past column 80.
    EXPECT_NE(first.find(Utf8("単位")), std::string::npos) << first;
    // Each name is looked for on both pages, so a row printed twice would be noticed as well as a
    // missing one.
    for (const char* name : {"音楽", "数学", "国語"}) {
        EXPECT_NE(first.find(Utf8(name)), std::string::npos) << name << first;
        EXPECT_EQ(second.find(Utf8(name)), std::string::npos) << name << second;
    }
    for (const char* name : {"社会", "英語"}) {
        EXPECT_NE(second.find(Utf8(name)), std::string::npos) << name << second;
        EXPECT_EQ(first.find(Utf8(name)), std::string::npos) << name << first;
    }
    SettleQueue();
    RemovePdfs();
}

TEST_F(CourseStudentScreens, TheStudentPrintsOneChoiceAPageOnThePdfPrinter) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    master_ui::CStudentSubjectsView* view = OpenStudent("小松湊");
    ASSERT_NE(view, nullptr);
    // Two choices at one row to a page give the two pages expected below.
    view->Printer().rowsLimit = 1;
    const std::string pdf = PrintToPdf(view->hwnd(), "選択群詳細設定");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PdfPages(pdf), 2);
    // The choices in subject-table order, each with its number of choosers.
    const struct {
        const char* subject;
        const char* other;
        const char* choosers;
    } pages[] = {{"音楽", "美術", "5"}, {"美術", "音楽", "4"}};
    for (int page = 1; page <= 2; ++page) {
        const auto& want = pages[page - 1];
        const std::string text = PdfText(pdf, page);
        EXPECT_NE(text.find(Utf8("小松湊")), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8("生徒情報詳細表示")), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8("生徒数")), std::string::npos) << text;
        const std::vector<Word> words = PageWords(pdf, page);
        const Word* name = FindWord(words, Utf8(want.subject));
        ASSERT_NE(name, nullptr) << text;
        // The other choice must not appear on this page, or the limit of one row would not have
        // held.
        EXPECT_EQ(FindWord(words, Utf8(want.other)), nullptr) << text;
        // The count closes the subject's line.
        const Word* count = nullptr;
        // A word belongs to the line if its height overlaps that of the name and it starts to the
        // right of it. Of these the one furthest right is kept.
        for (const Word& w : words)
            if (w.yMin < name->yMax && w.yMax > name->yMin && w.xMin > name->xMax &&
                (count == nullptr || w.xMin > count->xMin))
                count = &w;
        ASSERT_NE(count, nullptr) << text;
        EXPECT_EQ(count->text, want.choosers) << text;
    }
    SettleQueue();
    RemovePdfs();
}

TEST_F(CourseStudentScreens, AddingSubjectsToAFullCourseTableIsRefused) {
    master_ui::CCourseDetailView* view = OpenFirstCourse();
    ASSERT_NE(view, nullptr);
    // Lowering the limit to the present number of rows makes the table full without having to fill
    // it.
    g_maxCourses = g_courseCount;
    const int rows = g_courseCount;
    // No script waits for a picker here: the refusal comes as a message, before any subject could
    // be chosen.
    SendCommand(view->hwnd(), ID_ADD_SUBJECTS);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "これ以上は設定できません。");
    EXPECT_EQ(g_courseCount, rows);
    // A tick is refused the same way, with its own words.
    ClickRow(view->hwnd(), view->Table(), RowOf("数学"));
    EXPECT_EQ(host.shown.back().text, "コース情報が制限を超えています。");
    EXPECT_EQ(host.shown.back().caption, "選択");
    // The refused tick leaves both the displayed count and the table as they were.
    EXPECT_EQ(view->Values()[1].GetText(), "   3");
    EXPECT_EQ(g_courseCount, rows);
}

TEST_F(CourseStudentScreens, TheStudentIsRenamedInTheNameDialogAndSubjectsSortByGroup) {
    master_ui::CStudentSubjectsView* view = OpenStudent("小松湊");
    ASSERT_NE(view, nullptr);
    std::string opened;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("生徒情報設定");
            // The caption is not enough: the name field must also be visible before its text is
            // read and replaced.
            if (shown == nullptr || !IsWindowVisible(GetDlgItem(shown, 1000))) return false;
            opened = GetText(GetDlgItem(shown, 1000));
            SetText(GetDlgItem(shown, 1000), "小松湊太");
            // Confirms the dialog; the new name shows in the view afterwards.
            SendCommand(shown, 415);
            return true;
        },
    });
    SendCommand(view->hwnd(), ID_STUDENT_RENAME);
    DrainMessages();
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(opened, "小松湊");
    EXPECT_EQ(view->Values()[0].GetText(), "小松湊太");

    const int rows = view->Table().rowCount;
    // The flag is cleared after the renaming, so the 1 expected below can only come from the sort.
    g_subjectsModified = 0;
    host.answers.push_back(true);
    SendCommand(view->hwnd(), ID_SORT_BY_ELECTIVE_GROUP);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "選択群でソートしてもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "科目のソート");
    EXPECT_EQ(g_subjectsModified, 1);
    EXPECT_EQ(view->Table().rowCount, rows);
    // The choices follow their subjects wherever the sort put them.
    bool clash = false;
    // The row is looked up again, since the sort may have moved the subject.
    EXPECT_EQ(view->RowTexts(RowOf("音楽"), &clash)[0], "● ");
    EXPECT_TRUE(clash);
}

TEST_F(CourseStudentScreens, TheJuniorHighEditionOpensNeitherScreen) {
    // Switched after the high-school sample was loaded, so the data is there and only the edition
    // can keep the screens closed.
    g_schoolKind = kJuniorHighEdition;
    const auto before = FolderBytes(folder.path());
    // The detail screens are asked for directly by their own commands, not by way of the lists.
    for (int command : {806, 807}) {
        Command(command);
        DrainMessages();
        EXPECT_TRUE(Screens().empty()) << command;
    }
    // The refused commands must not write anything either, so the folder's contents are compared
    // with those from before.
    EXPECT_EQ(FolderBytes(folder.path()), before);
    // The edition is a global setting, so it is put back for whatever runs next.
    g_schoolKind = kHighSchoolEdition;
}

}  // namespace
}  // namespace kvr::uitest
