// The drop-down list of a one-entity timetable screen: which name stands at
// which position and which class, teacher, room or student it shows. Each
// screen keeps its own list and chosen position, so a choice made on one
// screen never moves another.
#pragma once

#include <string>
#include <vector>

namespace kvr {

struct EntityListEntry {
    std::string name;  // the dictionary name, its first 8 bytes
    int entity = 0;    // 1-based table position (students: the n-th), 0 none
};

// entityKind 0 classes, 1 teachers, 2 rooms, 3 students. The timetable
// screens list the records in table order, each once under its dictionary
// name; a record without one is left out.
std::vector<EntityListEntry> TableOrderEntityList(int entityKind);
// The comparison screens list the dictionary's entries of the kind in code
// order; an entry no record has stands for no entity.
std::vector<EntityListEntry> CodeOrderEntityList(int entityKind);

// The entity shown after the list closed at position (-1 none chosen): the
// listed entity, or the one shown before when the position lists nothing.
int EntityAfterChoice(const std::vector<EntityListEntry>& list, int position, int shown);

}  // namespace kvr
