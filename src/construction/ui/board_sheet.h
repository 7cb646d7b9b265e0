// The timetable sheet a construction board shows in its window: all classes
// or all teachers (rows of entities, columns of day and period) or one
// class or teacher (days across, periods down). It is fitted to the room
// the board gives it, drawn with the board's rule lines, and tells which
// cell a point falls in and where a cell lies, by the same arithmetic.
#pragma once

#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "base/screen_types.h"
#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr::ui {

inline constexpr int kSheetAllClasses = SCREEN_ALL_CLASSES_TIMETABLE;
inline constexpr int kSheetOneClass = SCREEN_CLASS_TIMETABLE;
inline constexpr int kSheetAllTeachers = SCREEN_ALL_TEACHERS_TIMETABLE;
inline constexpr int kSheetOneTeacher = SCREEN_TEACHER_TIMETABLE;

// row: the class or teacher of an all-entities sheet (0 on one entity's);
// day: the shown day (1-based); period: 1-based.
struct BoardCell {
    int row = 0;
    int day = 0;
    int period = 0;
};

class BoardSheet {
  public:
    void SetKind(int sheetKind);
    int Kind() const { return kind_; }
    // The board screen the sheet is drawn in: a board shows every entity.
    void SetScreen(int screenType) { screen_ = screenType; }
    bool PerEntity() const { return kind_ == kSheetOneClass || kind_ == kSheetOneTeacher; }
    SheetLayoutRec& Layout() { return layout_; }
    const SheetLayoutRec& Layout() const { return layout_; }
    // The layout after the display-mode dialog: kept, fitted again.
    void SetLayout(const SheetLayoutRec& layout);

    // The sheet's top left corner and the room it may fill, for the shown week.
    void Place(int left, int top, int width, int height, int week);
    // The nine rule-line styles of the board's template in the data-set
    // folder, the built-in ones without a usable template.
    void LoadRuleLines(std::string_view templateName);
    // New rule-line styles into the layout and the template as last read,
    // and that template written back: false when it could not be written.
    bool SaveRuleLines(std::string_view templateName, const SheetLayoutRec& styles);

    // The cell under a point; false outside the cells.
    bool HitTest(int x, int y, BoardCell* cell) const;
    // Where a cell lies; empty when it is not shown.
    CanvasRect CellRect(const BoardCell& cell) const;
    // The whole area the sheet takes, and the part its cells fill.
    CanvasRect Area() const;
    CanvasRect CellsArea() const;

    // Scrolling by a scroll bar's request: codes 0/1 one row or column,
    // 2/3 a page (the shown rows, or one day's periods across), 5 to the
    // thumb's position; kept within the range. True when it moved.
    bool Scroll(bool vertical, int code, int thumb);
    // The largest first row (vertical) or column the sheet can start at.
    int ScrollLimit(bool vertical) const;
    int ScrollPosition(bool vertical) const { return vertical ? layout_.sy : layout_.sx; }

    // White interior, headings, the cells of the entity (one-entity sheets)
    // or of every shown row, and the rule lines.
    void Paint(Canvas& canvas, int week, int entity);
    // The day/period headings of an all-entities sheet again, each shown
    // column in its colour code (one per column of the shown week, day by
    // day; negative fills the heading).
    void PaintHeadings(Canvas& canvas, int week, const std::vector<int>& colours);

  private:
    SheetDrawContext DrawContext() const { return ScreenSheetContext(screen_); }

    int kind_ = kSheetAllClasses;
    int screen_ = -1;
    SheetLayoutRec layout_{};
    SheetLayoutRec templateCopy_{};
    PageSetupRec page_{};
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int week_ = 0;
};

}  // namespace kvr::ui
