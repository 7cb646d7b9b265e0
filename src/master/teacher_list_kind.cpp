// The teachers' master list: display order, name, references to a subject
// area, a homeroom and five meetings, the limits of a teacher's day and
// week, the part-time mark and the attribute grid.
#include "base/screen_types.h"
#include "data/deletion_cascade.h"
#include "data/meeting_rec.h"
#include "data/rebuild_requests.h"
#include "data/school_class_rec.h"
#include "data/subject_area_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "display/info_list_pages.h"
#include "master/master_columns.h"
#include "master/master_list_kinds.h"
#include "master/master_list_parts.h"
#include "master/teacher_sort.h"

namespace kvr {

namespace {

// Hooks for adding, dropping and swapping teachers, reached through the named member of
// kTeacherList. Teachers are identified by code here, and a row index counts only for the swap.
constexpr NamedTable kTeacherTable = {
    .nameColumn = teacher_column::kName,
    .nameFailure = "先生名の作成に失敗しました。",
    .addFailure = "先生情報の登録に失敗しました。",
    .isFull = TableIsFull<g_teacherCount, g_maxTeachers>,
    .append =
        [](const char* code) {
            // A code already in use ends the append before any flag is set, so a duplicate leaves
            // the modified state as it was.
            if (IsTeacherCodeUsed(code) != 0) return;
            // The record is handed over zeroed. A display order of 0 means not numbered yet, and
            // NumberTeacherDisplayOrders replaces it when the rows are next listed.
            TeacherRec rec{};
            AppendTeacherWithCode(code, &rec);
            // A new teacher sets the relink flag and asks for rebuild 2, while edits to number and
            // reference cells ask for 1 and leave the relink flag alone.
            g_relinkNeeded = 1;
            g_teachersModified = 1;
            RaiseRebuildNeeded(2);
        },
    .clearRefs = [](const char* code) { DeleteSubjectsOfTeacher(code); },
    // The cascade moved no teacher, but look the record up again all the same.
    .drop = [](int, const char* code) { DeleteTeacher(FindTeacherByCode(code)); },
    .swap = SwapTeachers,
    .noneStaysLast = true,
};

// The order here must match the teacher_column indexes, the cells TeacherListRows pushes and the
// keys 0 to 14 of SortTeachersByIndex. Moving one column means changing all of them.
std::vector<MasterColumn> TeacherListColumns() {
    std::vector<MasterColumn> c = {
        {"ユーザ設定表示順", 100}, {"先生名", 80}, {"略号", 45}, {"教科名", 80}, {"クラス名", 80}};
    for (int k = 0; k < teacher_column::kMeetings; ++k) c.push_back({"会議名", 80});
    c.insert(c.end(), {{"連続", 45}, {"1日", 45}, {"持ち", 45}, {"非常", 45}, {"属性", 45}});
    return c;
}

// Numbering comes first, so a teacher still at display order 0 is listed with the number just
// given to it. Listing can therefore write to the table.
std::vector<MasterRow> TeacherListRows() {
    NumberTeacherDisplayOrders();
    return NamedListRows(g_teachers, g_teacherCount, 'T', [](int n, const TeacherRec& r) {
        std::vector<std::string> cells = {ListNumber("%2d", r.number), ListName8(r.code),
                                          ListAbbreviation3(r.code), ListName10(r.subjectAreaCode),
                                          ListName10(r.homeroomClassCode)};
        for (const auto& meeting : r.meetingCodes) cells.push_back(ListName10(meeting));
        cells.push_back(ListNumber("%2d", r.consecutiveMax));
        cells.push_back(ListNumber("%2d", r.dailyMax));
        cells.push_back(ListNumber("%2d", r.weeklyLoad));
        cells.push_back((r.flags & kPartTimeTeacher) != 0 ? "○" : "　");
        // The same two grid values are tested by Blocked in the sort, so sorting on this column
        // groups the marked teachers together. Change both places alike.
        cells.push_back(AttributeMark(
            GridRowHas(g_teacherAttrGrid, n, [](int v) { return v == -9 || v == -5; })));
        return cells;
    });
}

// These are the four columns StoreTeacherNumber accepts: the display order and the run from
// consecutive to weekly load. The test relies on those three having adjacent indexes.
bool IsTeacherNumberColumn(int column) {
    return column == teacher_column::kDisplayOrder ||
           (column >= teacher_column::kConsecutive && column <= teacher_column::kWeeklyLoad);
}

// Subject area, homeroom and the meetings form one unbroken run of columns. Both reference
// functions test this before they turn a column into a meeting index.
bool IsTeacherReferenceColumn(int column) {
    return column >= teacher_column::kSubjectArea && column <= teacher_column::kLastMeeting;
}

// The order of the tests matters, because the later ones compare with an upper bound only. The
// display order lies below the abbreviation column and would get the whole-year edit box if the
// number test did not catch it first.
CellAction TeacherListAction(int, int column) {
    if (IsTeacherNumberColumn(column)) return CellAction::kEditBox;
    if (column <= teacher_column::kAbbreviation) return WholeYearEditBox();
    if (column <= teacher_column::kLastMeeting) return CellAction::kCombo;
    if (column == teacher_column::kPartTime) return CellAction::kToggle;
    return column == teacher_column::kAttribute ? CellAction::kAttributeDialog : CellAction::kNone;
}

// Returns false for a record outside the table, a column that holds no number, or text that
// StoreListNumber refuses. The flags are set only after a successful store.
bool StoreTeacherNumber(int record, int column, std::string_view text) {
    TeacherRec* t = ListRecord(g_teachers, g_teacherCount, record);
    if (t == nullptr) return false;
    const std::string caption = ScreenListCaption(SCREEN_TEACHER_INFO);
    bool ok = false;
    switch (column) {
        case teacher_column::kDisplayOrder:
            // The lower limit is 1 because 0 stands for a teacher without a number, which
            // NumberTeacherDisplayOrders would overwrite.
            ok = StoreListNumber(&t->number, text, 1, 65535, "ユーザ設定表示順の入力が不正です。",
                                 caption);
            break;
        case teacher_column::kConsecutive:
            ok = StoreListNumber(&t->consecutiveMax, text, 0, 99, "先生連続数の入力が不正です。",
                                 caption);
            break;
        case teacher_column::kDaily:
            ok = StoreListNumber(&t->dailyMax, text, 0, 99, "先生1日時間数の入力が不正です。",
                                 caption);
            break;
        case teacher_column::kWeeklyLoad:
            ok = StoreListNumber(&t->weeklyLoad, text, 0, 99, "先生持ち時間数の入力が不正です。",
                                 caption);
            break;
        default:
            return false;
    }
    if (ok) {
        g_teachersModified = 1;
        RaiseRebuildNeeded(1);
    }
    return ok;
}

// Each branch sets the current code, the message for an empty table and the row count, and adds
// the table's names to the choice. FinishReferenceCombo then completes the list from these.
bool TeacherReferenceChoices(int record, int column, ComboChoice* choice) {
    TeacherRec* t = ListRecord(g_teachers, g_teacherCount, record);
    if (!IsTeacherReferenceColumn(column) || t == nullptr) return false;
    ReferenceCombo combo;
    if (column == teacher_column::kSubjectArea) {
        combo = {.current = t->subjectAreaCode,
                 .none = std::string("   ＊     ").substr(0, 8),
                 .emptyMessage = "教科情報が登録されていません。",
                 .tableCount = g_subjectAreaCount};
        AddNamedChoices(choice, g_subjectAreas, g_subjectAreaCount);
    } else if (column == teacher_column::kHomeroom) {
        combo = {.current = t->homeroomClassCode,
                 .emptyMessage = "クラス情報が登録されていません。",
                 .tableCount = g_classCount};
        AddNamedChoices(choice, g_classes, g_classCount);
    } else {
        // The column becomes an index from 0, so the first meeting column reads meetingCodes[0]
        // and the fifth meetingCodes[4]. The range check above keeps the index inside the array.
        combo = {.current = t->meetingCodes[column - teacher_column::kFirstMeeting],
                 .emptyMessage = "会議情報が登録されていません。",
                 .tableCount = g_meetingCount};
        AddNamedChoices(choice, g_meetings, g_meetingCount);
    }
    return FinishReferenceCombo(combo, ScreenListCaption(SCREEN_TEACHER_INFO), choice);
}

// Mirrors TeacherReferenceChoices: a column must lead to the same field in both, or the choice
// shown would be stored elsewhere. The table counts as modified even when the same entry is chosen
// again.
bool StoreTeacherReference(int record, int column, const ComboChoice& choice, int index) {
    TeacherRec* t = ListRecord(g_teachers, g_teacherCount, record);
    if (!IsTeacherReferenceColumn(column) || t == nullptr) return false;
    if (column == teacher_column::kSubjectArea) {
        PutChosenCode(t->subjectAreaCode, 'S', choice, index);
    } else if (column == teacher_column::kHomeroom) {
        PutChosenCode(t->homeroomClassCode, 'C', choice, index);
    } else {
        PutChosenCode(t->meetingCodes[column - teacher_column::kFirstMeeting], 'M', choice, index);
    }
    g_teachersModified = 1;
    RaiseRebuildNeeded(1);
    return true;
}

bool ToggleTeacherPartTime(int record, int column) {
    TeacherRec* t = ListRecord(g_teachers, g_teacherCount, record);
    if (column != teacher_column::kPartTime || t == nullptr) return false;
    if ((t->flags & kPartTimeTeacher) != 0) {
        t->flags &= 0xFFF;
    } else {
        // This branch runs only while the mark is clear, so the addition sets it without carrying
        // into other flags.
        t->flags += kPartTimeTeacher;
    }
    g_teachersModified = 1;
    return true;
}

}  // namespace

// Gives teachers at 0 the next multiple of ten above the highest number met so far, in table
// order. Numbers 0, 25, 0 become 10, 25, 30: the last is 25 / 10 * 10 + 10. Numbers already set
// are kept, even when they repeat or run backwards.
void NumberTeacherDisplayOrders() {
    int highest = 0;
    for (int n = 0; n < g_teacherCount && g_teachers != nullptr; ++n) {
        TeacherRec& t = g_teachers[n];
        if (t.number == 0) {
            // From 65530 on, the next step of ten would pass 65535, the largest number the list
            // accepts, so the remaining unnumbered teachers share 65535.
            if (highest >= 65530) {
                t.number = 65535;
            } else {
                t.number = highest / 10 * 10 + 10;
                highest = t.number;
            }
        } else if (t.number >= highest) {
            highest = t.number;
        }
    }
}

// The extern is needed because a const object at namespace scope is otherwise local to its source
// file.
extern const MasterListKind kTeacherList = {
    .screen = SCREEN_TEACHER_INFO,
    .columns = TeacherListColumns,
    .rows = TeacherListRows,
    .recordCode = TableCodeAt<g_teachers, g_teacherCount>,
    .cellAction = TeacherListAction,
    .storeText = StoreTeacherNumber,
    .comboItems = TeacherReferenceChoices,
    .storeChoice = StoreTeacherReference,
    .toggle = ToggleTeacherPartTime,
    .sort = [](int column, int order) { SortTeachersByIndex(column, order); },
    .orderChanged =
        [] {
            // A new order moves records to other rows, so links between tables are marked for
            // renewal as well as the table for saving.
            g_relinkNeeded = 1;
            g_teachersModified = 1;
        },
    .named = &kTeacherTable,
    .printPage = [](ListDevice& device,
                    int page) { return PrintInfoListPage(device, SCREEN_TEACHER_INFO, page); },
};

}  // namespace kvr
