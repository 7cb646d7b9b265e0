// What the exam timetable screen holds while it is open and every change it
// makes: clicks, picks through the four conditions, slots, copy and paste,
// clearing and the teachers' counters. The view opens the dialogs and
// forwards their results here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exam/exam_cell_codes.h"
#include "exam/exam_cells.h"
#include "exam/supervision_conditions.h"

namespace kvr::exam {

struct ExamDisplayOptions {
    int classAbbrev = 0;
    int teacherAbbrev = 0;
    int subjectAbbrev = 0;
    int classWidth = 8;
    int teacherWidth = 8;
    int subjectWidth = 8;
};

// Parts of the grid a point lies in.
enum ExamPart {
    kNoPart = -1,
    kSlotHeading = 1,
    kUpperLine = 2,
    kLowerLine = 3,
    kRowHeading = 4,
    kAfterLastSlot = 5,
};

struct ExamHit {
    int part = kNoPart;
    int slot = -1;
    int row = -1;
};

// What a double click asks the view to open.
enum class ExamAction {
    kNone,
    kLabelSlot,       // the exam-date dialog preset with the slot's label
    kAppendSlot,      // the exam-date dialog, empty
    kPickSubject,     // the pick dialog over subject names
    kPickSupervisor,  // over teachers
    kPickClass,       // over classes
    kEditCounters,    // the teacher's two counters
};

// An up-down step of the conditions' and display dialogs: a change of 0 or
// less adds one up to highest, a positive change takes one down to lowest.
int SpinValue(int value, int delta, int lowest, int highest);

// The pick dialog's kinds, its caption and rows in table order.
enum PickKind { kPickSubjects = 1, kPickClasses = 2, kPickTeachers = 3 };
const char* PickCaption(int kind);
std::vector<std::string> PickRows(int kind);

struct CopySource {
    bool active = false;
    int kind = -1;  // 0 supervisor, 1 class, 2 subject
    int slot = 0;
    int row = 0;
};

class ExamBoard {
  public:
    // An opened screen: an empty timetable and the state's first values;
    // subject names shown subjectWidth characters wide.
    void Open(int subjectWidth);

    ExamRows rows = ExamRows::kClasses;
    ExamDisplayOptions options;
    SupervisionConditions conditions;
    int firstRow = 0;
    int firstSlot = 0;
    int highlightSlot = 0;
    int highlightRow = 0;
    int highlightKind = 0;
    int currentSlot = -1;
    int currentRow = -1;
    int lastClick = -1;
    CopySource copy;
    // The cells by their records' codes, followed before and taken after
    // each of the screen's turns.
    ExamCellCodes codes;

    int RowCount() const { return exam::RowCount(rows); }
    void SetRows(ExamRows kind);

    void Click(const ExamHit& hit);
    // Painting the slot headings settles the highlight on an existing slot
    // and makes it the current slot.
    void HeadingsPainted();
    // Takes the hit as a click and says what to open.
    ExamAction DoubleClick(const ExamHit& hit);

    // Results of the dialogs opened for a double click.
    bool LabelCurrentSlot(std::string_view label);
    bool AppendSlot(std::string_view label);
    bool PickSubject(int subjectName);
    // The supervisor (class rows) or class (teacher rows) through the
    // conditions; false when refused or declined.
    bool PickLowerLine(int picked);
    void SetCounters(int teacher, std::string_view results, std::string_view annual);

    bool InsertSlot(std::string_view label);
    // Asks first; false when nothing was deleted.
    bool DeleteCurrentSlot();
    void ClearCurrentCell();

    // The message-line prompt of a copy ("" for an empty source).
    std::string Copy();
    void Paste();
    // Adds the timetable's supervisions to the teachers' results, after asking.
    bool UpdateResults();
    // The copy source and highlight point at slots a load replaced.
    void Reloaded();

    // The 10-byte dictionary name of a class or a teacher.
    static std::string ClassName(int cls);
    static std::string TeacherName(int teacher);

  private:
    bool AssignWithConditions(int slot, int row, int picked);
    int ClickedKind() const;
    void ForgetSlots();
};

}  // namespace kvr::exam
