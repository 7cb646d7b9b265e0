// What each master list kind makes its list do, asked through the list
// commands as the list screen asks them: the heading of each named column,
// what a double click opens, where a typed value or a combo choice goes,
// and how the named tables move and delete their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/screen_types.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "list_device_recorder.h"
#include "master/master_cell_edit.h"
#include "master/master_columns.h"
#include "master/master_list_commands.h"
#include "master/master_list_kind.h"
#include "master/master_print.h"
#include "master/master_record_code.h"
#include "master/master_rows.h"
#include "master/name_csv_commands.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Each test starts from the model ModelTest sets up, with school kind 2, week mode 0 and the none
// entries in the name dictionary. Some tests change the school kind or the week mode and leave
// them changed; that is fine only because SetUp sets both again before the next test of this
// fixture.
class MasterListKindTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_schoolKind = 2;
        g_weekMode = 0;
        EnsureNoneNameEntries();
    }
    // The span test points g_spanList at nodes that are local variables of its body, and those are
    // gone when TearDown runs. Both span pointers are therefore dropped first, so that the base
    // TearDown never sees a dangling one.
    void TearDown() override {
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        test::ModelTest::TearDown();
    }
    // The record of the row showing a name in the kind's name column.
    static int RecordNamed(int kind, const std::string& name) {
        // Name cells are padded with blanks ("Alpha" shows as "Alpha   "), so the name is matched
        // as a prefix. The first matching row wins, so a name must not be the beginning of another
        // name used in the same list.
        for (const MasterRow& row : MasterRows(kind))
            if (row.cells[static_cast<std::size_t>(MasterNameColumn(kind))].starts_with(name))
                return row.record;
        // The tests take 0 as "no such record", as after a delete, so it must never be a valid
        // record number.
        return 0;
    }
    // Gives the text a list shows in one cell. A column past the row's end makes at() throw, which
    // fails the test instead of reading beyond the row; a missing record gives a text that matches
    // no expected cell.
    static std::string Cell(int kind, int record, int column) {
        for (const MasterRow& row : MasterRows(kind))
            if (row.record == record) return row.cells.at(static_cast<std::size_t>(column));
        return "(no row)";
    }
    // One subject with its name, whose head is record 1.
    static void AddOneSubject() {
        // The code L000000001 must be the same in both calls, since it ties the name "kokugo" to
        // the subject. The reference column test also counts on this teacher and room showing as
        // none at first: it expects the none item to be selected before anything is chosen.
        test::AddSubject("L000000001", {{"T999999999", "R999999999"}}, 1, 4);
        AppendSubjectName("L000000001", "kokugo", "koku", 1, 4);
    }
};

TEST_F(MasterListKindTest, EachNamedColumnIsTheOneItsHeadingNames) {
    // The week mode is set before the tables below are built, because ExtraHoursColumn() is a call
    // evaluated while they are filled, and MasterColumns is asked under the same mode afterwards.
    g_weekMode = 3;
    struct Case {
        int kind;
        int column;
        const char* heading;
    };
    // The grade list is asked with the meeting_column constants, so the two lists must keep the
    // attribute at the same position. The first and last meeting columns share one heading, so
    // this table alone would not notice if those two were swapped.
    const Case cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, area_column::kAbbreviation, "略号"},
        {SCREEN_MEETING_INFO, meeting_column::kAttribute, "属性"},
        {SCREEN_GRADE_INFO, meeting_column::kAttribute, "属性"},
        {SCREEN_CLASS_INFO, class_column::kGrade, "学年名"},
        {SCREEN_CLASS_INFO, class_column::kAttribute, "属性"},
        {SCREEN_ROOM_INFO, room_column::kCapacity, "同時数"},
        {SCREEN_ROOM_INFO, room_column::kGradeCapacity, "同時学年数"},
        {SCREEN_ROOM_INFO, room_column::kAttribute, "属性"},
        {SCREEN_TEACHER_INFO, teacher_column::kDisplayOrder, "ユーザ設定表示順"},
        {SCREEN_TEACHER_INFO, teacher_column::kName, "先生名"},
        {SCREEN_TEACHER_INFO, teacher_column::kSubjectArea, "教科名"},
        {SCREEN_TEACHER_INFO, teacher_column::kHomeroom, "クラス名"},
        {SCREEN_TEACHER_INFO, teacher_column::kFirstMeeting, "会議名"},
        {SCREEN_TEACHER_INFO, teacher_column::kLastMeeting, "会議名"},
        {SCREEN_TEACHER_INFO, teacher_column::kConsecutive, "連続"},
        {SCREEN_TEACHER_INFO, teacher_column::kDaily, "1日"},
        {SCREEN_TEACHER_INFO, teacher_column::kWeeklyLoad, "持ち"},
        {SCREEN_TEACHER_INFO, teacher_column::kPartTime, "非常"},
        {SCREEN_TEACHER_INFO, teacher_column::kAttribute, "属性"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kSubjectArea, "教科名"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kTeacher, "先生名"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kRoom, "教室名"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kClassCount, "クラス数"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kConsecutive, "連続数"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kUnits, "単位数"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kCondition, "科目属性"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kElective, "選択"},
        {SCREEN_REGULAR_SUBJECT_INFO, ExtraHoursColumn(), "増減数"},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kSubjects, "科目数"},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kClassCount, "クラス数"},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kHours, "単位数"},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kCondition, "属性"},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kExtraHours, "増減数"},
        {SCREEN_COURSE_INFO, course_column::kSubjects, "科目数"},
        {SCREEN_STUDENT_INFO, student_column::kSex, "性別"},
        {SCREEN_STUDENT_INFO, student_column::kClass, "クラス名"},
        {SCREEN_STUDENT_INFO, student_column::kCourse, "コース名"},
        {SCREEN_STUDENT_INFO, student_column::kUnits, "合計単位数"},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kUnits, "合計単位数"},
    };
    for (const Case& c : cases) {
        const std::vector<MasterColumn> columns = MasterColumns(c.kind);
        // Stops the test before the index below could run past the columns, and names the kind and
        // column that are out of range.
        ASSERT_LT(c.column, static_cast<int>(columns.size())) << c.kind << " " << c.column;
        EXPECT_EQ(columns[static_cast<std::size_t>(c.column)].heading, c.heading)
            << c.kind << " " << c.column;
    }
    // The last named column is each list's last.
    const std::pair<int, int> last[] = {
        {SCREEN_SUBJECT_AREA_INFO, area_column::kAbbreviation},
        {SCREEN_MEETING_INFO, meeting_column::kAttribute},
        {SCREEN_CLASS_INFO, class_column::kAttribute},
        {SCREEN_ROOM_INFO, room_column::kAttribute},
        {SCREEN_TEACHER_INFO, teacher_column::kAttribute},
        {SCREEN_REGULAR_SUBJECT_INFO, ExtraHoursColumn()},
        {SCREEN_SPECIAL_SUBJECTS, special_subject_column::kExtraHours},
        {SCREEN_COURSE_INFO, course_column::kSubjects},
        {SCREEN_STUDENT_INFO, student_column::kUnits},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kUnits},
    };
    // Columns count from 0, so a list whose last column is 4 must have 5 of them. A column added
    // behind the last named one fails here until it gets a constant and takes its place in the
    // table above.
    for (const auto& [kind, column] : last)
        EXPECT_EQ(static_cast<int>(MasterColumns(kind).size()), column + 1) << kind;
}

// Every row of every list has a cell for each of its columns, whatever the
// edition and week mode add.
TEST_F(MasterListKindTest, EveryRowHasACellPerColumn) {
    // A list without records would pass the row check below without comparing anything, so these
    // seven kinds get a record each. The subject added next gives the subject lists something to
    // show.
    for (int kind : {SCREEN_SUBJECT_AREA_INFO, SCREEN_MEETING_INFO, SCREEN_GRADE_INFO,
                     SCREEN_CLASS_INFO, SCREEN_ROOM_INFO, SCREEN_TEACHER_INFO, SCREEN_STUDENT_INFO})
        ASSERT_TRUE(CreateMasterRecord(kind, "Alpha")) << kind;
    AddOneSubject();
    // Four combinations are tried. Columns and rows are both asked after the two settings are in
    // place, so a column that appears for one setting must bring its cell in the same pass.
    for (int school : {2, 3}) {
        for (int week : {0, 3}) {
            g_schoolKind = school;
            g_weekMode = week;
            for (const MasterListKind* kind : MasterListKinds()) {
                const std::size_t columns = MasterColumns(kind->screen).size();
                EXPECT_GT(columns, 0u) << kind->screen;
                for (const MasterRow& row : MasterRows(kind->screen))
                    EXPECT_EQ(row.cells.size(), columns) << kind->screen << " " << row.record;
            }
        }
    }
}

TEST_F(MasterListKindTest, ADoubleClickOpensWhatTheColumnHolds) {
    // The subject is the only record this test adds. The other kinds are asked about record 1 all
    // the same, so their answers have to come from the kind and the column and not from a stored
    // record.
    AddOneSubject();
    using enum CellAction;
    struct Case {
        int kind;
        int column;
        CellAction action;
    };
    // A row with + 1 asks for the column right after the named one, such as the one behind
    // kAbbreviation, the last column of the subject areas, and expects that nothing opens. The
    // name and abbreviation of a regular subject open nothing either, although the other lists
    // here edit theirs in a box: a subject gets both from its subject name.
    const Case cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, area_column::kName, kEditBox},
        {SCREEN_SUBJECT_AREA_INFO, area_column::kAbbreviation, kEditBox},
        {SCREEN_SUBJECT_AREA_INFO, area_column::kAbbreviation + 1, kNone},
        {SCREEN_MEETING_INFO, meeting_column::kAbbreviation, kEditBox},
        {SCREEN_MEETING_INFO, meeting_column::kAttribute, kAttributeDialog},
        {SCREEN_MEETING_INFO, meeting_column::kAttribute + 1, kNone},
        {SCREEN_GRADE_INFO, meeting_column::kAttribute, kAttributeDialog},
        {SCREEN_CLASS_INFO, class_column::kAbbreviation, kEditBox},
        {SCREEN_CLASS_INFO, class_column::kGrade, kCombo},
        {SCREEN_CLASS_INFO, class_column::kAttribute, kAttributeDialog},
        {SCREEN_CLASS_INFO, class_column::kAttribute + 1, kNone},
        {SCREEN_ROOM_INFO, room_column::kName, kEditBox},
        {SCREEN_ROOM_INFO, room_column::kCapacity, kEditBox},
        {SCREEN_ROOM_INFO, room_column::kGradeCapacity, kEditBox},
        {SCREEN_ROOM_INFO, room_column::kAttribute, kAttributeDialog},
        {SCREEN_ROOM_INFO, room_column::kAttribute + 1, kNone},
        {SCREEN_TEACHER_INFO, teacher_column::kDisplayOrder, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kName, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kAbbreviation, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kSubjectArea, kCombo},
        {SCREEN_TEACHER_INFO, teacher_column::kHomeroom, kCombo},
        {SCREEN_TEACHER_INFO, teacher_column::kFirstMeeting, kCombo},
        {SCREEN_TEACHER_INFO, teacher_column::kLastMeeting, kCombo},
        {SCREEN_TEACHER_INFO, teacher_column::kConsecutive, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kDaily, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kWeeklyLoad, kEditBox},
        {SCREEN_TEACHER_INFO, teacher_column::kPartTime, kToggle},
        {SCREEN_TEACHER_INFO, teacher_column::kAttribute, kAttributeDialog},
        {SCREEN_TEACHER_INFO, teacher_column::kAttribute + 1, kNone},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kName, kNone},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kAbbreviation, kNone},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kSubjectArea, kCombo},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kTeacher, kCombo},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kRoom, kCombo},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kClassCount, kEditBox},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kUnits, kEditBox},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kCondition, kSubjectAttributeDialog},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kElective, kToggle},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kElective + 1, kNone},
        {SCREEN_COURSE_INFO, course_column::kName, kEditBox},
        {SCREEN_COURSE_INFO, course_column::kSubjects, kDetailScreen},
        {SCREEN_COURSE_INFO, course_column::kSubjects + 1, kNone},
        {SCREEN_STUDENT_INFO, student_column::kAbbreviation, kEditBox},
        {SCREEN_STUDENT_INFO, student_column::kSex, kToggle},
        {SCREEN_STUDENT_INFO, student_column::kClass, kCombo},
        {SCREEN_STUDENT_INFO, student_column::kCourse, kCombo},
        {SCREEN_STUDENT_INFO, student_column::kSubjects, kDetailScreen},
        {SCREEN_STUDENT_INFO, student_column::kUnits, kDetailScreen},
        {SCREEN_STUDENT_INFO, student_column::kUnits + 1, kNone},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kName, kEditBox},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kSubjects, kDetailScreen},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kUnits, kDetailScreen},
        {SCREEN_ELECTIVE_GROUP_INFO, elective_group_column::kUnits + 1, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasterCellAction(c.kind, 1, c.column), c.action) << c.kind << " " << c.column;
    // Outside the high-school edition the subjects have no elective mark.
    g_schoolKind = 3;
    EXPECT_EQ(MasterCellAction(SCREEN_REGULAR_SUBJECT_INFO, 1, subject_column::kElective), kNone);
}

// A typed value lands in its column; a refused one is told under the list's
// caption and changes nothing.
TEST_F(MasterListKindTest, ATypedValueGoesToItsColumnOrIsRefused) {
    // Each of these records is the first the test adds to its table, and the cases below write to
    // record 1 of each kind.
    for (int kind : {SCREEN_SUBJECT_AREA_INFO, SCREEN_GRADE_INFO, SCREEN_CLASS_INFO,
                     SCREEN_ROOM_INFO, SCREEN_TEACHER_INFO, SCREEN_STUDENT_INFO})
        ASSERT_TRUE(CreateMasterRecord(kind, "Alpha")) << kind;
    AddOneSubject();
    struct Case {
        int kind;
        int column;
        const char* text;
        const char* cell;     // the cell afterwards
        const char* refusal;  // the message, nullptr when the value is stored
    };
    // The order of the rows matters, because a refused row expects the value an earlier row
    // stored. The room capacity takes "12" and shows "  12"; the later "0" is refused and the cell
    // must still read "  12". The expected cells include the padding: names are filled with blanks
    // on the right, numbers on the left to the width of their column, so a daily limit of 5 shows
    // as " 5" while a weekly load of 20 fills its two places.
    const Case cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, area_column::kName, "Kokugo", "Kokugo  ", nullptr},
        {SCREEN_SUBJECT_AREA_INFO, area_column::kName, " ", "Kokugo  ",
         "教科名の作成に失敗しました。"},
        {SCREEN_GRADE_INFO, meeting_column::kAbbreviation, "g1", "g1 ", nullptr},
        {SCREEN_CLASS_INFO, class_column::kAbbreviation, "1A", "1A ", nullptr},
        {SCREEN_ROOM_INFO, room_column::kCapacity, "12", "  12", nullptr},
        {SCREEN_ROOM_INFO, room_column::kGradeCapacity, "3", "   3", nullptr},
        {SCREEN_ROOM_INFO, room_column::kCapacity, "0", "  12", "同時数の入力が不正です。"},
        {SCREEN_TEACHER_INFO, teacher_column::kName, "Zed", "Zed     ", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kAbbreviation, "zz", "zz ", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kDisplayOrder, "15", "15", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kConsecutive, "4", " 4", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kDaily, "5", " 5", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kWeeklyLoad, "20", "20", nullptr},
        {SCREEN_TEACHER_INFO, teacher_column::kDaily, "100", " 5",
         "先生1日時間数の入力が不正です。"},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kClassCount, "2", " 2", nullptr},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kConsecutive, "2", " 2", nullptr},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kClassCount, "0", " 2",
         "クラス数の入力が不正です。"},
        {SCREEN_STUDENT_INFO, student_column::kName, "Hanako", "Hanako  ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.column << " " << c.text);
        // Messages pile up in the host, so the list is emptied for each case; otherwise the count
        // of one below would include the refusals of earlier cases.
        host.shown.clear();
        // The store must report success exactly when the case names no refusal. The cell is
        // compared in both outcomes, which is what proves that a refused value changed nothing.
        EXPECT_EQ(StoreMasterCellText(c.kind, 1, c.column, c.text), c.refusal == nullptr);
        EXPECT_EQ(Cell(c.kind, 1, c.column), c.cell);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(host.shown.empty());
        } else {
            // Exactly one message is expected, and the check has to stop the test on failure
            // because the next lines read the first entry.
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, c.refusal);
            EXPECT_EQ(host.shown[0].caption, MasterScreenTitle(c.kind));
        }
    }
}

// A reference column offers the named records of its table and the none
// item last; the chosen record's name shows, the none item puts back the
// none reference.
TEST_F(MasterListKindTest, AReferenceColumnOffersAndStoresItsTablesRecords) {
    // Every table a column below can refer to gets a record with the same name, so one search text
    // serves all the cases. Classes and teachers appear twice in this test: as the target of a
    // reference and as the owner of reference columns.
    for (int kind : {SCREEN_SUBJECT_AREA_INFO, SCREEN_MEETING_INFO, SCREEN_GRADE_INFO,
                     SCREEN_CLASS_INFO, SCREEN_ROOM_INFO, SCREEN_TEACHER_INFO})
        ASSERT_TRUE(CreateMasterRecord(kind, "Ref")) << kind;
    AddOneSubject();
    struct Case {
        int kind;
        int column;
    };
    const Case cases[] = {
        {SCREEN_CLASS_INFO, class_column::kGrade},
        {SCREEN_TEACHER_INFO, teacher_column::kSubjectArea},
        {SCREEN_TEACHER_INFO, teacher_column::kHomeroom},
        {SCREEN_TEACHER_INFO, teacher_column::kFirstMeeting},
        {SCREEN_TEACHER_INFO, teacher_column::kLastMeeting},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kTeacher},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kSubjectArea},
        {SCREEN_REGULAR_SUBJECT_INFO, subject_column::kRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.column);
        // Nothing has been chosen yet, so this is how the column shows the none reference. The
        // text is kept and not written out, since it may differ from column to column.
        const std::string before = Cell(c.kind, 1, c.column);
        ComboChoice choice;
        ASSERT_TRUE(MasterComboItems(c.kind, 1, c.column, &choice));
        // The none item has no code of its own, so there is one item more than there are codes,
        // and its index equals the number of codes. With one code there are two items: index 0 is
        // the record and index 1 is none. A selection equal to codes.size() therefore means that
        // the cell refers to nothing.
        ASSERT_EQ(choice.items.size(), choice.codes.size() + 1);
        EXPECT_EQ(choice.selected, static_cast<int>(choice.codes.size()));
        // The search is for the whole padded text, eight characters wide in the combo. The list
        // cell checked further down shows the same name ten characters wide, so the two expected
        // texts must not be merged into one.
        const auto ref = std::find(choice.items.begin(), choice.items.end(), "Ref     ");
        ASSERT_NE(ref, choice.items.end());
        const int index = static_cast<int>(ref - choice.items.begin());
        ASSERT_TRUE(StoreMasterComboChoice(c.kind, 1, c.column, choice, index));
        EXPECT_EQ(Cell(c.kind, 1, c.column), "Ref       ");
        // The items are asked for again so that the selection comes from the stored reference and
        // not from the choice filled before. Storing the none item next leaves each case as it
        // began.
        ASSERT_TRUE(MasterComboItems(c.kind, 1, c.column, &choice));
        EXPECT_EQ(choice.selected, index);
        ASSERT_TRUE(StoreMasterComboChoice(c.kind, 1, c.column, choice,
                                           static_cast<int>(choice.codes.size())));
        EXPECT_EQ(Cell(c.kind, 1, c.column), before);
    }
    // A column that refers to no table offers nothing.
    ComboChoice choice;
    // These columns hold plain numbers typed into an edit box, so the combo request has to be
    // turned down.
    EXPECT_FALSE(MasterComboItems(SCREEN_TEACHER_INFO, 1, teacher_column::kDaily, &choice));
    EXPECT_FALSE(MasterComboItems(SCREEN_ROOM_INFO, 1, room_column::kCapacity, &choice));
}

// The named tables move a record past its neighbour and delete it with its
// dictionary entry, marking their own table for saving.
TEST_F(MasterListKindTest, NamedTablesMoveAndDeleteTheirRecords) {
    // The pointer lets one loop check each table's own modified flag.
    struct Case {
        int kind;
        int* modified;
    };
    const Case cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, &g_subjectAreasModified},
        {SCREEN_MEETING_INFO, &g_meetingsModified},
        {SCREEN_GRADE_INFO, &g_gradesModified},
        {SCREEN_CLASS_INFO, &g_classesModified},
        {SCREEN_ROOM_INFO, &g_roomsModified},
        {SCREEN_TEACHER_INFO, &g_teachersModified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Beta is created first so that Alpha lands right behind it. The numbers are looked up by
        // name, and the check on alpha and beta below proves that records stand in the order of
        // creation and are not sorted by name.
        ASSERT_TRUE(CreateMasterRecord(c.kind, "Beta"));
        ASSERT_TRUE(CreateMasterRecord(c.kind, "Alpha"));
        const int beta = RecordNamed(c.kind, "Beta");
        const int alpha = RecordNamed(c.kind, "Alpha");
        ASSERT_EQ(alpha, beta + 1);
        *c.modified = 0;
        // Both flags are cleared after the two records are made, so that the values checked below
        // can come only from the move.
        g_rebuildNeeded = 0;
        int moved = 0;
        // Alpha moves onto Beta's place. If Beta is record 1 and Alpha record 2, the new number
        // reported is 1, Alpha is then found at 1, and Beta has made way for it.
        ASSERT_TRUE(MoveMasterRecord(c.kind, alpha, beta, true, &moved));
        EXPECT_EQ(moved, beta);
        EXPECT_EQ(RecordNamed(c.kind, "Alpha"), beta);
        EXPECT_EQ(*c.modified, 1);
        EXPECT_EQ(g_rebuildNeeded, 2);

        // The number beta now belongs to Alpha. Its code is copied into a string before the
        // delete, because MasterRecordCode gives only a pointer and the record it speaks of is
        // about to go; the copy is needed to ask the dictionary afterwards.
        const std::string code = MasterRecordCode(c.kind, beta);
        // The delete asks for confirmation, so the answer has to be queued before the call.
        host.answers.push_back(true);
        ASSERT_TRUE(DeleteMasterRecord(c.kind, beta));
        EXPECT_EQ(RecordNamed(c.kind, "Alpha"), 0);
        // Beta is found again at the number it had before the move, so the records behind a
        // deleted one close the gap.
        EXPECT_EQ(RecordNamed(c.kind, "Beta"), beta);
        EXPECT_FALSE(HasNameEntry(code.c_str()));
    }
}

// Each list tells its refusals under its caption and asks before deleting
// under its delete caption: a blank new name is refused (the subjects,
// made from a subject name, refuse a class count instead).
TEST_F(MasterListKindTest, EachListTellsAndAsksUnderItsOwnCaptions) {
    AddOneSubject();
    struct Case {
        int kind;
        const char* caption;
        const char* deleteCaption;  // nullptr: the list's own module asks
    };
    // The regular subjects are the one list whose two captions differ: refusals name the regular
    // subjects, while the delete question speaks of subjects in general. The captions are written
    // out here and not taken from MasterScreenTitle, so a changed title is noticed.
    const Case cases[] = {
        {SCREEN_SUBJECT_NAMES, "科目名称設定", nullptr},
        {SCREEN_SUBJECT_AREA_INFO, "教科情報設定", "教科情報設定"},
        {SCREEN_MEETING_INFO, "会議情報設定", "会議情報設定"},
        {SCREEN_GRADE_INFO, "学年情報設定", "学年情報設定"},
        {SCREEN_CLASS_INFO, "クラス情報設定", "クラス情報設定"},
        {SCREEN_ROOM_INFO, "教室情報設定", "教室情報設定"},
        {SCREEN_TEACHER_INFO, "先生情報設定", "先生情報設定"},
        {SCREEN_REGULAR_SUBJECT_INFO, "普通科目情報設定", "科目情報設定"},
        {SCREEN_SPECIAL_SUBJECTS, "特別科目情報設定", nullptr},
        {SCREEN_COURSE_INFO, "コース情報設定", nullptr},
        {SCREEN_STUDENT_INFO, "生徒情報設定", nullptr},
        {SCREEN_ELECTIVE_GROUP_INFO, "選択群情報設定", nullptr},
    };
    // A new master list kind fails here until it gets its row, so no list can go without a caption
    // check.
    ASSERT_EQ(std::size(cases), MasterListKinds().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        host.shown.clear();
        if (c.kind == SCREEN_REGULAR_SUBJECT_INFO)
            EXPECT_FALSE(StoreMasterCellText(c.kind, 1, subject_column::kClassCount, "0"));
        else
            EXPECT_FALSE(CreateMasterRecord(c.kind, "  "));
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].caption, c.caption);
        if (c.deleteCaption == nullptr) continue;
        // The blank name was refused, so the table needs a record before one can be deleted. The
        // subject list already has its record 1 from AddOneSubject.
        if (c.kind != SCREEN_REGULAR_SUBJECT_INFO) {
            ASSERT_TRUE(CreateMasterRecord(c.kind, "Alpha"));
        }
        host.shown.clear();
        // With the answer no, the delete must report false and the question must be the only
        // message shown, which makes its caption the first entry. The messages were cleared just
        // before, so the earlier refusal does not count.
        host.answers.push_back(false);
        EXPECT_FALSE(DeleteMasterRecord(c.kind, 1));
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].caption, c.deleteCaption);
    }
}

// The letter a kind's codes start with makes the codes of its new records
// and offers the name file commands; the kinds without one have neither.
TEST_F(MasterListKindTest, TheCodeLetterMakesCodesAndOffersTheNameFile) {
    const std::pair<int, char> lettered[] = {
        {SCREEN_SUBJECT_AREA_INFO, 'S'}, {SCREEN_MEETING_INFO, 'M'}, {SCREEN_GRADE_INFO, 'G'},
        {SCREEN_CLASS_INFO, 'C'},        {SCREEN_ROOM_INFO, 'R'},    {SCREEN_TEACHER_INFO, 'T'},
        {SCREEN_STUDENT_INFO, 'E'},
    };
    for (const auto& [kind, letter] : lettered) {
        ASSERT_TRUE(CreateMasterRecord(kind, "Alpha")) << kind;
        const char* code = MasterRecordCode(kind, RecordNamed(kind, "Alpha"));
        ASSERT_NE(code, nullptr) << kind;
        EXPECT_EQ(code[0], letter) << kind;
    }
    // The loop goes over all screen types, not only the master lists, so a letter given to some
    // other screen by mistake shows up too. The subject names are the exception in the second
    // check: they have no letter, yet they do offer the name file commands.
    for (const ScreenType& row : ScreenTypes()) {
        const bool hasLetter =
            std::any_of(std::begin(lettered), std::end(lettered),
                        [&](const std::pair<int, char>& l) { return l.first == row.type; });
        EXPECT_EQ(NamedKindLetter(row.type) != '\0', hasLetter) << row.type;
        EXPECT_EQ(HasNameCsvCommands(row.type), hasLetter || row.type == SCREEN_SUBJECT_NAMES)
            << row.type;
    }
}

// Which lists keep their codes the same in every span, and which may be
// changed while a span is shown.
TEST_F(MasterListKindTest, TheSpanTraitsDecideWhatASpanAllows) {
    // The numbers are compared with the type field of the screen table. A type in neither list
    // must be refused both ways: its codes are not kept in step and it may not be changed while
    // the later span is shown. No type stands in both lists.
    const std::vector<int> synced = {101, 202, 204, 205, 206, 207, 208};
    const std::vector<int> anySpan = {209, 301, 604, 606};
    SpanNode whole{};
    SpanNode span{};
    whole.next = &span;
    // The first node stands for the whole period and the second for a span behind it. Only the
    // list head is set; the span in question is passed to MayEditInCurrentSpan directly.
    g_spanList = &whole;
    for (const ScreenType& row : ScreenTypes()) {
        auto in = [&](const std::vector<int>& kinds) {
            return std::find(kinds.begin(), kinds.end(), row.type) != kinds.end();
        };
        EXPECT_EQ(IsSpanSyncScreen(row.type), in(synced)) << row.type;
        EXPECT_EQ(MayEditInCurrentSpan(row.type, &span) != 0, in(anySpan)) << row.type;
        // In the first node every screen may be edited, and the answer must be exactly 1. For the
        // later span any answer other than 0 counts as allowed.
        EXPECT_EQ(MayEditInCurrentSpan(row.type, &whole), 1) << row.type;
    }
}

// Each list prints its own pages: page 1 of a list holding a record
// carries that record's name; the lists whose records fill pages of their
// own count none while they have no record.
TEST_F(MasterListKindTest, EachListPrintsItsOwnPages) {
    for (int kind : {SCREEN_SUBJECT_AREA_INFO, SCREEN_MEETING_INFO, SCREEN_GRADE_INFO,
                     SCREEN_CLASS_INFO, SCREEN_ROOM_INFO, SCREEN_TEACHER_INFO, SCREEN_STUDENT_INFO})
        ASSERT_TRUE(CreateMasterRecord(kind, "Alpha")) << kind;
    AddOneSubject();
    struct Case {
        int kind;
        int pages;
        const char* name;  // a text page 1 shows, nullptr for none
    };
    // The three lists with 0 pages are those for which this test makes no record. Printing page 1
    // of them is still expected to return 1 below, so the page count and not the print result
    // tells that there is nothing to print.
    const Case cases[] = {
        {SCREEN_SUBJECT_NAMES, 1, "kokugo"},   {SCREEN_SUBJECT_AREA_INFO, 1, "Alpha"},
        {SCREEN_MEETING_INFO, 1, "Alpha"},     {SCREEN_GRADE_INFO, 1, "Alpha"},
        {SCREEN_CLASS_INFO, 1, "Alpha"},       {SCREEN_ROOM_INFO, 1, "Alpha"},
        {SCREEN_TEACHER_INFO, 1, "Alpha"},     {SCREEN_REGULAR_SUBJECT_INFO, 1, "kokugo"},
        {SCREEN_SPECIAL_SUBJECTS, 0, nullptr}, {SCREEN_COURSE_INFO, 0, nullptr},
        {SCREEN_STUDENT_INFO, 1, "Alpha"},     {SCREEN_ELECTIVE_GROUP_INFO, 0, nullptr},
    };
    ASSERT_EQ(std::size(cases), MasterListKinds().size());
    // The rows per page are a global that outlives the test, so the old value is put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure; an ASSERT there
    // would leave the test early and skip the restore.
    const int rowsBefore = g_listRowsPerPage;
    g_listRowsPerPage = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(MasterListPageCount(c.kind, g_listRowsPerPage), c.pages);
        // A fresh device for each case makes its first recorded page, index 0, the page printed
        // for this list.
        test::RecordingListDevice device;
        EXPECT_EQ(PrintMasterListPage(device, c.kind, 1), 1);
        if (c.name == nullptr) continue;
        EXPECT_TRUE(std::any_of(
            device.pages[0].begin(), device.pages[0].end(),
            [&](const auto& piece) { return piece.text.find(c.name) != std::string::npos; }));
    }
    test::RecordingListDevice device;
    // The duty list is not one of the master list kinds, so here even the print call gives 0,
    // unlike the empty lists above.
    EXPECT_EQ(PrintMasterListPage(device, SCREEN_DUTY_INFO, 1), 0);
    EXPECT_EQ(MasterListPageCount(SCREEN_DUTY_INFO, 40), 0);
    g_listRowsPerPage = rowsBefore;
}

// The lists that edit a record's name through the dictionary are those of
// the kinds whose names live there; the duty list has no columns of its own.
TEST_F(MasterListKindTest, TheDictionaryListsAreTheKindsWithNamesThere) {
    for (const MasterListKind* kind : MasterListKinds()) {
        ASSERT_NE(FindScreenType(kind->screen), nullptr) << kind->screen;
        // The lookup must give back the very entry of the table, since pointers are compared. Two
        // entries for one screen would fail here, because at most one of them can be found.
        EXPECT_EQ(FindMasterListKind(kind->screen), kind);
        // Whether names live in the dictionary is recorded twice, by the kind's named pointer and
        // by a flag of the screen type, and the two must agree for each list.
        EXPECT_EQ(kind->named != nullptr, ScreenHas(kind->screen, kNamesInDictionary))
            << kind->screen;
    }
    EXPECT_EQ(FindMasterListKind(SCREEN_DUTY_INFO), nullptr);
    EXPECT_TRUE(MasterColumns(SCREEN_DUTY_INFO).empty());
    // RecordNamed searches the column given here, so a wrong name column would also keep the move
    // and delete test from finding its records.
    EXPECT_EQ(MasterNameColumn(SCREEN_TEACHER_INFO), teacher_column::kName);
    EXPECT_EQ(MasterNameColumn(SCREEN_CLASS_INFO), class_column::kName);
}

}  // namespace
}  // namespace kvr
