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

int TeacherIndexOf(const char* code) {
    if (code[0] == 'T' && IsNoneReference(code)) return 0;
    return FindTeacherByCode(code);
}

}  // namespace

void RefreshCodeIndexes() {
    for (int n = 0; n < g_subjectCount; ++n) {
        SubjectRec& s = g_subjects[n];
        s.teacherIndex = TeacherIndexOf(s.teacherCode);
        s.roomIndex = FindRoomByCode(s.roomCode);
    }
    for (int n = 0; n < g_specialSubjectCount; ++n) {
        SpecialSubjectRec& s = g_specialSubjects[n];
        if (IsSpecialSubjectContRow(s)) s.memberSubject = FindSubjectByCode(s.memberSubjectCode);
    }
    for (int n = 0; n < g_pieceCount; ++n) {
        PieceRec& p = g_pieces[n];
        p.classIndex = FindClassByCode(p.classCode);
        if (!IsPieceHeadRow(p)) continue;
        p.subjectIndex = p.subjectCode[0] == 'J' ? FindSpecialSubjectByCode(p.subjectCode)
                                                 : FindSubjectByCode(p.subjectCode);
    }
}

}  // namespace kvr
