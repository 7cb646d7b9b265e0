// Lists of one kind of entity, one per row (the pickers and selection
// dialogs), the sort keys of a master-data list, and the single-column lists
// of grades, subject areas and classes.
#pragma once

#include <string>

#include "app_rules/list_table.h"

namespace kvr {

enum CodeListMode {
    CODELIST_CLASS = 0,
    CODELIST_TEACHER = 1,
    CODELIST_ROOM = 2,
    CODELIST_SUBJECT = 3,
    CODELIST_SUBJECT_AREA = 5,
    CODELIST_GRADE = 6,
    CODELIST_STUDENT = 10,
    CODELIST_MONTH = 99,
};

class CCodeListTable : public CModeListTable {
  public:
    // Stores the mode and starts a clear choice in flag array 0.
    int SetMode(int mode);
    // One column of the mode, its row count, then the layout with the bottom
    // raised by three rows of rowHeight for the owner's buttons.
    int LayoutForMode(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar,
                      int rowHeight);
    int LayoutForModeFixed(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    // Every visible row of the mode in column 0; the owner fills the rest.
    int DrawRows(Canvas& canvas);

    // The rows of the mode and the text of one (rows from 0).
    int RowCountForMode() const;
    std::string RowText(int row) const;

  private:
    bool SetColumnForMode();
};

class CSortItemListTable : public CModeListTable {
  public:
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int DrawRows(Canvas& canvas);
    int RowCountForMode() const;
};

// One row per subject-attribute kind (mode 0: " なし" and the ten names, or
// eight in a two-week cycle without Saturdays), per grade (mode 1), per
// subject-area entry of the name dictionary (2) or per class (3): a blank
// and the name's first 8 bytes.
class CSingleColumnListTable : public CModeListTable {
  public:
    // The column, heading and rows of the mode, then the table's layout.
    int LayoutForMode(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int RowCountForMode() const;
    int DrawRows(Canvas& canvas);
};

}  // namespace kvr
