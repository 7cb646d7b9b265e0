/*
 * Turns an exam board and a pixel size into a grid layout, then uses that layout both to paint the
 * grid and to map a point back to a heading or a cell's text line. For the screen,
 * ComputeExamGeometry sizes the grid and ScreenBlock picks the slots and rows in view; for paper,
 * PlanExamPages and PageBlock cut the timetable into blocks of the same type. PaintExamGrid draws
 * either kind of block. Painting and hit testing take their positions from ExamGeometry, so a
 * change to its spacing moves both together.
 */
#include "exam/exam_grid_layout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "data/exam_timetable.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/exam_slots.h"
#include "exam/supervision_counters.h"

namespace kvr::exam {

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);

// The lower line names the other side of the row: the supervisor in a class row, the class in a
// teacher row. Its width therefore comes from the opposite option to the row heading's.
int LowerLineChars(const ExamBoard& board) {
    return board.rows == ExamRows::kClasses ? board.options.teacherWidth : board.options.classWidth;
}

// Dropping the padding keeps the inverse background no wider than the text, and turns an all-blank
// field into an empty string, which DrawText skips.
std::string TrimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// The dictionary name of a code cut to width, or its abbreviation cut to 3.
std::string CodeText(const char* code, bool abbreviation, int width) {
    char text[24] = {};
    if (abbreviation) {
        GetAbbrevByCode(code, text);
        return TrimmedRight(ToField(FieldText(text), 3));
    }
    GetNameByCode(code, text);
    // The name is taken as a fixed field of 10 bytes, so a wider column setting gains nothing
    // beyond 10.
    return TrimmedRight(ToField(std::string_view(text, 10), std::min(width, 10)));
}

std::string SubjectText(const ExamBoard& board, int position) {
    // Positions are 1-based here: 0, an empty cell, and a position past the end of the table both
    // give no text.
    if (position < 1 || position > g_subjectNameCount) return {};
    const SubjectNameRec& rec = g_subjectNames[position - 1];
    const int width = board.options.subjectWidth;
    if (board.options.subjectAbbrev != 0)
        return TrimmedRight(ToField(FieldText(rec.abbreviation), std::min(width, 5)));
    return TrimmedRight(ToField(FieldText(rec.name), std::min(width, 20)));
}

int CellClass(const ExamBoard& board, int slot, int row) {
    return board.rows == ExamRows::kClasses ? row : SupervisedClass(row, slot);
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, bool inverse) {
    if (text.empty()) return;
    if (inverse) {
        // Only highlighted text brings its own background; plain text relies on the cell or
        // heading having been filled before.
        canvas.OpaqueText(x, y, text, kWhite, kBlue);
    } else {
        canvas.Text(x, y, text, kBlack);
    }
}

std::string UpperText(const ExamBoard& board, int cls, int slot) {
    return cls >= 0 ? SubjectText(board, SubjectAt(cls, slot)) : std::string();
}

// cls: the cell's class (the class row, or the class a teacher row supervises).
std::string LowerText(const ExamBoard& board, int slot, int row, int cls) {
    if (board.rows == ExamRows::kClasses) {
        const int teacher = SupervisorAt(row, slot) - 1;
        // Covers the empty cell (0 - 1 = -1) as well as a stored position beyond the present
        // teacher table.
        if (teacher < 0 || teacher >= g_teacherCount) return {};
        return CodeText(g_teachers[teacher].code, board.options.teacherAbbrev != 0,
                        board.options.teacherWidth);
    }
    if (cls < 0) return {};
    return CodeText(g_classes[cls].code, board.options.classAbbrev != 0, board.options.classWidth);
}

// The classes the teacher rows of a block supervise in its slots, and every
// row's count, found in one pass over the cells rather than once a cell.
struct BlockIndex {
    std::vector<int> classes;  // slot in block x rows in block
    std::vector<int> counts;
    int rows = 0;

    BlockIndex(const ExamBoard& board, const ExamBlock& block) : rows(block.rows) {
        // -1 marks a slot in which the teacher supervises no class, the same value SupervisedClass
        // returns.
        classes.assign(static_cast<std::size_t>(block.slots * block.rows), -1);
        counts.assign(static_cast<std::size_t>(block.rows), 0);
        const bool classRows = board.rows == ExamRows::kClasses;
        for (int c = 0; c < g_classCount; ++c) {
            for (int s = 0; s < g_examSlotCount; ++s) {
                const int supervisor = SupervisorAt(c, s);
                if (supervisor == 0) continue;
                const int line = (classRows ? c : supervisor - 1) - block.firstRow;
                if (line < 0 || line >= block.rows) continue;
                // Counted before the slot is tested against the block, so the count column covers
                // all slots of the timetable and not just those in view or on the page.
                ++counts[static_cast<std::size_t>(line)];
                const int column = s - block.firstSlot;
                if (classRows || column < 0 || column >= block.slots) continue;
                int& cls = classes[static_cast<std::size_t>(column * block.rows + line)];
                // The first class in table order wins, as in SupervisedClass, so that the painted
                // cell and the one a click edits are the same.
                if (cls < 0) cls = c;
            }
        }
    }
    int ClassOf(const ExamBoard& board, int column, int line) const {
        if (board.rows == ExamRows::kClasses) return line;
        return classes[static_cast<std::size_t>(column * rows + line)];
    }
};

}  // namespace

int PrintedColumnCharWidth(int measured, const FontMetrics& font) {
    const int em = font.height - font.internalLeading;
    // With a height of 33 and internal leading of 4 the em is 29 and its half rounds up to 15, so
    // a measured width of 12 becomes 15.
    return std::max(measured, (em + 1) / 2);
}

ExamGeometry ComputeExamGeometry(const ExamBoard& board, int charWidth, int rowHeight,
                                 int clientWidth, int clientHeight) {
    ExamGeometry g;
    // At least 1, since both sizes go into the divisors below and into the pitches HitTestExam
    // divides by.
    g.charWidth = std::max(charWidth, 1);
    g.rowHeight = std::max(rowHeight, 1);
    g.originX = g.charWidth;
    g.originY = g.rowHeight;
    g.rowNameChars =
        board.rows == ExamRows::kClasses ? board.options.classWidth : board.options.teacherWidth;
    // Both text lines share one column, so it takes the wider of the two settings.
    g.columnChars = std::max(board.options.subjectWidth, LowerLineChars(board));
    const int k = g.columnChars;
    const int W = g.charWidth;
    const int H = g.rowHeight;
    // Takes off the margins, headings and count column, then divides by the column pitch. With W =
    // 8, k = 8 and a client width of 800 that is (800 - 40 - 80 - 6) / 67 = 10 slots. A window too
    // small gives 0 rather than a negative count.
    g.visibleSlots = std::max((clientWidth - 5 * W - (k + 2) * W - 6) / (k * W + 3), 0);
    // With H = 16 and a client height of 600 this is (600 - 64 - 3) / 36 = 14 rows.
    g.visibleRows = std::max((clientHeight - 4 * H - 3) / (2 * H + 4), 0);
    return g;
}

int MaxFirstRow(const ExamGeometry& geometry, const ExamBoard& board) {
    return std::max(board.RowCount() - geometry.visibleRows, 0);
}

int MaxFirstSlot(const ExamGeometry& geometry) {
    // The extra 1 lets the empty place after the last slot scroll into view: 20 slots with 10
    // visible allow a first slot of 11, which shows slots 11 to 19 and the empty place.
    return std::max(g_examSlotCount - geometry.visibleSlots + 1, 0);
}

int ScrollTo(int position, ScrollStep step, int thumb, int page, int maximum) {
    switch (step) {
        case ScrollStep::kLineBack:
            --position;
            break;
        case ScrollStep::kLineForward:
            ++position;
            break;
        case ScrollStep::kPageBack:
            // A page of 0, as when no row or slot fits, still moves by one.
            position -= std::max(page, 1);
            break;
        case ScrollStep::kPageForward:
            position += std::max(page, 1);
            break;
        case ScrollStep::kThumbEnd:
            position = thumb;
            break;
        case ScrollStep::kOther:
            break;
    }
    // A negative maximum is raised to 0 because std::clamp needs its lower bound not to exceed the
    // upper one.
    return std::clamp(position, 0, std::max(maximum, 0));
}

ExamHit HitTestExam(const ExamGeometry& g, const ExamBoard& board, int x, int y) {
    ExamHit hit;
    const int slotsLeft = g.SlotLeft(0);
    const int slotsRight = g.SlotLeft(g.visibleSlots);
    const bool inRows = y >= g.RowsTop() && y < g.RowTop(g.visibleRows);
    // Outside the rows the line is -1 and the row below means nothing; existingRow is false then,
    // so neither is used.
    const int line = inRows ? (y - g.RowsTop()) / g.RowPitch() : -1;
    const int row = board.firstRow + line;
    const bool existingRow = inRows && row < board.RowCount();
    if (x >= g.originX && x < slotsLeft && existingRow) {
        hit.part = kRowHeading;
        hit.row = row;
        return hit;
    }
    if (x < slotsLeft || x >= slotsRight) return hit;
    const int slot = board.firstSlot + (x - slotsLeft) / g.ColumnWidth();
    // The heading band takes in the gap down to the pixel before RowsTop, so no dead strip lies
    // between headings and rows.
    if (y >= g.originY && y <= g.HeadingBottom() + 2) {
        if (slot < g_examSlotCount) hit.part = kSlotHeading;
        // The place right after the last slot is a target of its own; columns further right hit
        // nothing.
        if (slot == g_examSlotCount) hit.part = kAfterLastSlot;
        if (hit.part != kNoPart) hit.slot = slot;
        return hit;
    }
    if (!existingRow || slot >= g_examSlotCount) return hit;
    // With a row height of 16, offsets 0 to 18 are the upper line and 19 onward the lower,
    // matching the top + H + 3 at which PaintExamGrid draws the lower text.
    hit.part = y - g.RowTop(line) > g.rowHeight + 2 ? kLowerLine : kUpperLine;
    hit.slot = slot;
    hit.row = row;
    return hit;
}

std::string UpperLineText(const ExamBoard& board, int slot, int row) {
    return UpperText(board, CellClass(board, slot, row), slot);
}

std::string LowerLineText(const ExamBoard& board, int slot, int row) {
    return LowerText(board, slot, row, CellClass(board, slot, row));
}

ExamBlock ScreenBlock(const ExamGeometry& geometry, const ExamBoard& board) {
    ExamBlock block;
    block.firstSlot = board.firstSlot;
    block.slots = std::clamp(g_examSlotCount - board.firstSlot, 0, geometry.visibleSlots);
    // Set when the slots run out before the visible columns do: 20 slots from first slot 11 with
    // 10 columns leave 9 slots and one empty place.
    block.emptyPlace = block.slots < geometry.visibleSlots;
    block.firstRow = board.firstRow;
    block.rows = std::clamp(board.RowCount() - board.firstRow, 0, geometry.visibleRows);
    return block;
}

void PaintExamGrid(Canvas& canvas, const ExamGeometry& g, ExamBoard& board,
                   const ExamBlock& block) {
    const int H = g.rowHeight;
    // The empty place counts as a column for headings and vertical lines, but the cell loop below
    // runs over block.slots only.
    const int columns = block.slots + (block.emptyPlace ? 1 : 0);
    const int countsLeft = g.SlotLeft(columns);
    const int right = countsLeft + (block.counts ? g.CountsWidth() : 0);
    const int bottom = g.RowTop(block.rows);
    const bool classRows = board.rows == ExamRows::kClasses;
    // Built once per paint; asking SupervisedClass for each cell of a teacher row would scan the
    // classes every time.
    const BlockIndex index(board, block);

    // Slot headings.
    if (block.highlight) board.HeadingsPainted();
    for (int i = 0; i < columns; ++i) {
        const int slot = block.firstSlot + i;
        const CanvasRect box{g.SlotLeft(i) + 1, g.originY + 1, g.SlotLeft(i + 1),
                             g.HeadingBottom()};
        canvas.FillRect(box, g_btnFaceColour);
        // The empty place gets its background but no label.
        if (slot >= g_examSlotCount) continue;
        const bool inverse =
            block.highlight && board.highlightKind > 0 && board.highlightSlot == slot;
        const std::string label =
            TrimmedRight(ToField(SlotLabel(slot), std::min(g.columnChars, 10)));
        DrawText(canvas, g.SlotLeft(i) + 2, g.originY + 1, label, inverse);
    }
    if (block.counts) canvas.Text(countsLeft + 2, g.originY + 1, "計", kBlack);

    for (int line = 0; line < block.rows; ++line) {
        const int row = block.firstRow + line;
        const int top = g.RowTop(line);
        // Row heading.
        const char* code = classRows ? g_classes[row].code : g_teachers[row].code;
        const bool abbreviation =
            (classRows ? board.options.classAbbrev : board.options.teacherAbbrev) != 0;
        canvas.Text(g.originX + 2, top + 2, CodeText(code, abbreviation, g.rowNameChars), kBlack);
        if (!classRows) {
            char counters[32];
            std::snprintf(counters, sizeof counters, "[%2d/%2d]",
                          g_teachers[row].supervision[kExamResults],
                          g_teachers[row].supervision[kExamAnnual]);
            canvas.Text(g.originX + 2, top + H + 3, counters, kBlack);
        }
        // Cells.
        for (int i = 0; i < block.slots; ++i) {
            const int slot = block.firstSlot + i;
            const int x = g.SlotLeft(i);
            // Clears the cell before its texts are drawn. The grid lines come after all fills, so
            // no fill can cover them.
            canvas.FillRect({x + 1, top, g.SlotLeft(i + 1), top + g.RowPitch() - 1}, kWhite);
            const bool here =
                block.highlight && board.highlightSlot == slot && board.highlightRow == row;
            const int cls = classRows ? row : index.ClassOf(board, i, line);
            DrawText(canvas, x + 2, top + 2, UpperText(board, cls, slot),
                     here && board.highlightKind == kUpperLine);
            DrawText(canvas, x + 2, top + H + 3, LowerText(board, slot, row, cls),
                     here && board.highlightKind == kLowerLine);
        }
        if (block.counts) {
            char count[16];
            std::snprintf(count, sizeof count, "%2d", index.counts[static_cast<std::size_t>(line)]);
            canvas.Text(countsLeft + 2, top + 2, count, kBlack);
        }
    }

    // Grid lines.
    canvas.Line(g.originX, g.originY, right, g.originY, kBlack, LineStyle::kSolid);
    canvas.Line(g.originX, g.HeadingBottom(), right, g.HeadingBottom(), kBlack, LineStyle::kSolid);
    // One line more than there are rows, to close the grid under the last one; an empty block
    // still gets a line.
    for (int line = 0; line <= block.rows; ++line) {
        const int y = g.RowTop(line) - 1;
        canvas.Line(g.originX, y, right, y, kBlack, LineStyle::kSolid);
    }
    canvas.Line(g.originX, g.originY, g.originX, bottom, kBlack, LineStyle::kSolid);
    // The last of these, at i == columns, also separates the slots from the count column.
    for (int i = 0; i <= columns; ++i)
        canvas.Line(g.SlotLeft(i), g.originY, g.SlotLeft(i), bottom, kBlack, LineStyle::kSolid);
    if (block.counts) canvas.Line(right, g.originY, right, bottom, kBlack, LineStyle::kSolid);
}

ExamPagePlan PlanExamPages(int slotCount, int rowCount, int fitColumns, int fitRows, int ratioX,
                           int ratioY) {
    ExamPagePlan plan;
    // A printer coarser than the screen still prints its pages as they fit.
    const int columns = fitColumns / std::max(ratioX, 1);
    // Dividing by the ratio comes before the headings are taken off: fitColumns 40 at ratio 4
    // gives 10 columns and 8 slots per page, fitRows 60 at ratio 2 gives 30 and 26 rows per page.
    const int rows = fitRows / std::max(ratioY, 1);
    plan.slotsPerPage = columns >= 3 ? columns - 2 : 0;
    plan.rowsPerPage = rows >= 5 ? rows - 4 : 0;
    // Returns before the divisions below, whose divisors would be 0 on paper that is too small.
    if (!plan.Fits()) return plan;
    // An empty timetable still prints its rows on one column block.
    plan.columnBlocks = std::max((slotCount + plan.slotsPerPage - 1) / plan.slotsPerPage, 1);
    // Rounds up: 40 rows at 26 per page need 2 row blocks, and 30 slots at 8 per page need 4
    // column blocks, 8 pages in all.
    plan.rowBlocks = std::max((rowCount + plan.rowsPerPage - 1) / plan.rowsPerPage, 1);
    return plan;
}

ExamBlock PageBlock(const ExamPagePlan& plan, int slotCount, int rowCount, int page) {
    ExamBlock block;
    // Besides leaving out the inverse texts, this keeps PaintExamGrid from calling HeadingsPainted
    // on the board during a print.
    block.highlight = false;
    if (!plan.Fits() || page < 1 || page > plan.Pages()) return block;
    // With 2 row blocks, page 4 has column block 3 / 2 = 1 and row block 3 % 2 = 1; at 8 slots and
    // 26 rows per page it starts at slot 8 and row 26.
    const int columnBlock = (page - 1) / plan.rowBlocks;
    const int rowBlock = (page - 1) % plan.rowBlocks;
    block.firstSlot = columnBlock * plan.slotsPerPage;
    block.slots = std::clamp(slotCount - block.firstSlot, 0, plan.slotsPerPage);
    block.firstRow = rowBlock * plan.rowsPerPage;
    block.rows = std::clamp(rowCount - block.firstRow, 0, plan.rowsPerPage);
    // The counts cover the whole timetable, so they are printed once per row, on the last column
    // block.
    block.counts = columnBlock == plan.columnBlocks - 1;
    return block;
}

}  // namespace kvr::exam
