// The time-attribute files: per entity (the school, grades, duties,
// meetings, teachers, classes, rooms) a code line and one line of letters
// per day, one letter per period. Two-week cycles keep their second week in
// a twin file ("KVRATRB2").
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Entity kinds of the letter table.
enum AttributeEntity {
    kAttrTeacher = 1,
    kAttrClass = 2,
    kAttrRoom = 3,
    kAttrGrade = 4,
    kAttrDuty = 5,
    kAttrMeeting = 6,
    kAttrSchool = 7,
};

int ReadAttributeFile(std::string_view folder, std::string_view baseName);
int WriteAttributeFile(std::string_view folder, std::string_view baseName, int unused);

// The letter a cell value is written as, and the value a letter reads as.
char AttributeLetter(int entity, int value);
int AttributeValue(int entity, char letter);

// The name of the second-week twin of a base name ("KVRATRB0" -> "KVRATRB2").
std::string SecondWeekBaseName(std::string_view baseName);

}  // namespace kvr
