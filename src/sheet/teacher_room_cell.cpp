/*
 * Composes the texts, colour class and tooltip of one teacher or room cell and puts them out as
 * canvas text, positioned export text or tagged lines. DrawTeacherRoomSheetCell takes its lines
 * from ComposeCellTexts unless the print edit grid holds an entry for the cell, in which case
 * GetCellDisplayLines supplies them. ComposeCellTexts tries a labelled attribute, a shared slot, a
 * single piece, a meeting and a blocked slot in that order, and the first match decides the cell.
 * The layout's item numbers then choose which text stands on which line.
 */
#include "sheet/teacher_room_cell.h"

#include <algorithm>
#include <cstdlib>

#include "base/fixed_field.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "construction/piece_shape.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/school_class_rec.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/teachers.h"
#include "labels/teacher_labels.h"
#include "sheet/cell_runs.h"
#include "sheet/export_lines.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

std::string Field(std::string_view text) {
    return ToField(text, kLabelFieldBytes);
}

// Teacher attributes with a label of their own, as blocked-name indexes.
int LabelledAttribute(int attribute) {
    // Each run of three attributes shares one index into the blocked-name tables: -21 gives 0, -76
    // gives 6. The result -1 means the attribute has no label.
    if (attribute <= -20 && attribute >= -22) return 0;
    if (attribute <= -30 && attribute >= -32) return 2;
    if (attribute <= -60 && attribute >= -62) return 4;
    if (attribute <= -75 && attribute >= -77) return 6;
    return -1;
}

bool IsBlocked(int attribute) {
    return attribute <= -9 && attribute >= -11;
}

// The field that the item k of the layout names.
std::string* FieldOfItem(TeacherRoomCellTexts& t, int item) {
    switch (item) {
        case 1:
            return &t.subject;
        case 2:
            return &t.cls;
        // Both numbers lead to the same text, because other holds the room in a teacher cell and
        // the teacher in a room cell.
        case 3:
        case 4:
            return &t.other;
        default:
            return nullptr;
    }
}

int ItemOfLine(const SheetLayoutRec& l, int line) {
    return line == 0 ? l.kno1 : line == 1 ? l.kno2 : l.kno3;
}

// One violating piece outranks any number of pieces to consider, so a shared slot shows the worst
// state among its pieces.
int WorstColourClass(const std::vector<int>& pieces, int day, int period) {
    bool violation = false, consider = false;
    for (int piece : pieces) {
        const int c = CellColourClass(GetStateOfPieceAt(piece, day, period));
        violation |= c == kCellViolation;
        consider |= c == kCellConsider;
    }
    return violation ? kCellViolation : consider ? kCellConsider : kCellNormal;
}

std::string TooltipBlock(int piece, int kind, const CellNameLists& names) {
    std::string text = "科目名\t：" + names.subjects;
    text += kind == 1 ? "\r\n教室名\t：" + names.rooms : "\r\n先生名\t：" + names.teachers;
    text += "\r\nクラス名\t：" + names.classes + "\r\nコマ情報：";
    const int pieceKind = PieceKind(piece);
    // The range test guards the name table; a piece kind outside 0 to 9 leaves the heading without
    // a name after it.
    if (pieceKind >= 0 && pieceKind < 10) {
        std::string name = g_pieceKindNames[pieceKind];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        text += name;
    }
    return text;
}

// Only here is a shared room slot split into one line per piece. On the screen and in exports it
// stays a single cell.
bool IsPrintedRoomLine(const SheetDrawContext& ctx, const SheetLayoutRec& l, int kind) {
    return kind == 2 && (l.pat == 113 || l.pat == 123) && ctx.Printed() && !ctx.Exporting();
}

}  // namespace

TeacherRoomCellTexts ComposeCellTexts(const SheetDrawContext& ctx, int entity, int day, int period,
                                      const SheetLayoutRec& l, int kind, int roomLine) {
    TeacherRoomCellTexts t;
    t.subject = t.cls = t.other = BlankLabel();
    const int attribute =
        kind == 1 ? GetTeacherCellAttr(entity, day, period) : GetRoomCellAttr(entity, day, period);
    int piece = kind == 1 ? GetTeacherCellPiece(entity, day, period)
                          : GetRoomCellPiece(entity, day, period);
    const int booked = kind == 1 ? GetTeacherCellCount(entity, day, period)
                                 : GetRoomCellCount(entity, day, period);
    // Only a shared slot needs the scan over every class.
    std::vector<int> pieces;
    if (booked >= 2 || IsPrintedRoomLine(ctx, l, kind))
        pieces = CollectSlotPieces(entity, kind, day, period);
    // For a shared slot the number of pieces found by the scan counts, not the booking count. A
    // single booking leaves 0 here and is raised to 1 below.
    int count = booked >= 2 ? static_cast<int>(pieces.size()) : 0;
    if (IsPrintedRoomLine(ctx, l, kind)) {
        const int listed = static_cast<int>(pieces.size());
        piece = roomLine >= 0 && roomLine < listed ? pieces[static_cast<std::size_t>(roomLine)] : 0;
        if (roomLine > 0 && piece == 0) {
            t.drawn = false;
            return t;
        }
        // The line stands for one piece even when the slot holds several, which keeps it out of
        // the shared-slot branches below.
        count = piece > 0 ? 1 : 0;
    } else if (piece > 0 && count == 0) {
        count = 1;
    }
    if (count >= 2)
        t.colourClass = WorstColourClass(pieces, day, period);
    else if (piece > 0)
        t.colourClass = CellColourClass(GetStateOfPieceAt(piece, day, period));

    const int middle = std::clamp(l.ksu, 1, 3) / 2;
    std::string* middleField = FieldOfItem(t, ItemOfLine(l, middle));
    const int labelled = kind == 1 ? LabelledAttribute(attribute) : -1;
    // A placed piece takes precedence over the label, and rooms have no labels of this kind.
    if (labelled >= 0 && piece <= 0) {
        std::string longForm = g_blockedTimeNames[labelled];
        std::string shortForm = g_blockedTimeAbbrevs[labelled];
        t.subject = Field(l.mm == 1 || l.flgl == 1 ? shortForm : longForm);
        while (!longForm.empty() && longForm.back() == ' ') longForm.pop_back();
        t.tooltip = "科目名\t：" + longForm;
        const int homeroom = GetTeacherHomeroomClass(entity);
        if (homeroom > 0) t.cls = Field(NameOfCode(g_classes[homeroom - 1].code, l.flgc == 1));
        return t;
    }
    // The cell itself shows just a marker; the pieces are listed in the tooltip with a blank line
    // between them. If the middle line names no item, the tooltip is all there is.
    if (count >= 2 && !IsPrintedRoomLine(ctx, l, kind)) {
        if (middleField != nullptr) *middleField = Field(" ++++++++ ");
        for (int p : pieces) {
            PieceLabels labels;
            CellNameLists names;
            FormatPieceLabelsForTeacher(p, entity, kind, l, &labels, &names);
            if (!t.tooltip.empty()) t.tooltip += "\r\n\r\n";
            t.tooltip += TooltipBlock(p, kind, names);
        }
        return t;
    }
    if (piece > 0) {
        if (l.mm == 1) {
            // A one-column cell has no space for names. The mark goes into all three texts so that
            // it shows whichever item the layout puts on a line.
            const char* mark = IsBlocked(attribute) ? "?" : attribute == -5 ? "+" : "o";
            t.subject = t.cls = t.other = Field(mark);
        } else {
            PieceLabels labels;
            CellNameLists names;
            FormatPieceLabelsForTeacher(piece, entity, kind, l, &labels, &names);
            t.subject = labels.subject;
            t.cls = labels.cls;
            t.other = kind == 1 ? labels.room : labels.teacher;
            t.tooltip = TooltipBlock(piece, kind, names);
        }
        return t;
    }
    // A positive attribute is a meeting number counted from 1, hence the upper bound and the - 1
    // on the index.
    if (attribute > 0 && g_meetings != nullptr && attribute <= g_meetingCount) {
        t.cls = Field(NameOfCode(g_meetings[attribute - 1].code, l.flgc == 1));
        return t;
    }
    // Bit 2 of prn switches the mark on. It is centred as two columns wide: mm 8 gives (8 - 2) / 2
    // = 3 blanks before it, and widths below 4 give none.
    if (IsBlocked(attribute) && (l.prn & 2) != 0 && middleField != nullptr)
        *middleField = Field(
            l.mm == 1
                ? std::string("X")
                : std::string(static_cast<std::size_t>(std::max(0, (l.mm - 2) / 2)), ' ') + "×");
    return t;
}

int DrawTeacherRoomSheetCell(const SheetDrawContext& ctx, int entity, int day, int period, int y,
                             int x, int kind, const SheetLayoutRec& l, Canvas& canvas,
                             int subRowCount, int subRow, int charPos) {
    (void)subRowCount;
    const int count = kind == 1 ? g_teacherCount : g_roomCount;
    if (entity < 1 || entity > count) return -1;
    // The sign only marks the last column; the grids need the plain period.
    period = std::abs(period);
    const int ksu = std::clamp(l.ksu, 1, 3);
    const double lineH = SheetLineStep(ctx);
    std::string lines[3];
    Colour colour = kBlack;
    std::string tooltip;
    // Day and period are checked before the index is formed, and GridIndex counts from 1, hence
    // the - 1.
    const int edit = g_printEditIndex != nullptr && day >= 1 && period >= 1
                         ? g_printEditIndex[GridIndex(entity, day, period) - 1]
                         : 0;
    int width = l.mm;
    if (edit != 0) {
        GetCellDisplayLines(ctx, l, 0, entity, day, period, edit, lines);
        // An edited line may run over the gap after the cell: mm 8 and ml 2 give 8 + 2 + 1 = 11
        // columns.
        width = l.mm + l.ml + 1;
    } else {
        TeacherRoomCellTexts t = ComposeCellTexts(ctx, entity, day, period, l, kind, subRow);
        // Leaves before anything is painted or written, so an unused room line stays as it is.
        if (!t.drawn) return 0;
        for (int k = 0; k < 3; ++k) {
            const std::string* field = FieldOfItem(t, ItemOfLine(l, k));
            lines[k] = field != nullptr ? *field : std::string(10, ' ');
        }
        colour = CellTextColour(ctx, t.colourClass, l);
        tooltip = t.tooltip;
    }
    for (int k = 0; k < ksu; ++k) {
        const int item = ItemOfLine(l, k);
        const std::string text = ToField(lines[k], width);
        switch (ctx.ExportFormat()) {
            case 0: {
                // The offset is taken from the exact line step and truncated once, so the error
                // does not add up: a step of 15.5 puts the lines at 0, 15 and 31.
                const int ly = static_cast<int>(y + k * lineH);
                // Off paper the cell may already hold text, so its mm columns are blanked first;
                // otherwise the old text would show through the new.
                if (!IsPrintedSheet(ctx, l))
                    canvas.OpaqueText(x, ly, std::string(static_cast<std::size_t>(l.mm), ' '),
                                      kBlack, kWhite);
                canvas.Text(x, ly, text, colour);
                break;
            }
            case 1:
                // The comma takes the last column of the gap before the cell. With ml 0 there is
                // no gap, and it would overwrite the neighbour's text.
                if (g_filingType == 0 && l.ml != 0) PutExportText(k, charPos - 1, ",");
                PutExportText(k, charPos, text);
                break;
            default: {
                static const char* const kTags[] = {"null", "subject", "class", "teacher", "room"};
                // An item outside 1 to 4 is tagged as null, which also keeps the index inside the
                // table.
                const char* tag = kTags[item >= 1 && item <= 4 ? item : 0];
                SetExportLine(k, std::string("<") + tag + ">" + text + "</" + tag + ">");
                break;
            }
        }
    }
    const int screen = ctx.screenType;
    const int entityKind = l.pat % 10;
    // Tooltips belong to the interactive teacher and room screens alone. The last digit of pat is
    // 2 for teachers and 3 for rooms, and a pat of 100 or more is left out.
    if (!tooltip.empty() && screen >= SCREEN_ALL_TEACHERS_TIMETABLE &&
        screen <= SCREEN_ROOM_TIMETABLE && (entityKind == 2 || entityKind == 3) && !ctx.prinalto &&
        !ctx.Printed() && !ctx.Exporting() && l.pat < 100) {
        const CanvasRect rect{x, y, static_cast<int>(x + l.mm * g_sheetCharWidth),
                              static_cast<int>(y + ksu * lineH)};
        canvas.AddTooltip(rect, tooltip);
    }
    return 0;
}

}  // namespace kvr
