// The list of subjects to choose from in the piece-adding dialog and in the
// member pickers of special subjects, courses and elective groups. Its mode
// word says which subjects it offers (SubjectPickMode), its teacher filter
// whose subjects the teacher modes keep.
#pragma once

#include <vector>

#include "app_rules/list_table.h"

namespace kvr {

class CSubjectPickListTable : public CModeListTable {
  public:
    CSubjectPickListTable();

    void SetTeacherFilter(int teacher);
    int TeacherFilter() const { return teacher_; }

    // The rows the mode offers now.
    int CountRows(bool markedOnly) const;
    // The subject (modes 0, 1) or special-subject row (modes 2-5) shown on
    // the 0-based row; 0 when there is none.
    int RecordOfRow(int row, bool markedOnly) const;

    // Columns, heading and row count, then the table's layout: the picker's
    // (regular subjects, optionally only the marked ones), the regular
    // subjects' and the special and split-lesson subjects'.
    int LayoutPicker(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar,
                     bool markedOnly);
    int LayoutSubjects(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int LayoutSpecialSubjects(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);

    // The visible rows of the mode, then the empty rows filled.
    int DrawRows(Canvas& canvas, bool markedOnly = false);

  private:
    int LayoutWithWidths(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar,
                         int nameWidth, bool markedOnly);

    int teacher_ = 0;
};

}  // namespace kvr
