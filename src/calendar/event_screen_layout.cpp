/*
 * Places the parts of the event screen in multiples of a character width and a row height, and
 * finds which part a point falls on. The calendar keeps to the left, while the editing panel hangs
 * from one left edge fixed at construction. HitTest asks the same rectangle methods that callers
 * use, so a moved part keeps its hit area.
 */
#include "calendar/event_screen_layout.h"

#include "calendar/event_editor.h"

namespace kvr {

namespace {

CanvasRect Box(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// Right and bottom edges lie outside, so touching day cells or period buttons never share a point.
bool Inside(const CanvasRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

EventScreenLayout::EventScreenLayout(int cw, int rh, int width)
    : cw_(cw > 0 ? cw : 8), rh_(rh > 0 ? rh : 16) {
    // The panel keeps to the client's right edge but never covers the calendar.
    const int rightAligned = width - 46 * cw_;
    // The calendar ends at 2 + 7 * 5 = 37 character widths, so the floor of 40 leaves a gap. With
    // cw 8, a width of 800 gives 432, while 640 would give 272 and is held at 320.
    panelLeft_ = rightAligned > 40 * cw_ ? rightAligned : 40 * cw_;
    caption = Box(2 * cw_, rh_, 16 * cw_, rh_ + 4);
    spin = Box(18 * cw_, rh_, 2 * cw_, rh_ + 4);
    longBreak = Box(panelLeft_ + 10 * cw_, 11 * rh_, 8 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::weekdayHead(int column) const {
    return Box(2 * cw_ + column * 5 * cw_, 3 * rh_, 5 * cw_, rh_ + 2);
}

CanvasRect EventScreenLayout::dayCell(int row, int column) const {
    return Box(2 * cw_ + column * 5 * cw_, 4 * rh_ + 4 + row * 2 * rh_, 5 * cw_, 2 * rh_);
}

CanvasRect EventScreenLayout::label(int row) const {
    return Box(panelLeft_, rh_ + row * 2 * rh_, 9 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::unitLabel(int row, bool day) const {
    return Box(panelLeft_ + (day ? 21 : 14) * cw_, rh_ + row * 2 * rh_, 3 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::box(int box) const {
    if (box == kNameBox) return Box(panelLeft_ + 10 * cw_, rh_, 22 * cw_, rh_ + 4);
    // Boxes and unit labels interlock: box 10 to 14, unit 14 to 17, day box 17 to 21, unit 21 to
    // 24.
    const int row = box <= kStartDayBox ? 1 : 2;
    const bool day = box == kStartDayBox || box == kEndDayBox;
    return Box(panelLeft_ + (day ? 17 : 10) * cw_, rh_ + row * 2 * rh_, 4 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::targetButton(int target) const {
    // Targets count from 1, periods from 0.
    return Box(panelLeft_ + (10 + (target - 1) * 7) * cw_, 7 * rh_, 6 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::periodButton(int period) const {
    return Box(panelLeft_ + (10 + period * 3) * cw_, 9 * rh_, 3 * cw_, rh_ + 4);
}

CanvasRect EventScreenLayout::pushButton(int index) const {
    return Box(panelLeft_ + (10 + index * 9) * cw_, 13 * rh_, 8 * cw_, rh_ * 3 / 2 + 4);
}

EventHitResult EventScreenLayout::HitTest(int x, int y, int firstColumn, int days) const {
    if (Inside(longBreak, x, y)) return {EventHit::kLongBreak, 0};
    for (int t = 1; t <= 3; ++t)
        if (Inside(targetButton(t), x, y)) return {EventHit::kTarget, t};
    for (int p = 0; p < 9; ++p)
        if (Inside(periodButton(p), x, y)) return {EventHit::kPeriod, p};
    for (int d = 0; d < days; ++d) {
        // With firstColumn 3, day index 10 is slot 13: row 1, column 6.
        const int slot = firstColumn + d;
        if (Inside(dayCell(slot / 7, slot % 7), x, y)) return {EventHit::kDay, d};
    }
    for (int b = kNameBox; b <= kEndDayBox; ++b)
        if (Inside(box(b), x, y)) return {EventHit::kBox, b};
    return {};
}

}  // namespace kvr
