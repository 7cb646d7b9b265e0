// The students of a student sheet: the n-th student is the n-th head row of
// the student table (its chosen-subject rows are not students), and its
// cells are those of the class it belongs to.
#pragma once

#include <string>

#include "base/sheet_layout_rec.h"

namespace kvr {

int StudentSheetCount();
// 0-based row of the n-th student (n from 1), -1 when there are fewer.
int StudentSheetRow(int n);
// The class (1-based) of the student at row, 0 when its class is not found.
int StudentSheetClass(int row);
// The name or abbreviation (flgs) of the student at row cut to mc bytes;
// empty when row is no student.
std::string StudentSheetName(const SheetLayoutRec& layout, int row);

}  // namespace kvr
