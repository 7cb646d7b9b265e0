// The list of an elective group's subjects (and of a student's choices): four
// fixed columns, then a band of numbered two-character frame columns that
// scrolls sideways under its own bar. Frame cells and marked subjects are
// drawn in state colours; the rules between frame columns show which frames
// are joined, and a click on such a rule in the heading names its column.
#pragma once

#include <string_view>

#include "app_rules/list_table.h"
#include "base/showable_scroll_bar.h"

namespace kvr {

enum ElectiveListAttr {
    ELECTIVE_ATTR_FRAMES = 124,       // '|'
    ELECTIVE_ATTR_FIRST_FRAME = 125,  // '}'
};

class CElectiveSubjectListTable : public CListTable {
  public:
    static constexpr int kFixedColumns = 4;
    static constexpr int kFrameWidth = 2;  // characters

    int SetAttr(int code, int value, int index = 0);
    int GetAttr(int code, int index = 0) const;

    // How many columns fit left of right: the four fixed ones and as many
    // frame columns as there is room for. Takes the canvas's metrics.
    int FitColumns(int right, Canvas& canvas);
    // The list's layout, then the frame bar: shown under the frame columns
    // with the hidden frames as its range, or hidden when every frame shows.
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& vbar,
               ShowableScrollBar& hbar);
    // 1 when the first visible frame moved (headings rebuilt), else 0.
    int OnHScroll(int code, int position, ShowableScrollBar& hbar);
    // The fixed headings and the numbers of the visible frames.
    int SetHeadings();

    // State 1 green, 2 red (cyan and magenta on the cursor); the fixed
    // columns and state 0 draw as any list cell.
    int DrawStateCell(Canvas& canvas, int column, int row, std::string_view text, int state);
    // plain != 0: an ordinary cell; otherwise red as state 2, in any column.
    int DrawMarkedCell(Canvas& canvas, int column, int row, std::string_view text, int plain);
    // Dotted black after a frame whose mask bit is set, else a solid grid line.
    int DrawFrameRules(Canvas& canvas, int mask);
    // -i for a heading click within half a character of the right edge of
    // frame column i (not the last), remembered as attribute 25; otherwise
    // the ordinary hit test.
    int HitTestBoundary(int x, int y);

    int frameCount = 0;
    int firstFrame = 0;
    int visibleFrames = 0;

  private:
    int FixedColumnsWidth() const;
    int DrawInStateColours(Canvas& canvas, int column, int row, std::string_view text, int state);
};

}  // namespace kvr
