/*
 * Recognises comparison sheets by an inclusive range of screen numbers and picks the item names by
 * the sheet's entity; class, student and unknown kinds share the default names.
 */
#include "layout/compare_items.h"

#include "base/screen_types.h"
#include "layout/content_fit.h"

namespace kvr {

bool IsComparisonSheetKind(int sheetKind) {
    return sheetKind >= SCREEN_COMPARE_ALL_CLASSES && sheetKind <= SCREEN_COMPARE_ROOM;
}

std::array<std::string_view, 3> CompareItemLabels(int sheetKind) {
    switch (EntityOfSheetKind(sheetKind)) {
        case SheetEntity::kTeacher:
            return {"科目", "ｸﾗｽ", "教室"};
        case SheetEntity::kRoom:
            return {"科目", "ｸﾗｽ", "先生"};
        default:
            return {"科目", "先生", "教室"};
    }
}

}  // namespace kvr
