#include "master/subject_pick_rows.h"

#include <cstdio>

#include "base/sheet_layout_defaults.h"
#include "construction/cell_labels.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"

namespace kvr {

namespace {

bool IsOffered(const SubjectRec& rec, bool markedOnly) {
    if (IsSubjectContRow(rec)) return false;
    return !markedOnly || rec.mark == 1;
}

std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d ", value);
    return text;
}

}  // namespace

int CountPickableSubjects(bool markedOnly) {
    int count = 0;
    for (int row = 1; row <= g_subjectCount; ++row) {
        if (IsOffered(g_subjects[row - 1], markedOnly)) ++count;
    }
    return count;
}

int PickableSubjectRow(int n, bool markedOnly) {
    if (n < 1) return 0;
    int seen = 0;
    for (int row = 1; row <= g_subjectCount; ++row) {
        if (IsOffered(g_subjects[row - 1], markedOnly) && ++seen == n) return row;
    }
    return 0;
}

std::vector<std::string> PickableSubjectCells(int subjectRow) {
    std::vector<std::string> cells(6);
    if (subjectRow < 1 || subjectRow > g_subjectCount) return cells;
    const SubjectRec& subject = g_subjects[subjectRow - 1];
    cells[0] = NameOfCode(subject.subjectNameCode, false);
    if (cells[0].empty()) cells[0] = std::string(kUnresolvedLabel);
    SheetLayoutRec layout;
    InitSheetLayout(0, layout);
    layout.mm = 8;
    FormatSubjectTeacherRoomLabels(subjectRow, layout, &cells[1], &cells[2], nullptr);
    cells[3] = Number(subject.classCount);
    cells[4] = Number(subject.consecutiveLength);
    char units[32];
    if (g_weekMode == 3) {
        std::snprintf(units, sizeof units, "%2d(%2d)", subject.units,
                      subject.units + subject.extraWeek2Hours);
    } else {
        std::snprintf(units, sizeof units, "%2d", subject.units);
    }
    cells[5] = units;
    return cells;
}

}  // namespace kvr
