// The list of master list kinds, and the kinds whose lists their own
// modules keep: subject names, special subjects, courses, students and
// elective groups.
#include "base/screen_types.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/rebuild_requests.h"
#include "data/special_subject_rec.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "display/course_list_pages.h"
#include "display/info_list_pages.h"
#include "master/course_list.h"
#include "master/elective_group_detail.h"
#include "master/elective_group_list.h"
#include "master/master_columns.h"
#include "master/master_list_kinds.h"
#include "master/master_list_parts.h"
#include "master/special_subject_list.h"
#include "master/special_subject_pages.h"
#include "master/student_list.h"
#include "master/subject_name_list.h"

namespace kvr {

namespace {

// What making a student through the name dictionary needs. clearRefs, drop and swap stay null
// because kStudentList has its own remove and move hooks, which the list commands try first;
// nameColumn keeps its default 0, the student name column.
constexpr NamedTable kStudentTable = {
    .nameFailure = "生徒名の作成に失敗しました。",
    .addFailure = "生徒情報の登録に失敗しました。",
    .isFull = TableIsFull<g_studentCount, g_maxStudents>,
    .append =
        [](const char* code) {
            // A code already in use adds no second record and leaves the flags as they were.
            if (IsStudentCodeUsed(code) != 0) return;
            StudentRec rec{};
            AppendStudentWithCode(code, &rec);
            g_relinkNeeded = 1;
            g_studentsModified = 1;
            g_rebuildNeeded = 3;
        },
    // Students are kept for the whole year only: no span hears of them.
    .wholeYearOnly = true,
};

// Works by thresholds, so it depends on the order of student_column: 0 and 1 give the whole-year
// edit box, 2 the toggle, 3 and 4 a combo, 5 and 6 the detail screen, and 7 upwards nothing. The
// test for kSex has to stand before the one for kCourse, which would otherwise give the sex column
// a combo.
CellAction StudentListAction(int, int column) {
    using namespace student_column;
    if (column <= kAbbreviation) return WholeYearEditBox();
    if (column == kSex) return CellAction::kToggle;
    if (column <= kCourse) return CellAction::kCombo;
    return column <= kUnits ? CellAction::kDetailScreen : CellAction::kNone;
}

}  // namespace

// With neither a move hook nor a NamedTable, this list refuses the move command. The cell action
// depends on the record alone, so its column is ignored.
extern const MasterListKind kSubjectNameList = {
    .screen = SCREEN_SUBJECT_NAMES,
    .columns = SubjectNameColumns,
    .rows = SubjectNameRows,
    .cellAction = [](int record, int) { return SubjectNameCellAction(record); },
    .storeText = StoreSubjectNameCell,
    .create = CreateSubjectNameRecord,
    .remove = [](int record, bool) { return DeleteSubjectNameRecord(record); },
    .deletesInAnySpan = true,
    .sort =
        [](int column, int order) {
            // The modified flag is set here because the kind has no orderChanged, and
            // SortMasterRecords then marks nothing itself.
            SortSubjectNames(column, order);
            g_subjectNamesModified = 1;
        },
    .pageCount = SubjectNamePageCount,
    .printPage = PrintSubjectNameTablePage,
};

// Like the subject names, this list has no move and no orderChanged, so SortMasterRecords marks
// nothing after SortSpecialSubjectList.
extern const MasterListKind kSpecialSubjectList = {
    .screen = kSpecialSubjectScreen,
    .columns = SpecialSubjectColumns,
    .rows = SpecialSubjectRows,
    .cellAction = SpecialSubjectCellAction,
    .storeText = StoreSpecialSubjectCellText,
    .create = CreateSpecialSubject,
    .remove = [](int record, bool) { return DeleteSpecialSubjectRecord(record); },
    .deletesInAnySpan = true,
    .sort = SortSpecialSubjectList,
    .subjectAttribute = [](int record) -> std::int32_t* {
        // Positions count from 1: record 1 gives element 0, while 0 and g_specialSubjectCount + 1
        // give nullptr. The result points into the global table, so writing through it changes the
        // record in place, and the writer has to set the flag named in
        // subjectAttributeTableModified as well.
        if (record < 1 || record > g_specialSubjectCount) return nullptr;
        return &g_specialSubjects[record - 1].attribute;
    },
    .subjectAttributeTableModified = &g_specialSubjectsModified,
    // A special subject's members fill pages of their own.
    .pageCount = BuildSpecialSubjectPageTable,
    .printPage = PrintSpecialSubjectListPage,
};

// Courses are made by their own create hook, without a NamedTable, so MasterNameColumn falls back
// to 0 for them, which is course_column::kName. In the move hook, other only tells whether there
// is a neighbour row (at least 1); MoveCourseRecord works from the record and the direction.
// orderChanged serves the sort, since a move hook is not followed by it.
extern const MasterListKind kCourseList = {
    .screen = SCREEN_COURSE_INFO,
    .columns =
        [] {
            // The headings must stand in the order of course_column, as the cell hooks below tell
            // columns apart by those numbers.
            return std::vector<MasterColumn>{{"コース名", 160}, {"科目数", 60}};
        },
    .rows = CourseRows,
    .recordCode = TableCodeAt<g_courses, g_courseCount>,
    .cellAction =
        [](int, int column) {
            if (column == course_column::kName) return CellAction::kEditBox;
            return column == course_column::kSubjects ? CellAction::kDetailScreen
                                                      : CellAction::kNone;
        },
    .storeText =
        [](int record, int column, std::string_view text) {
            // Text for any other column gives false before StoreCourseName is reached.
            return column == course_column::kName && StoreCourseName(record, text);
        },
    .create = CreateCourse,
    .remove = [](int record, bool) { return DeleteCourseRecord(record); },
    .move = [](int record, int other, bool up,
               int* moved) { return other >= 1 && MoveCourseRecord(record, up, moved); },
    .sort = [](int column, int order) { SortCourses(column, order); },
    .orderChanged = [] { g_coursesModified = 1; },
    // A course's members fill pages of their own.
    .pageCount = BuildCoursePageTable,
    .printPage =
        [](ListDevice& device, int page) {
            return PrintCourseStudentDetailPage(device, SCREEN_COURSE_INFO, page);
        },
};

// Combines its own remove and move hooks with a NamedTable, which supplies the creation of new
// students. There is no storeText, because the typed columns are the name and abbreviation kept in
// the dictionary. pageCount is left null too, so MasterListPageCount counts the pages from the
// entries of the info list.
extern const MasterListKind kStudentList = {
    .screen = SCREEN_STUDENT_INFO,
    .columns =
        [] {
            // One heading for each value of student_column, in the same order; a column added to
            // one has to be added to the other, and the thresholds in StudentListAction checked.
            return std::vector<MasterColumn>{{"生徒名", 80},     {"略号", 45},      {"性別", 45},
                                             {"クラス名", 80},   {"コース名", 160}, {"科目数", 60},
                                             {"合計単位数", 100}};
        },
    .rows = StudentRows,
    .recordCode = TableCodeAt<g_students, g_studentCount>,
    .cellAction = StudentListAction,
    .comboItems = StudentComboItems,
    .storeChoice = StoreStudentChoice,
    .toggle = [](int record,
                 int column) { return column == student_column::kSex && ToggleStudentSex(record); },
    .remove = [](int record, bool) { return DeleteStudentRecord(record); },
    .move = [](int record, int other, bool up,
               int* moved) { return other >= 1 && MoveStudentRecord(record, up, moved); },
    .sort = [](int column, int order) { SortStudents(column, order); },
    .orderChanged = [] { g_studentsModified = 1; },
    .named = &kStudentTable,
    .printPage = PrintStudentListPage,
};

// Deleting is subject to the span check here, since deletesInAnySpan is not set. There is no
// recordCode, move or NamedTable, so the move command gives false, and the sort hook has to mark
// its own changes because orderChanged is null.
extern const MasterListKind kElectiveGroupList = {
    .screen = SCREEN_ELECTIVE_GROUP_INFO,
    .columns =
        [] {
            return std::vector<MasterColumn>{
                {"選択群名", 100}, {"科目数", 60}, {"合計単位数", 120}};
        },
    .rows = ElectiveGroupListRows,
    .cellAction =
        [](int, int column) {
            if (column == elective_group_column::kName) return CellAction::kEditBox;
            // The name column has already returned, so this covers columns 1 and 2, the subject
            // count and the total units; 3 upwards does nothing.
            return column <= elective_group_column::kUnits ? CellAction::kDetailScreen
                                                           : CellAction::kNone;
        },
    .storeText =
        [](int record, int column, std::string_view text) {
            return column == elective_group_column::kName && StoreElectiveGroupName(record, text);
        },
    .create = CreateElectiveGroup,
    .remove =
        [](int record, bool byKey) {
            // Only the caption passed on differs between the Delete key and the other ways of
            // deleting; the deletion is the same call.
            return DeleteElectiveGroupRecord(record, byKey ? "選択群科目の削除" : "選択群情報");
        },
    .sort = SortElectiveGroupRecords,
    .pageCount = BuildElectiveGroupPageTable,
    .printPage = PrintElectiveGroupListPage,
};

namespace {

// A kind has to be entered here to be found: without it FindMasterListKind gives nullptr and the
// list commands do nothing for its screen. The array holds addresses only, which are constants
// even for kinds defined in other source files, so it needs no initialisation at run time.
constexpr const MasterListKind* kMasterListKinds[] = {
    &kSubjectNameList,    &kSubjectAreaList, &kMeetingList, &kGradeList,
    &kClassList,          &kRoomList,        &kTeacherList, &kSubjectList,
    &kSpecialSubjectList, &kCourseList,      &kStudentList, &kElectiveGroupList,
};

}  // namespace

// The first kind with a matching screen wins, so no two kinds may share a screen number. The
// pointer stays valid for the whole run, as the kinds are static objects.
const MasterListKind* FindMasterListKind(int screenType) {
    for (const MasterListKind* kind : kMasterListKinds) {
        if (kind->screen == screenType) return kind;
    }
    return nullptr;
}

std::span<const MasterListKind* const> MasterListKinds() {
    return kMasterListKinds;
}

// Gives 0 both for a kind without a NamedTable and for a screen that is no master list, so the
// result cannot tell the two apart.
int MasterNameColumn(int screenType) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->named != nullptr ? kind->named->nameColumn : 0;
}

// The hook is optional, but the rebuild is raised either way. SortMasterRecords calls this only
// for kinds with the hook, while a swap in MoveMasterRecord always does.
void NoteMasterOrderChanged(const MasterListKind& kind) {
    if (kind.orderChanged != nullptr) kind.orderChanged();
    RaiseRebuildNeeded(2);
}

}  // namespace kvr
