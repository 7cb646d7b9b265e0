#pragma once

namespace kvr {

// Names of grades, subject areas, duties, meetings, classes, teachers, rooms
// and students, and the reserved label entries, kept sorted by code.
struct NameDictEntry {
    char code[10];
    char name[10];
    char abbreviation[5];
};

}  // namespace kvr
