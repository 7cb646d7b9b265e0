// Default on-screen sheet layouts of the construction boards. The layout
// record belongs to the print layouts; these fill the fields the boards rely
// on and leave every other field as it was, so they work on that record
// whatever else it holds.
#pragma once

namespace kvr {

// Sheet kinds: 0 all classes, 1 all teachers, 2 all rooms, 3 one class,
// 4 one teacher, 5 one room.
template <typename Layout>
void InitSheetLayout(int kind, Layout& layout) {
    static constexpr int kPatterns[6] = {11, 12, 13, 21, 22, 23};
    // Lines 2 and 3 of a cell: what the sheet's own entity is not.
    static constexpr int kSecondItems[6][2] = {{3, 4}, {2, 4}, {2, 3}, {3, 4}, {2, 4}, {2, 3}};
    if (kind < 0 || kind > 5) return;
    layout.pat = kPatterns[kind];
    layout.mm = 8;
    layout.mc = 8;
    layout.ml = 1;
    layout.ksu = 2;
    layout.kno1 = 1;
    layout.kno2 = kSecondItems[kind][0];
    layout.kno3 = kSecondItems[kind][1];
    layout.gouc = layout.gout = layout.gour = 1;
    layout.hou = layout.ty = 1;
    layout.flgl = layout.flgt = layout.flgc = layout.flgr = 0;
    layout.mcf = layout.sx = layout.sy = 0;
    layout.kei1 = layout.kei2 = layout.kei3 = layout.kei4 = layout.kei5 = layout.kei6 =
        layout.kei7 = layout.kei8 = layout.kei9 = 1;
}

// Days a board shows: the whole cycle in week modes 0 and 1, the first week
// in the two-week modes 2 and 3, five otherwise.
constexpr int BoardLayoutDays(int weekMode, int daysPerCycle, int firstWeekDays) {
    if (weekMode == 0 || weekMode == 1) return daysPerCycle;
    if (weekMode == 2 || weekMode == 3) return firstWeekDays;
    return 5;
}

enum class BoardLayout {
    kManualClass,
    kManualTeacher,
    kManualAllClasses,
    kSwapClasses,
    kSwapTeachers,
    kConfirm,
    kAssign,
    kAssignRoom,
};

// A board's layout at start-up: the defaults of its kind, then its own changes.
template <typename Layout>
void InitBoardLayout(BoardLayout board, Layout& layout, int days, int periods) {
    switch (board) {
        case BoardLayout::kManualClass:
        case BoardLayout::kManualTeacher:
        case BoardLayout::kManualAllClasses:
            InitSheetLayout(board == BoardLayout::kManualClass     ? 3
                            : board == BoardLayout::kManualTeacher ? 4
                                                                   : 0,
                            layout);
            layout.xx = days;
            layout.yy = periods;
            layout.kei1 = 3;
            break;
        case BoardLayout::kSwapTeachers:
            InitSheetLayout(1, layout);
            break;
        case BoardLayout::kAssignRoom:
            InitSheetLayout(0, layout);
            layout.kno2 = 4;
            layout.kno3 = 3;
            break;
        case BoardLayout::kSwapClasses:
        case BoardLayout::kConfirm:
        case BoardLayout::kAssign:
            InitSheetLayout(0, layout);
            break;
    }
}

}  // namespace kvr
