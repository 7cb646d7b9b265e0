// The read-only lists that screens paint on their own client area: the
// other names (dictionary entries of kind 'Z') and the master records with a
// column catalogue (the teachers of the supervision search, the students, or
// only the students whose elective choices clash).
#pragma once

#include <string>
#include <vector>

#include "app_rules/list_table.h"

namespace kvr {

class CNameCodeListTable : public CModeListTable {
  public:
    static constexpr int kOtherNames = 10;
    static constexpr int kMaxRows = 999;

    // Mode 10: number, name and abbreviation of every 'Z' entry.
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int DrawRows(Canvas& canvas);

    int RowCountForMode() const;
    // The three cells of a row (from 0); empty past the last.
    std::vector<std::string> RowCells(int row) const;
};

enum PaintedMasterListKind {
    MASTER_LIST_TEACHER_DUTY = 7,
    MASTER_LIST_STUDENT = 9,
    MASTER_LIST_STUDENT_CLASH = 10,  // the students with the clash filter on
};

class CMasterListTable : public CListTable {
  public:
    static constexpr int kMaxKindColumns = 15;

    CMasterListTable();

    // Kind 10 is kind 9 with the clash filter on.
    int SetKind(int kind);
    int GetKind() const { return kind_; }
    bool ClashFilter() const { return clashOnly_; }
    // The catalogue code of a column of the current kind, -1 past the last.
    int ColumnCode(int column) const;

    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    // Every listed row in the window; a long list costs no more to paint
    // than the window it shows.
    int DrawRows(Canvas& canvas);

    int RowCountForKind() const;
    // Every listed student's head row (0-based), in table order.
    std::vector<int> ListedStudents() const;
    // The cells of a row (from 0) of the current kind; empty past the last.
    std::vector<std::string> RowCells(int row) const;

  private:
    std::vector<std::string> TeacherCells(int row) const;
    std::vector<std::string> StudentCells(int head, int number) const;
    // The 0-based table row of the listed student n (from 0), or -1.
    int NthListedStudent(int n) const;

    int kind_ = 0;
    bool clashOnly_ = false;
    // The 0-based table rows of the listed students, taken at each layout:
    // a paint or a scroll step looks only at the rows it shows.
    std::vector<int> listed_;
    bool laidOut_ = false;
};

}  // namespace kvr
