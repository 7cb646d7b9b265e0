// Blocks of cells edited as one in the Prinalto mode: how far a piece's
// block reaches (consecutive periods, entities sharing it) and the slice of
// the block's text that one cell shows.
#pragma once

#include <string>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

struct RunSize {
    int run = 1;   // consecutive periods
    int rows = 1;  // entities sharing the block
    int width = 0;
    int height = 0;
    int boxWidth = 0;
    int boxHeight = 0;
};

// Class (0), teacher (1) or room (2) of a grid kind 1-9.
int GridFamily(int gridKind);
// The value that decides whether two cells belong together: a blocked-time
// code of the cell's attribute, else its piece (0 empty). gridKind 1-9 as
// in GetPieceRunLength: (kind - 1) % 3 gives class, teacher, room.
int EffectiveCellValue(int gridKind, int entity, int day, int period);
// boxWidth x boxHeight with the sizes in *size.
int GetPieceRunLength(const SheetLayoutRec& layout, int piece, int gridKind, int entity, int day,
                      int period, RunSize* size);
// The first period of the run holding period, -1 when the day ends first.
// A run of no length counts as one period.
int FindRunStartPeriod(const SheetLayoutRec& layout, int gridKind, int entity, int day, int period);
void GetEditBoxMetrics(const SheetLayoutRec& layout, int columns, int rows, RunSize* size);
// The effective value of the entity after entity at (day, period), -1 when
// there is none.
int GetNextRowPiece(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int entity, int day,
                    int period);
// Up to ksu lines of a cell with a print-content edit reference (n the
// entry of a block's first cell, -k the block's k-th following cell); a
// reference that leads nowhere sound (entry, block, text store) leaves the
// lines blank. Lines are blank-filled to kLabelFieldBytes first.
int GetCellDisplayLines(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int piece,
                        int entity, int day, int period, int editReference, std::string lines[3]);

// A print-content edit entry (16 bytes: text offset, entity, change letter,
// day, first period, then the block's rows and columns).
struct PrintContentEdit {
    int textOffset = 0;
    int rows = 0;
    int columns = 0;
    int entity = 0;
    char letter = 0;  // 'C' one slot, 'B' the piece, 'A' the subject, 'X' removed
    int day = 0;
    int period = 0;
};
inline constexpr int kPrintContentEditBytes = 16;
PrintContentEdit ReadPrintContentEdit(int entry);
void WritePrintContentEdit(int entry, const PrintContentEdit& edit);

}  // namespace kvr
