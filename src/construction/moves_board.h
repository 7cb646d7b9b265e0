// The small week board of the moves dialog ("行くコマ・来るコマ"): how many
// days it shows, which heading cells it uses, and the two-character mark of
// each cell that tells why a class or teacher cannot have a lesson there.
#pragma once

#include <array>
#include <string>

namespace kvr {

inline constexpr int kMovesDayHeadings = 11;
inline constexpr int kMovesPeriodHeadings = 9;

// Days shown for the shown week (0 first, 1 second, 2 the whole cycle).
int MovesDialogDays(int shownWeek);

struct MovesHeadings {
    int days = 0;
    int periods = 0;
    // Labels of the heading cells; cells past the shown days and periods
    // are empty and drawn without a border.
    std::array<std::string, kMovesDayHeadings> dayLabels;
    std::array<std::string, kMovesPeriodHeadings> periodLabels;
};
MovesHeadings MakeMovesHeadings(int shownWeek);

// The dialog's size from the display font's character width and line height.
struct MovesDialogSize {
    int width = 0;
    int height = 0;
};
MovesDialogSize MovesDialogSizeFor(int charWidth, int lineHeight, int days, int periods);

// Colours of the marks, as 0xBBGGRR (not the mark-colour indexes).
inline constexpr int kMoveMarkRed = 0x0000FF;
inline constexpr int kMoveMarkBlue = 0xFF0000;
inline constexpr int kMoveMarkBlack = 0x000000;

struct CellMark {
    std::string text = "  ";  // two blanks when the cell is open
    int colour = kMoveMarkBlack;
};
// kind 4 class, 5 teacher; entity the class or teacher; the grid day.
CellMark MovesCellMark(int kind, int entity, int day, int period);

}  // namespace kvr
