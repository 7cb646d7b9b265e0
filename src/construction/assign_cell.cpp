#include "construction/assign_cell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/host.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/week_cells.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

constexpr const char* kCaption = "割当て";

// A lesson standing on the board: where its run starts and the state its
// first cell holds (-1 confirmed).
struct StandingRun {
    int piece;
    int day;
    int start;
    int state;
};

int SubjectRows(int head) {
    return std::max(1, static_cast<int>(g_subjects[head - 1].rowCount));
}

// The first free code of the form letter, four digits, five blanks: its
// bytes after the letter match those of no code of the table.
template <class Rec>
bool FreeCode(char letter, const Rec* table, int count, int limit, char* code) {
    for (int j = 1; j <= limit; ++j) {
        char text[16];
        std::snprintf(text, sizeof text, "%c%04d     ", letter, (10000 + j) % 10000);
        bool used = false;
        for (int n = 0; n < count && !used; ++n)
            used = std::memcmp(table[n].code + 1, text + 1, kCodeLength - 1) == 0;
        if (!used) {
            std::memcpy(code, text, kCodeLength);
            return true;
        }
    }
    return false;
}

// Another piece that names the same subject row (a special-subject piece
// holds its own table's row there and is counted as the engine has it).
bool SubjectShared(int piece, int head) {
    for (int q = 1; q <= g_pieceCount; ++q)
        if (q != piece && g_pieces[q - 1].subjectIndex == head) return true;
    return false;
}

// Special-subject pieces that book this subject's rows as one of their members.
bool UsesSubjectAsMember(int piece, int head) {
    if (!IsPieceHead(piece) || !IsSpecialSubjectPiece(piece)) return false;
    const int special = g_pieces[piece - 1].subjectIndex;
    if (special < 1 || special > g_specialSubjectCount) return false;
    for (int m = special + 1;
         m <= g_specialSubjectCount && HasMarker(g_specialSubjects[m - 1].code, "JCONT"); ++m) {
        if (g_specialSubjects[m - 1].memberSubject == head) return true;
    }
    return false;
}

// Every run of the piece on the board, read in its first class's row.
void CollectRuns(int piece, std::vector<StandingRun>* runs) {
    const int cls = FirstPieceClass(piece);
    if (cls <= 0) return;
    const int length = std::max(PieceLength(piece), 1);
    for (int day = 1; day <= LastBuiltDay(); ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            if (GetClassCellPiece(cls, day, period) != piece) continue;
            const int start = FindRunStartOf(piece, cls, day, period, length);
            if (start != period) continue;
            runs->push_back({piece, day, start, GetClassCellState(cls, day, start)});
        }
    }
}

// A lesson goes back where it stood: confirmed as it was, else at the
// penalty the engine gives it now. One that cannot stand there any more is
// left to be placed rather than stored as confirmed.
void PutBack(const StandingRun& run) {
    int penalty = -1;
    if (run.state != -1) {
        penalty = EvaluatePlacement(run.piece, run.day, run.start);
        if (penalty < 0) return;
    } else {
        g_violationFlags = 0;
    }
    PutPiece(run.piece, run.day, run.start, penalty, 0);
}

// Appends a copy of the subject block; the head of the copy, 0 when no
// code is free or the table is full.
int CopySubjectRows(int head) {
    char code[kCodeLength];
    if (!FreeCode('L', g_subjects, g_subjectCount, g_maxSubjects, code)) return 0;
    const int rows = SubjectRows(head);
    if (g_subjectCount + rows > g_maxSubjects) return 0;
    const int copy = g_subjectCount + 1;
    for (int k = 0; k < rows; ++k) {
        SubjectRec rec = g_subjects[head - 1 + k];
        if (k == 0)
            std::memcpy(rec.code, code, kCodeLength);
        else
            CopyCode(rec.code, "LCONT");
        if (AppendSubject(rec) != 0) return 0;
    }
    g_subjectsModified = 1;
    return copy;
}

// The k-th chosen teacher or room into the k-th row of the block.
void SetSubjectRowsFromChoice(int mode, int head, const std::vector<int>& chosen) {
    const int rows = SubjectRows(head);
    int k = 0;
    for (std::size_t n = 0; n < chosen.size() && k < rows; ++n) {
        if (chosen[n] == 0) continue;
        SubjectRec& rec = g_subjects[head - 1 + k];
        const int entity = static_cast<int>(n) + 1;
        if (mode == kAssignRooms) {
            std::memcpy(rec.roomCode, g_rooms[n].code, kCodeLength);
            rec.roomIndex = entity;
        } else {
            std::memcpy(rec.teacherCode, g_teachers[n].code, kCodeLength);
            rec.teacherIndex = entity;
        }
        ++k;
    }
    g_subjectsModified = 1;
}

// Appends a copy of the piece's rows for the subject block at head; the new
// piece's head row, 0 when no code is free or the table is full.
int CopyPieceRows(int piece, int head) {
    char code[kCodeLength];
    if (!FreeCode('P', g_pieces, g_pieceCount, g_pieceCapacity, code)) return 0;
    const int rows = std::max(1, static_cast<int>(g_pieces[piece - 1].classRows));
    if (g_pieceCount + rows > g_pieceCapacity) return 0;
    const int copy = g_pieceCount + 1;
    for (int k = 0; k < rows; ++k) {
        PieceRec rec{};
        CopyPieceRec(&rec, g_pieces[piece - 1 + k]);
        if (k == 0) {
            std::memcpy(rec.code, code, kCodeLength);
            std::memcpy(rec.subjectCode, g_subjects[head - 1].code, kCodeLength);
            rec.subjectIndex = head;
        } else {
            CopyCode(rec.code, "CONT");
        }
        if (AppendPiece(rec) != 0) return 0;
    }
    return copy;
}

int ChosenCount(int mode, const std::vector<int>& chosen) {
    const int entities = mode == kAssignRooms ? g_roomCount : g_teacherCount;
    int count = 0;
    for (std::size_t n = 0; n < chosen.size(); ++n) {
        if (chosen[n] == 0) continue;
        if (static_cast<int>(n) >= entities) return -1;
        ++count;
    }
    return count;
}

}  // namespace

int AssignablePiece(int cls, int day, int period) {
    if (cls < 1 || cls > g_classCount) return 0;
    const int piece = GetClassCellPiece(cls, day, period);
    if (!IsPieceHead(piece)) return 0;
    if (IsSpecialSubjectPiece(piece) || PieceKind(piece) > kPairKindBase) return 0;
    return PieceSubjectRow(piece) > 0 ? piece : 0;
}

int AssignRequiredCount(int piece) {
    const int head = PieceSubjectRow(piece);
    return head > 0 ? SubjectRows(head) : 0;
}

AssignOutcome AssignChosen(int cls, int day, int period, int mode, int scope,
                           const std::vector<int>& chosen) {
    const int piece = AssignablePiece(cls, day, period);
    if (piece == 0) return AssignOutcome::kNothing;
    int head = PieceSubjectRow(piece);
    const int rows = SubjectRows(head);
    if (ChosenCount(mode, chosen) != rows) return AssignOutcome::kNothing;
    const int length = std::max(1, static_cast<int>(g_subjects[head - 1].consecutiveLength));
    const int start = FindRunStart(cls, day, period);
    const bool shared = SubjectShared(piece, head);
    // A piece of a single lesson has nothing to split off: it is rewritten whole.
    const bool split = scope != kAssignWholePiece && g_subjects[head - 1].units > length;

    // Every limit is checked before anything changes, so a refusal leaves
    // the tables and the board as they were.
    char spare[kCodeLength];
    const int subjectsNeeded = (shared ? rows : 0) + (split ? rows : 0);
    if (g_subjectCount + subjectsNeeded > g_maxSubjects ||
        (subjectsNeeded > 0 && !FreeCode('L', g_subjects, g_subjectCount, g_maxSubjects, spare))) {
        CurrentHost().ShowText("科目数の制限を越えました。割当てできません。", kCaption,
                               MessageIcon::kInformation);
        return AssignOutcome::kRefused;
    }
    if (split && (g_pieceCount + std::max(1, static_cast<int>(g_pieces[piece - 1].classRows)) >
                      g_pieceCapacity ||
                  !FreeCode('P', g_pieces, g_pieceCount, g_pieceCapacity, spare))) {
        CurrentHost().ShowText("コマ数の制限を越えました。割当てできません。", kCaption,
                               MessageIcon::kInformation);
        return AssignOutcome::kRefused;
    }

    // The lessons whose bookings follow the rows: the clicked one alone when
    // it is split off, else every placed copy of the piece and, for a
    // subject of its own, of the special subjects it is a member of.
    std::vector<StandingRun> runs;
    if (split) {
        runs.push_back({piece, day, start, GetClassCellState(cls, day, start)});
    } else {
        CollectRuns(piece, &runs);
        if (!shared) {
            for (int q = 1; q <= g_pieceCount; ++q)
                if (UsesSubjectAsMember(q, head)) CollectRuns(q, &runs);
        }
    }
    for (const StandingRun& run : runs) TakePiece(run.piece, run.day, run.start, 0);

    if (shared) {
        const int copy = CopySubjectRows(head);
        PieceRec& rec = g_pieces[piece - 1];
        rec.subjectIndex = copy;
        std::memcpy(rec.subjectCode, g_subjects[copy - 1].code, kCodeLength);
        g_piecesModified = 1;
        head = copy;
    }
    if (!split) {
        SetSubjectRowsFromChoice(mode, head, chosen);
        for (const StandingRun& run : runs) PutBack(run);
        return AssignOutcome::kAssigned;
    }

    // The clicked lesson becomes a subject and a piece of its own.
    const int week = WeekOfDay(day);
    const int oneCopy = week == 1 ? 256 : 1;
    g_subjects[head - 1].units -= length;
    g_remainingCounts[piece - 1] -= oneCopy;
    const int newSubject = CopySubjectRows(head);
    SetSubjectRowsFromChoice(mode, newSubject, chosen);
    g_subjects[newSubject - 1].units = length;
    const int newPiece = CopyPieceRows(piece, newSubject);
    for (int row = newPiece; row <= g_pieceCount; ++row) g_remainingCounts[row - 1] = 0;
    g_pieceOrder[newPiece - 1] = newPiece;
    g_remainingCounts[newPiece - 1] = oneCopy;
    g_piecesModified = 1;
    StandingRun moved = runs.front();
    moved.piece = newPiece;
    PutBack(moved);
    return AssignOutcome::kAssigned;
}

}  // namespace kvr
