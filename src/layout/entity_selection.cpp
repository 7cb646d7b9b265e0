/*
 * Counts the entities a sheet could print and those chosen for it. Both counts use the same walk
 * over the registered entities and the kind's flag array, so they agree on which entities are left
 * out of account. The pick list's kind is derived from the same sheet entity.
 */
#include "layout/entity_selection.h"

#include <string_view>

#include "data/student_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "layout/content_fit.h"

namespace kvr {

namespace {

constexpr int kEndOfFlags = -99;

// Compares exactly five bytes of the code, whatever follows them.
bool IsStudentSubjectRow(int row) {
    return std::string_view(g_students[row].code, 5) == "ECONT";
}

// Calls visit once per counted entity, telling whether it is chosen.
template <typename Visit>
void ForEachRegistered(int sheetKind, Visit visit) {
    const int array = RowFlagArrayOfSheetKind(sheetKind);
    const int* flags = g_rowFlagArrays[array];
    const int length = g_rowFlagLengths[array];
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    int count = 0;
    switch (entity) {
        case SheetEntity::kClass:
            count = g_classCount;
            break;
        case SheetEntity::kTeacher:
            count = g_teacherCount;
            break;
        case SheetEntity::kRoom:
            count = g_roomCount;
            break;
        case SheetEntity::kStudent:
            count = g_studentCount;
            break;
        default:
            break;
    }
    for (int i = 0; i < count; ++i) {
        // Skipped rows still advance i, so flags stay matched to student rows. Without a student
        // table nothing is counted.
        if (entity == SheetEntity::kStudent && (g_students == nullptr || IsStudentSubjectRow(i)))
            continue;
        // A missing array or one that is too short leaves the entity registered but not chosen.
        const int flag = flags != nullptr && i < length ? flags[i] : 0;
        // The marker ends both counts: entities after it are not registered here either.
        if (flag == kEndOfFlags) break;
        visit(flag == 1);
    }
}

}  // namespace

int RegisteredEntities(int sheetKind) {
    int n = 0;
    ForEachRegistered(sheetKind, [&](bool) { ++n; });
    return n;
}

int SelectedEntities(int sheetKind) {
    int n = 0;
    ForEachRegistered(sheetKind, [&](bool chosen) { n += chosen ? 1 : 0; });
    return n;
}

bool AnyEntityLeftOut(int sheetKind) {
    // With nothing registered this is false, as 0 is not less than 0.
    return SelectedEntities(sheetKind) < RegisteredEntities(sheetKind);
}

int PickListKindOf(int sheetKind) {
    switch (EntityOfSheetKind(sheetKind)) {
        case SheetEntity::kTeacher:
            return 1;
        case SheetEntity::kRoom:
            return 2;
        case SheetEntity::kStudent:
            return 10;
        default:
            return 0;
    }
}

}  // namespace kvr
