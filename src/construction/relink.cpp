/*
 * Resolves the codes in subject, special-subject and piece rows to table positions and collects
 * error bits for the links that fail. RelinkPieces runs three passes in a fixed order, because
 * each reads what an earlier one stored: subjects find their teachers and rooms, special-subject
 * members find their subjects, and pieces find their subject and class. Errors travel the same
 * way, so a missing teacher of a subject ends up in the errorWord of the pieces that use it.
 */
#include "construction/relink.h"

#include <cstring>
#include <vector>

#include "construction/class_day_subjects.h"
#include "construction/engine_notices.h"
#include "construction/special_subject_pieces.h"
#include "data/class_cell_members.h"
#include "data/code.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

// Link flags of the special-subject member rows, by row, for the pieces'
// error words. They live only through one relink: a record field would be
// written to the special-subject file with the rest of the row.
std::vector<int> g_memberLinkFlags;

// The errors of a continuation row are added to its head row as well, since a piece reads the
// flags of the one row its code finds. With the head in row 4 and an unknown teacher in the LCONT
// row 5, both rows get kPieceErrorTeacher.
int RelinkSubjects() {
    int missing = 0;
    int head = 0;
    for (int row = 1; row <= g_subjectCount; ++row) {
        SubjectRec& rec = g_subjects[row - 1];
        rec.linkFlags = 0;
        if (!HasMarker(rec.code, "LCONT")) head = row;
        int errors = 0;
        // T9999 and R9999 are not looked up: they get 0 and -2 and raise no error. The room case
        // must be caught here, because FindRoomPosition answers -2 for it and the test for a
        // negative position would take that for a missing room.
        if (std::memcmp(rec.teacherCode, "T9999", 5) == 0) {
            rec.teacherIndex = 0;
        } else {
            rec.teacherIndex = FindTeacherPosition(rec.teacherCode);
            if (rec.teacherIndex < 0) errors |= kPieceErrorTeacher;
        }
        if (std::memcmp(rec.roomCode, "R9999", 5) == 0) {
            rec.roomIndex = -2;
        } else {
            rec.roomIndex = FindRoomPosition(rec.roomCode);
            if (rec.roomIndex < 0) errors |= kPieceErrorRoom;
        }
        if ((errors & kPieceErrorTeacher) != 0) ++missing;
        if ((errors & kPieceErrorRoom) != 0) ++missing;
        rec.linkFlags |= errors;
        if (head > 0) g_subjects[head - 1].linkFlags |= errors;
    }
    return missing;
}

int RelinkSpecialSubjectMembers() {
    int missing = 0;
    g_memberLinkFlags.assign(static_cast<std::size_t>(g_specialSubjectCount), 0);
    for (int row = 1; row <= g_specialSubjectCount; ++row) {
        SpecialSubjectRec& rec = g_specialSubjects[row - 1];
        if (!HasMarker(rec.code, "JCONT")) continue;
        int errors = 0;
        rec.memberSubject = FindSubjectPosition(rec.memberSubjectCode);
        if (rec.memberSubject < 0) {
            errors = kPieceErrorSubject;
            ++missing;
        } else {
            // The teacher and room positions come from RelinkSubjects, which has already counted
            // the missing ones; only the error bits are passed on here, and the count stays as it
            // is.
            const SubjectRec& subject = g_subjects[rec.memberSubject - 1];
            if (subject.roomIndex < 0 && subject.roomIndex != -2) errors |= kPieceErrorRoom;
            if (subject.teacherIndex < 0) errors |= kPieceErrorTeacher;
        }
        g_memberLinkFlags[static_cast<std::size_t>(row - 1)] = errors;
    }
    return missing;
}

int SpecialSubjectErrors(int head) {
    int errors = 0;
    for (int row = head + 1;
         row <= g_specialSubjectCount && HasMarker(g_specialSubjects[row - 1].code, "JCONT");
         ++row) {
        // The flags are empty when the member pass was skipped for want of a subject table.
        if (static_cast<std::size_t>(row - 1) < g_memberLinkFlags.size())
            errors |= g_memberLinkFlags[static_cast<std::size_t>(row - 1)];
    }
    return errors;
}

int RelinkPieceRows() {
    int missing = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        PieceRec& rec = g_pieces[row - 1];
        rec.errorWord = 0;
        if (rec.code[0] == 'P') {
            if (rec.subjectCode[0] == 'J') {
                rec.subjectIndex = FindSpecialSubjectPosition(rec.subjectCode);
                if (rec.subjectIndex < 0) {
                    rec.errorWord |= kPieceErrorSpecialSubject;
                    ++missing;
                } else {
                    rec.errorWord |= SpecialSubjectErrors(rec.subjectIndex);
                }
            } else {
                rec.subjectIndex = FindSubjectPosition(rec.subjectCode);
                if (rec.subjectIndex < 0) {
                    rec.errorWord |= kPieceErrorSubject;
                    ++missing;
                } else {
                    rec.errorWord |= g_subjects[rec.subjectIndex - 1].linkFlags;
                }
            }
            int length = 0, hours = 0, week2 = 0;
            GetPieceHours(row, &length, &hours, &week2);
            // Testing for length 0 first keeps the remainder from dividing by zero. 5 hours in
            // length 2 leave 1 over and set the bit, but missing does not grow, as no reference is
            // lacking.
            if (length == 0 || (length > 0 && hours % length != 0)) {
                rec.errorWord |= kPieceErrorLength;
            }
        }
        // Continuation rows carry a class of their own, so this runs for every row, not just the
        // heads.
        rec.classIndex = FindClassPosition(rec.classCode);
        if (rec.classIndex < 0) {
            rec.errorWord |= kPieceErrorClass;
            ++missing;
        }
    }
    return missing;
}

}  // namespace

int FindTeacherPosition(const char* code) {
    return TableFindByCode(TeacherTable(), code);
}

int FindRoomPosition(const char* code) {
    if (std::memcmp(code, "R9999", 5) == 0) return -2;
    return TableFindByCode(RoomTable(), code);
}

int FindSubjectPosition(const char* code) {
    return TableFindByCode(SubjectTable(), code);
}

int FindSpecialSubjectPosition(const char* code) {
    return TableFindByCode(SpecialSubjectTable(), code);
}

int FindClassPosition(const char* code) {
    return TableFindByCode(ClassTable(), code);
}

int FindPiecePosition(const char* code) {
    const int found = TableFindByCode(PieceTable(), code);
    return found > 0 ? found : 0;
}

int RelinkPieces() {
    BuildSpecialSubjectPieces();
    ForgetAllClassCellMembers();
    ForgetClassDaySubjects();
    ResetEngineNotices();
    int missing = 0;
    g_memberLinkFlags.clear();
    if (g_subjects != nullptr) missing += RelinkSubjects();
    if (g_specialSubjects != nullptr && g_subjects != nullptr)
        missing += RelinkSpecialSubjectMembers();
    if (g_pieces != nullptr) missing += RelinkPieceRows();
    // Cleared even when references are missing; the return value and the error words carry that.
    g_relinkNeeded = 0;
    return missing;
}

}  // namespace kvr
