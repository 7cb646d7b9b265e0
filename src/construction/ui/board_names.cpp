/*
 * Builds the chooser names with the sheet's own name function and strips the padding.
 */
#include "construction/ui/board_names.h"

#include "base/sheet_layout_rec.h"
#include "data/tables.h"
#include "sheet/sheet_table.h"

namespace kvr::ui {

std::vector<std::string> BoardEntityNames(int kind) {
    SheetLayoutRec layout{};
    layout.mc = 18;  // whole names, as the chooser is wide enough for them
    layout.pat = kind == 2 ? 12 : 11;
    const int count = kind == 2 ? g_teacherCount : g_classCount;
    std::vector<std::string> names;
    // Entities count from 1, so names[0] is entity 1. An entity with a blank name still gets an
    // empty entry, which keeps the later positions in step.
    for (int entity = 1; entity <= count; ++entity) {
        std::string name = SheetEntityName(layout, kind, entity);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
        names.push_back(name);
    }
    return names;
}

}  // namespace kvr::ui
