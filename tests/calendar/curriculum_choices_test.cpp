// What the curriculum screens offer: teachers by record (nameless ones left
// out), a teacher's subject names, and the classes that have the subject
// with the teacher, codes compared on all ten characters.
#include "calendar/curriculum_choices.h"

#include "calendar/actual_results.h"
#include "calendar/result_input.h"
#include "calendar/unit_input.h"
#include "calendar/unit_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/data_paths.h"
#include "data/deletion_cascade.h"
#include "data/native_path.h"
#include "data/piece_rec.h"
#include "data/row_delete_watch.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// The tables give the tests two routes from a teacher to a subject name. Teacher record 1 has
// L000000010 in class 1 through an ordinary subject, and L000000012 in class 2 only as a member of
// a special subject; record 3 has L000000011 in class 2. Records count from 1 in the order of the
// Add calls and the tests rely on those numbers, so a new row belongs after the existing ones.
class Choices : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        AddTeacher("T000000001");
        AddTeacher("T000000002");  // no name
        AddTeacher("T000000003");
        AddName("T000000001", "山田太郎一");  // ten bytes
        AddName("T000000003", "佐藤");
        AddName("C000000001", "1A");
        AddName("C000000002", "1B");
        AddRoom("R000000001");
        AddClass("C000000001");
        AddClass("C000000002");
        // The three codes differ only in their last character, so a comparison that stops short of
        // ten characters would confuse them. A failed ASSERT ends SetUp at once, and the test body
        // is then not run.
        ASSERT_GT(AppendSubjectName("L000000010", "国語", "国", 1, 1), 0);
        ASSERT_GT(AppendSubjectName("L000000011", "国語表現", "表", 1, 1), 0);
        ASSERT_GT(AppendSubjectName("L000000012", "数学ABCDEFG", "数", 1, 1), 0);
        Subject("L100000001", "T000000001", "L000000010");
        Subject("L100000002", "T000000003", "L000000011");
        Subject("L100000003", "T000000001", "L000000012");
        AddSpecialSubject("J000000001", {"L100000003"});
        Piece("P000000001", "L100000001", "C000000001");
        Piece("P000000002", "L100000002", "C000000002");
        Piece("P000000003", "J000000001", "C000000002");
    }
    // AddSubject returns a row counted from 1, hence the - 1 into g_subjects. The name code is
    // copied as ten bytes without a terminator, so name must have at least ten characters.
    static void Subject(const char* code, const char* teacher, const char* name) {
        const int row = AddSubject(code, {{teacher, "R000000001"}});
        std::memcpy(g_subjects[row - 1].subjectNameCode, name, 10);
    }
    // The returned row counts from 1 here too. The piece ties a subject, ordinary or special, to
    // one class.
    static void Piece(const char* code, const char* subject, const char* cls) {
        g_pieces[AddPiece(code, subject, {cls}) - 1].teacherCount = 1;
    }
};

// The place in the list and the teacher's record part ways after the nameless T000000002: the
// second entry is record 3. The name 佐藤 takes four bytes and is padded with spaces to the eight
// asked for.
TEST_F(Choices, TeachersKeepTheirRecordsPastANamelessOne) {
    const std::vector<TeacherChoice> teachers = TeacherChoices(8);
    ASSERT_EQ(teachers.size(), 2u);
    EXPECT_EQ(teachers[1].record, 3);
    EXPECT_EQ(teachers[1].name, std::string("佐藤    "));
}

// A teacher deleted on another screen while a results or curriculum screen
// is open: the teachers offered keep their records where they went, the
// chosen one stays chosen by what it is, and its own delete leaves nothing
// chosen, its classes gone with it.
TEST_F(Choices, TheOfferedAndChosenTeachersFollowADeleteMadeElsewhere) {
    struct Case {
        const char* deleted;
        std::vector<int> records;  // of the teachers offered after
        std::string chosen;        // "" none
    };
    // Records close up after a delete. Without T000000002, T000000003 moves from record 3 to 2 and
    // both named teachers stay on offer; without T000000001 it also moves to 2, and the nameless
    // teacher before it is still left out.
    const Case cases[] = {{"T000000002", {1, 2}, "T000000003"},
                          {"T000000001", {2}, "T000000003"},
                          {"T000000003", {1}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        // A delete changes the tables, so each case builds them afresh and tears them down again
        // at its end.
        SetUp();
        ResultInput input(1);
        input.Open();
        // Teachers are chosen by their place in the offered list, counted from 0, so 1 is
        // T000000003 and not record 1.
        ASSERT_TRUE(input.ChooseTeacher(1));
        ASSERT_EQ(std::string(input.TeacherCode(), 10), "T000000003");
        ASSERT_TRUE(input.ChooseSubject(0));
        ASSERT_FALSE(input.Classes().empty());
        const std::vector<std::string> classes = input.Classes();
        // The lambda holds input by reference; declared after input, the follower is destroyed
        // first. It must stand before the delete, since the moved records reach input only through
        // Follow.
        const RowDeleteFollower follower(
            [&input](const RowMoves& moves) { input.Follow(moves.teachers); });
        ASSERT_EQ(DeleteTeacherWithRefs(FindTeacherByCode(c.deleted)), 0);
        std::vector<int> records;
        for (const TeacherChoice& teacher : input.Teachers()) records.push_back(teacher.record);
        EXPECT_EQ(records, c.records);
        const int record = input.TeacherRecord();
        // With no teacher chosen the record isn't positive, and the test on it keeps the - 1 from
        // indexing before the table.
        EXPECT_EQ(record > 0 ? std::string(g_teachers[record - 1].code, 10) : std::string(),
                  c.chosen);
        EXPECT_EQ(input.HasChoice(), !c.chosen.empty());
        EXPECT_EQ(input.Classes(), c.chosen.empty() ? std::vector<std::string>{} : classes);
        TearDown();
    }
    // The last case has already torn the model down and the framework calls TearDown once more
    // after the body, so the model is set up again for it.
    SetUp();
}

// A name cut to the combo's bytes ends on a whole character: a teacher's,
// and a special subject member's subject name.
TEST_F(Choices, NamesAreCutAtACharacterBoundary) {
    AddTeacher("T000000004");
    AddName("T000000004", "A佐藤太郎");  // nine bytes
    // The name's characters end at bytes 1, 3, 5, 7 and 9. A limit of 8 falls inside 郎, so the
    // text stops at 7 and a space fills it up; a limit of 10 takes all nine bytes and one space.
    for (const auto& [bytes, name] : {std::pair{8, "A佐藤太 "}, std::pair{10, "A佐藤太郎 "}}) {
        const std::vector<TeacherChoice> teachers = TeacherChoices(bytes);
        ASSERT_EQ(teachers.size(), 3u);
        EXPECT_EQ(teachers[2].name, std::string(name)) << bytes;
    }
    ASSERT_GT(AppendSubjectName("L000000015", "A国語表現", "現", 1, 1), 0);
    Subject("L100000006", "T000000004", "L000000015");
    AddSpecialSubject("J000000003", {"L100000006"});
    Piece("P000000005", "J000000003", "C000000001");
    for (const bool onePerSpecial : {false, true}) {
        const std::vector<SubjectChoice> subjects = SubjectChoices(4, onePerSpecial);
        ASSERT_EQ(subjects.size(), 1u);
        EXPECT_EQ(subjects[0].text, "A国語表 ");
    }
}

TEST_F(Choices, ClassesMatchOnTheWholeSubjectCode) {
    struct Case {
        int cls, teacher;
        const char* code;
        bool has;
    };
    // Class and teacher are records. Class 2 has L000000011, but with teacher 3, so asking for it
    // with teacher 1 gives false; L000000012 with teacher 1 is found through the special subject's
    // member. Teacher record 9 doesn't exist and simply has no match.
    for (const Case& c : {Case{1, 1, "L000000010", true}, Case{1, 1, "L000000011", false},
                          Case{2, 1, "L000000011", false}, Case{2, 3, "L000000011", true},
                          Case{2, 1, "L000000012", true}, Case{1, 1, "L000000012", false},
                          Case{2, 3, "L000000012", false}, Case{1, 9, "L000000010", false}})
        EXPECT_EQ(ClassHasSubjectWithTeacher(c.cls, c.teacher, c.code), c.has)
            << c.cls << " " << c.teacher << " " << c.code;
    // The class list holds names padded to ten bytes, not class codes.
    EXPECT_EQ(ChartClasses(1, "L000000012"), std::vector<std::string>{"1B        "});
}

TEST_F(Choices, SubjectsOfATeacherNamesThenSpecialSubjectMembers) {
    const std::vector<SubjectChoice> subjects = SubjectChoices(1, false);
    ASSERT_EQ(subjects.size(), 2u);
    EXPECT_EQ(std::string(subjects[0].code.data(), 10), "L000000010");
    // An ordinary subject's name fills twenty bytes, while a special subject member's is cut to
    // eight: 数学ABCDEFG has eleven and loses EFG.
    EXPECT_EQ(subjects[0].text.size(), 20u);
    EXPECT_EQ(std::string(subjects[1].code.data(), 10), "L000000012");
    EXPECT_EQ(subjects[1].text, "数学ABCD");
    // Teacher 2 has no subject, which gives an empty list.
    EXPECT_TRUE(SubjectChoices(2, false).empty());
}

TEST_F(Choices, TheChartsOfferWholeNamesAndASpecialSubjectsFirstMemberOnly) {
    ASSERT_GT(AppendSubjectName("L000000013", "理科", "理", 1, 1), 0);
    ASSERT_GT(AppendSubjectName("L000000014", "社会", "社", 1, 1), 0);
    Subject("L100000004", "T000000001", "L000000013");
    Subject("L100000005", "T000000001", "L000000014");
    // Both members are teacher 1's, so the second can be missing only because a list takes one
    // member per special subject.
    AddSpecialSubject("J000000002", {"L100000004", "L100000005"});
    Piece("P000000004", "J000000002", "C000000001");
    const auto texts = [](const PairChoice& pair) {
        std::vector<std::string> names;
        for (const SubjectChoice& subject : pair.Subjects()) names.push_back(subject.text);
        return names;
    };
    struct Case {
        int slot;  // 0 the curriculum display, 2 its results, 1 the results input
        std::string teacher;
        bool secondMember;
    };
    for (const Case& c :
         {Case{0, "山田太郎一", false}, Case{2, "山田太郎", false}, Case{1, "山田太郎", true}}) {
        SCOPED_TRACE(c.slot);
        ResultInput input(c.slot);
        input.Open();
        ASSERT_FALSE(input.Teachers().empty());
        // Slot 0 shows ten bytes of the name, enough for the whole 山田太郎一; slots 1 and 2 show eight
        // and lose its last character.
        EXPECT_EQ(input.Teachers()[0].name, c.teacher);
        ASSERT_TRUE(input.ChooseTeacher(0));
        const std::vector<std::string> names = texts(input);
        EXPECT_NE(std::find(names.begin(), names.end(), "理科    "), names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), "社会    ") != names.end(), c.secondMember);
    }
    UnitInput units;
    units.Open();
    ASSERT_TRUE(units.ChooseTeacher(0));
    const std::vector<std::string> names = texts(units);
    EXPECT_NE(std::find(names.begin(), names.end(), "社会    "), names.end());
}

TEST_F(Choices, TheUnitScreenRegistersChangesAndDeletesInTheChosenRun) {
    // The list starts with a placeholder entry, which Rows() doesn't count.
    g_unitList.assign(1, PlaceholderUnit());
    g_actualList.assign(1, PlaceholderResult());
    UnitInput input;
    input.Open();
    // Three registrations fail before the messages are counted, but only two messages appear: with
    // nothing chosen Register returns false silently, while hours that are empty or too large are
    // reported.
    EXPECT_FALSE(input.Register("x", "x", "1", host));  // nothing chosen
    ASSERT_TRUE(input.ChooseTeacher(0));
    EXPECT_FALSE(input.ChooseTeacher(0));  // the same again
    ASSERT_TRUE(input.ChooseSubject(1));
    EXPECT_EQ(std::string(input.SubjectCode(), 10), "L000000012");
    EXPECT_FALSE(input.Register("big", "b", "1000", host));
    EXPECT_FALSE(input.Register("none", "n", "", host));
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].text, "時間数の入力にエラーがあります。");
    EXPECT_EQ(host.shown[0].caption, "単元入力");
    EXPECT_TRUE(input.Register("第一単元", "一", "3", host));
    EXPECT_TRUE(input.Register("second", "2", "4", host));
    EXPECT_TRUE(input.Register("third", "3", " 2", host));
    EXPECT_EQ(input.currentRow, 2);
    // The last column is the running sum of the hours down to this row: 3 + 4 + 2 = 9. The hours
    // were typed with a leading space, which is accepted.
    EXPECT_EQ(input.RowTexts(2), (std::array<std::string, 5>{" 3", "third", "3", "2", "9"}));
    // Dropping row 2 on row 0 changes the order only. The unit keeps the sequence number 3 it was
    // registered with.
    EXPECT_TRUE(input.Drop(2, 0));
    EXPECT_EQ(input.RowTexts(0)[1], "third");
    EXPECT_EQ(std::string(input.Unit(0)->seqNo, 4), "3   ");
    // The order is now third, 第一単元, second, so row 1 is the unit registered first; with its new 5
    // hours the running sum is 2 + 5 = 7.
    EXPECT_TRUE(input.Change(1, "first", "1", "5", host));
    EXPECT_EQ(input.RowTexts(1)[4], "7");
    input.SetColour(1, 10, 20, 30);
    EXPECT_EQ(input.Unit(1)->green, 20);
    input.currentRow = 2;
    // The host answers the two confirmations in turn: the refusal leaves the row, the consent
    // removes it. Row 2 was the last, so the current row falls back to 1.
    host.answers = {false, true};
    EXPECT_FALSE(input.Delete(host));
    EXPECT_TRUE(input.Delete(host));
    EXPECT_EQ(input.Rows(), 2);
    EXPECT_EQ(input.currentRow, 1);
    // A new teacher clears the subject: no rows.
    ASSERT_TRUE(input.ChooseTeacher(1));
    EXPECT_EQ(input.Rows(), 0);
    EXPECT_EQ(input.TeacherRecord(), 3);
}

TEST_F(Choices, TheResultDialogEntersRegistersAndCancelsOneClassAndWeek) {
    TempFolder folder;
    // Register writes its file under these folders, so they point at the temporary one before the
    // screen is opened.
    g_baseDir = g_dataSetDir = g_spanDir = folder.path();
    g_unitList.assign(1, PlaceholderUnit());
    g_actualList.assign(1, PlaceholderResult());
    ResultInput input;
    input.Open();
    EXPECT_EQ(input.WeekLabel().substr(0, 8), "4月第1週");
    ASSERT_TRUE(input.ChooseTeacher(0));
    ASSERT_TRUE(input.ChooseSubject(1));
    ASSERT_EQ(input.Classes(), std::vector<std::string>{"1B        "});
    UnitResultSession session;
    // With no units there are no rows to enter hours in, so Begin refuses and says why.
    EXPECT_FALSE(session.Begin(input, 0, host));
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "単元がありません。");
    AddUnit(input.TeacherCode(), input.SubjectCode(), "one", "a", 3);
    AddUnit(input.TeacherCode(), input.SubjectCode(), "two", "b", 3);

    std::array<int, 366> plan{};
    plan.fill(1);
    input.SetPlanned(0, plan);
    input.week = PickResultWeek(4, 2, 2);
    ASSERT_TRUE(session.Begin(input, 0, host));
    EXPECT_EQ(session.Rows(), 2);
    // Only two digits are kept: 123 becomes 12.
    session.Enter(0, "123");
    session.Enter(1, "2");
    EXPECT_EQ(session.Hours(0), 12);
    session.Enter(1, "x");  // no number: kept
    EXPECT_EQ(session.RowTexts(1), (std::array<std::string, 4>{" 2", "two", "b", "2"}));
    EXPECT_EQ(session.Total(), 14);
    // Entered hours count in the class's row even before Register: 12 + 2 = 14. The planned 7 come
    // from one lesson on each day of the picked week.
    EXPECT_EQ(input.Row(0).actual, 14);
    EXPECT_EQ(input.Row(0).planned, 7);
    ASSERT_TRUE(session.Register(host));
    EXPECT_EQ(CrLfLines(ReadBytes(folder.File("jiseki.dat"))).size(), 3u);

    // 取消 puts back the last registered state, nothing is read from disk.
    session.Enter(0, "5");
    session.Cancel();
    EXPECT_EQ(session.Hours(0), 12);
    ASSERT_TRUE(session.Begin(input, 0, host));
    session.Enter(0, "7");
    host.shown.clear();
    // A failed write shows its message and leaves the entered 7 in place. The registered state is
    // still 12, which the Cancel further down brings back.
    FailFileOperationAt(1);
    EXPECT_FALSE(session.Register(host));
    FailFileOperationAt(0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "実績情報ファイルは 作成できませんでした。");
    EXPECT_EQ(session.Hours(0), 7);  // still entered
    session.Cancel();
    EXPECT_EQ(session.Hours(0), 12);

    // The term results keep their own copy of the plan.
    const TermResultsHandOver handOver = input.HandOver();
    // The class's plan is overwritten after the hand-over, so a shared array would show 0 at index
    // 5 in place of the 1 expected.
    plan.fill(0);
    input.SetPlanned(0, plan);
    ASSERT_EQ(handOver.planned.size(), 1u);
    EXPECT_EQ(handOver.planned[0][5], 1);
    EXPECT_EQ(handOver.teacherRecord, 1);
}

}  // namespace
}  // namespace kvr::test
