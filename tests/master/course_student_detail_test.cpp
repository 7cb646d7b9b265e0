// The course detail and student subjects screens' rows, values and clicks on
// the high-school sample, and their prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "base/screen_types.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/rebuild_requests.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "high_school_builder.h"
#include "list_device_recorder.h"
#include "master/course_detail.h"
#include "master/detail_screen_pages.h"
#include "master/elective_subject_cells.h"
#include "master/master_cell_edit.h"
#include "master/master_print.h"
#include "master/student_subjects.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Loads the high-school sample for each test and finds its records by the names the screens show,
// so the tests do not depend on row numbers. Rows count from 1 and 0 means not found, which is why
// the tables are indexed with row - 1.
class CourseStudentDetail : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-loaded sample.
        ASSERT_EQ(test::LoadHighSchoolDataSet(test::HighSchoolSampleFolder()), 0);
        host.shown.clear();
    }
    // The elective subject row whose name is shown as name.
    static int Subject(const std::string& name) {
        for (int row : ElectiveSubjectRows())
            if (MakeElectiveSubjectCells(row)[0] == name) return row;
        return 0;
    }
    static int StudentNamed(const std::string& name) {
        for (int row = 1; row <= g_studentCount; ++row) {
            // Continuation rows hold a student's choices, not a student, so they are passed over.
            if (!IsStudentContRow(g_students[row - 1]) && StudentValues(row)[0] == name) return row;
        }
        return 0;
    }
    static int CourseNamed(const std::string& name) {
        for (int row = 1; row <= g_courseCount; ++row) {
            // Compares the beginning only, because the name value is padded with blanks to its
            // full 20 bytes.
            if (CourseNameValue(row).rfind(name, 0) == 0) return row;
        }
        return 0;
    }
    // Subject names of the choice rows below the student's head, in order.
    static std::vector<std::string> Choices(int head) {
        std::vector<std::string> names;
        // The choices end at the first row that is not a continuation row, or at the end of the
        // table. The bound is tested first so that the row after the last is not read.
        for (int row = head + 1; row <= g_studentCount && IsStudentContRow(g_students[row - 1]);
             ++row) {
            // Looked up by code, so the names are right even when the subject rows have moved.
            const int subject = FindSubjectByCode(g_students[row - 1].chosenSubjectCode);
            names.push_back(MakeElectiveSubjectCells(subject)[0]);
        }
        return names;
    }
    // back() on an empty list is undefined, so no message reads as empty text.
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }
};

// 選択 on the subjects list (column 9) clears only on a subject nobody chose:
// each chooser refuses with its own message and changes nothing.
TEST_F(CourseStudentDetail, TheElectiveMarkOfAChosenSubjectStays) {
    const auto row = [](const char* code) { return FindSubjectByCode(code); };
    // A subject of no course, no student and no group toggles both ways.
    const int free = row("L100000024");
    ASSERT_GT(free, 0);
    ASSERT_EQ(g_subjects[free - 1].mark, 0);
    ASSERT_TRUE(ToggleMasterCell(SCREEN_REGULAR_SUBJECT_INFO, free, 9));
    EXPECT_EQ(g_subjects[free - 1].mark, 1);
    EXPECT_EQ(g_subjectsModified, 1);
    ASSERT_TRUE(ToggleMasterCell(SCREEN_REGULAR_SUBJECT_INFO, free, 9));
    EXPECT_EQ(g_subjects[free - 1].mark, 0);
    // The third toggle leaves the mark set. The group added below then holds a marked subject, as
    // the last case needs.
    ASSERT_TRUE(ToggleMasterCell(SCREEN_REGULAR_SUBJECT_INFO, free, 9));
    EXPECT_TRUE(host.shown.empty());
    // Made a member of a group, it is chosen by that group now.
    test::AddElectiveGroup("XX00000900", "群", 1, {{"L100000024", 1}});

    // Where several choosers apply, one message is shown: the course goes before the students, and
    // the students before the group. The last subject is held by the group alone.
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"L100000019", "コース情報で選択されている為に解除できません。"},  // course and student
        {"L100000043", "生徒情報で選択されている為に解除できません。"},    // students and a group
        {"L100000024", "選択群で選択されている為に解除できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int subject = row(c.code);
        ASSERT_GT(subject, 0);
        ASSERT_NE(g_subjects[subject - 1].mark, 0);
        // The successful toggles above raised the flag, so it is cleared to show that a refusal
        // does not raise it.
        g_subjectsModified = 0;
        host.shown.clear();
        EXPECT_FALSE(ToggleMasterCell(SCREEN_REGULAR_SUBJECT_INFO, subject, 9));
        EXPECT_NE(g_subjects[subject - 1].mark, 0);
        EXPECT_EQ(g_subjectsModified, 0);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, c.message);
        EXPECT_EQ(host.shown[0].caption, "科目情報");
    }
}

TEST_F(CourseStudentDetail, TheCourseShowsItsSubjectsTickedAndAClickAddsOrRemovesOne) {
    const int head = CourseNamed("普通コース");
    ASSERT_GT(head, 0);
    ASSERT_TRUE(ShowCourseOfRow(head));
    EXPECT_EQ(CourseMemberCountValue(head), "   3");
    int ticked = 0;
    // Each comparison adds 1 for a ticked row. The tick is one two-byte character and a blank, as
    // wide as the three blanks of an unticked row.
    for (int row : ElectiveSubjectRows()) ticked += CourseSubjectMark(head, row) == "● ";
    EXPECT_EQ(ticked, 3);
    const int math = Subject("数学");
    ASSERT_GT(math, 0);
    EXPECT_EQ(CourseSubjectMark(head, math), "   ");
    // The click acts on the course remembered by ShowCourseOfRow, so it takes the subject alone.
    // As head counts from 1, g_courses[head] below is the row after the head.
    EXPECT_EQ(ToggleCourseSubject(math), CourseToggle::kAdded);
    // The new member stands directly after the head.
    EXPECT_EQ(CodeText(g_courses[head].memberSubjectCode), CodeText(g_subjects[math - 1].code));
    EXPECT_EQ(CourseMemberCountValue(head), "   4");
    EXPECT_EQ(CourseSubjectMark(head, math), "● ");
    EXPECT_EQ(g_coursesModified, 1);
    EXPECT_EQ(ToggleCourseSubject(math), CourseToggle::kRemoved);
    EXPECT_EQ(CourseMemberCountValue(head), "   3");
    EXPECT_EQ(CourseSubjectMark(head, math), "   ");
}

TEST_F(CourseStudentDetail, AFullCourseTableRefusesATickAndKeepsEveryRow) {
    const int head = CourseNamed("普通コース");
    ASSERT_TRUE(ShowCourseOfRow(head));
    // Lowering the limit to the rows in use leaves no room, without having to fill the table.
    g_maxCourses = g_courseCount;
    const int rows = g_courseCount;
    EXPECT_EQ(ToggleCourseSubject(Subject("数学")), CourseToggle::kFull);
    EXPECT_EQ(LastText(), "コース情報が制限を超えています。");
    EXPECT_EQ(host.shown.back().caption, "選択");
    // The refusal must come before any row is moved or counted, so both the table and the member
    // count are checked.
    EXPECT_EQ(g_courseCount, rows);
    EXPECT_EQ(CourseMemberCountValue(head), "   3");
}

// Another screen inserting a course in front moves the course's rows: the
// screen finds its course again by code.
TEST_F(CourseStudentDetail, TheCourseIsFoundByCodeAfterItsRowsMoved) {
    const int head = CourseNamed("理数コース");
    ASSERT_TRUE(ShowCourseOfRow(head));
    // Copied into a string of its own, because the rows of g_courses shift with the insert below.
    const std::string code(CodeText(g_courses[head - 1].code));
    const int first = CourseNamed("普通コース");
    // Inserts directly into another course, as a different screen would, without touching the
    // shown course code.
    ASSERT_EQ(InsertCourseSubject(first, Subject("数学")), 0);
    // The shown course moves down one row only if the other course stands in front of it.
    // Otherwise its row stays the same.
    if (first < head) {
        EXPECT_EQ(FindCourseHead(g_shownCourseCode), head + 1);
    }
    const int moved = FindCourseHead(g_shownCourseCode);
    EXPECT_EQ(CodeText(g_courses[moved - 1].code), code);
    const int members = g_courses[moved - 1].memberCount;
    EXPECT_EQ(ToggleCourseSubject(Subject("書道")),
              CourseMemberOfSubject(moved, Subject("書道")) > 0 ? CourseToggle::kRemoved
                                                                : CourseToggle::kAdded);
    // Added or removed, the click must have changed this course's count. That shows it reached the
    // moved head and not the old row.
    EXPECT_NE(g_courses[moved - 1].memberCount, members);
    // A code no course has: nothing to show and nothing changed.
    CopyCode(g_shownCourseCode, "Q000000777");
    EXPECT_EQ(FindCourseHead(g_shownCourseCode), 0);
    EXPECT_EQ(ToggleCourseSubject(Subject("書道")), CourseToggle::kNone);
    // The row below a head is a member row and cannot be shown as a course. Row 0 and the row
    // after the last are refused as well.
    EXPECT_FALSE(ShowCourseOfRow(moved + 1));
    EXPECT_FALSE(ShowCourseOfRow(0));
    EXPECT_FALSE(ShowCourseOfRow(g_courseCount + 1));
}

TEST_F(CourseStudentDetail, TheStudentShowsChoicesClashesAndChoosers) {
    const int head = StudentNamed("小松湊");
    ASSERT_GT(head, 0);
    ASSERT_TRUE(ShowStudentOfRow(head));
    const std::array<std::string, 6> values = StudentValues(head);
    EXPECT_EQ(values[1], "男");
    EXPECT_EQ(values[2].rfind("3年2組", 0), 0u);
    EXPECT_EQ(values[3].rfind("普通コース", 0), 0u);
    // The last two values are the number of choices and a sum over them. They start at 2 and 4,
    // and fall to 1 and 2 when one subject goes.
    EXPECT_EQ(values[4], "   2");
    EXPECT_EQ(values[5], "   4");
    const int music = Subject("音楽"), art = Subject("美術"), calligraphy = Subject("書道");
    const StudentMark musicMark = StudentSubjectMark(head, music);
    const StudentMark artMark = StudentSubjectMark(head, art);
    EXPECT_EQ(musicMark.text, "● ");
    // The clash is mutual: both subjects are chosen and each is marked because of the other. Once
    // one is removed, the other's mark must clear.
    EXPECT_TRUE(musicMark.clash);
    EXPECT_TRUE(artMark.clash);
    EXPECT_EQ(StudentSubjectMark(head, calligraphy).text, "   ");
    // Counted once for the whole table and then looked up per subject. It is a snapshot, so the
    // toggles further down do not change it.
    const std::map<std::string, int> counts = CountChoosersBySubject();
    EXPECT_EQ(ChoosersOf(counts, music), 5);
    EXPECT_EQ(ChoosersOf(counts, art), 4);
    EXPECT_EQ(ChoosersOf(counts, calligraphy), 6);
    // The suffix is added after the four columns and does not count towards their width.
    EXPECT_EQ(FixedCount(ChoosersOf(counts, music), 4, " "), "   5 ");

    EXPECT_EQ(ToggleStudentChoice(art), ChoiceToggle::kRemoved);
    EXPECT_EQ(StudentValues(head)[4], "   1");
    EXPECT_EQ(StudentValues(head)[5], "   2");
    EXPECT_FALSE(StudentSubjectMark(head, music).clash);
    // A choice added again goes directly below the head, so it comes back as the first one and not
    // at its old place.
    EXPECT_EQ(ToggleStudentChoice(art), ChoiceToggle::kAdded);
    EXPECT_EQ(Choices(head).front(), "美術");
    EXPECT_TRUE(StudentSubjectMark(head, music).clash);
}

TEST_F(CourseStudentDetail, SettingFromTheCourseReplacesTheChoicesInReverseOrder) {
    const int head = StudentNamed("小松湊");
    ASSERT_TRUE(ShowStudentOfRow(head));
    // Leaves the student with one choice, so the replacement below takes out one row and puts in
    // three.
    ASSERT_EQ(ToggleStudentChoice(Subject("美術")), ChoiceToggle::kRemoved);
    const int rows = g_studentCount;
    ASSERT_EQ(SetChoicesFromCourse(), 0);
    // The course lists 国語, 社会, 英語. Each is inserted directly below the student's head and pushes
    // the earlier ones down, which reverses the order.
    EXPECT_EQ(Choices(head), (std::vector<std::string>{"英語", "社会", "国語"}));
    EXPECT_EQ(StudentValues(head)[4], "   3");
    EXPECT_EQ(StudentValues(head)[5], "  11");
    // One row out and three in makes two more than before.
    EXPECT_EQ(g_studentCount, rows + 2);
    EXPECT_EQ(g_studentsModified, 1);

    // A student without a course loses every choice and gains none.
    const int sano = StudentNamed("佐野凛");
    ASSERT_GT(sano, 0);
    ASSERT_TRUE(ShowStudentOfRow(sano));
    ASSERT_EQ(SetChoicesFromCourse(), 0);
    EXPECT_TRUE(Choices(sano).empty());
    EXPECT_EQ(StudentValues(sano)[4], "   0");
    EXPECT_EQ(StudentValues(sano)[5], "   0");
}

// The choices used to go before anyone knew the course would fit: a full
// table then lost them.
TEST_F(CourseStudentDetail, ACourseThatDoesNotFitChangesNothing) {
    const int head = StudentNamed("小松湊");
    ASSERT_TRUE(ShowStudentOfRow(head));
    g_maxStudents = g_studentCount;  // two choices out, three in: one too many
    const std::vector<std::string> before = Choices(head);
    // The room has to be worked out before the first choice is removed, counting the rows that
    // will come free. On -1 the old choices are still there in their old order.
    EXPECT_EQ(SetChoicesFromCourse(), -1);
    EXPECT_EQ(LastText(), "生徒情報の制限数を超えています。");
    EXPECT_EQ(Choices(head), before);
    EXPECT_EQ(StudentValues(head)[5], "   4");
    // A click on an unchosen subject is refused the same way.
    EXPECT_EQ(ToggleStudentChoice(Subject("書道")), ChoiceToggle::kFull);
    EXPECT_EQ(Choices(head), before);
    // One more row of room and the course fits.
    g_maxStudents = g_studentCount + 1;
    EXPECT_EQ(SetChoicesFromCourse(), 0);
    EXPECT_EQ(Choices(head).size(), 3u);
}

// A click used to edit the student at the remembered row, whoever stood
// there after another screen moved the table.
TEST_F(CourseStudentDetail, AClickEditsTheShownStudentAfterRowsMoved) {
    const int head = StudentNamed("小松湊");
    ASSERT_TRUE(ShowStudentOfRow(head));
    const int first = GetNthStudentIndex(1);
    // The first student must be someone else, standing in front, or the insert below would not
    // move the shown head.
    ASSERT_NE(first, head);
    // A choice added to the first student moves every later head down a row.
    int extra = 0;
    for (int subject : ElectiveSubjectRows()) {
        // The subject must be new to both students: the first gets it by the insert, and for the
        // shown one the click then has to add it, not remove it.
        if (StudentChoiceOfSubject(first, subject) == 0 &&
            StudentChoiceOfSubject(head, subject) == 0) {
            extra = subject;
            break;
        }
    }
    ASSERT_GT(extra, 0);
    ASSERT_EQ(InsertStudentSubject(first, extra), 0);
    const int moved = FindStudentHead(g_shownStudentCode);
    EXPECT_EQ(moved, head + 1);
    // Taken after the insert, so it already holds the extra subject. Any difference later would
    // mean the click reached the wrong student.
    const std::vector<std::string> before = Choices(first);
    EXPECT_EQ(ToggleStudentChoice(extra), ChoiceToggle::kAdded);
    EXPECT_EQ(Choices(moved).front(), MakeElectiveSubjectCells(extra)[0]);
    EXPECT_EQ(Choices(first), before);
    EXPECT_EQ(StudentValues(moved)[0], "小松湊");
    // No such student: nothing shown, nothing changed.
    CopyCode(g_shownStudentCode, "E000000777");
    const int rows = g_studentCount;
    EXPECT_EQ(ToggleStudentChoice(Subject("書道")), ChoiceToggle::kNone);
    EXPECT_EQ(SetChoicesFromCourse(), -1);
    EXPECT_EQ(g_studentCount, rows);
    // Row 0, the result of a failed lookup, can be passed on and gives an empty name.
    EXPECT_EQ(StudentValues(0)[0], "");
}

TEST_F(CourseStudentDetail, ARenameStoresTheNameAsTypedBlankToo) {
    const int head = CourseNamed("普通コース");
    ASSERT_TRUE(ShowCourseOfRow(head));
    ASSERT_TRUE(RenameShownCourse("文系コース"));
    // Five two-byte characters make 10 bytes, so 10 blanks fill the field.
    EXPECT_EQ(CourseNameValue(head), "文系コース          ");
    // An empty name is accepted here and stored as 20 blanks, while the course list refuses a
    // blank one.
    ASSERT_TRUE(RenameShownCourse(""));
    EXPECT_EQ(CourseNameValue(head), std::string(20, ' '));
    // Cut between characters: the tenth and eleventh characters would need 22 bytes.
    ASSERT_TRUE(RenameShownCourse("あいうえおかきくけこさ"));
    // Ten characters fill the 20 bytes exactly, so the eleventh is dropped and no blank follows.
    EXPECT_EQ(CourseNameValue(head), "あいうえおかきくけこ");
    ASSERT_TRUE(RenameShownCourse("aあいうえおかきくけこ"));
    // The single byte and nine characters take 19 bytes. The tenth would need two more where one
    // is left, so it is dropped whole and a blank fills the last byte.
    EXPECT_EQ(CourseNameValue(head), "aあいうえおかきくけ ");
    EXPECT_EQ(g_coursesModified, 1);
}

TEST_F(CourseStudentDetail, SortingByGroupKeepsContinuationRowsWithTheirHeads) {
    // Notes how many rows each subject takes, by code, before the sort. Codes stay with their
    // subjects while row numbers do not.
    std::map<std::string, int> blocks;
    for (int row = 1; row <= g_subjectCount; ++row) {
        if (!IsSubjectContRow(g_subjects[row - 1]))
            blocks[std::string(CodeText(g_subjects[row - 1].code))] = g_subjects[row - 1].rowCount;
    }
    const int rows = g_subjectCount;
    // Both requests are cleared so that the values checked below come from the sort itself.
    g_relinkNeeded = 0;
    g_rebuildNeeded = 0;
    SortSubjectsByElectiveGroup();
    EXPECT_EQ(g_subjectCount, rows);
    EXPECT_EQ(g_relinkNeeded, 1);
    EXPECT_EQ(g_rebuildNeeded, 2);
    EXPECT_EQ(g_subjectsModified, 1);
    // Walks from head to head. If a continuation row had been parted from its head, the walk would
    // meet it where a head is due, or find a head inside a block.
    for (int row = 1; row <= g_subjectCount;) {
        const SubjectRec& head = g_subjects[row - 1];
        ASSERT_FALSE(IsSubjectContRow(head)) << row;
        const std::string code(CodeText(head.code));
        // Checked before blocks[code] is used, because operator[] would quietly add an unknown
        // code with 0 rows.
        ASSERT_EQ(blocks.count(code), 1u) << code;
        for (int k = 1; k < blocks[code]; ++k)
            EXPECT_TRUE(IsSubjectContRow(g_subjects[row + k - 1])) << code << " " << k;
        // The step is at least 1, so a head with a row count of 0 cannot stop the walk from
        // advancing.
        row += std::max(blocks[code], 1);
    }
    // The course still ticks its three subjects, found by code.
    const int head = CourseNamed("普通コース");
    int ticked = 0;
    for (int subject : ElectiveSubjectRows()) ticked += CourseMemberOfSubject(head, subject) > 0;
    EXPECT_EQ(ticked, 3);
}

TEST(ElectiveSubjectCells, CountsWiderThanTheirCellFillIt) {
    // Numbers are set right in the given width. One that does not fit fills it with asterisks:
    // 1000 in three columns gives three of them. The minus sign takes a column too, so -5 just
    // fits in two. A suffix follows outside the width.
    EXPECT_EQ(FixedCount(7, 4), "   7");
    EXPECT_EQ(FixedCount(1000, 3, " "), "*** ");
    EXPECT_EQ(FixedCount(-5, 2, " "), "-5 ");
}

// Adds what the print tests need to the loaded sample: a fixed time stamp and a device grid of one
// unit per character and line, so that printed positions can be read as columns and rows.
class DetailPrint : public CourseStudentDetail {
  protected:
    void SetUp() override {
        CourseStudentDetail::SetUp();
        stamp_ = std::tm{};
        stamp_.tm_year = 126;
        stamp_.tm_mon = 3;
        stamp_.tm_mday = 1;
        // Only the address is handed over, so the stamp is a member that lives as long as the
        // test.
        g_listStampTime = &stamp_;
        // These are globals shared with other tests. They are saved before they are changed and
        // put back in TearDown.
        savedHeight_ = g_listLineHeight;
        savedWidth_ = g_listCharWidth;
        g_listLineHeight = 1;
        g_listCharWidth = 1;
    }
    void TearDown() override {
        // Taken back before the fixture goes, or the global would point to a destroyed stamp.
        g_listStampTime = nullptr;
        g_listLineHeight = savedHeight_;
        g_listCharWidth = savedWidth_;
        CourseStudentDetail::TearDown();
    }
    std::tm stamp_{};
    int savedHeight_ = 0, savedWidth_ = 0;
};

TEST_F(DetailPrint, FiveMembersAtThreeRowsAPagePrintThreeThenTwo) {
    const int head = CourseNamed("普通コース");
    ASSERT_TRUE(ShowCourseOfRow(head));
    // Two subjects join the three of the sample, which makes the five members.
    for (const char* name : {"数学", "音楽"})
        ASSERT_EQ(ToggleCourseSubject(Subject(name)), CourseToggle::kAdded);
    g_listRowsPerPage = 3;
    // The second argument is the number of rows a page holds. Five members at 3 a page round up to
    // 2 pages, and 0 is treated as one row a page, giving 5.
    EXPECT_EQ(MasterListPageCount(806, 3), 2);
    EXPECT_EQ(MasterListPageCount(806, 0), 5);
    std::vector<std::string> pages;
    for (int page = 1; page <= 2; ++page) {
        test::RecordingListDevice device;
        // Each page starts with fresh output state and a device of its own, so its text is page 0
        // of that device.
        ResetListOutput();
        ASSERT_EQ(PrintMasterListPage(device, 806, page), 1);
        pages.push_back(device.PageText(0));
    }
    // Splits at line breaks and keeps a last line that has none. The pages are then checked line
    // by line.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t to; (to = text.find('\n', from)) != std::string::npos; from = to + 1)
            out.push_back(text.substr(from, to - from));
        if (from < text.size()) out.push_back(text.substr(from));
        return out;
    };
    const std::vector<std::string> first = lines(pages[0]), second = lines(pages[1]);
    // Eight header lines, then the members.
    ASSERT_GE(first.size(), 11u);
    EXPECT_EQ(first.size() - 8, 3u) << pages[0];
    EXPECT_EQ(second.size() - 8, 2u) << pages[1];
    EXPECT_NE(first[4].find("普通コース"), std::string::npos);
    EXPECT_NE(first[4].find("コース情報詳細表示"), std::string::npos);
    // The heading prints whole, its last words past column 80 included.
    EXPECT_NE(first[6].find("ｸﾗｽ数 連続 単位"), std::string::npos) << first[6];
    // Each added member went directly after the head.
    const std::vector<std::string> order = {"音楽", "数学", "国語", "社会", "英語"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& line = i < 3 ? first[8 + i] : second[8 + i - 3];
        EXPECT_NE(line.find(order[i]), std::string::npos) << i << ": " << line;
    }
    // Columns as laid out: name at 8, units at 85-86, nothing past them.
    EXPECT_EQ(second[9].rfind("英語", 8), 8u) << second[9];
    // Columns count from 0, so a line that ends in column 86 is 87 long.
    EXPECT_LE(second[9].size(), 87u);
}

// The member's stored subject row goes stale when the subjects are sorted:
// the print finds the subject by its code.
TEST_F(DetailPrint, TheCoursePrintFindsEachSubjectByCode) {
    const int head = CourseNamed("普通コース");
    ASSERT_TRUE(ShowCourseOfRow(head));
    // Points every member at subject row 1. A print that relied on this field would show the same
    // subject three times instead of the three names.
    for (int k = 1; k <= g_courses[head - 1].memberCount; ++k)
        g_courses[head + k - 1].subjectRow = 1;
    // Leaves room for the three members on one page, so all the names are looked for in the same
    // text.
    g_listRowsPerPage = 10;
    test::RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintCourseDetailPage(device, g_shownCourseCode, 1), 1);
    const std::string text = device.PageText(0);
    for (const char* name : {"国語", "社会", "英語"})
        EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
}

TEST_F(DetailPrint, TheStudentPrintListsChoicesWithTheirChoosers) {
    const int head = StudentNamed("小松湊");
    ASSERT_TRUE(ShowStudentOfRow(head));
    // One row a page puts the two choices on separate pages. Page one must therefore show the
    // first and not the second.
    g_listRowsPerPage = 1;
    EXPECT_EQ(MasterListPageCount(807, 1), 2);
    test::RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintMasterListPage(device, 807, 1), 1);
    const std::string text = device.PageText(0);
    EXPECT_NE(text.find("小松湊"), std::string::npos) << text;
    EXPECT_NE(text.find("生徒情報詳細表示"), std::string::npos);
    EXPECT_NE(text.find("単位 生徒数"), std::string::npos);
    EXPECT_NE(text.find("音楽"), std::string::npos);
    EXPECT_EQ(text.find("美術"), std::string::npos);
    // A student without choices prints one page of headings alone.
    ASSERT_TRUE(ShowStudentOfRow(StudentNamed("小松湊")));
    // Toggles the chosen subjects alone, since a click on any other would add it. The loop runs
    // over subject rows, which removing choices does not move.
    for (int row : ElectiveSubjectRows())
        if (StudentChoiceOfSubject(head, row) > 0) ToggleStudentChoice(row);
    // With nothing to list, the student print still counts one page, whereas the course list's
    // print counts none for a course without members.
    EXPECT_EQ(MasterListPageCount(807, 1), 1);
}

}  // namespace
}  // namespace kvr
