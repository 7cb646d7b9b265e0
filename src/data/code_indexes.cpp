/*
 * Looks up again, from the stored codes, the row positions kept in subject rows, special subject
 * rows and pieces. The lookups go by code alone, so no pass depends on another's result.
 */
#include "data/code_indexes.h"

#include "data/classes.h"
#include "data/code.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/rooms.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teachers.h"

namespace kvr {

namespace {

constexpr int kNoneRoomIndex = -2;

}  // namespace

void LinkSubjectRow(SubjectRec* row) {
    row->teacherIndex = IsNoneReference(row->teacherCode) ? 0 : FindTeacherByCode(row->teacherCode);
    row->roomIndex =
        IsNoneReference(row->roomCode) ? kNoneRoomIndex : FindRoomByCode(row->roomCode);
}

void RefreshCodeIndexes() {
    for (int n = 0; n < g_subjectCount; ++n) LinkSubjectRow(&g_subjects[n]);
    for (int n = 0; n < g_specialSubjectCount; ++n) {
        SpecialSubjectRec& s = g_specialSubjects[n];
        if (IsSpecialSubjectContRow(s)) s.memberSubject = FindSubjectByCode(s.memberSubjectCode);
    }
    for (int n = 0; n < g_pieceCount; ++n) {
        PieceRec& p = g_pieces[n];
        p.classIndex = FindClassByCode(p.classCode);
        // Every piece row gets its class position, but only head rows get a subject position here.
        if (!IsPieceHeadRow(p)) continue;
        // The code's first letter decides which table subjectIndex counts in, so a reader must
        // check for 'J' before using it.
        p.subjectIndex = p.subjectCode[0] == 'J' ? FindSpecialSubjectByCode(p.subjectCode)
                                                 : FindSubjectByCode(p.subjectCode);
    }
}

}  // namespace kvr
