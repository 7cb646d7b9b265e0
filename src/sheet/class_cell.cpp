/*
 * Produces one class or student cell as up to three text lines. Edited print content comes first;
 * without it the lines are made from the piece's labels. Both ways end in EmitLines, which draws
 * on the canvas or writes to the shared export lines according to the export format. On some live
 * screens the cell also gets a tooltip, composed from the full name lists.
 */
#include "sheet/class_cell.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "construction/piece_shape.h"
#include "construction/violation_reasons.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/span_sync.h"
#include "labels/cell_labels.h"
#include "sheet/cell_runs.h"
#include "sheet/export_lines.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

const char* OpenTag(int item) {
    switch (item) {
        case 1:
            return "<subject>";
        case 3:
            return "<teacher>";
        case 4:
            return "<room>";
        default:
            return "<null>";
    }
}

// Derived from the opening tag minus its first character, so the two cannot drift apart; an
// unknown item closes the null tag.
std::string CloseTag(int item) {
    std::string tag = OpenTag(item);
    return "</" + tag.substr(1);
}

// The text of cell line k for the line's item.
std::string ItemText(const PieceLabels& labels, int item) {
    switch (item) {
        case 1:
            return labels.subject;
        case 3:
            return labels.teacher;
        case 4:
            return labels.room;
        default:
            return BlankLabel();
    }
}

// Tooltips need a class or student screen, one of four patterns and plain display: printing,
// exporting and the prinalto mode all rule them out.
bool ShowsTooltips(const SheetDrawContext& ctx, const SheetLayoutRec& l) {
    const int screen = ctx.screenType;
    if (screen != SCREEN_ALL_CLASSES_TIMETABLE && screen != SCREEN_CLASS_TIMETABLE &&
        screen != SCREEN_STUDENT_TIMETABLE && screen != SCREEN_ALL_STUDENTS_TIMETABLE)
        return false;
    if (l.pat != 11 && l.pat != 14 && l.pat != 21 && l.pat != 24) return false;
    return !ctx.Printed() && !ctx.prinalto && !ctx.Exporting();
}

// Puts the cell's lines where the mode wants them: drawn, filed or tagged.
void EmitLines(const SheetDrawContext& ctx, const SheetLayoutRec& l, Canvas& canvas, int x, int y,
               const std::string lines[3], const int items[3], Colour colour, int charPos,
               int width) {
    // The clamp keeps k inside the three-element arrays whatever ksu the layout holds.
    const int ksu = std::clamp(l.ksu, 1, 3);
    const double lineH = SheetLineStep(ctx);
    for (int k = 0; k < ksu; ++k) {
        switch (ctx.ExportFormat()) {
            case 0: {
                // Each line is placed from y with the fractional step and only then cut to a whole
                // number, so rounding does not add up from line to line.
                const int ly = static_cast<int>(y + k * lineH);
                // On screen a blank white strip of mm characters goes down first, so that a
                // shorter new text leaves nothing of the old one visible.
                if (!IsPrintedSheet(ctx, l))
                    canvas.OpaqueText(x, ly, std::string(static_cast<std::size_t>(l.mm), ' '),
                                      kBlack, kWhite);
                canvas.Text(x, ly, ToField(lines[k], width), colour);
                break;
            }
            case 1:
                // The comma goes in the column just before the cell, which is free only when the
                // layout has a gap.
                if (g_filingType == 0 && l.ml != 0) PutExportText(k, charPos - 1, ",");
                PutExportText(k, charPos, ToField(lines[k], width));
                break;
            default:
                // The tagged format sets line k as a whole, so charPos has no effect here.
                SetExportLine(k, std::string(OpenTag(items[k])) + ToField(lines[k], width) +
                                     CloseTag(items[k]));
                break;
        }
    }
}

}  // namespace

std::string ClassCellTooltip(const SheetDrawContext& ctx, int piece, int state, int cls,
                             const SheetLayoutRec& layout, int day, int period, int student) {
    if (piece <= 0) return {};
    PieceLabels labels;
    CellNameLists names;
    MakeClassCellLabel(piece, state, layout, &labels, cls, &names, student);
    std::string text = "科目名\t：" + names.subjects + "\r\n先生名\t：" + names.teachers +
                       "\r\n教室名\t：" + names.rooms;
    // Patterns ending in 4 also list the classes.
    if (layout.pat % 10 == 4) text += "\r\nクラス名\t：" + names.classes;
    const int kind = PieceKind(piece);
    text += "\r\nコマ情報：";
    // The range check comes before the name table is indexed; with another kind the heading stays
    // without a name. Trailing blanks are trimmed off the name.
    if (kind >= 0 && kind < 10) {
        std::string name = g_pieceKindNames[kind];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        text += name;
    }
    if (ctx.screenType == SCREEN_ALL_CLASSES_TIMETABLE) {
        std::string reasons;
        if (ListViolationReasons(SCREEN_ALL_CLASSES_TIMETABLE, piece, day, period, &reasons) > 0)
            text += reasons;
    }
    return text;
}

int DrawClassSheetCell(const SheetDrawContext& ctx, int piece, int x, int y, int state, int cls,
                       const SheetLayoutRec& l, Canvas& canvas, int day, int period, int charPos,
                       int student) {
    // Must come before the grid lookup below, since the last shown column arrives with a negative
    // period.
    period = std::abs(period);
    const int items[3] = {l.kno1, l.kno2, l.kno3};
    std::string lines[3];
    // 0 means no edit, and also stands for a missing index or a coordinate below 1, which would
    // address memory before the grid.
    const int edit = g_printEditIndex != nullptr && cls >= 1 && day >= 1 && period >= 1
                         ? g_printEditIndex[GridIndex(cls, day, period) - 1]
                         : 0;
    // An edited cell is finished here: it is drawn in black, whatever colour its piece would have,
    // and gets no tooltip.
    if (edit != 0) {
        GetCellDisplayLines(ctx, l, piece, cls, day, period, edit, lines);
        // The edited text runs on through the gap when the block continues.
        EmitLines(ctx, l, canvas, x, y, lines, items, kBlack, charPos, l.mm + l.ml + 1);
        return 0;
    }
    PieceLabels labels;
    const int colourClass = MakeClassCellLabel(piece, state, l, &labels, cls, nullptr, student);
    const int ksu = std::clamp(l.ksu, 1, 3);
    if (colourClass == kCellBlocked) {
        for (std::string& line : lines) line = BlankLabel();
        // A blocked cell shows only its subject text, on the second line when there are two or
        // three and on the first when there is just one.
        lines[ksu == 1 ? 0 : 1] = labels.subject;
    } else {
        for (int k = 0; k < 3; ++k) lines[k] = ItemText(labels, items[k]);
    }
    EmitLines(ctx, l, canvas, x, y, lines, items, CellTextColour(ctx, colourClass, l), charPos,
              l.mm);
    if (ShowsTooltips(ctx, l) && piece > 0) {
        const double cw = g_sheetCharWidth;
        // The tooltip area covers the cell's mm characters and its ksu lines, without the gap
        // beside it.
        const CanvasRect rect{x, y, static_cast<int>(x + l.mm * cw),
                              static_cast<int>(y + ksu * SheetLineStep(ctx))};
        canvas.AddTooltip(rect, ClassCellTooltip(ctx, piece, state, cls, l, day, period, student));
    }
    return 0;
}

}  // namespace kvr
