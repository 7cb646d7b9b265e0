// The print-content edits of the Prinalto sheets: the entries and their
// text blocks (one store over the data model's two blocks), and the marks
// that tell each sheet cell which block it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet/cell_runs.h"

namespace kvr {

inline constexpr int kMaxPrintContentEdits = 6600;
inline constexpr std::string_view kPrinaltoLimitText =
    "Prinaltoの制限を越えました。これ以上の修正は出来ません。";

// A block of R rows and C columns holds 4 x R - 1 lines of 22 x C - 2 bytes.
inline int BlockLineBytes(int columns) {
    return 22 * columns - 2;
}
inline int BlockLineCount(int rows) {
    return 4 * rows - 1;
}
inline int BlockBytes(int rows, int columns) {
    return BlockLineCount(rows) * BlockLineBytes(columns);
}

// Cuts text to at most width bytes without splitting a double-byte
// character, then blank-fills it to width.
std::string FitBlockLine(std::string_view text, int width);

class PrintContentStore {
  public:
    static int Count();
    static int TextUsed();
    // Both limits left room for one more edit whose block takes bytes.
    static bool HasRoomFor(int bytes);
    // Appends an entry of the sheet of index sheet (1-9) with its block
    // (lines cut or padded to the block); the 1-based entry, or 0 at a
    // limit (nothing added). The store holds the edits of one sheet at a
    // time: the sheet of the last entry added names what kind of entity
    // every entry's entity and the marks' rows are.
    static int Add(int sheet, PrintContentEdit edit, const std::vector<std::string>& lines);
    // The sheet index of the edits held, 0 when none was added since the
    // store was emptied.
    static int Sheet();
    static PrintContentEdit Entry(int entry);
    static void SetEntry(int entry, const PrintContentEdit& edit);
    // Line r of an entry's block ("" past the block or the buffer), and its
    // replacement, cut or padded to the block's line.
    static std::string Line(int entry, int r);
    static void SetLine(int entry, int r, std::string_view text);
    static void Clear();
};

// Grid kinds: 1-3 one class, teacher or room; 4-6 all of them with the
// days across, 7-9 with the days down. Change kinds: 1 one slot, 2 every
// slot of the piece, 3 every slot of the subject.
// Marks the cells of the edit: entry (0-based, -1 to remove the marks) in
// the first cell of each run as entry + 1, its k-th following cell -k. The
// styles (block rows - 1 codes, then block columns - 1) go into the four-bit
// fields of the cells after each inner border: the first into the high
// bits, the others into the low bits.
void ApplyPrintContentEdit(int gridKind, int entity, int day, int period, int changeKind, int entry,
                           const std::vector<int>& styles);
// Applies at the piece's first slot in the grid of its first class,
// teacher or room by the grid kind; -1 when it has none, else 0.
int ApplyPrintContentEditByPiece(int gridKind, int piece, int changeKind, int entry,
                                 const std::vector<int>& styles);
// The first slot (day by day, period by period) of a piece in the grid of
// its first class, teacher or room by the grid kind; false when none.
bool FindPieceFirstSlot(int gridKind, int piece, int* entity, int* day, int* period);
// The sheet-change flag index of a grid kind (1-9).
int SheetIndexOfGridKind(int gridKind);
int GridKindOfSheetIndex(int n);
// The piece of a cell in the grids of a grid kind.
int GridCellPiece(int gridKind, int entity, int day, int period);
int GridEntityCount(int gridKind);

}  // namespace kvr
