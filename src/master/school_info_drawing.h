// The picture of 学校情報設定: the counts table, the school-wide grid below it
// (the time-attribute grid's drawing) and, in the fixed two-week mode, the
// pairing area right of the grid; and what a point of it hits.
#pragma once

#include "base/canvas.h"
#include "master/attribute_grid_drawing.h"
#include "master/school_info.h"

namespace kvr {

struct SchoolInfoLayout {
    int charWidth = 8;
    int rowHeight = 16;

    AttrGridLayout Grid() const;
    // The counts table's rows start one row below the top.
    int CountsTop() const { return rowHeight; }
    int GroupLeft(int group) const { return charWidth * 2 + group * charWidth * 22; }
    int ValueLeft(int group) const { return GroupLeft(group) + charWidth * 16; }
    // The pairing area's columns: 土 with the period labels, →, the slot's
    // week and day, its period.
    int SaturdayLeft() const;
    int ArrowLeft() const { return SaturdayLeft() + charWidth * 4; }
    int DayLeft() const { return ArrowLeft() + charWidth * 3; }
    int PeriodLeft() const { return DayLeft() + charWidth * 12 + 1; }
    int PairingRight() const { return PeriodLeft() + charWidth * 6; }
    // The size the screen needs.
    int Width() const;
    int Height() const;
};

enum class SchoolInfoHit { kNone, kCell, kSlotByDay, kSlotByPeriod };

// What a point hits: a grid cell (day, period) or a pairing slot's column.
SchoolInfoHit HitSchoolInfo(const SchoolInfoLayout& layout, int x, int y, int* day, int* period,
                            int* slot);

void DrawSchoolInfo(Canvas& canvas, const SchoolInfoLayout& layout, const SchoolCountTable& counts);

}  // namespace kvr
