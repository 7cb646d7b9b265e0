/*
 * Turns the n-th student of a sheet into a row of the student table, and that row into a class
 * number and a name. Continuation rows are left out of the count and refused as rows, so a caller
 * gets the row from n first and passes that row to the class and name lookups.
 */
#include "sheet/student_rows.h"

#include <algorithm>

#include "base/fixed_field.h"
#include "data/classes.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

const StudentRec* StudentHead(int row) {
    if (g_students == nullptr || row < 0 || row >= g_studentCount) return nullptr;
    const StudentRec& rec = g_students[row];
    return IsStudentContRow(rec) ? nullptr : &rec;
}

}  // namespace

int StudentSheetCount() {
    int count = 0;
    for (int row = 0; g_students != nullptr && row < g_studentCount; ++row)
        if (!IsStudentContRow(g_students[row])) ++count;
    return count;
}

int StudentSheetRow(int n) {
    return n < 1 ? -1 : GetNthStudentPos(n);
}

int StudentSheetClass(int row) {
    const StudentRec* head = StudentHead(row);
    if (head == nullptr) return 0;
    // A negative lookup result becomes 0, the value callers test for "no class".
    return std::max(0, FindClassByCode(head->classCode));
}

std::string StudentSheetName(const SheetLayoutRec& layout, int row) {
    const StudentRec* head = StudentHead(row);
    if (head == nullptr) return {};
    return ToField(NameOfCode(head->code, layout.flgs == 1), std::max(0, layout.mc));
}

}  // namespace kvr
