// The content half of a print format: what each cell line shows, the
// entity heading's width and how many tables or days and entities a page
// holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/screen_types.h"
#include "base/sheet_layout_rec.h"
#include "layout/page_grid.h"

namespace kvr {

// Sheet families by kind.
enum class SheetEntity { kClass, kTeacher, kRoom, kStudent, kNone };
SheetEntity EntityOfSheetKind(int sheetKind);
// 1 for the per-entity kinds (one table per class, teacher, room, student).
bool IsPerEntitySheetKind(int sheetKind);
bool IsCompareSheetKind(int sheetKind);
// The row-flag array a kind prints from (5 all classes ... 13 one student).
int RowFlagArrayOfSheetKind(int sheetKind);

// The entity heading width mch as the layout's options ask for it.
int NameColumnWidth(const SheetLayoutRec& layout);

// Everything the fit reads besides the records.
struct ContentFitContext {
    int sheetKind = SCREEN_ALL_CLASSES_TIMETABLE;
    int days = 5;     // days of the week shown
    int periods = 6;  // periods a day
    int forPrinter = 0;
    PrintGridMetrics metrics;
    // Per slot day x periods + period of the whole cycle: closed for the
    // school; empty when none is.
    std::vector<std::uint8_t> closedSlots;
    // Room sheets: rows a selected room needs at most (0 none).
    int roomRows = 0;
};

struct TablesFit {
    int across = 0;
    int down = 0;
};

// The context of a sheet kind and week shown from the model: the days,
// the periods and the periods the school closed (-11).
ContentFitContext SheetFitContext(int sheetKind, int week, const PrintGridMetrics& metrics,
                                  int forPrinter);

// The greatest xsu and ysu (sets mch). Never negative.
TablesFit FitRowsColumns(SheetLayoutRec& layout, const PageSetupRec& page,
                         const ContentFitContext& context);
// Stores the maxima: xsu and ysu cut to them.
void CutTablesToFit(SheetLayoutRec& layout, const TablesFit& fit);

// A line item button: the next item kind, skipping the sheet's own entity,
// after 4 back to none.
int NextItemKind(int item, int sheetKind);
// The range of the item width mm: 2-20 on per-entity sheets, 1-20 on
// all-entity ones.
struct WidthRange {
    int lowest = 1;
    int highest = 20;
};
WidthRange ItemWidthRange(int sheetKind);
// A typed or stale width brought into the sheet's range.
int ClampItemWidth(int mm, int sheetKind);
// A spin that wraps at both ends.
int StepWrapped(int value, int up, int lowest, int highest);
// The spins of the name length (2-8) and the item width: a width of 2 on
// a transposed sheet turns its headings down.
void SpinNameLength(SheetLayoutRec& layout, int up);
void SpinItemWidth(SheetLayoutRec& layout, int up, int sheetKind);

// Days across or entities across; refused (false) on per-entity sheets and
// in the Prinalto mode.
bool SwapAxes(SheetLayoutRec& layout, int sheetKind, int prinaltoMode);
// Headings across or down on a transposed sheet; nothing with ty 1.
void ToggleHeadingDirection(SheetLayoutRec& layout);
// The first day shown, back to the first past the last.
int NextStartDay(int dx, int days);
// The start-day button: "１週" or "２週" and the day's name.
std::string StartDayCaption(int dx, int week);

// The item matrix: row 1 subject ... 5 student, column 1 name, 2 short,
// 3 joint short, 4 joint lessons. Changes the layout; false for a cell
// without meaning.
bool PressItemMatrix(SheetLayoutRec& layout, int row, int column);
// The text of a matrix cell: " **" on the chosen form, the joint mode's
// name, "―" where nothing can be chosen, else "".
std::string_view ItemMatrixText(const SheetLayoutRec& layout, int row, int column);

}  // namespace kvr
