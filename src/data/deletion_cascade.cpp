/*
 * Removes a record's traces from other tables before the record itself goes. Optional references,
 * such as a class's grade or a subject's room, are overwritten with the none code, while rows that
 * depend on the record are deleted, and a deleted subject takes its pieces and memberships along.
 * The WithRefs functions check the position, copy the code out, run the cascade and then delete
 * the record. Except for grades, they find the position again by code and refresh the code indexes
 * afterwards. Positions passed in are 1-based.
 */
#include "data/deletion_cascade.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/classes.h"
#include "data/code.h"
#include "data/code_indexes.h"
#include "data/grade_rec.h"
#include "data/high_school_cascade.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/structure_kinds.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr {

namespace {

// True means the field held the code and was overwritten, so callers raise a table's modified flag
// only when one of its rows changed.
bool ReplaceWithNone(char* field, const char* code, char kind) {
    if (!CodesEqual(field, code)) return false;
    SetNoneCode(field, kind);
    return true;
}

// Deletes every subject block with a row for which match holds; rescans
// from the deleted head's position.
template <class Match>
int DeleteSubjectsWhere(Match match) {
    const RowOrderScope scope;
    int head = 0;
    for (int row = 1; row <= g_subjectCount; ++row) {
        // A continuation row is matched on its own fields but condemns the block of the head above
        // it; rows before any head are skipped.
        if (!IsSubjectContRow(g_subjects[row - 1])) head = row;
        if (head == 0 || !match(g_subjects[row - 1])) continue;
        // The copy outlives the row: it drives the cascade and then finds the block again for the
        // delete.
        char headCode[kCodeLength];
        std::memcpy(headCode, g_subjects[head - 1].code, kCodeLength);
        DeleteSubjectRefs(headCode);
        const int at = FindSubjectByCode(headCode);
        if (at > 0) DeleteSubject(at);
        // Later blocks moved up: the pieces' subject positions follow them.
        RefreshCodeIndexes();
        g_subjectsModified = 1;
        // With a block in rows 4 to 6 and a match in row 6, row becomes 3 and the loop's increment
        // brings it to 4, where the next block now starts.
        row = head - 1;
        head = 0;
    }
    return 0;
}

// A piece made from an elective group for more than one class. The save
// makes such pieces anew from the groups' class lists, with the codes they
// had, so the group's other classes keep it: were it deleted whole with the
// class of its head, its places on the board would be let go while the
// saved data still has it for them.
bool IsSharedElectivePiece(int head) {
    // The bound on head comes before the next row is read. A PX piece with a single class has no
    // further row, so it fails the test and is deleted whole.
    const PieceRec& piece = g_pieces[head - 1];
    return IsPieceHeadRow(piece) && HasMarker(piece.code, "PX") && head < g_pieceCount &&
           !IsPieceHeadRow(g_pieces[head]);
}

// The head and the row below it exchange their classes, so that the head's
// class stands in a further class row, which can go alone.
void PutClassBelowHead(int head) {
    PieceRec& first = g_pieces[head - 1];
    PieceRec& next = g_pieces[head];
    // Code and index are swapped as a pair, so each classIndex still belongs to the classCode
    // beside it.
    std::swap_ranges(first.classCode, first.classCode + kCodeLength, next.classCode);
    std::swap(first.classIndex, next.classIndex);
}

}  // namespace

int ClearGradeRefs(const char* code) {
    for (int n = 0; n < g_classCount; ++n) {
        if (ReplaceWithNone(g_classes[n].gradeCode, code, 'G')) g_classesModified = 1;
    }
    return 0;
}

int ClearMeetingRefs(const char* code) {
    for (int n = 0; n < g_teacherCount; ++n) {
        for (auto& meeting : g_teachers[n].meetingCodes) {
            if (ReplaceWithNone(meeting, code, 'M')) g_teachersModified = 1;
        }
    }
    return 0;
}

int ClearSubjectAreaRefs(const char* code) {
    for (int n = 0; n < g_subjectCount; ++n) {
        if (ReplaceWithNone(g_subjects[n].subjectAreaCode, code, 'S')) g_subjectsModified = 1;
    }
    for (int n = 0; n < g_teacherCount; ++n) {
        if (ReplaceWithNone(g_teachers[n].subjectAreaCode, code, 'S')) g_teachersModified = 1;
    }
    return 0;
}

int ClearRoomRefs(const char* code) {
    for (int n = 0; n < g_subjectCount; ++n) {
        if (ReplaceWithNone(g_subjects[n].roomCode, code, 'R')) {
            // The index changes together with the code, so the row does not keep the value it had
            // for the deleted room.
            g_subjects[n].roomIndex = -2;
            g_subjectsModified = 1;
        }
    }
    return 0;
}

int DeleteClassRefs(const char* code) {
    const RowOrderScope scope;
    // The row number advances only when nothing was deleted, since the rows below move up into the
    // freed place.
    for (int row = 1; row <= g_pieceCount;) {
        if (!CodesEqual(g_pieces[row - 1].classCode, code)) {
            ++row;
            continue;
        }
        // A head takes its whole piece; a further class row only itself.
        if (IsSharedElectivePiece(row)) {
            // With the class in head row 5 and another class in row 6, the swap puts it in row 6
            // and the delete below removes just that row, leaving the head with the other class.
            PutClassBelowHead(row);
            ++row;
        }
        DeletePiece(row);
        g_piecesModified = 1;
    }
    for (int n = 0; n < g_teacherCount; ++n) {
        if (ReplaceWithNone(g_teachers[n].homeroomClassCode, code, 'C')) g_teachersModified = 1;
    }
    ClearClassFromHighSchoolTables(code);
    return 0;
}

// Continuation rows are compared as well, so a subject with several teachers goes whole when one
// of them is deleted.
int DeleteSubjectsOfTeacher(const char* code) {
    return DeleteSubjectsWhere(
        [code](const SubjectRec& r) { return CodesEqual(r.teacherCode, code); });
}

int DeleteSubjectsOfSubjectName(const char* code) {
    return DeleteSubjectsWhere([code](const SubjectRec& r) {
        return !IsSubjectContRow(r) && CodesEqual(r.subjectNameCode, code);
    });
}

int DeletePiecesOfCode(const char* code) {
    const RowOrderScope scope;
    for (int row = 1; row <= g_pieceCount;) {
        const PieceRec& piece = g_pieces[row - 1];
        if (IsPieceHeadRow(piece) && CodesEqual(piece.subjectCode, code)) {
            DeletePiece(row);
            g_piecesModified = 1;
        } else {
            ++row;
        }
    }
    return 0;
}

int DeleteSubjectRefs(const char* code) {
    const RowOrderScope scope;
    DeletePiecesOfCode(code);
    RemoveSubjectFromSpecialSubjects(code);
    RemoveSubjectFromHighSchoolTables(code);
    return 0;
}

int RemoveSubjectFromSpecialSubjects(const char* code) {
    int head = 0;
    for (int row = 1; row <= g_specialSubjectCount;) {
        const SpecialSubjectRec& rec = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(rec)) {
            head = row;
            ++row;
            continue;
        }
        // Members of an elective special subject are left in place here; other special subjects
        // lose the member row under the last head seen.
        const bool elective = head > 0 && IsElectiveSpecialSubject(head) == 1;
        if (head > 0 && !elective && CodesEqual(rec.memberSubjectCode, code)) {
            DeleteSpecialSubjectMember(head, row);
        } else {
            ++row;
        }
    }
    return 0;
}

int DeleteClassWithRefs(int n) {
    if (g_classes == nullptr || n < 1 || n > g_classCount) return -1;
    const RowOrderScope scope;
    char code[kCodeLength];
    std::memcpy(code, g_classes[n - 1].code, kCodeLength);
    DeleteClassRefs(code);
    const int result = DeleteClass(FindClassByCode(code));
    // Refreshed even when the delete failed, since the cascade may already have removed pieces.
    RefreshCodeIndexes();
    return result < 0 ? -1 : 0;
}

int DeleteGradeWithRefs(int n) {
    if (g_grades == nullptr || n < 1 || n > g_gradeCount) return -1;
    char code[kCodeLength];
    std::memcpy(code, g_grades[n - 1].code, kCodeLength);
    ClearGradeRefs(code);
    // The original position is still good here, because clearing class fields moves no grade row.
    // Any nonzero result counts as failure, and the reload flag is set only after success.
    if (DeleteGrade(n) != 0) return -1;
    g_eventsReloadPending = 1;
    return 0;
}

int DeleteTeacherWithRefs(int n) {
    if (g_teachers == nullptr || n < 1 || n > g_teacherCount) return -1;
    const RowOrderScope scope;
    char code[kCodeLength];
    std::memcpy(code, g_teachers[n - 1].code, kCodeLength);
    // The subjects go first, each with its own pieces and memberships, so none is left naming a
    // missing teacher.
    DeleteSubjectsOfTeacher(code);
    const int result = DeleteTeacher(FindTeacherByCode(code));
    RefreshCodeIndexes();
    return result < 0 ? -1 : 0;
}

int DeleteRoomWithRefs(int n) {
    if (g_rooms == nullptr || n < 1 || n > g_roomCount) return -1;
    const RowOrderScope scope;
    char code[kCodeLength];
    std::memcpy(code, g_rooms[n - 1].code, kCodeLength);
    ClearRoomRefs(code);
    const int result = DeleteRoom(FindRoomByCode(code));
    RefreshCodeIndexes();
    return result < 0 ? -1 : 0;
}

int DeleteSubjectWithRefs(int n) {
    // A continuation row is refused because the cascade works from the code of the head.
    if (g_subjects == nullptr || n < 1 || n > g_subjectCount ||
        IsSubjectContRow(g_subjects[n - 1])) {
        return -1;
    }
    const RowOrderScope scope;
    char code[kCodeLength];
    std::memcpy(code, g_subjects[n - 1].code, kCodeLength);
    DeleteSubjectRefs(code);
    const int result = DeleteSubject(FindSubjectByCode(code));
    RefreshCodeIndexes();
    return result < 0 ? -1 : 0;
}

}  // namespace kvr
