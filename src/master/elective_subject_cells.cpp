/*
 * Collects the marked subjects and turns each into the eight texts of its grid row. Row numbers
 * here are 1-based, while the subject table and the group lookup count from 0, so each access
 * subtracts one. Nothing is cached: names, group and labels are looked up anew at each call, and
 * only the sort changes shared data.
 */
#include "master/elective_subject_cells.h"

#include <cstring>

#include "base/fixed_number.h"
#include "base/sheet_layout_defaults.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/rebuild_requests.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "labels/cell_labels.h"

namespace kvr {

std::vector<int> ElectiveSubjectRows() {
    std::vector<int> rows;
    for (int row = 1; row <= g_subjectCount && g_subjects != nullptr; ++row) {
        const SubjectRec& rec = g_subjects[row - 1];
        if (!IsSubjectContRow(rec) && rec.mark == 1) rows.push_back(row);
    }
    return rows;
}

std::string ElectiveGroupNameOfSubject(int subjectRow) {
    if (subjectRow < 1 || subjectRow > g_subjectCount) return {};
    // A negative or out-of-range result means no group, and the name stays empty.
    const int head = GetElectiveGroupOfSubject(subjectRow - 1);
    if (head < 0 || head >= g_electiveGroupCount) return {};
    const ElectiveGroupRec& group = g_electiveGroups[head];
    // A name that fills the whole field has no terminating zero, so the length is bounded by the
    // field size.
    return std::string(group.name, strnlen(group.name, sizeof group.name));
}

void SortSubjectsByElectiveGroup() {
    SortSubjectsByCodeField(5);
    RequestRelink();
    RaiseRebuildNeeded(2);
    g_subjectsModified = 1;
}

std::string FixedCount(int value, int width, const char* suffix) {
    std::string text(static_cast<std::size_t>(width), ' ');
    // With width 2 and suffix " ", the value 7 gives " 7 ".
    IntToFixed(value, width, text.data());
    return text + suffix;
}

ElectiveSubjectCells MakeElectiveSubjectCells(int subjectRow) {
    ElectiveSubjectCells cells;
    // A row outside the table gives eight empty texts instead of an error.
    if (subjectRow < 1 || subjectRow > g_subjectCount) return cells;
    const SubjectRec& subject = g_subjects[subjectRow - 1];
    cells[0] = NameOfCode(subject.subjectNameCode, false);
    cells[1] = NameOfCode(subject.subjectNameCode, true);
    cells[2] = ElectiveGroupNameOfSubject(subjectRow);
    SheetLayoutRec layout;
    InitSheetLayout(0, layout);
    layout.mm = 8;
    FormatSubjectTeacherRoomLabels(subjectRow, layout, &cells[3], &cells[4], nullptr);
    cells[5] = FixedCount(subject.classCount, 2, " ");
    cells[6] = FixedCount(subject.consecutiveLength, 2, " ");
    cells[7] = FixedCount(subject.units, 2, " ");
    return cells;
}

}  // namespace kvr
