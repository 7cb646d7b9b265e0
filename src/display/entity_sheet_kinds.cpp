/*
 * Builds the list of per-entity sheet rows from the screen table on the first call and answers
 * each lookup from it; the list is static, so a returned pointer stays valid for later calls.
 */
#include "display/entity_sheet_kinds.h"

#include <vector>

#include "base/screen_types.h"

namespace kvr {

namespace {

constexpr const char* kEntityLabels[4] = {"クラス", "先生", "教室", "生徒"};

}  // namespace

const EntitySheetKind* FindEntitySheetKind(int kind) {
    // The one-entity sheets and comparisons that a screen shows.
    static const std::vector<EntitySheetKind> kinds = [] {
        std::vector<EntitySheetKind> rows;
        for (const ScreenType& screen : ScreenTypes()) {
            const SheetFacts& s = screen.sheet;
            if (s.entity == kNotASheet || !s.perEntity) continue;
            // s.entity indexes the four labels, so a per-entity screen must carry 0 to 3.
            rows.push_back({screen.type, s.entity, s.comparison, s.caption, kEntityLabels[s.entity],
                            s.layoutFile, s.sheetIndex});
        }
        return rows;
    }();
    for (const EntitySheetKind& row : kinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace kvr
