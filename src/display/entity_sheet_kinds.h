// The one-entity timetable screens: a class, teacher, room or student per
// screen, and their comparisons with another saved timetable.
#pragma once

namespace kvr {

struct EntitySheetKind {
    int kind;
    int entityKind;          // 0 classes, 1 teachers, 2 rooms, 3 students
    bool comparison;         // the comparison screens
    const char* caption;     // the frame's, Shift-JIS
    const char* label;       // beside the list
    const char* layoutFile;  // written by 終了 (a comparison's own layout)
    int sheetIndex;          // of the Prinalto sheet-change files
};
// The row of a kind, nullptr for another kind.
const EntitySheetKind* FindEntitySheetKind(int kind);

}  // namespace kvr
