/*
 * Reads and changes the exam timetable through two global arrays, one of subjects and one of
 * supervisors, both indexed by class and slot. Because a cell belongs to a class, a question asked
 * from a teacher's side is answered by scanning the classes for that teacher's position + 1.
 * AssignCell and ClearCell use the same scan to turn a teacher row into its class before they
 * touch a subject.
 */
#include "exam/exam_cells.h"

#include "data/code.h"
#include "data/exam_timetable.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr::exam {

int& SubjectAt(int cls, int slot) {
    return g_examSubjects[ExamCellIndex(cls, slot)];
}

int& SupervisorAt(int cls, int slot) {
    return g_examSupervisors[ExamCellIndex(cls, slot)];
}

int SupervisedClass(int teacher, int slot) {
    for (int c = 0; c < g_classCount; ++c) {
        if (SupervisorAt(c, slot) == teacher + 1) return c;
    }
    return -1;
}

int CountTeacherCells(int teacher) {
    int n = 0;
    for (int c = 0; c < g_classCount; ++c) {
        for (int s = 0; s < g_examSlotCount; ++s) n += SupervisorAt(c, s) == teacher + 1 ? 1 : 0;
    }
    return n;
}

int CountSupervisedSlots(int cls) {
    int n = 0;
    for (int s = 0; s < g_examSlotCount; ++s) n += SupervisorAt(cls, s) != 0 ? 1 : 0;
    return n;
}

int RowCount(ExamRows rows) {
    return rows == ExamRows::kClasses ? g_classCount : g_teacherCount;
}

int CountSupervisions(ExamRows rows, int row) {
    if (row < 0 || row >= RowCount(rows)) return -1;
    return rows == ExamRows::kClasses ? CountSupervisedSlots(row) : CountTeacherCells(row);
}

bool TeachesClass(int teacher, int cls) {
    int head = 0;
    for (int r = 1; r <= g_pieceCount; ++r) {
        const PieceRec& piece = g_pieces[r - 1];
        // A record marked CONT continues the nearest unmarked record above it, so a class found on
        // record 6 (CONT) below record 4 (unmarked) is checked against the teachers of record 4.
        if (!HasMarker(piece.code, "CONT")) head = r;
        if (head == 0 || piece.classIndex != cls + 1) continue;
        int t = 0;
        for (int k = 1; GetPieceTeacher(k, head, &t) == 0; ++k) {
            if (t == teacher + 1) return true;
        }
    }
    return false;
}

int AssignCell(ExamRows rows, AssignKind kind, int slot, int row, int value) {
    switch (kind) {
        case AssignKind::kSubject: {
            const int cls = rows == ExamRows::kClasses ? row : SupervisedClass(row, slot);
            if (cls < 0) return kNoClassInSlot;
            const int previous = SubjectAt(cls, slot);
            // A value of -1 stores 0 and so empties the subject.
            SubjectAt(cls, slot) = value + 1;
            return previous - 1;
        }
        case AssignKind::kSupervisor: {
            // Keeps a teacher to one class per slot. The scan includes this very cell, so picking
            // its present supervisor again also returns kConflict.
            if (value >= 0 && SupervisedClass(value, slot) >= 0) return kConflict;
            const int previous = SupervisorAt(row, slot);
            SupervisorAt(row, slot) = value < 0 ? 0 : value + 1;
            return previous - 1;
        }
        case AssignKind::kClass: {
            // Unlike the supervisor case this never replaces anyone: the class must be without a
            // supervisor and the teacher free in the slot, which is why success returns -1, the
            // empty previous value.
            if (value < 0 || SupervisorAt(value, slot) != 0 || SupervisedClass(row, slot) >= 0)
                return kConflict;
            SupervisorAt(value, slot) = row + 1;
            return -1;
        }
    }
    return kConflict;
}

void ClearCell(ExamRows rows, int slot, int row) {
    const int cls = rows == ExamRows::kClasses ? row : SupervisedClass(row, slot);
    if (cls < 0) return;
    SubjectAt(cls, slot) = 0;
    SupervisorAt(cls, slot) = 0;
}

}  // namespace kvr::exam
