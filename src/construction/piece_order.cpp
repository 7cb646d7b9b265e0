#include "construction/piece_order.h"

#include "construction/piece_shape.h"
#include "data/hour_counters.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

int g_pieceOrderCount = 0;

namespace {

int KeyOf(int row) {
    const PieceRec& piece = g_pieces[row - 1];
    if (piece.code[0] != 'P') return -1;
    if (piece.kind != kRegularKind) return piece.classRows * PieceLength(row) + 1000;
    int teacher = 0;
    if (GetPieceTeacher(1, row, &teacher) == -1 || teacher < 1 || teacher > g_teacherCount) {
        return 0;
    }
    const TeacherRec& rec = g_teachers[teacher - 1];
    if (rec.availableCells == 0) return piece.work1;
    return (rec.assignedHours % 256) * 100 / rec.availableCells;
}

}  // namespace

int BuildPieceOrder() {
    if (g_pieces == nullptr || g_pieceOrder == nullptr || g_remainingCounts == nullptr) return 0;
    RecountTeacherHours();
    const int count = g_pieceCount;
    // The keys stand in the remaining counts while sorting; the counts wait
    // in the pieces' work words.
    for (int row = 1; row <= count; ++row) {
        g_pieces[row - 1].work1 = g_remainingCounts[row - 1];
    }
    for (int row = 1; row <= count; ++row) {
        g_pieceOrder[row - 1] = row;
    }
    for (int row = 1; row <= count; ++row) {
        const int key = KeyOf(row);
        g_remainingCounts[row - 1] = key;
    }
    int* keys = g_remainingCounts;
    for (int i = 0; i < count - 1; ++i) {
        for (int k = i + 1; k < count; ++k) {
            if (keys[k] <= keys[i]) continue;
            const int key = keys[i];
            keys[i] = keys[k];
            keys[k] = key;
            const int entry = g_pieceOrder[i];
            g_pieceOrder[i] = g_pieceOrder[k];
            g_pieceOrder[k] = entry;
        }
    }
    g_pieceOrderCount = 0;
    for (int position = 1; position <= count; ++position) {
        if (keys[position - 1] >= 0) ++g_pieceOrderCount;
    }
    for (int position = 1; position <= count; ++position) {
        g_pieces[g_pieceOrder[position - 1] - 1].orderNumber = position;
    }
    for (int row = 1; row <= count; ++row) {
        g_remainingCounts[row - 1] = g_pieces[row - 1].work1;
    }
    return g_pieceOrderCount;
}

}  // namespace kvr
