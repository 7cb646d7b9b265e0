/*
 * Turns clicks on the exam grid into changes of the shared exam timetable and the teachers'
 * supervision counters. A click records the current slot, the current row and the part last
 * clicked, and the edits, copies and pastes that follow act on those. A double click answers with
 * the dialog to open, whose result comes back through a separate call. Class rows and teacher rows
 * edit the same cells, kept by class and slot, so a teacher row reaches a subject through the
 * class supervised there. A supervisor or class passes the conditions whether it was picked or
 * pasted.
 */
#include "exam/exam_board.h"

#include <vector>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/exam_timetable.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/exam_slots.h"
#include "exam/supervision_counters.h"

namespace kvr::exam {

namespace {

constexpr char kSetClassFirst[] = "クラスを設定して下さい。";

void Notice(const char* text) {
    CurrentHost().ShowText(text, kExamCaption, MessageIcon::kInformation);
}

bool Ask(const std::string& text) {
    return CurrentHost().AskYesNo(text, kExamCaption);
}

// Gives ten bytes whatever the name's length, so the result is never empty. Copy relies on this to
// tell a named source from one with nothing in it.
std::string DictionaryName(const char* code) {
    char name[24] = {};
    GetNameByCode(code, name);
    return std::string(name, 10);
}

// Positions count from 1, as the cells store them: 1 reads g_subjectNames[0], and 0, a cell
// without a subject, gives an empty string.
std::string SubjectNameText(int position, int bytes) {
    if (position < 1 || position > g_subjectNameCount) return {};
    return ToField(FieldText(g_subjectNames[position - 1].name), bytes);
}

}  // namespace

// Only the sign of delta counts: 5 with a delta of -3 becomes 6, and with a delta of 3 it becomes
// 4, within the limits.
int SpinValue(int value, int delta, int lowest, int highest) {
    if (delta <= 0) return value < highest ? value + 1 : highest;
    return value > lowest ? value - 1 : lowest;
}

const char* PickCaption(int kind) {
    if (kind == kPickSubjects) return "科目選択";
    return kind == kPickClasses ? "クラス選択" : "先生選択";
}

std::vector<std::string> PickRows(int kind) {
    std::vector<std::string> rows;
    if (kind == kPickSubjects) {
        for (int n = 1; n <= g_subjectNameCount; ++n) rows.push_back(SubjectNameText(n, 20));
    } else if (kind == kPickClasses) {
        for (int c = 0; c < g_classCount; ++c) rows.push_back(ExamBoard::ClassName(c));
    } else {
        for (int t = 0; t < g_teacherCount; ++t) rows.push_back(ExamBoard::TeacherName(t));
    }
    return rows;
}

void ExamBoard::Open(int subjectWidth) {
    ClearExamTimetable();
    g_examModified = 0;
    *this = ExamBoard{};
    // Set after the reset, which puts every option back to its default. The codes are captured
    // last, so they describe the emptied timetable.
    options.subjectWidth = subjectWidth;
    codes.Capture();
}

std::string ExamBoard::ClassName(int cls) {
    if (cls < 0 || cls >= g_classCount) return std::string(10, ' ');
    return DictionaryName(g_classes[cls].code);
}

std::string ExamBoard::TeacherName(int teacher) {
    if (teacher < 0 || teacher >= g_teacherCount) return std::string(10, ' ');
    return DictionaryName(g_teachers[teacher].code);
}

// The copy source is dropped because its row is a class in one kind of rows and a teacher in the
// other.
void ExamBoard::SetRows(ExamRows kind) {
    rows = kind;
    firstRow = firstSlot = 0;
    highlightSlot = highlightRow = highlightKind = 0;
    copy = CopySource{};
}

// The range tests depend on the order of ExamPart: parts 1 to 3 carry a slot and parts 2 to 4
// carry a row. A click on a row heading (4) therefore changes currentRow and leaves currentSlot
// alone.
void ExamBoard::Click(const ExamHit& hit) {
    if (hit.part >= kSlotHeading && hit.part <= kLowerLine) currentSlot = hit.slot;
    if (hit.part >= kUpperLine && hit.part <= kRowHeading) currentRow = hit.row;
    switch (hit.part) {
        case kSlotHeading:
            highlightSlot = hit.slot;
            highlightRow = currentRow;
            highlightKind = lastClick = kSlotHeading;
            break;
        case kUpperLine:
        case kLowerLine:
            highlightSlot = hit.slot;
            highlightRow = hit.row;
            highlightKind = lastClick = hit.part;
            break;
        case kRowHeading:
        case kAfterLastSlot:
            lastClick = hit.part;
            break;
        default:
            break;
    }
}

void ExamBoard::HeadingsPainted() {
    if (g_examSlotCount > 0) {
        if (highlightKind == 0) {
            highlightKind = kSlotHeading;
            highlightSlot = 0;
        }
        // With 4 slots left, a highlight on slot 5 moves to slot 3, the last one.
        if (highlightSlot >= g_examSlotCount) highlightSlot = g_examSlotCount - 1;
    }
    // With no slots the highlight keeps its value, so currentSlot can be 0 while g_examSlotCount
    // is 0. That is why deleting and clearing also test the upper bound.
    currentSlot = highlightSlot;
}

ExamAction ExamBoard::DoubleClick(const ExamHit& hit) {
    if (hit.part >= kSlotHeading && hit.part <= kLowerLine) currentSlot = hit.slot;
    if (hit.part >= kUpperLine && hit.part <= kRowHeading) currentRow = hit.row;
    switch (hit.part) {
        case kSlotHeading:
            return ExamAction::kLabelSlot;
        case kAfterLastSlot:
            return ExamAction::kAppendSlot;
        case kUpperLine:
            // A cell line takes the whole click, highlight and lastClick included. For the
            // headings lastClick is set later, by LabelCurrentSlot, AppendSlot or SetCounters,
            // once the change is made.
            Click(hit);
            // A subject is stored under a class, so a teacher who supervises none in this slot has
            // no cell to put it in.
            if (rows == ExamRows::kTeachers && SupervisedClass(hit.row, hit.slot) < 0) {
                Notice(kSetClassFirst);
                return ExamAction::kNone;
            }
            return ExamAction::kPickSubject;
        case kLowerLine:
            Click(hit);
            return rows == ExamRows::kClasses ? ExamAction::kPickSupervisor
                                              : ExamAction::kPickClass;
        case kRowHeading:
            return rows == ExamRows::kTeachers ? ExamAction::kEditCounters : ExamAction::kNone;
        default:
            return ExamAction::kNone;
    }
}

bool ExamBoard::LabelCurrentSlot(std::string_view label) {
    if (!RelabelSlot(currentSlot, label)) return false;
    lastClick = kSlotHeading;
    return true;
}

bool ExamBoard::AppendSlot(std::string_view label) {
    // The namespace is needed: inside the class the plain name would find this method instead of
    // the free function.
    if (!exam::AppendSlot(label)) return false;
    lastClick = kSlotHeading;
    return true;
}

bool ExamBoard::PickSubject(int subjectName) {
    if (currentSlot < 0 || currentRow < 0) return false;
    if (AssignCell(rows, AssignKind::kSubject, currentSlot, currentRow, subjectName) ==
        kNoClassInSlot) {
        Notice(kSetClassFirst);
        return false;
    }
    g_examModified = 1;
    return true;
}

bool ExamBoard::PickLowerLine(int picked) {
    if (currentSlot < 0 || currentRow < 0) return false;
    return AssignWithConditions(currentSlot, currentRow, picked);
}

// The row and the pick swap roles with the kind of rows: in class rows the row is the class and
// the pick a teacher, in teacher rows the reverse. The conditions are evaluated on the timetable
// itself, so the pick is stored first and judged afterwards.
bool ExamBoard::AssignWithConditions(int slot, int row, int picked) {
    const bool classRows = rows == ExamRows::kClasses;
    // Teacher rows use the pick as a class index, so it can't be negative. Class rows let -1
    // through, which is what Paste passes for a source without a supervisor.
    if (!classRows && picked < 0) return false;
    int& cell = classRows ? SupervisorAt(row, slot) : SupervisorAt(picked, slot);
    const int before = cell;
    const AssignKind kind = classRows ? AssignKind::kSupervisor : AssignKind::kClass;
    if (AssignCell(rows, kind, slot, row, picked) == kConflict) {
        Notice("設定できません。");
        return false;
    }
    g_examModified = 1;
    const int broken = EvaluateConditions(rows, conditions, slot, row);
    if (broken == 0) return true;
    // The old value goes back before the question, so answering no leaves the cell as it was.
    // Answering yes makes the same assignment again.
    cell = before;
    const std::string name = classRows ? TeacherName(picked) : ClassName(picked);
    if (!Ask(FormatConditionMessage(broken, conditions, name))) return false;
    AssignCell(rows, kind, slot, row, picked);
    return true;
}

void ExamBoard::SetCounters(int teacher, std::string_view results, std::string_view annual) {
    if (teacher < 0 || teacher >= g_teacherCount) return;
    TeacherRec& t = g_teachers[teacher];
    t.supervision[kExamResults] = ParseTypedCounter(results, t.supervision[kExamResults]);
    t.supervision[kExamAnnual] = ParseTypedCounter(annual, t.supervision[kExamAnnual]);
    g_teachersModified = 1;
    g_examModified = 1;
    lastClick = kRowHeading;
}

bool ExamBoard::InsertSlot(std::string_view label) {
    if (!exam::InsertSlot(currentSlot, label)) return false;
    ForgetSlots();
    return true;
}

bool ExamBoard::DeleteCurrentSlot() {
    if (currentSlot < 0 || currentSlot >= g_examSlotCount) {
        Notice("削除できませんでした。");
        return false;
    }
    if (!Ask("指定された試験日時を削除してよろしいですか。")) return false;
    exam::DeleteSlot(currentSlot);
    // A second delete is refused until a click or a repaint of the headings chooses a slot again.
    currentSlot = -1;
    ForgetSlots();
    return true;
}

void ExamBoard::ClearCurrentCell() {
    if (currentSlot < 0 || currentSlot >= g_examSlotCount) return;
    if (!Ask("指定されたデータをクリアしてよろしいですか。")) return;
    if (lastClick != kUpperLine && lastClick != kLowerLine) return;
    // ClearCell isn't told which line was clicked, so the upper and the lower line lead to the
    // same call.
    ClearCell(rows, currentSlot, currentRow);
    g_examModified = 1;
}

// Gives the numbers of CopySource::kind, or -1 when the last click was not on a cell line. The
// lower line shows the supervisor in class rows (0) and the class in teacher rows (1).
int ExamBoard::ClickedKind() const {
    if (lastClick == kUpperLine) return 2;
    if (lastClick == kLowerLine) return rows == ExamRows::kClasses ? 0 : 1;
    return -1;
}

std::string ExamBoard::Copy() {
    const int kind = ClickedKind();
    if (kind < 0 || currentSlot < 0 || currentRow < 0) return {};
    // Only the place is remembered, not its content. Paste reads the source cell when it runs, so
    // a change made there in between is what gets pasted.
    copy = CopySource{true, kind, currentSlot, currentRow};
    g_examModified = 1;
    std::string name;
    if (kind == 0) {
        // Cells hold teachers from 1 and TeacherName counts from 0: a stored 3 names teacher 2,
        // and an empty 0 becomes -1 and gives no name.
        const int teacher = SupervisorAt(currentRow, currentSlot) - 1;
        if (teacher >= 0) name = TeacherName(teacher);
    } else {
        const int cls =
            rows == ExamRows::kClasses ? currentRow : SupervisedClass(currentRow, currentSlot);
        if (kind == 1 && cls >= 0) name = ClassName(cls);
        if (kind == 2 && cls >= 0) name = SubjectNameText(SubjectAt(cls, currentSlot), 8);
    }
    if (name.empty()) return {};
    return "複写先を指定してください.[" + name + "] ";
}

void ExamBoard::Paste() {
    if (!copy.active || currentSlot < 0 || currentRow < 0) return;
    const int kind = ClickedKind();
    if (kind >= 0) g_examModified = 1;
    // A copy goes only onto a line of its own kind; a copied subject is not pasted on a lower
    // line.
    if (kind != copy.kind) return;
    switch (kind) {
        case 0:
            AssignWithConditions(currentSlot, currentRow, SupervisorAt(copy.row, copy.slot) - 1);
            return;
        case 1: {
            // A source teacher who supervises nothing there has no class to give.
            const int cls = SupervisedClass(copy.row, copy.slot);
            if (cls >= 0) AssignWithConditions(currentSlot, currentRow, cls);
            return;
        }
        default: {
            if (rows == ExamRows::kClasses) {
                SubjectAt(currentRow, currentSlot) = SubjectAt(copy.row, copy.slot);
                return;
            }
            const int target = SupervisedClass(currentRow, currentSlot);
            if (target < 0) {
                Notice(kSetClassFirst);
                return;
            }
            const int source = SupervisedClass(copy.row, copy.slot);
            // Subjects are pasted without the conditions. A source teacher who supervises nothing
            // there gives 0, which empties the target's subject.
            SubjectAt(target, currentSlot) = source >= 0 ? SubjectAt(source, copy.slot) : 0;
            return;
        }
    }
}

bool ExamBoard::UpdateResults() {
    if (!Ask("データを更新してもよろしいですか。")) return false;
    std::vector<int> counts(static_cast<std::size_t>(g_teacherCount));
    for (int t = 0; t < g_teacherCount; ++t)
        counts[static_cast<std::size_t>(t)] = CountTeacherCells(t);
    if (!AddToCounters(kExamResults, counts.data(), g_teacherCount, kExamCaption)) return false;
    g_teachersModified = 1;
    return true;
}

void ExamBoard::Reloaded() {
    // The loaded cells must be captured now, or a later Follow could write the cells of the
    // replaced timetable over them.
    codes.Capture();
    currentSlot = -1;
    lastClick = -1;
    ForgetSlots();
}

void ExamBoard::ForgetSlots() {
    // The source cell named a slot that has moved or gone.
    copy = CopySource{};
}

}  // namespace kvr::exam
