#include "display/entity_sheet_kinds.h"

#include "base/screen_types.h"

namespace kvr {

namespace {

// clang-format off
constexpr EntitySheetKind kKinds[] = {
    {SCREEN_CLASS_TIMETABLE, 0, false, "クラス別時間割 ", "クラス", "KVRPRN2C", 2},
    {SCREEN_TEACHER_TIMETABLE, 1, false, "先生別時間割 ", "先生", "KVRPRN2T", 4},
    {SCREEN_ROOM_TIMETABLE, 2, false, "教室別時間割 ", "教室", "KVRPRN2R", 6},
    {SCREEN_STUDENT_TIMETABLE, 3, false, "生徒別時間割 ", "生徒", "KVRPRN2S", 8},
    {SCREEN_PRINALTO_CLASS, 0, false, "クラス別時間割 ", "クラス", "KVRPRN2C", 2},
    {SCREEN_PRINALTO_TEACHER, 1, false, "先生別時間割 ", "先生", "KVRPRN2T", 4},
    {SCREEN_PRINALTO_ROOM, 2, false, "教室別時間割 ", "教室", "KVRPRN2R", 6},
    {SCREEN_COMPARE_CLASS, 0, true, "クラス別比較時間割 ", "クラス", "KVRPRN2M", 0},
    {SCREEN_COMPARE_TEACHER, 1, true, "先生別比較時間割 ", "先生", "KVRPRN2N", 0},
    {SCREEN_COMPARE_ROOM, 2, true, "教室別比較時間割 ", "教室", "KVRPRN2O", 0},
};
// clang-format on

}  // namespace

const EntitySheetKind* FindEntitySheetKind(int kind) {
    for (const EntitySheetKind& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace kvr
