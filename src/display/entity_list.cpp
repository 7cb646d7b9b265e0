/*
 * Builds the name lists from which an entity is picked, in one of two orders, and turns a picked
 * position back into an entity number. The table order walks the records and looks up each name;
 * the code order walks the name dictionary and looks up each record. An entry carries its entity
 * number because positions and numbers can differ, and in the code order that number is 0 for a
 * name no record uses.
 */
#include "display/entity_list.h"

#include <cstring>
#include <string_view>

#include "base/dbcs.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "sheet/student_rows.h"

namespace kvr {

namespace {

constexpr std::size_t kListedNameBytes = 8;
constexpr int kCodeBytes = 10;

// Cuts the name to eight bytes at most without splitting a double-byte character: one single-byte
// character followed by four double-byte ones makes nine bytes, of which seven are kept.
std::string ListedName(const char* name) {
    const std::string_view whole(name, strnlen(name, kCodeBytes));
    return std::string(whole.substr(0, DbcsSafeLength(whole, kListedNameBytes)));
}

// Entities count from 1, and only the upper end is checked for classes, teachers and rooms.
// Whether the table exists is not checked here: RecordCount gives 0 for a missing one, so loops up
// to that count never get this far.
const char* RecordCode(int entityKind, int entity) {
    switch (entityKind) {
        case 0:
            return entity <= g_classCount ? g_classes[entity - 1].code : nullptr;
        case 1:
            return entity <= g_teacherCount ? g_teachers[entity - 1].code : nullptr;
        case 2:
            return entity <= g_roomCount ? g_rooms[entity - 1].code : nullptr;
        case 3: {
            // Students are numbered by their place on the sheet, so the number is first translated
            // into a table row, which counts from 0.
            const int row = StudentSheetRow(entity);
            return row >= 0 && row < g_studentCount ? g_students[row].code : nullptr;
        }
        default:
            return nullptr;
    }
}

int RecordCount(int entityKind) {
    switch (entityKind) {
        case 0:
            return g_classes != nullptr ? g_classCount : 0;
        case 1:
            return g_teachers != nullptr ? g_teacherCount : 0;
        case 2:
            return g_rooms != nullptr ? g_roomCount : 0;
        case 3:
            return StudentSheetCount();
        default:
            return 0;
    }
}

bool SameCode(const char* a, const char* b) {
    // All ten bytes are compared, padding included, so the codes need no terminating null.
    return std::memcmp(a, b, kCodeBytes) == 0;
}

}  // namespace

std::vector<EntityListEntry> TableOrderEntityList(int entityKind) {
    std::vector<EntityListEntry> list;
    const int count = RecordCount(entityKind);
    for (int entity = 1; entity <= count; ++entity) {
        const char* code = RecordCode(entityKind, entity);
        if (code == nullptr) continue;
        char name[21] = {};
        // A record without a name is left out while the numbering goes on: if entity 2 has none,
        // the second entry is entity 3.
        if (GetNameByCode(code, name) < 0) continue;
        list.push_back({ListedName(name), entity});
    }
    return list;
}

std::vector<EntityListEntry> CodeOrderEntityList(int entityKind) {
    static constexpr char kPrefixes[3] = {'C', 'T', 'R'};
    std::vector<EntityListEntry> list;
    // Students have no prefix here, so kind 3 gives an empty list.
    if (entityKind < 0 || entityKind > 2 || g_nameDict == nullptr) return list;
    const int count = RecordCount(entityKind);
    // Nothing is sorted here: the entries come in the order the dictionary holds them.
    for (int i = 0; i < g_nameDictCount; ++i) {
        const NameDictEntry& entry = g_nameDict[i];
        if (entry.code[0] != kPrefixes[entityKind]) continue;
        int entity = 0;
        // The search stops at the first record with this code; when there is none, entity stays 0
        // and the name is listed all the same.
        for (int e = 1; e <= count && entity == 0; ++e)
            if (SameCode(RecordCode(entityKind, e), entry.code)) entity = e;
        list.push_back({ListedName(entry.name), entity});
    }
    return list;
}

int EntityAfterChoice(const std::vector<EntityListEntry>& list, int position, int shown) {
    // A position outside the list, such as -1 for no selection, keeps the entity shown.
    if (position < 0 || position >= static_cast<int>(list.size())) return shown;
    return list[static_cast<std::size_t>(position)].entity;
}

}  // namespace kvr
