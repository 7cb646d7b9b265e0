/*
 * Builds the rows and cells of the special subject list and its detail screen, and checks and
 * applies edits, creation, deletion and sorting. Records are 1-based rows of g_specialSubjects,
 * where a head is followed by its member rows; heads that are not split lessons are listed and can
 * be edited. A refused change leaves the table alone. A change made sets g_specialSubjectsModified
 * and, except for the deletion of a member, asks for a relink, a rebuild or both. Week mode 3 adds
 * the extra hours as one more column.
 */
#include "master/special_subject_list.h"

#include <cstdio>
#include <cstring>

#include "base/host.h"
#include "base/screen_types.h"
#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "data/code.h"
#include "data/deletion_cascade.h"
#include "data/name_dictionary.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "labels/cell_labels.h"
#include "master/master_columns.h"
#include "master/subject_value_rules.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

constexpr const char* kListCaption = "特別科目設定";
const char* const kEditCaption = ScreenListCaption(SCREEN_SPECIAL_SUBJECTS);
constexpr const char* kDetailCaption = "特別科目設定（詳細）";
constexpr const char* kNameFailure = "特別科目名の作成に失敗しました。";

// Member rows and split-lesson rows share the table with the heads, so a row number within the
// table does not yet mean a listed subject.
bool IsListedHead(const SpecialSubjectRec& rec) {
    return !IsSpecialSubjectContRow(rec) && !IsSplitLessonRow(rec);
}

bool IsListedRecord(int record) {
    // The range is tested first, so that 0 or a number past the end is not used as an index.
    return record >= 1 && record <= g_specialSubjectCount &&
           IsListedHead(g_specialSubjects[record - 1]);
}

std::string Number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Bytes(const char* field, std::size_t size) {
    // Takes the whole field, since the stores below fill it to its last byte without a terminator.
    return std::string(field, size);
}

void Stop(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kError);
}

bool InRange(std::int32_t v) {
    return v >= 1 && v <= 99;
}

// Edits that leave codes and row order alone end here; creating, deleting and sorting ask for a
// relink.
void Touched() {
    g_specialSubjectsModified = 1;
    RaiseRebuildNeeded(3);
}

int ExtraColumn() {
    // With -1 outside week mode 3, kExtraHours is neither opened for editing nor stored.
    return g_weekMode == 3 ? special_subject_column::kExtraHours : -1;
}

// "J" and four digits, the count + 1 first, else the first free number.
bool MakeSpecialSubjectCode(char* code) {
    auto make = [code](int n) {
        // The remainder holds the number to four digits: 10001 would give J0001.
        char text[16];
        std::snprintf(text, sizeof text, "J%04d", n % 10000);
        CopyCode(code, text);
    };
    // The count + 1 may be taken after deletions. With two rows left, J0001 and J0003, the first
    // try J0003 is in use and the scan from 1 returns J0002.
    make(g_specialSubjectCount + 1);
    if (FindSpecialSubjectByCode(code) <= 0) return true;
    for (int n = 1; n <= g_maxSpecialSubjects && n < 10000; ++n) {
        make(n);
        if (FindSpecialSubjectByCode(code) <= 0) return true;
    }
    return false;
}

}  // namespace

std::string SpecialSubjectConditionText(int condition) {
    return SubjectConditionText(condition);
}

std::vector<MasterColumn> SpecialSubjectColumns() {
    // The order must match the special_subject_column numbers and the cells of SpecialSubjectRows,
    // which are matched by position. The extra hours come last because they are there in one week
    // mode only.
    std::vector<MasterColumn> columns = {{"特別科目名", 80}, {"略号", 45},   {"科目数", 60},
                                         {"クラス数", 60},   {"連続数", 60}, {"単位数", 60},
                                         {"属性", 120}};
    if (g_weekMode == 3) columns.push_back({"増減数", 60});
    return columns;
}

std::vector<MasterRow> SpecialSubjectRows() {
    std::vector<MasterRow> rows;
    for (int row = 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& s = g_specialSubjects[row - 1];
        if (!IsListedHead(s)) continue;
        std::vector<std::string> cells = {Bytes(s.name, sizeof s.name),
                                          Bytes(s.abbreviation, sizeof s.abbreviation),
                                          Number("%6d", s.memberCount),
                                          Number("%6d", s.classCount),
                                          Number("%6d", s.consecutiveLength),
                                          Number("%6d", s.hours),
                                          SpecialSubjectConditionText(s.attribute)};
        if (g_weekMode == 3) cells.push_back(Number("%6d", s.extraWeek2Hours));
        // The table row travels with the cells, because skipped rows make list positions differ
        // from record numbers.
        rows.push_back({row, std::move(cells)});
    }
    return rows;
}

CellAction SpecialSubjectCellAction(int record, int column) {
    if (!IsListedRecord(record)) return CellAction::kNone;
    using namespace special_subject_column;
    // The number of subjects is not typed in: it follows from the members, which the detail screen
    // handles.
    if (column == kSubjects) return CellAction::kDetailScreen;
    if (column == kCondition) return CellAction::kSubjectAttributeDialog;
    // Both range tests rest on the order of the column constants, so a column inserted among them
    // changes which cells open an edit box.
    if (column <= kAbbreviation || (column >= kClassCount && column <= kHours) ||
        column == ExtraColumn())
        return CellAction::kEditBox;
    return CellAction::kNone;
}

bool StoreSpecialSubjectCellText(int record, int column, std::string_view text) {
    if (!IsListedRecord(record)) return false;
    SpecialSubjectRec& s = g_specialSubjects[record - 1];
    // Read for every column; the name and abbreviation cases do not use it.
    const std::int32_t v = TypedNumber(text);
    switch (column) {
        case special_subject_column::kName:
            if (IsTypedNameEmpty(text)) {
                Stop(kNameFailure, kEditCaption);
                return false;
            }
            std::memcpy(s.name, TypedField(text, 8, 8).data(), sizeof s.name);
            break;
        case special_subject_column::kAbbreviation:
            // An empty abbreviation is accepted here, unlike an empty name.
            std::memcpy(s.abbreviation, TypedField(text, 5, 5).data(), sizeof s.abbreviation);
            break;
        case special_subject_column::kClassCount:
            if (!InRange(v)) {
                Stop("クラス数の入力が不正です。", kEditCaption);
                return false;
            }
            s.classCount = v;
            break;
        case special_subject_column::kConsecutive: {
            // Tested against the stored hours, as the hours are tested against the stored
            // consecutive length. ApplySpecialSubjectChange tests the two new values against each
            // other instead.
            const std::string error = ConsecutiveError(v, s.hours);
            if (!error.empty()) {
                Stop(error, kEditCaption);
                return false;
            }
            s.consecutiveLength = v;
            break;
        }
        case special_subject_column::kHours: {
            // UnitsError can put another value here through the pointer, so this and not v goes
            // into the record.
            std::int32_t stored = v;
            const std::string error =
                UnitsError(v, s.consecutiveLength, s.extraWeek2Hours, &stored);
            if (!error.empty()) {
                Stop(error, kEditCaption);
                return false;
            }
            s.hours = stored;
            break;
        }
        default:
            if (column != ExtraColumn()) return false;
            // The value is clamped against the hours and not refused, so this case has no message.
            s.extraWeek2Hours = ClampExtraHours(v, s.hours);
            break;
    }
    Touched();
    return true;
}

bool CreateSpecialSubject(std::string_view text) {
    // A full name dictionary refuses a new special subject just as a full table does.
    if (g_nameDictCount >= g_maxNameDictEntries || g_specialSubjectCount >= g_maxSpecialSubjects) {
        CurrentHost().ShowText("登録数の制限を越えました。", kEditCaption,
                               MessageIcon::kInformation);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        Stop(kNameFailure, kEditCaption);
        return false;
    }
    SpecialSubjectRec head{};
    // Finding no free code is reported with the same message as a full table.
    if (!MakeSpecialSubjectCode(head.code)) {
        CurrentHost().ShowText("登録数の制限を越えました。", kEditCaption,
                               MessageIcon::kInformation);
        return false;
    }
    // The name keeps its eight bytes: the abbreviation follows it.
    const std::string name = TypedField(text, 8, 8);
    std::memcpy(head.name, name.data(), sizeof head.name);
    // The abbreviation starts as the name cut down to five bytes.
    std::memcpy(head.abbreviation, TypedField(name, 5, 5).data(), sizeof head.abbreviation);
    // Member rows hold the code of their subject in this field; the head holds its own code.
    std::memcpy(head.memberSubjectCode, head.code, sizeof head.memberSubjectCode);
    // These starting values already meet the rules of ApplySpecialSubjectChange: each lies in 1 to
    // 99, and the hours are a multiple of the consecutive length.
    head.classCount = 1;
    head.consecutiveLength = 1;
    head.hours = 1;
    // A failed append returns before the modified flag is set or a relink is requested.
    if (AppendSpecialSubject(head) < 0) return false;
    g_specialSubjectsModified = 1;
    RequestRelink();
    return true;
}

bool DeleteSpecialSubjectRecord(int record) {
    if (!IsListedRecord(record)) return false;
    // Tested before the question, so that nobody confirms a deletion that is then refused.
    if (IsElectiveSpecialSubject(record) != 0) {
        CurrentHost().ShowText(
            "この特別科目は選択群情報設定画面で登録されています。\n"
            "選択群情報設定画面で削除を行ってください。",
            kListCaption, MessageIcon::kInformation);
        return false;
    }
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", kListCaption)) return false;
    // Its pieces and the special subject go as one delete: the pieces of
    // every later special subject follow their rows.
    const RowOrderScope scope;
    char code[kCodeLength];
    // Copied out so that deleting the pieces works on bytes of its own and not on those of a
    // record about to go.
    std::memcpy(code, g_specialSubjects[record - 1].code, kCodeLength);
    DeletePiecesOfCode(code);
    DeleteSpecialSubject(record);
    g_specialSubjectsModified = 1;
    RequestRelink();
    return true;
}

void SortSpecialSubjectList(int column, int order) {
    // Sorting ends at the condition column, so the extra hours are no sort key even when shown.
    if (column < 0 || column > special_subject_column::kCondition) return;
    SortSpecialSubjects(column, order);
    g_specialSubjectsModified = 1;
    // Sorting changes the row numbers of the records, so it asks for a relink as well as a
    // rebuild.
    RequestRelink();
    RaiseRebuildNeeded(2);
}

int CountSpecialSubjectMemberRows(int head) {
    if (!IsListedRecord(head)) return 0;
    int count = 0;
    // The members are the unbroken run of continuation rows after the head, counted from the rows
    // themselves and not taken from memberCount.
    for (int row = head + 1; row <= g_specialSubjectCount; ++row) {
        if (!IsSpecialSubjectContRow(g_specialSubjects[row - 1])) break;
        ++count;
    }
    return count;
}

std::vector<std::string> SpecialSubjectMemberCells(int head, int k) {
    std::vector<std::string> cells(7);
    if (k < 0 || k >= CountSpecialSubjectMemberRows(head)) return cells;
    // head is 1-based, so as an index it is already the row after the head: head 5 with k 0 reads
    // index 5, which is row 6.
    const SpecialSubjectRec& member = g_specialSubjects[head + k];
    const int subject = FindSubjectByCode(member.memberSubjectCode);
    // A member whose subject is not found shows the unresolved label and six empty cells. The same
    // label stands in below for a subject whose name comes back empty.
    if (subject < 1) {
        cells[0] = std::string(kUnresolvedLabel);
        return cells;
    }
    const SubjectRec& s = g_subjects[subject - 1];
    cells[0] = NameOfCode(s.subjectNameCode, false);
    if (cells[0].empty()) cells[0] = std::string(kUnresolvedLabel);
    cells[1] = NameOfCode(s.subjectNameCode, true);
    // The label formatter takes a sheet layout, so one is set up for this call alone.
    SheetLayoutRec layout;
    InitSheetLayout(0, layout);
    layout.mm = 8;
    FormatSubjectTeacherRoomLabels(subject, layout, &cells[2], &cells[3], nullptr);
    cells[4] = Number("%2d ", s.classCount);
    cells[5] = Number("%2d ", s.consecutiveLength);
    cells[6] = Number("%2d ", s.units);
    return cells;
}

bool DeleteSpecialSubjectMemberAt(int head, int k) {
    if (k < 0 || k >= CountSpecialSubjectMemberRows(head)) return false;
    if (!CurrentHost().AskYesNo("削除してもよろしいですか。", kDetailCaption)) return false;
    // The row SpecialSubjectMemberCells shows for k, in 1-based numbering: head 5 with k 0 deletes
    // row 6.
    DeleteSpecialSubjectMember(head, head + k + 1);
    g_specialSubjectsModified = 1;
    return true;
}

std::vector<std::string> SpecialSubjectPanelValues(int head) {
    if (!IsListedRecord(head)) return {};
    const SpecialSubjectRec& s = g_specialSubjects[head - 1];
    // Unlike the list, the panel gives the extra hours in every week mode, so its values keep
    // their positions.
    return {Bytes(s.name, sizeof s.name),
            Number("%4d", s.memberCount),
            Number("%4d", s.classCount),
            Number("%4d", s.consecutiveLength),
            Number("%4d", s.hours),
            Number("%3d", s.extraWeek2Hours),
            SpecialSubjectConditionText(s.attribute)};
}

SpecialSubjectChange SpecialSubjectChangeOf(int head) {
    SpecialSubjectChange change;
    if (!IsListedRecord(head)) return change;
    const SpecialSubjectRec& s = g_specialSubjects[head - 1];
    change.name = Bytes(s.name, sizeof s.name);
    change.abbreviation = Bytes(s.abbreviation, sizeof s.abbreviation);
    // The numbers carry no padding, unlike the list's cells; ApplySpecialSubjectChange reads them
    // back through TypedNumber.
    change.classCount = Number("%d", s.classCount);
    change.consecutive = Number("%d", s.consecutiveLength);
    change.hours = Number("%d", s.hours);
    change.extra = Number("%d", s.extraWeek2Hours);
    change.condition = s.attribute;
    return change;
}

// Returns -1 once the change is stored, else the field whose value was refused. A record that is
// not listed gives kFieldName without a message.
int ApplySpecialSubjectChange(int head, const SpecialSubjectChange& change) {
    if (!IsListedRecord(head)) return kFieldName;
    // The edits go into a copy, so a refusal leaves the record untouched and all fields change
    // together in SetSpecialSubjectRec.
    SpecialSubjectRec s = g_specialSubjects[head - 1];
    const std::int32_t k = TypedNumber(change.classCount);
    const std::int32_t c = TypedNumber(change.consecutive);
    const std::int32_t h = TypedNumber(change.hours);
    if (!InRange(k)) {
        Stop("クラス数の入力が不正です。", kEditCaption);
        return kFieldClassCount;
    }
    if (!InRange(c)) {
        Stop("連続数の入力が不正です。", kEditCaption);
        return kFieldConsecutive;
    }
    if (!InRange(h)) {
        Stop("単位数の入力が不正です。", kEditCaption);
        return kFieldHours;
    }
    // c is at least 1 by now, so the remainder is defined. With a consecutive length of 2, 4 hours
    // pass and 3 are refused.
    if (h % c != 0) {
        Stop("単位数の入力が不正です。\n連続数の整数倍を入力して下さい。", kEditCaption);
        return kFieldHours;
    }
    // The name keeps its own eight bytes: the abbreviation follows it.
    std::memcpy(s.name, TypedField(change.name, 8, 8).data(), sizeof s.name);
    std::memcpy(s.abbreviation, TypedField(change.abbreviation, 5, 5).data(),
                sizeof s.abbreviation);
    s.classCount = k;
    s.consecutiveLength = c;
    s.hours = h;
    // Clamped against the new hours, not the stored ones. In other week modes the typed value is
    // ignored and the record keeps its own.
    if (g_weekMode == 3) s.extraWeek2Hours = ClampExtraHours(TypedNumber(change.extra), h);
    s.attribute = change.condition;
    SetSpecialSubjectRec(head, s);
    Touched();
    return -1;
}

}  // namespace kvr
