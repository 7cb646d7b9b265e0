// The regular subjects' master list: one row per subject-table row, a
// subject's continuation rows (one per further teacher) under its head row.
// The numbers, the condition and the elective mark are the head row's.
#include <string_view>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/code_indexes.h"
#include "data/default_names.h"
#include "data/deletion_cascade.h"
#include "data/high_school_cascade.h"
#include "data/rebuild_requests.h"
#include "data/room_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/info_list_pages.h"
#include "master/master_columns.h"
#include "master/master_list_kinds.h"
#include "master/master_list_parts.h"
#include "master/subject_value_rules.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

const char* const kSubjectListCaption = ScreenListCaption(SCREEN_REGULAR_SUBJECT_INFO);

bool IsHighSchool() {
    return g_schoolKind == 2;
}

// Finds the name by a scan from the front, so the first match wins. The result points into the
// table itself and is null when the table is absent or holds no such code; callers use that null
// to tell heads from other rows.
const SubjectNameRec* SubjectNameOfCode(const char* code) {
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        if (CodesEqual(g_subjectNames[i].code, code)) return &g_subjectNames[i];
    }
    return nullptr;
}

// A head row names a subject name; a continuation row does not.
bool IsSubjectHeadRow(int record) {
    if (g_subjects == nullptr || record < 1 || record > g_subjectCount) return false;
    return SubjectNameOfCode(g_subjects[record - 1].subjectNameCode) != nullptr;
}

// Indexes the table without a check, so n must already lie within 1 to g_subjectCount.
bool IsContinuationRow(int n) {
    return IsSubjectContRow(g_subjects[n - 1]);
}

// The order here has to agree with the subject_column indexes, since cells and edits address
// columns by number. The optional columns come last, the elective mark before the extra hours, and
// ExtraHoursColumn computes its position from the same two conditions.
std::vector<MasterColumn> SubjectListColumns() {
    std::vector<MasterColumn> c = {{"科目名", 120}, {"略号", 45},   {"教科名", 80},
                                   {"先生名", 80},  {"教室名", 80}, {"クラス数", 80},
                                   {"連続数", 80},  {"単位数", 80}, {"科目属性", 80}};
    if (IsHighSchool()) c.push_back({"選択", 45});
    if (g_weekMode == 3) c.push_back({"増減数", 80});
    return c;
}

std::vector<std::string> SubjectListCells(const SubjectRec& s) {
    using namespace subject_column;
    const int extraColumn = ExtraHoursColumn();
    // kElective doubles as the number of fixed columns. A high school in week mode 3 gets
    // kElective + 2 cells, any other school in that mode kElective + 1.
    const int columns = (IsHighSchool() ? kElective + 1 : kElective) + (extraColumn >= 0 ? 1 : 0);
    std::vector<std::string> cells(static_cast<std::size_t>(columns));
    const SubjectNameRec* name = SubjectNameOfCode(s.subjectNameCode);
    cells[kTeacher] = ListName10(s.teacherCode);
    cells[kRoom] = ListName10(s.roomCode);
    // A row without a subject name gets blanks of the usual widths instead of numbers. Its area is
    // still shown unless the code carries the LCONT marker, in which case that cell stays an empty
    // string.
    if (name == nullptr) {
        cells[kName] = std::string(20, ' ');
        cells[kAbbreviation] = std::string(5, ' ');
        if (!HasMarker(s.code, "LCONT")) cells[kSubjectArea] = ListName10(s.subjectAreaCode);
        // The bound on columns matters when neither optional column exists, because kElective is
        // then one past the last cell. Where the extra hours sit at kElective, the next line
        // replaces the two blanks with four.
        for (int c = kClassCount; c <= kElective && c < columns; ++c) cells[c] = "  ";
        if (extraColumn >= 0) cells[extraColumn] = "    ";
        return cells;
    }
    cells[kName] = std::string(FieldText(name->name));
    cells[kAbbreviation] = std::string(FieldText(name->abbreviation));
    cells[kSubjectArea] = ListName10(s.subjectAreaCode);
    cells[kClassCount] = ListNumber("%2d", s.classCount);
    cells[kConsecutive] = ListNumber("%2d", s.consecutiveLength);
    cells[kUnits] = ListNumber("%2d", s.units);
    cells[kCondition] = SubjectConditionText(s.attribute);
    if (IsHighSchool()) cells[kElective] = s.mark != 0 ? "●" : "  ";
    if (extraColumn >= 0) cells[extraColumn] = ListNumber("%4d", s.extraWeek2Hours);
    return cells;
}

std::vector<MasterRow> SubjectListRows() {
    std::vector<MasterRow> rows;
    // Records are numbered from 1 in table order with no row left out, so the edit handlers reach
    // the same row as record - 1.
    for (int n = 1; n <= g_subjectCount && g_subjects != nullptr; ++n) {
        rows.push_back({n, SubjectListCells(g_subjects[n - 1])});
    }
    return rows;
}

bool IsSubjectNumberColumn(int column) {
    // A range test, which holds only while the class count, consecutive length and units keep
    // neighbouring column numbers.
    return column >= subject_column::kClassCount && column <= subject_column::kUnits;
}

CellAction SubjectListAction(int record, int column) {
    using namespace subject_column;
    // Tested before the head check because continuation rows have a teacher and a room of their
    // own to choose.
    if (column == kTeacher || column == kRoom) return CellAction::kCombo;
    // Continuation rows have no numbers, mark or extra hours of their own.
    if (!IsSubjectHeadRow(record)) return CellAction::kNone;
    // Outside week mode 3 ExtraHoursColumn is -1 and no real column matches. Outside a high school
    // it equals kElective, which is why the toggle test further down also asks for the school
    // kind.
    if (column == ExtraHoursColumn()) return CellAction::kEditBox;
    if (column == kSubjectArea) return CellAction::kCombo;
    if (IsSubjectNumberColumn(column)) return CellAction::kEditBox;
    if (column == kCondition) return CellAction::kSubjectAttributeDialog;
    if (column == kElective && IsHighSchool()) return CellAction::kToggle;
    return CellAction::kNone;
}

// The numbers belong to the subject's head row; its continuation rows keep
// theirs as they are.
bool StoreSubjectListNumber(int record, int column, std::string_view text) {
    if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
    if (!IsSubjectHeadRow(record)) return false;
    if (column != ExtraHoursColumn() && !IsSubjectNumberColumn(column)) return false;
    SubjectRec& s = g_subjects[record - 1];
    const std::string caption = kSubjectListCaption;
    const std::int32_t v = TypedNumber(text);
    if (column == subject_column::kClassCount) {
        if (!StoreListNumber(&s.classCount, text, 1, 99, "クラス数の入力が不正です。", caption)) {
            return false;
        }
    } else if (column == subject_column::kConsecutive) {
        // The length must divide the units evenly: with 6 units, 1, 2, 3 and 6 pass, while 4 is
        // refused with a message and the record stays as it was.
        const std::string error = ConsecutiveError(v, s.units);
        if (!error.empty()) {
            ShowListStop(error, caption);
            return false;
        }
        s.consecutiveLength = v;
    } else if (column == subject_column::kUnits) {
        // UnitsError may pull the typed number into range before judging it, so the value it hands
        // back is stored and not v. With 5 extra hours in week mode 3, a typed 97 is stored as 94
        // if the consecutive length divides 94.
        std::int32_t stored = v;
        const std::string error = UnitsError(v, s.consecutiveLength, s.extraWeek2Hours, &stored);
        if (!error.empty()) {
            ShowListStop(error, caption);
            return false;
        }
        s.units = stored;
    } else {
        // Only the extra hours column gets here, as the column test above turned the others away.
        // An excessive number is clamped silently, not refused.
        s.extraWeek2Hours = ClampExtraHours(v, s.units);
    }
    // Each refusal has returned by now, so the table is marked as modified and a rebuild requested
    // only after a value was stored.
    g_subjectsModified = 1;
    g_rebuildNeeded = 3;
    return true;
}

bool IsSubjectReferenceColumn(int column) {
    return column >= subject_column::kSubjectArea && column <= subject_column::kRoom;
}

// The subject area of the subject a row belongs to: its head's.
const char* HeadAreaOfSubjectRow(int record) {
    // Walks upward from the row itself to the nearest row with an area, so a continuation row with
    // a blank area takes the one above it. When no row down to 1 has an area, the S code of nine
    // nines is returned.
    for (int n = record; n >= 1; --n) {
        if (g_subjects[n - 1].subjectAreaCode[0] != ' ' &&
            g_subjects[n - 1].subjectAreaCode[0] != '\0') {
            return g_subjects[n - 1].subjectAreaCode;
        }
    }
    return "S999999999";
}

bool SubjectReferenceChoices(int record, int column, ComboChoice* choice) {
    if (!IsSubjectReferenceColumn(column)) return false;
    if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
    const SubjectRec& s = g_subjects[record - 1];
    ReferenceCombo combo;
    if (column == subject_column::kSubjectArea) {
        combo = {.current = s.subjectAreaCode,
                 .emptyMessage = "教科情報が登録されていません。",
                 .tableCount = g_subjectAreaCount};
        AddNamedChoices(choice, g_subjectAreas, g_subjectAreaCount);
    } else if (column == subject_column::kRoom) {
        combo = {.current = s.roomCode,
                 .emptyMessage = "教室情報が登録されていません。",
                 .tableCount = g_roomCount};
        AddNamedChoices(choice, g_rooms, g_roomCount);
    } else {
        combo = {.current = s.teacherCode,
                 .none = "    ＊    ",
                 .emptyMessage = "先生情報が登録されていません。",
                 .tableCount = g_teacherCount};
        // Every named teacher may be a candidate: the list holds them all.
        const char* area = HeadAreaOfSubjectRow(record);
        for (int n = 1; n <= g_teacherCount && g_teachers != nullptr; ++n) {
            const TeacherRec& t = g_teachers[n - 1];
            if (!HasNameEntry(t.code)) continue;
            // Only teachers of the subject's own area are offered; when the subject has no area,
            // this filter lets teachers of every area through.
            if (!CodesEqual(t.subjectAreaCode, area) && !IsNoneCode(area, 'S')) continue;
            char name[21] = {};
            GetNameByCode(t.code, name);
            // Items and codes are pushed in pairs and must stay parallel, because the chosen index
            // is later turned back into a code. The teacher's name is cut to 8 bytes.
            choice->items.push_back(std::string(name, 8));
            choice->codes.push_back(std::string(CodeText(t.code)));
        }
    }
    return FinishReferenceCombo(combo, kSubjectListCaption, choice);
}

// Writes the chosen code into the one field the column stands for, then relinks the row. Unlike
// the numbers, references may be stored on continuation rows too, so there is no head check.
bool StoreSubjectReference(int record, int column, const ComboChoice& choice, int index) {
    if (!IsSubjectReferenceColumn(column)) return false;
    if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
    SubjectRec& s = g_subjects[record - 1];
    if (column == subject_column::kSubjectArea)
        PutChosenCode(s.subjectAreaCode, 'S', choice, index);
    if (column == subject_column::kTeacher) PutChosenCode(s.teacherCode, 'T', choice, index);
    if (column == subject_column::kRoom) PutChosenCode(s.roomCode, 'R', choice, index);
    // The sheets read the row's teacher and room by position.
    LinkSubjectRow(&s);
    g_subjectsModified = 1;
    RaiseRebuildNeeded(2);
    return true;
}

bool ToggleSubjectElective(int record, int column) {
    if (column != subject_column::kElective || !IsHighSchool()) return false;
    if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
    SubjectRec& s = g_subjects[record - 1];
    // Only clearing the mark is checked; setting it is always allowed. FindSubjectUse takes the
    // 0-based row, and a negative result selects the message: -2 gives kInUse[1], the one about
    // students.
    if (s.mark != 0) {
        // A subject somebody chose keeps its mark: without it the chosen
        // subject would drop out of the lists that offer it.
        static const char* const kInUse[] = {
            "コース情報で選択されている為に解除できません。",
            "生徒情報で選択されている為に解除できません。",
            "選択群で選択されている為に解除できません。",
        };
        const int use = FindSubjectUse(record - 1);
        if (use < 0) {
            ShowListInfo(kInUse[-use - 1], "科目情報");
            return false;
        }
    }
    s.mark = s.mark != 0 ? 0 : 1;
    g_subjectsModified = 1;
    return true;
}

bool DeleteSubjectListRecord(int record, bool) {
    const char* code = TableCodeAt<g_subjects, g_subjectCount>(record);
    if (code == nullptr || CodeText(code).empty()) return false;
    // A continuation row cannot be deleted by itself; message 98 is shown and nothing changes. The
    // test comes after the code lookup, which has already turned away records without a code.
    if (IsContinuationRow(record)) {
        CurrentHost().ShowNumberedMessage(98);
        return false;
    }
    if (!CurrentHost().AskYesNo("削除してよろしいですか。",
                                ScreenDeleteCaption(SCREEN_REGULAR_SUBJECT_INFO))) {
        return false;
    }
    // The pieces, the members that name it and the subject go as one
    // delete: the links of every later subject's pieces follow its row.
    return DeleteSubjectWithRefs(record) == 0;
}

// A subject moves with its continuation rows past the whole neighbouring
// subject.
bool MoveSubjectListBlock(int record, int, bool up, int* moved) {
    // Only a head row may start a move. A continuation row is refused, since moving it alone would
    // tear it from its subject.
    if (g_subjects == nullptr || record < 1 || record > g_subjectCount ||
        IsContinuationRow(record)) {
        return false;
    }
    if (up) {
        // Skips the previous subject's continuation rows to reach its head. With heads at 1 and 4,
        // moving row 4 up takes p from 3 to 1, and the moved subject is then reported at row 1.
        int p = record - 1;
        while (p >= 1 && IsContinuationRow(p)) --p;
        if (p < 1) return false;
        MoveSubjectBlock(p, record);
        *moved = p;
    } else {
        int q = record + 1;
        while (q <= g_subjectCount && IsContinuationRow(q)) ++q;
        if (q > g_subjectCount) return false;
        // Counts the rows of the following subject, which slides in front of the moved one. With
        // heads at 1 and 4 and the second subject two rows long, moving row 1 down gives q = 4 and
        // length 2, so its new row is 3.
        int length = 1;
        while (q + length <= g_subjectCount && IsContinuationRow(q + length)) ++length;
        MoveSubjectBlock(record, q);
        *moved = record + length;
    }
    NoteMasterOrderChanged(kSubjectList);
    return true;
}

}  // namespace

// Returns -1 when the week mode has no extra hours. Otherwise the column follows the elective mark
// in a high school and takes that mark's position elsewhere.
int ExtraHoursColumn() {
    if (g_weekMode != 3) return -1;
    return IsHighSchool() ? subject_column::kElective + 1 : subject_column::kElective;
}

// Values from 20 up are absolute and share the names of the lower ones: 3 reads as (考) and 23 as
// (絶), both with name 3. A label outside 1 to 10, such as the 0 left from 20, gets a blank name;
// names are brought to 12 bytes.
std::string SubjectConditionText(int condition) {
    if (condition == 0) return "なし";
    int label = condition;
    std::string text = "(考)";
    if (condition >= 20) {
        text = "(絶)";
        label -= 20;
    }
    std::string name = label >= 1 && label <= 10 ? g_subjectAttributeNames[label] : "";
    return text + ToField(name, 12);
}

// The explicit extern is needed because a const object at namespace scope would otherwise be
// private to this source file. The generic list code works through these callbacks, and their
// records are 1-based subject rows.
extern const MasterListKind kSubjectList = {
    .screen = SCREEN_REGULAR_SUBJECT_INFO,
    .columns = SubjectListColumns,
    .rows = SubjectListRows,
    .recordCode = TableCodeAt<g_subjects, g_subjectCount>,
    .cellAction = SubjectListAction,
    .storeText = StoreSubjectListNumber,
    .comboItems = SubjectReferenceChoices,
    .storeChoice = StoreSubjectReference,
    .toggle = ToggleSubjectElective,
    .remove = DeleteSubjectListRecord,
    .move = MoveSubjectListBlock,
    .sort = [](int column, int order) { SortSubjects(column, order); },
    .orderChanged =
        [] {
            // Rows refer to one another by position, so a new order calls for relinking as well as
            // saving.
            g_relinkNeeded = 1;
            g_subjectsModified = 1;
        },
    .subjectAttribute = [](int record) -> std::int32_t* {
        // Hands out a pointer straight into the table, so a write through it changes the record at
        // once. It must not be kept across a move, sort or delete, after which the slot may hold
        // another subject.
        if (record < 1 || record > g_subjectCount) return nullptr;
        return &g_subjects[record - 1].attribute;
    },
    .subjectAttributeTableModified = &g_subjectsModified,
    .printPage = PrintSubjectListPage,
};

}  // namespace kvr
