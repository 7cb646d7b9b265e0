// What an all-entities timetable screen or comparison screen holds and
// decides: its kind's row, its layout and page from the chosen template,
// the week shown, the sheet fitted to the window, the two scroll bars'
// ranges and steps, the painting, and the files written as it closes.
#pragma once

#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "display/sheet_records.h"
#include "sheet/sheet_draw_context.h"
#include "sheet/sheet_geometry.h"

namespace kvr {

// The week the timetable screens show: 0 first, 1 second, 2 every day.
extern int g_displayWeek;

// A scroll bar's request moving position: 0/1 a line, 2/3 a page of page
// steps, 5 the thumb, clamped to 0 … limit; true when it moved.
bool StepScrollPosition(int& position, int code, int page, int thumb, int limit);

struct DisplaySheetKind {
    int kind;
    int entityKind;          // 0 classes, 1 teachers, 2 rooms, 3 students
    int forcedTy;            // 0 as the template says
    bool comparison;         // the comparison screens
    const char* caption;     // the frame's, Shift-JIS
    const char* layoutFile;  // written by 終了 (and on closing a comparison)
};
// The row of a display kind, nullptr for another kind.
const DisplaySheetKind* FindDisplaySheetKind(int kind);

class DisplaySheet : public SheetRecords {
  public:
    // The kind's built-in layout and page, then the template the selection
    // file names (the standard one when it names none that exists) or, on
    // a comparison screen, its own layout file, read from folder. face and
    // fontHeight: the standard print font, kept when no template is read.
    void Open(int kind, std::string_view folder, std::string_view face, int fontHeight);

    const DisplaySheetKind& Row() const { return *row_; }
    int Kind() const { return row_->kind; }
    // The sheet drawn in its own screen's window.
    SheetDrawContext DrawContext() const { return ScreenSheetContext(row_->kind); }
    int EntityKind() const { return row_->entityKind; }
    // The frame's caption; a comparison names the compared timetable.
    std::string Caption(std::string_view comparedName) const;

    // The sheet fitted to the client area (device units, character grid of
    // the sheet globals): the shown columns and rows, the first row pulled
    // back so that the last rows fill the window.
    void Fit(double clientWidth, double clientHeight);
    // The entity bar scrolls the rows of entities (sy), the time bar the
    // slot columns (sx); each bar's largest position.
    int EntityScrollLimit() const;
    int TimeScrollLimit() const;
    // Whether the entity bar stands: always on a timetable screen; on a
    // comparison, time across, while the bar keeps a height below its top,
    // time down, while the system gives horizontal bars a height.
    bool EntityBarShown(int barHeight, int systemBarHeight) const;
    int EntityPosition() const { return layout_.sy; }
    int TimePosition() const { return layout_.sx; }
    // A scroll request: 0/1 a line, 2/3 a page (the shown rows, or one
    // day's periods), 5 the thumb; true when the position changed.
    bool Scroll(bool entities, int code, int thumb);

    // Where the sheet is drawn and how far it reaches, for the bars.
    double Left() const;
    double Top() const;
    SheetGeometry Geometry() const;
    CanvasRect Area() const;
    // Background, rules, headings and rows.
    void Paint(Canvas& canvas);
    // The cell under a point of the painted sheet: its entity, day and
    // period; false outside the cells.
    bool CellAt(int x, int y, int* entity, int* day, int* period) const;
    // The rule-line dialog of a room sheet or a comparison leaves out the
    // item-kind line.
    int RuleLineDialogMode() const;

    // 終了: the layout into the kind's layout file of the folder (0 written).
    int WriteLayoutFile(std::string_view folder) const;
    // Closing: the template chosen into the selection file (0 written; a
    // comparison has none and writes nothing).
    int WriteSelection(std::string_view folder) const;

  private:
    int ShownDays() const;
    int ChosenEntities() const;

    const DisplaySheetKind* row_ = nullptr;
};

}  // namespace kvr
