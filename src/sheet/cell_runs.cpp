/*
 * Works out which grid cells form one block, how large that block is, and which part of its edited
 * text a single cell shows. EffectiveCellValue decides what belongs together, and the run
 * functions build on it. Edited text is reached through shared stores in three steps: the index
 * grid gives an entry number or a negative distance to the block's first cell, the entry gives
 * shape and text offset, and the text store holds the block as lines of fixed width.
 */
#include "sheet/cell_runs.h"

#include <algorithm>
#include <cstring>

#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "construction/piece_shape.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "labels/cell_labels.h"
#include "sheet/sheet_common.h"

namespace kvr {

// Kinds 1, 4 and 7 give 0, kinds 2, 5 and 8 give 1, kinds 3, 6 and 9 give 2.
int GridFamily(int gridKind) {
    return (gridKind - 1) % 3;
}

namespace {

// Only codes below -1 can block, with exceptions: kClosedForSchool and -9 for every family, and -5
// for teachers. For an excepted code the cell counts by its piece instead.
bool IsBlockedCode(int family, int value) {
    if (value >= -1 || value == kClosedForSchool || value == -9) return false;
    return !(family == 1 && value == -5);
}

int EntityCount(int family) {
    return family == 0 ? g_classCount : family == 1 ? g_teacherCount : g_roomCount;
}

int PieceRunLength(int piece) {
    return PieceLength(piece);
}

// Pads short text with blanks but never cuts, so a longer text keeps its full length.
std::string ToLabelField(std::string text) {
    if (text.size() < static_cast<std::size_t>(kLabelFieldBytes))
        text.resize(kLabelFieldBytes, ' ');
    return text;
}

}  // namespace

int EffectiveCellValue(int gridKind, int entity, int day, int period) {
    const int family = GridFamily(gridKind);
    int attribute = 0, piece = 0;
    switch (family) {
        case 0:
            attribute = GetClassCellState(entity, day, period);
            piece = GetClassCellPiece(entity, day, period);
            break;
        case 1:
            attribute = GetTeacherCellAttr(entity, day, period);
            piece = GetTeacherCellPiece(entity, day, period);
            break;
        default:
            attribute = GetRoomCellAttr(entity, day, period);
            piece = GetRoomCellPiece(entity, day, period);
            break;
    }
    // A blocking code hides any piece in the same cell, so neighbouring cells with one code
    // compare equal whatever they hold.
    return IsBlockedCode(family, attribute) ? attribute : piece;
}

void GetEditBoxMetrics(const SheetLayoutRec& l, int columns, int rows, RunSize* size) {
    // The gap ml lies between columns, so the one after the last column is taken off. In box units
    // a column takes 22 with a gap of 2: three columns and two rows give 64 by 7.
    size->width = (l.mm + l.ml) * columns - l.ml;
    size->height = l.ksu * rows - 1;
    size->boxWidth = 22 * columns - 2;
    size->boxHeight = 4 * rows - 1;
}

// A blocked cell is measured by scanning the grid for the same code; a piece is measured from its
// own data without a scan. An empty cell with no piece given stays at 1 by 1.
int GetPieceRunLength(const SheetLayoutRec& l, int piece, int gridKind, int entity, int day,
                      int period, RunSize* size) {
    const int family = GridFamily(gridKind);
    const int v = EffectiveCellValue(gridKind, entity, day, period);
    int run = 1, rows = 1;
    if (v < 0) {
        // Looking both ways from the cell gives the same length from whichever period of the run
        // the call starts.
        for (int p = period - 1; p >= 1 && EffectiveCellValue(gridKind, entity, day, p) == v; --p)
            ++run;
        for (int p = period + 1;
             p <= g_periodsPerDay && EffectiveCellValue(gridKind, entity, day, p) == v; ++p)
            ++run;
        // Counting starts at 0 because the loop meets the cell's own entity too. Entities with the
        // same code count even when they are not adjacent.
        rows = 0;
        for (int e = 1; e <= EntityCount(family); ++e)
            if (EffectiveCellValue(gridKind, e, day, period) == v) ++rows;
    } else if (v > 0 || piece > 0) {
        // The grid's value goes first; the piece argument matters only where the cell is empty.
        const int p = v > 0 ? v : piece;
        run = PieceRunLength(p);
        // For a piece, kinds 1 to 3 keep one row. The others look it up by its number less one,
        // and a missing table or a number past its end gives 1.
        if (gridKind >= 4) {
            if (family == 0) {
                rows = g_pieces != nullptr && p <= g_pieceCount ? g_pieces[p - 1].classRows : 1;
            } else {
                rows = g_pieces != nullptr && p <= g_pieceCount ? g_pieces[p - 1].teacherCount : 1;
            }
        }
    }
    size->run = run;
    size->rows = rows;
    // Kinds 1 to 3 are one column wide with periods running down, 4 to 6 put periods across and
    // entities down, 7 to 9 the reverse. A run of 2 over 3 rows gives a box of 42 by 11 in kind 4
    // and of 64 by 7 in kind 7.
    if (gridKind <= 3) {
        size->width = l.mm;
        size->height = (l.ksu + 1) * run - 1;
        size->boxWidth = 20;
        size->boxHeight = 4 * run - 1;
    } else if (gridKind <= 6) {
        size->width = (l.mm + l.ml) * run - l.ml;
        size->height = (l.ksu + 1) * rows - 1;
        size->boxWidth = 22 * run - 2;
        size->boxHeight = 4 * rows - 1;
    } else {
        size->width = (l.mm + l.ml) * rows - l.ml;
        size->height = (l.ksu + 1) * run - 1;
        size->boxWidth = 22 * rows - 2;
        size->boxHeight = 4 * run - 1;
    }
    return size->boxWidth * size->boxHeight;
}

// Walks the day from period 1, jumping from run to run. With runs of 2, 1 and 3 periods, period 5
// is found in the run starting at 4, so 4 is returned.
int FindRunStartPeriod(const SheetLayoutRec& l, int gridKind, int entity, int day, int period) {
    for (int p = 1; p <= g_periodsPerDay;) {
        RunSize size;
        int piece = 0;
        switch (GridFamily(gridKind)) {
            case 0:
                piece = GetClassCellPiece(entity, day, p);
                break;
            case 1:
                piece = GetTeacherCellPiece(entity, day, p);
                break;
            default:
                piece = GetRoomCellPiece(entity, day, p);
                break;
        }
        GetPieceRunLength(l, piece, gridKind, entity, day, p, &size);
        // The step must be at least 1, or a run of length 0 would keep the loop at the same period
        // for ever.
        const int run = std::max(1, size.run);
        if (period <= p + run - 1) return p;
        p += run;
    }
    return -1;
}

int GetNextRowPiece(const SheetDrawContext& ctx, const SheetLayoutRec& l, int entity, int day,
                    int period) {
    const int kind = SheetEntityKind(l);
    const int gridKind = kind >= 1 && kind <= 3 ? kind : 1;
    const int count = SheetEntityCount(gridKind);
    int next = entity + 1;
    // On paper, hidden entities are skipped so that the neighbour is the one printed next; on
    // screen it is simply the next number.
    if (ctx.Printed())
        while (next <= count && !IsEntityShown(ctx, l, next)) ++next;
    if (next < 1 || next > count) return -1;
    return EffectiveCellValue(gridKind, next, day, period);
}

PrintContentEdit ReadPrintContentEdit(int entry) {
    PrintContentEdit edit;
    const int limit = kPrintContentEditsBytes / kPrintContentEditBytes;
    // Entries count from 1. A bad number gives a default entry with no rows or columns, which
    // GetCellDisplayLines rejects.
    if (g_printContentEdits == nullptr || entry < 1 || entry > limit) return edit;
    // Read as unsigned bytes, since a signed byte of 0x80 or more would spread its sign over the
    // higher bytes of the number. The lowest byte comes first.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(g_printContentEdits) +
                             (entry - 1) * kPrintContentEditBytes;
    edit.textOffset = p[0] | (p[1] << 8) | (p[2] << 16) | (p[3] << 24);
    edit.entity = p[4] | (p[5] << 8) | (p[6] << 16) | (p[7] << 24);
    edit.letter = static_cast<char>(p[8]);
    edit.day = p[9];
    edit.period = p[10];
    edit.rows = p[11];
    edit.columns = p[12];
    return edit;
}

// Must keep the same byte layout as ReadPrintContentEdit. Day, period, rows and columns have one
// byte each, so only values of 0 to 255 survive, and the entry's last three bytes are left
// untouched.
void WritePrintContentEdit(int entry, const PrintContentEdit& edit) {
    const int limit = kPrintContentEditsBytes / kPrintContentEditBytes;
    if (g_printContentEdits == nullptr || entry < 1 || entry > limit) return;
    unsigned char* p = reinterpret_cast<unsigned char*>(g_printContentEdits) +
                       (entry - 1) * kPrintContentEditBytes;
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(edit.textOffset >> (8 * i));
        p[4 + i] = static_cast<unsigned char>(edit.entity >> (8 * i));
    }
    p[8] = static_cast<unsigned char>(edit.letter);
    p[9] = static_cast<unsigned char>(edit.day);
    p[10] = static_cast<unsigned char>(edit.period);
    p[11] = static_cast<unsigned char>(edit.rows);
    p[12] = static_cast<unsigned char>(edit.columns);
}

// Resolves the reference to an entry, finds the cell's place in the block and cuts its lines out.
// The return value is 0 on every path, so a caller can tell a failed lookup only by the blank
// lines.
int GetCellDisplayLines(const SheetDrawContext& ctx, const SheetLayoutRec& l, int piece, int entity,
                        int day, int period, int editReference, std::string lines[3]) {
    (void)piece;
    for (int i = 0; i < 3; ++i) lines[i] = BlankLabel();
    const int kind = SheetEntityKind(l);
    const int gridKind = kind >= 1 && kind <= 3 ? kind : 1;
    int entry = editReference, k = 0;
    if (editReference < 0) {
        // A reference of -2 at period 5 takes the entry stored at period 3, where the block
        // begins; k stays 2 as the cell's position along the block.
        k = -editReference;
        if (period - k < 1 || g_printEditIndex == nullptr) return 0;
        entry = g_printEditIndex[GridIndex(entity, day, period - k) - 1];
    }
    if (entry < 1) return 0;
    const PrintContentEdit edit = ReadPrintContentEdit(entry);
    const int columns = edit.columns, rows = edit.rows;
    if (columns < 1 || rows < 1 || g_printContentText == nullptr) return 0;
    // Same formulas as the box size in GetPieceRunLength; a change to one must be made in both, or
    // the lines are cut at the wrong places.
    const int stride = 22 * columns - 2;
    const int blockLines = rows * 4 - 1;
    // A slice of block line r from byte c, n bytes, never past the block or
    // the text store and never half a character.
    auto slice = [&](int r, int c, int n, bool last) -> std::string {
        if (r < 0 || r >= blockLines || c < 0 || c >= stride || n <= 0) return {};
        const long start = static_cast<long>(edit.textOffset) + static_cast<long>(r) * stride;
        // The whole block line must fit in the store, not just the wanted bytes, because the
        // character check below reads the line from its start.
        if (edit.textOffset < 0 || start + stride > kPrintContentTextBytes) return {};
        const std::string_view line(g_printContentText + start, static_cast<std::size_t>(stride));
        n = std::min(n, stride - c);
        // A double-byte character belongs to the cell where it begins. A slice starting on a
        // second byte skips it; one ending on a first byte takes one byte more, or drops the half
        // in the last cell or at the line's end.
        if (GetDbcsPositionKind(line, static_cast<std::size_t>(c)) == 2) {
            ++c;
            --n;
        }
        if (n > 0 && GetDbcsPositionKind(line, static_cast<std::size_t>(c + n - 1)) == 1)
            n += last ? -1 : (c + n < stride ? 1 : -1);
        if (n <= 0) return {};
        return std::string(line.substr(static_cast<std::size_t>(c), static_cast<std::size_t>(n)));
    };
    const int ksu = std::clamp(l.ksu, 1, 3);
    if (l.pat % 100 >= 20) {
        for (int i = 0; i < ksu; ++i) lines[i] = ToLabelField(slice(ksu * k + i, 0, l.mm, true));
        return 0;
    }
    const int v = EffectiveCellValue(gridKind, entity, day, period);
    // The number of earlier entities with the same value is this cell's position across the
    // block's entities.
    int n = 0;
    for (int e = 1; e < entity; ++e)
        if (EffectiveCellValue(gridKind, e, day, period) == v) ++n;
    if (l.ty != 2) {
        // Every cell but the last also takes the bytes of the gap after it, so text runs on
        // between cells. With mm 20 and ml 2, the cell at k 0 takes bytes 0 to 21 and the next
        // starts at 22.
        const bool last = k == columns - 1 || columns == 1;
        for (int i = 0; i < ksu; ++i)
            lines[i] = ToLabelField(
                slice(ksu * n + i, (l.ml + l.mm) * k, last ? l.mm : l.mm + l.ml, last));
    } else {
        // Here entities run across, so n picks the column and k the lines. The block also ends
        // where the next shown entity holds another value.
        const bool last = n + 1 == columns || GetNextRowPiece(ctx, l, entity, day, period) != v;
        for (int i = 0; i < ksu; ++i)
            lines[i] = ToLabelField(
                slice(ksu * k + i, (l.ml + l.mm) * n, last ? l.mm : l.mm + l.ml, last));
    }
    return 0;
}

}  // namespace kvr
