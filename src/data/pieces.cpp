/*
 * Keeps the piece table and the values derived from it: each head's teacher count and kind, and
 * the assigned hours of teachers and classes. A piece is a head row followed directly by its class
 * rows, so a row's position decides which piece it belongs to. Appending fills in the derived
 * fields of a head, while deleting gives hours back before the rows they are read from disappear.
 * Kinds above 10 belong to pairs and are left alone by the kind updates here.
 */
#include "data/pieces.h"

#include <cstring>

#include "data/classes.h"
#include "data/code.h"
#include "data/piece_links.h"
#include "data/piece_pairs.h"
#include "data/piece_rec.h"
#include "data/rebuild_requests.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

bool IsRow(int n) {
    return g_pieces != nullptr && n >= 1 && n <= g_pieceCount;
}

bool IsHead(int n) {
    return IsRow(n) && IsPieceHeadRow(g_pieces[n - 1]);
}

// Hours of the piece in the packing of the counters.
int PackedHours(int row) {
    int length = 0, hours = 0, week2 = 0;
    GetPieceHours(row, &length, &hours, &week2);
    // In week modes 2 and 3 one number holds both weeks: 3 hours and 4 in week 2 give 3 + 4 * 256
    // = 1027. A single subtraction from a counter packed the same way then corrects both.
    return (g_weekMode == 2 || g_weekMode == 3) ? hours + week2 * 256 : hours;
}

void TakeClassHours(int cls, int hours) {
    if (g_classes != nullptr && cls >= 1 && cls <= g_classCount) {
        g_classes[cls - 1].assignedHours -= hours;
    }
}

int SubjectConsecutiveLength(const PieceRec& head) {
    if (head.subjectIndex < 1) return 0;
    if (head.subjectCode[0] == 'J') {
        if (head.subjectIndex > g_specialSubjectCount) return 0;
        return g_specialSubjects[head.subjectIndex - 1].consecutiveLength;
    }
    if (head.subjectIndex > g_subjectCount) return 0;
    return g_subjects[head.subjectIndex - 1].consecutiveLength;
}

}  // namespace

bool IsPieceHeadRow(const PieceRec& rec) {
    return rec.code[0] == 'P';
}

// The target's own work1 and work3 survive the copy, so a fresh target needs them set by its
// owner; work2 is copied like the other fields.
void CopyPieceRec(PieceRec* to, const PieceRec& from) {
    const int work1 = to->work1;
    const int work3 = to->work3;
    *to = from;
    to->work1 = work1;
    to->work3 = work3;
}

int GetPieceRec(int n, PieceRec* out) {
    if (!IsRow(n) || out == nullptr) return -1;
    CopyPieceRec(out, g_pieces[n - 1]);
    return 0;
}

int SetPieceRec(int n, const PieceRec& rec) {
    return TableSet(PieceTable(), n, rec);
}

int AppendPiece(const PieceRec& rec) {
    if (g_pieces == nullptr || g_pieceCount >= g_pieceCapacity) return -1;
    // The row is stored and counted first because the two calls below read it from the table and
    // reject rows beyond g_pieceCount.
    g_pieces[g_pieceCount++] = rec;
    PieceRec& added = g_pieces[g_pieceCount - 1];
    if (IsPieceHeadRow(added)) {
        // The teacher count has to be set before the kind, which is computed from the stored
        // count.
        added.teacherCount = CountPieceTeachers(g_pieceCount);
        added.kind = ComputePieceKind(g_pieceCount);
    } else {
        added.kind = 0;
    }
    added.work2 = 0;
    g_piecesModified = 1;
    RequestFullRebuild();
    return 0;
}

int DeletePieceRow(int n) {
    const RowOrderScope scope;
    if (TableDelete(PieceTable(), n) != 0) return -1;
    RequestFullRebuild();
    return 0;
}

int DeletePiece(int n) {
    if (!IsRow(n)) return -1;
    // The head and its class rows go as one delete: the board is put right
    // once the table holds whole pieces again.
    const RowOrderScope scope;
    if (!IsHead(n)) {
        // A class row alone: find its head, give back this class's hours and
        // keep the head's count of class rows true.
        int head = n - 1;
        while (head >= 1 && !IsHead(head)) --head;
        // The hours hang on the head's subject, so a class row without a head above it gives back
        // 0.
        const int hours = head >= 1 ? PackedHours(head) : 0;
        TakeClassHours(g_pieces[n - 1].classIndex, hours);
        DeletePieceRow(n);
        if (head >= 1) {
            PieceRec& h = g_pieces[head - 1];
            if (h.classRows > 1) --h.classRows;
            // Losing a class can take the piece from several classes to one, which lowers its kind
            // by 4. A paired kind must stay, or its partner would be left alone.
            if (h.kind <= 10) h.kind = ComputePieceKind(head);
        }
        return 0;
    }
    // The partner of a paired piece would keep a value no pair owns, and the
    // next pair would then start on an even value.
    if (IsPairedKind(g_pieces[n - 1].kind))
        DissolvePiecePair(PairNumberOfKind(g_pieces[n - 1].kind));
    // Hours and teachers are read while the head is still in the table; the first pass of the loop
    // below removes it.
    const int hours = PackedHours(n);
    int teacher = 0;
    // A teacher found on several rows of the piece gives the hours back once for each row.
    for (int k = 1; GetPieceTeacher(k, n, &teacher) != -1; ++k) {
        if (teacher > 0 && teacher <= g_teacherCount)
            g_teachers[teacher - 1].assignedHours -= hours;
    }
    do {
        // The class is read before the delete, since afterwards row n holds whatever followed. For
        // the same reason n stays fixed, and the loop ends at the next head or the end of the
        // table.
        const int cls = g_pieces[n - 1].classIndex;
        DeletePieceRow(n);
        TakeClassHours(cls, hours);
    } while (IsRow(n) && !IsHead(n));
    return 0;
}

int FindPieceByCode(const char* code) {
    const int found = TableFindByCode(PieceTable(), code);
    return found > 0 ? found : 0;
}

// Returns the number of class rows while more follow and 0 at the last one; a k below 1 means the
// head. For row 5 and k = 2 the class comes from index 5, the row just below the head.
int GetPieceClass(int k, int row, int* cls) {
    if (!IsHead(row)) return -1;
    const int rows = g_pieces[row - 1].classRows < 1 ? 1 : g_pieces[row - 1].classRows;
    if (k < 1) k = 1;
    if (k > rows || row + k - 1 > g_pieceCount) return -1;
    if (cls != nullptr) *cls = g_pieces[row + k - 2].classIndex;
    return k == rows ? 0 : rows;
}

// Copies kCodeLength bytes and adds no terminator, so the buffer must hold that many. Pieces on a
// special subject give -1.
int GetPieceSubjectNameCode(int row, char* code) {
    if (!IsHead(row)) return -1;
    const PieceRec& piece = g_pieces[row - 1];
    if (piece.subjectCode[0] != 'L') return -1;
    const int subject = piece.subjectIndex;
    if (subject < 1 || subject > g_subjectCount) return -1;
    std::memcpy(code, g_subjects[subject - 1].subjectNameCode, kCodeLength);
    return 0;
}

int GetSubjectTeacherCountByCode(const char* code) {
    const int row = FindSubjectByCode(code);
    if (row < 1) return 0;
    return BlockLength(SubjectTable(), row, IsSubjectContRow);
}

// A plain subject is found by its code, while a special subject is reached by the stored index and
// its members are added up until the first row that is not a continuation.
int CountPieceTeachers(int row) {
    if (!IsHead(row)) return 0;
    const PieceRec& piece = g_pieces[row - 1];
    if (piece.subjectCode[0] != 'J') return GetSubjectTeacherCountByCode(piece.subjectCode);
    const int head = piece.subjectIndex;
    if (head < 1 || head > g_specialSubjectCount) return 0;
    int total = 0;
    for (int m = head + 1; m <= g_specialSubjectCount; ++m) {
        const SpecialSubjectRec& member = g_specialSubjects[m - 1];
        if (!IsSpecialSubjectContRow(member)) break;
        total += GetSubjectTeacherCountByCode(member.memberSubjectCode);
    }
    return total;
}

int GetPieceRowCount(int row) {
    if (!IsHead(row)) return 0;
    const int teachers = CountPieceTeachers(row);
    const int classes = g_pieces[row - 1].classRows;
    return classes > teachers ? classes : teachers;
}

// Works from the stored teacherCount and classRows, so both must be current. Two teachers, a
// length of 2 and three classes give 4 + 4 = 8. The result is always below 10 and never carries a
// pair value.
int ComputePieceKind(int row) {
    if (!IsHead(row)) return 0;
    const PieceRec& piece = g_pieces[row - 1];
    const int teachers = piece.teacherCount;
    const int length = SubjectConsecutiveLength(piece);
    int kind = 1;
    if (teachers == 1 && length > 1) {
        kind = 2;
    } else if (teachers > 1 && length == 1) {
        kind = 3;
    } else if (teachers > 1 && length >= 2) {
        kind = 4;
    }
    return piece.classRows >= 2 ? kind + 4 : kind;
}

int RefreshPieceKinds() {
    for (int n = 1; n <= g_pieceCount; ++n) {
        if (IsHead(n) && g_pieces[n - 1].kind <= 10) g_pieces[n - 1].kind = ComputePieceKind(n);
    }
    return 0;
}

// Gives the same numbers as ComputePieceKind when all values are at least 1, without needing a
// row: one class, two teacher rows and length 1 give 3.
int PieceKindOf(int classCount, int teacherRows, int consecutiveLength) {
    if (classCount < 1) return 0;
    int kind = teacherRows > 1 ? 3 : 1;
    if (consecutiveLength >= 2) ++kind;
    return classCount > 1 ? kind + 4 : kind;
}

}  // namespace kvr
