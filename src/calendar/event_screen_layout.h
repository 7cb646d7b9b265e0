// Where the events screen puts its calendar and its panel, in units of the
// display font's character width and row height, and what a point hits.
#pragma once

#include "base/canvas.h"

namespace kvr {

enum class EventHit { kNone, kDay, kBox, kTarget, kPeriod, kLongBreak };

struct EventHitResult {
    EventHit kind = EventHit::kNone;
    int index = 0;  // day (0-based), box, target 1-3, period 0-8
};

struct EventScreenLayout {
    // cw, rh: character width and row height; width: the client's width.
    EventScreenLayout(int cw, int rh, int width);

    CanvasRect caption;
    CanvasRect spin;
    CanvasRect weekdayHead(int column) const;
    // Cell of row 0-5, column 0-6.
    CanvasRect dayCell(int row, int column) const;
    // The panel's labels: 行事名, 開始日, 終了日, 対象, 実施時限.
    CanvasRect label(int row) const;
    // "月 " / "日 " after the date boxes of row 1 (start) or 2 (end).
    CanvasRect unitLabel(int row, bool day) const;
    CanvasRect box(int box) const;
    CanvasRect targetButton(int target) const;  // 1-3
    CanvasRect periodButton(int period) const;  // 0-8
    CanvasRect longBreak;
    // The push buttons 参照, 登録, 取消 (0-2).
    CanvasRect pushButton(int index) const;

    // The day under (x, y) for a month whose 1st stands in firstColumn and
    // which has days days; the panel's widgets otherwise.
    EventHitResult HitTest(int x, int y, int firstColumn, int days) const;

  private:
    int cw_, rh_, panelLeft_;
};

}  // namespace kvr
