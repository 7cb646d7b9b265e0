/*
 * Composes, edits and stores the block of text a clicked sheet cell prints. Open settles which
 * cell the block starts from, then fills lines_ and styles_ either from the stored edit or from
 * what the sheet draws there now. Typing, pasting and border changes touch these two only;
 * Register writes them out and marks the cells, and Reset takes the marks off again. entry_ links
 * the object to its stored edit, with 0 for a new one, so Open has to come before the rest.
 * PrintEditorArea separately maps the block's lines and characters to pixels for painting and hit
 * tests.
 */
#include "layout/print_content_editor.h"

#include <algorithm>

#include "app_rules/print_content_keeper.h"
#include "app_rules/screen_entry.h"
#include "base/canvas.h"
#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"
#include "sheet/cell_runs.h"
#include "sheet/class_cell.h"
#include "sheet/print_content_store.h"
#include "sheet/sheet_common.h"
#include "sheet/teacher_room_cell.h"

namespace kvr {

namespace {

// The lines a cell prints without an edit, as the sheet draws them.
std::vector<std::string> StandardCellLines(const SheetLayoutRec& l, int gridKind, int entity,
                                           int day, int period) {
    const int ksu = std::clamp(l.ksu, 1, 3);
    // Drawing into a recording canvas and reading back its text gives the sheet's own lines
    // without repeating its drawing rules here.
    RecordingCanvas canvas;
    const SheetDrawContext ctx = CurrentScreenSheetContext();
    if (GridFamily(gridKind) == 0)
        DrawClassSheetCell(ctx, GetClassCellPiece(entity, day, period), 0, 0,
                           GetClassCellState(entity, day, period), entity, l, canvas, day, period,
                           0, -1);
    else
        DrawTeacherRoomSheetCell(ctx, entity, day, period, 0, 0, GridFamily(gridKind), l, canvas, 1,
                                 0, 0);
    std::vector<std::string> lines;
    for (const RecordingCanvas::Op& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText && static_cast<int>(lines.size()) < ksu)
            lines.push_back(op.text.substr(0, DbcsSafeLength(op.text, std::max(0, l.mm))));
    // Padded with empty strings, so the caller may index ksu lines even when the cell draws fewer
    // or none.
    lines.resize(static_cast<std::size_t>(ksu));
    return lines;
}

// Writes text into line at column, never splitting a character before it.
void PutAt(std::string& line, int column, std::string_view text, int width) {
    // A column inside a two-byte character drops that character and pads with a space: column 3
    // after two such characters keeps 2 bytes. Whatever stood behind the column is lost.
    const std::size_t keep = DbcsSafeLength(line, static_cast<std::size_t>(std::max(0, column)));
    std::string head = line.substr(0, keep);
    head.resize(static_cast<std::size_t>(std::max(0, column)), ' ');
    line = FitBlockLine(head + std::string(text), width);
}

// Writes text over line from column on, keeping what stands after it.
void Overlay(std::string& line, int column, const std::string& text, int width) {
    // Text of 4 bytes at column 2 ends at 6, so the line's bytes from 6 on are put back behind it.
    const std::size_t end = static_cast<std::size_t>(std::max(0, column)) + text.size();
    PutAt(line, column, text + (end < line.size() ? line.substr(end) : std::string()), width);
}

std::string EntityName(int gridKind, int entity) {
    // Stays null when the table is not loaded or the entity lies outside 1 to its count; the name
    // is then empty.
    const char* code = nullptr;
    switch (GridFamily(gridKind)) {
        case 0:
            if (g_classes != nullptr && entity >= 1 && entity <= g_classCount)
                code = g_classes[entity - 1].code;
            break;
        case 1:
            if (g_teachers != nullptr && entity >= 1 && entity <= g_teacherCount)
                code = g_teachers[entity - 1].code;
            break;
        default:
            if (g_rooms != nullptr && entity >= 1 && entity <= g_roomCount)
                code = g_rooms[entity - 1].code;
            break;
    }
    if (code == nullptr) return {};
    std::string name = NameOfCode(code, false);
    // The cut to 8 bytes comes before the trimming, since it can leave spaces at the end.
    name.resize(DbcsSafeLength(name, 8));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

int PrintContentEditor::LineWidth() const {
    return BlockLineBytes(columns_);
}

int PrintContentEditor::Open(const SheetLayoutRec& l, int gridKind, int entity, int day,
                             int period) {
    layout_ = l;
    gridKind_ = gridKind;
    entity_ = entity;
    day_ = day;
    period_ = period;
    entry_ = 0;
    openedKind_ = 0;
    changeKind_ = 1;
    limited_ = false;
    copySource_.clear();
    // A positive mark is an entry number, a negative one a step back to the block's first period,
    // and 0 means no edit.
    const int mark = g_printEditIndex != nullptr && entity >= 1 && day >= 1 && period >= 1
                         ? g_printEditIndex[GridIndex(entity, day, period) - 1]
                         : 0;
    if (mark < 0) {
        // A mark of -2 at period 5 leads to period 3.
        period_ = period + mark;
    } else if (mark == 0) {
        // A cell without an edit opens its whole run of periods; a start below 1 leaves the
        // clicked period.
        const int start = FindRunStartPeriod(l, gridKind, entity, day, period);
        if (start >= 1) period_ = start;
    }
    // Read after period_ has moved, because the entities below are compared at the block's first
    // period.
    const int value = EffectiveCellValue(gridKind, entity_, day_, period_);
    // A block shared by several entities is edited from its first one.
    if (gridKind >= 4 && value != 0 && mark <= 0)
        for (int e = 1; e < entity_; ++e)
            if (EffectiveCellValue(gridKind, e, day_, period_) == value) {
                entity_ = e;
                break;
            }
    piece_ = GridCellPiece(gridKind, entity_, day_, period_);
    // Looked up again since entity_ and period_ may have moved; a negative mark counts as no
    // entry.
    entry_ = g_printEditIndex != nullptr && period_ >= 1
                 ? std::max(0, g_printEditIndex[GridIndex(entity_, day_, period_) - 1])
                 : 0;
    PrintContentEdit edit;
    if (entry_ > 0) edit = PrintContentStore::Entry(entry_);
    // An entry that Reset marked 'X', or one without rows or columns, is opened as a new edit.
    if (entry_ > 0 && edit.letter != 'X' && edit.rows >= 1 && edit.columns >= 1) {
        rows_ = edit.rows;
        columns_ = edit.columns;
        openedKind_ = changeKind_ = edit.letter == 'A' ? 3 : edit.letter == 'B' ? 2 : 1;
        lines_.clear();
        for (int r = 0; r < BlockLineCount(rows_); ++r)
            lines_.push_back(FitBlockLine(PrintContentStore::Line(entry_, r), LineWidth()));
    } else {
        entry_ = 0;
        RunSize size;
        GetPieceRunLength(l, piece_, gridKind, entity_, day_, period_, &size);
        // A block row takes 3 lines and a block column 20 characters, with separators of 1 line
        // and 2 characters between them. A box 7 high gives (7 + 1) / 4 = 2 rows, one 42 wide (42
        // + 2) / 22 = 2 columns.
        rows_ = std::max(1, (size.boxHeight + 1) / 4);
        columns_ = std::max(1, (size.boxWidth + 2) / 22);
        lines_.assign(static_cast<std::size_t>(BlockLineCount(rows_)),
                      std::string(static_cast<std::size_t>(LineWidth()), ' '));
        const int ksu = std::clamp(l.ksu, 1, 3);
        // Periods run down the block in grid kinds up to 3 and from 7 on, but across it in kinds 4
        // to 6.
        const int run = gridKind <= 3 || gridKind >= 7 ? rows_ : columns_;
        // Every cell of the block starts with what it prints now, where
        // the sheet shows its slice of the block.
        int n = 0;
        // Later entities join only if they hold the same nonzero value; n counts those placed, not
        // those passed over.
        for (int e = entity_; e <= GridEntityCount(gridKind) && n < std::max(1, size.rows); ++e) {
            if (e != entity_ &&
                (value == 0 || EffectiveCellValue(gridKind, e, day_, period_) != value))
                continue;
            for (int k = 0; k < run && period_ + k <= g_periodsPerDay; ++k) {
                const std::vector<std::string> cell =
                    StandardCellLines(l, gridKind, e, day_, period_ + k);
                for (int i = 0; i < ksu; ++i) {
                    int line = ksu * k + i, column = 0;
                    if (gridKind >= 4 && gridKind <= 6) {
                        line = ksu * n + i;
                        column = (l.ml + l.mm) * k;
                    } else if (gridKind >= 7) {
                        column = (l.ml + l.mm) * n;
                    }
                    if (line < static_cast<int>(lines_.size()))
                        Overlay(lines_[static_cast<std::size_t>(line)], column,
                                cell[static_cast<std::size_t>(i)], LineWidth());
                }
            }
            if (gridKind <= 3) break;
            ++n;
        }
        // Only a new edit needs room in the store; Register rewrites an existing one in place.
        limited_ = !PrintContentStore::HasRoomFor(BlockBytes(rows_, columns_));
    }
    // Borders between rows come first, then those between columns: with 3 rows and 2 columns,
    // indexes 0 and 1 lie between rows and 2 between columns.
    styles_.assign(static_cast<std::size_t>(rows_ - 1 + columns_ - 1), 0);
    if (g_printEditStyle != nullptr && !IsNew()) {
        // The styles as the marks hold them: period borders after the first
        // period, entity borders in the following entities' cells.
        const bool periodsHigh = gridKind <= 3 || gridKind >= 7;
        // A style mark packs two borders: the high four bits for one between rows, the low four
        // for one between columns. 0x25 holds 2 and 5. Which half belongs to the periods depends
        // on their direction.
        const int run = periodsHigh ? rows_ : columns_;
        const int periodBase = periodsHigh ? 0 : rows_ - 1;
        for (int k = 1; k < run && period_ + k <= g_periodsPerDay; ++k) {
            const int style = g_printEditStyle[GridIndex(entity_, day_, period_ + k) - 1];
            styles_[static_cast<std::size_t>(periodBase + k - 1)] =
                (periodsHigh ? style >> 4 : style) & 15;
        }
        if (gridKind >= 4) {
            const int entityBase = periodsHigh ? rows_ - 1 : 0;
            const int entities = periodsHigh ? columns_ : rows_;
            int n = 0;
            for (int e = entity_ + 1; e <= GridEntityCount(gridKind) && n + 1 < entities; ++e) {
                // entry_ is nonzero here, so it was read from g_printEditIndex and that table
                // exists.
                if (g_printEditIndex[GridIndex(e, day_, period_) - 1] != entry_) continue;
                const int style = g_printEditStyle[GridIndex(e, day_, period_) - 1];
                styles_[static_cast<std::size_t>(entityBase + n)] =
                    (periodsHigh ? style : style >> 4) & 15;
                ++n;
            }
        }
    }
    // Even with -1 the block is filled and can be shown.
    return limited_ ? -1 : 0;
}

// Judged by the kind the edit was opened with, not the one now chosen, so the choice can go back
// and forth until Register.
bool PrintContentEditor::Offers(int changeKind) const {
    switch (changeKind) {
        case 3:
            return GridFamily(gridKind_) == 0 && piece_ > 0;
        case 2:
            return piece_ > 0 && openedKind_ != 3;
        case 1:
            return openedKind_ == 0 || openedKind_ == 1;
        default:
            return false;
    }
}

bool PrintContentEditor::SetChangeKind(int changeKind) {
    if (!Offers(changeKind)) return false;
    changeKind_ = changeKind;
    return true;
}

void PrintContentEditor::StoreLine(int line, int column, std::string_view typed) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return;
    typed = typed.substr(0, DbcsSafeLength(typed, kTypedLineLimit));
    // Replaces the line from column to its end, unlike PasteCopySource, which keeps what follows
    // the pasted text.
    PutAt(lines_[static_cast<std::size_t>(line)], column, typed, LineWidth());
}

void PrintContentEditor::SetCopySource(std::string_view text) {
    copySource_ = std::string(text.substr(0, DbcsSafeLength(text, kCopySourceLimit)));
}

void PrintContentEditor::PasteCopySource(int line, int column) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return;
    Overlay(lines_[static_cast<std::size_t>(line)], column, copySource_, LineWidth());
}

int PrintContentEditor::BorderCount(bool horizontal) const {
    return horizontal ? rows_ - 1 : columns_ - 1;
}

// Styles 1-6 are stored as 0-5, and BorderStyle returns the stored number. Without bulk, an index
// outside the direction's borders matches nothing.
void PrintContentEditor::SetBorderStyle(bool horizontal, int index, int style, bool bulk) {
    const int base = horizontal ? 0 : rows_ - 1;
    const int count = BorderCount(horizontal);
    if (style < 1 || style > 6) return;
    for (int i = 0; i < count; ++i)
        if (bulk || i == index) styles_[static_cast<std::size_t>(base + i)] = style - 1;
}

int PrintContentEditor::BorderStyle(bool horizontal, int index) const {
    if (index < 0 || index >= BorderCount(horizontal)) return 0;
    return styles_[static_cast<std::size_t>((horizontal ? 0 : rows_ - 1) + index)];
}

int PrintContentEditor::Register() {
    // The first letter only fills index 0, which the clamp below never reaches; kinds 1, 2 and 3
    // give 'C', 'B' and 'A', as Open reads them back.
    static constexpr char kLetters[4] = {'C', 'C', 'B', 'A'};
    PrintContentEdit edit;
    edit.letter = kLetters[std::clamp(changeKind_, 1, 3)];
    edit.entity = entity_;
    edit.day = day_;
    edit.period = period_;
    edit.rows = rows_;
    edit.columns = columns_;
    if (IsNew()) {
        const int entry = PrintContentStore::Add(SheetIndexOfGridKind(gridKind_), edit, lines_);
        // Leaves before the change flag and the marks are touched, so a refused edit does not show
        // up in the sheet.
        if (entry == 0) {
            limited_ = true;
            return -1;
        }
        entry_ = entry;
    } else {
        // Carried over from the stored entry, because SetEntry replaces the whole record and
        // SetLine then writes this entry's text.
        edit.textOffset = PrintContentStore::Entry(entry_).textOffset;
        PrintContentStore::SetEntry(entry_, edit);
        for (int r = 0; r < static_cast<int>(lines_.size()); ++r)
            PrintContentStore::SetLine(entry_, r, lines_[static_cast<std::size_t>(r)]);
    }
    g_sheetChanged[SheetIndexOfGridKind(gridKind_)] = 1;
    // Needs entry_ already set: the marks take the entry counted from 0, so the first entry is
    // passed as 0.
    ApplyPrintContentEdit(gridKind_, entity_, day_, period_, changeKind_, entry_ - 1, styles_);
    KeepPrintContentAcrossRowDeletes();
    // From here on the edit counts as opened with this kind, so Offers refuses narrower ones.
    openedKind_ = changeKind_;
    return 0;
}

void PrintContentEditor::Reset() {
    if (IsNew()) return;
    PrintContentEdit edit = PrintContentStore::Entry(entry_);
    // Taken from the stored letter before 'X' overwrites it, so that the marks are cleared for the
    // registered kind and not for an unregistered choice.
    const int kind = edit.letter == 'A' ? 3 : edit.letter == 'B' ? 2 : 1;
    edit.letter = 'X';
    PrintContentStore::SetEntry(entry_, edit);
    std::fill(styles_.begin(), styles_.end(), 0);
    // An entry of -1 with all styles 0 clears the marks. entry_ itself stays, so a later Register
    // writes to the same entry.
    ApplyPrintContentEdit(gridKind_, entity_, day_, period_, kind, -1, styles_);
    g_sheetChanged[SheetIndexOfGridKind(gridKind_)] = 1;
}

std::string PrintContentEditor::TargetText() const {
    static constexpr const char* kTargets[3] = {"対象クラス", "対象先生", "対象教室"};
    std::string day = SheetDayLabel(day_);
    while (!day.empty() && day.back() == ' ') day.pop_back();
    // GridFamily has to be 0, 1 or 2 here, as it picks the label directly.
    return std::string(kTargets[GridFamily(gridKind_)]) + " " + EntityName(gridKind_, entity_) +
           " " + day + "曜日 " + std::to_string(period_) + "限目";
}

std::string PrintContentEditor::ChangeText() const {
    static constexpr const char* kKinds[4] = {"新規", "単独", "コマ単位", "科目単位"};
    // Names the kind as opened or last registered, not a choice still pending.
    return std::string("変更：") + kKinds[std::clamp(openedKind_, 0, 3)];
}

std::string CopyDestinationPrompt(std::string_view source) {
    std::string field(source.substr(0, DbcsSafeLength(source, kCopySourceLimit)));
    // Padding to 40 bytes keeps the closing bracket in place whatever the source's length.
    field.resize(kCopySourceLimit, ' ');
    return "複写先を指定してください［" + field + "］";
}

int PrintEditorArea::LineAt(int x, int y) const {
    if (x < kLeft || x >= kLeft + shownChars * kCharWidth || y < kTop ||
        y >= kTop + shownLines * kLineHeight)
        return -1;
    // Two lines down, y = 176 gives (176 - 150) / 13 = 2, added to the first shown line.
    return firstLine + (y - kTop) / kLineHeight;
}

int PrintEditorArea::CharAt(int x) const {
    // Points beside the text are pulled to the first or last shown character, where LineAt answers
    // -1. x = 43 gives 13 / 6 = 2.
    return firstChar + std::clamp((x - kLeft) / kCharWidth, 0, std::max(0, shownChars - 1));
}

CanvasRect PrintEditorArea::LineRect(int line) const {
    // Does not test whether the line is shown; one before firstLine gets a rectangle above kTop.
    const int top = kTop + (line - firstLine) * kLineHeight;
    return {kLeft, top, kLeft + shownChars * kCharWidth, top + kLineHeight};
}

int PrintEditorArea::NextLine(int line) const {
    if (shownLines <= 0) return -1;
    const int next = line + 1;
    return next >= firstLine && next < firstLine + shownLines ? next : firstLine;
}

CanvasRect PrintEditorArea::Marker(bool horizontal, int border) const {
    if (horizontal) {
        const int line = 4 * border + 3;
        if (line < firstLine || line >= firstLine + shownLines) return {};
        const int top = kTop + (line - firstLine) * kLineHeight;
        return {kLeft - 2 * kCharWidth - 4, top, kLeft - 4, top + kLineHeight};
    }
    // Border 0 takes characters 20 and 21, border 1 takes 42 and 43; the marker shows only when
    // both are in view.
    const int at = 22 * border + 20;
    if (at < firstChar || at + 2 > firstChar + shownChars) return {};
    const int left = kLeft + (at - firstChar) * kCharWidth;
    return {left, kTop - kLineHeight - 2, left + 2 * kCharWidth, kTop - 2};
}

int PrintEditorArea::MarkerAt(int x, int y, int rows, int columns, bool* horizontal) const {
    // Borders between rows are tried first. *horizontal is written only on a hit, so it means
    // nothing after -1.
    for (int pass = 0; pass < 2; ++pass) {
        const bool h = pass == 0;
        for (int b = 0; b < (h ? rows : columns) - 1; ++b) {
            const CanvasRect r = Marker(h, b);
            if (r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
                *horizontal = h;
                return b;
            }
        }
    }
    return -1;
}

PrintEditorArea MakePrintEditorArea(int clientWidth, int clientHeight,
                                    const PrintContentEditor& editor, int firstLine,
                                    int firstChar) {
    PrintEditorArea area;
    area.lines = static_cast<int>(editor.Lines().size());
    area.chars = editor.LineWidth();
    // A client height of 400 leaves (400 - 150 - 42) / 13 = 16 lines, or fewer if the block is
    // shorter.
    area.shownLines = std::clamp(
        (clientHeight - PrintEditorArea::kTop - 42) / PrintEditorArea::kLineHeight, 0, area.lines);
    area.shownChars = std::clamp(
        (clientWidth - 2 * PrintEditorArea::kLeft) / PrintEditorArea::kCharWidth, 0, area.chars);
    // Has to follow the shown counts, which never exceed the block, so the upper limit here cannot
    // fall below 0.
    area.firstLine = std::clamp(firstLine, 0, area.lines - area.shownLines);
    area.firstChar = std::clamp(firstChar, 0, area.chars - area.shownChars);
    return area;
}

}  // namespace kvr
