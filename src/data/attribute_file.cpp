/*
 * Loads and saves the attribute grids as text: a header, then for each entity a code line followed
 * by one line per day, with one letter per period. The letter table translates between letters and
 * cell values, which differ by kind of entity. When g_weekMode is not 0 the cycle is split over
 * two files, handled in two passes. Reading clears all the grids first and then writes straight
 * into them, so a failed read leaves them empty or partly filled.
 */
#include "data/attribute_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/fixed_line_reader.h"
#include "data/block_allocator.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/duty_rec.h"
#include "data/entity_rows.h"
#include "data/file_header.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/opened_file.h"
#include "data/piece_links.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr {

namespace {

constexpr int kLineWidth = 256;
constexpr int kNone = 0x7fffffff;  // the letter means nothing for the entity

struct LetterRow {
    char letter;
    // school, grade, class, teacher and room, duty, meeting
    int values[5];
};

// No column holds the same value twice, so a value has at most one letter per kind. The same
// number can differ between kinds: -9 is X for a class or teacher, while X for a grade is -10.
constexpr LetterRow kLetters[] = {
    {'X', {-11, -10, -9, -9, -10}},       {'H', {-22, -21, -20, kNone, kNone}},
    {'D', {-32, -31, -30, kNone, kNone}}, {'C', {-42, -41, -40, kNone, kNone}},
    {'G', {-52, -51, -50, kNone, kNone}}, {'S', {-62, -61, -60, kNone, kNone}},
    {'T', {-72, -71, -70, kNone, kNone}}, {'F', {-77, -76, -75, kNone, kNone}},
    {'A', {-5, -5, -5, -5, -5}},
};

// Column of the letter table; meetings stand apart (their only letter
// values are X = 1 and A = -5).
int ColumnOf(int entity) {
    switch (entity) {
        case kAttrSchool:
            return 0;
        case kAttrGrade:
            return 1;
        case kAttrClass:
            return 2;
        case kAttrTeacher:
        case kAttrRoom:
            return 3;
        default:
            return 4;
    }
}

int ValueOf(const LetterRow& row, int entity) {
    // Meetings must be caught before ColumnOf, whose default would give them the duty column and
    // read X as -10.
    if (entity == kAttrMeeting) {
        if (row.letter == 'X') return 1;
        if (row.letter == 'A') return -5;
        return kNone;
    }
    return row.values[ColumnOf(entity)];
}

// Row points into a shared grid and is not owned, so storing through it changes the live data. The
// code is filled in for writing; EntityOfCode leaves it empty.
struct Entity {
    int kind;
    std::string code;
    int* row;  // nullptr: the code is unknown, its day lines are ignored
};

// Rows count from 1; a missing grid or a row below 1 gives nullptr.
int* RowOf(int* grid, int row) {
    return grid != nullptr && row >= 1 ? CellsOfRow(grid, row) : nullptr;
}

// The order of this list is the order of the entities in the written file. Reading does not depend
// on it, because each code line is looked up by itself.
std::vector<Entity> Entities() {
    std::vector<Entity> list;
    list.push_back({kAttrSchool, "B0000     ", g_schoolAttrGrid});
    for (int n = 1; n <= g_gradeCount; ++n) {
        list.push_back({kAttrGrade, std::string(g_grades[n - 1].code, kCodeLength),
                        RowOf(g_gradeAttrGrid, n)});
    }
    for (int n = 1; n <= g_dutyCount; ++n) {
        list.push_back(
            {kAttrDuty, std::string(g_duties[n - 1].code, kCodeLength), RowOf(g_dutyAttrGrid, n)});
    }
    for (int n = 1; n <= g_meetingCount; ++n) {
        list.push_back({kAttrMeeting, std::string(g_meetings[n - 1].code, kCodeLength),
                        RowOf(g_meetingAttrGrid, n)});
    }
    for (int n = 1; n <= g_teacherCount; ++n) {
        list.push_back({kAttrTeacher, std::string(g_teachers[n - 1].code, kCodeLength),
                        RowOf(g_teacherAttrGrid, n)});
    }
    for (int n = 1; n <= g_classCount; ++n) {
        list.push_back({kAttrClass, std::string(g_classes[n - 1].code, kCodeLength),
                        RowOf(g_classCellState, n)});
    }
    for (int n = 1; n <= g_roomCount; ++n) {
        list.push_back(
            {kAttrRoom, std::string(g_rooms[n - 1].code, kCodeLength), RowOf(g_roomAttrGrid, n)});
    }
    return list;
}

// The entity a code line names, or kind 0 and no row.
Entity EntityOfCode(const char* code) {
    int row = -1;
    switch (code[0]) {
        case 'T':
            row = FindTeacherByCode(code);
            return {kAttrTeacher, {}, row > 0 ? RowOf(g_teacherAttrGrid, row) : nullptr};
        case 'C':
            row = FindClassByCode(code);
            return {kAttrClass, {}, row > 0 ? RowOf(g_classCellState, row) : nullptr};
        case 'R':
            row = FindRoomByCode(code);
            return {kAttrRoom, {}, row > 0 ? RowOf(g_roomAttrGrid, row) : nullptr};
        case 'G':
            row = FindGradeByCode(code);
            return {kAttrGrade, {}, row > 0 ? RowOf(g_gradeAttrGrid, row) : nullptr};
        case 'A':
            row = FindDutyByCode(code);
            return {kAttrDuty, {}, row > 0 ? RowOf(g_dutyAttrGrid, row) : nullptr};
        case 'M':
            row = FindMeetingByCode(code);
            return {kAttrMeeting, {}, row > 0 ? RowOf(g_meetingAttrGrid, row) : nullptr};
        default:
            // Only the first five characters count, so the school is found whether blanks or zeros
            // follow.
            if (std::memcmp(code, "B0000", 5) == 0) return {kAttrSchool, {}, g_schoolAttrGrid};
            return {0, {}, nullptr};
    }
}

void ClearGrid(int* grid, int rows) {
    if (grid != nullptr && rows > 0) {
        // Widened to 64 bits before multiplying, so the byte count cannot overflow an int.
        ZeroBlockBytes(grid, static_cast<std::uint64_t>(rows) * g_cellsPerCycle * sizeof(int));
    }
}

// Days of a pass: the first day (1-based) and how many.
void PassDays(int pass, int* first, int* count) {
    // With g_weekMode 0 the single pass covers the whole cycle. Otherwise the second pass starts
    // after the first week and has five days: with g_firstWeekDays 6 it covers days 7 to 11.
    if (g_weekMode == 0) {
        *first = 1;
        *count = g_daysPerCycle;
    } else if (pass == 0) {
        *first = 1;
        *count = g_firstWeekDays;
    } else {
        *first = g_firstWeekDays + 1;
        *count = 5;
    }
}

// One pass: 0 read, 1 missing or empty, 2 bad header.
int ReadPass(std::string_view folder, std::string_view baseName, int pass) {
    // Has to come before the open, which takes its path from g_dataPath.
    MakeDataFilePaths(folder, baseName);
    const OpenedFile file(g_dataPath);
    if (file.get() == nullptr) return 1;
    char line[kLineWidth];
    if (ReadFixedLine(line, kLineWidth, file.get()) == nullptr) return 1;
    const int version = CheckDataFileHeader(std::string_view(line, kLineWidth));
    if (version < 0) return 2;
    int first = 1, days = 0;
    PassDays(pass, &first, &days);
    // Limits how many letters are read from a line; the distance between days in the grid stays
    // g_periodsPerDay.
    const int periods = std::min(g_periodsPerDay, g_periodsLimit);
    Entity entity{0, {}, nullptr};
    int day = 0;
    while (ReadFixedLine(line, kLineWidth, file.get()) != nullptr) {
        // A day line starts with a blank, so any other first character marks a code line, which
        // starts a new entity at its first day.
        if (line[0] != ' ') {
            // Codes in the old layout get zeros in characters 5 to 9 before the lookup, so "T0012"
            // followed by blanks is searched as "T001200000".
            if (version == kOldLayoutVersion) std::memcpy(line + 5, "00000", 5);
            entity = EntityOfCode(line);
            day = 0;
            continue;
        }
        // Lines of an unknown entity and lines beyond the pass's days are skipped, so they cannot
        // spill into another row or week.
        if (entity.row == nullptr || day >= days) {
            ++day;
            continue;
        }
        const int d = first + day;
        for (int p = 1; p <= periods; ++p) {
            const int value = AttributeValue(entity.kind, line[p]);
            // Days and periods count from 1, cells from 0: with 7 periods a day, day 2 period 3 is
            // cell (2 - 1) * 7 + 3 - 1 = 9. The letter for period p stands at line[p], after the
            // leading blank.
            const int cell = (d - 1) * g_periodsPerDay + p - 1;
            if (cell < g_cellsPerCycle) entity.row[cell] = value;
        }
        ++day;
    }
    return 0;
}

int WritePass(std::string_view folder, std::string_view baseName, int pass) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    int first = 1, days = 0;
    PassDays(pass, &first, &days);
    for (const Entity& entity : Entities()) {
        writer.WriteLine(entity.code);
        for (int d = first; d < first + days; ++d) {
            std::string line(" ");
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const int cell = (d - 1) * g_periodsPerDay + p - 1;
                const int value =
                    entity.row != nullptr && cell < g_cellsPerCycle ? entity.row[cell] : 0;
                line += AttributeLetter(entity.kind, value);
            }
            writer.WriteLine(line);
        }
    }
    return writer.Finish();
}

}  // namespace

// A value that has no letter for this kind, 0 included, becomes '.', which AttributeValue turns
// back into 0.
char AttributeLetter(int entity, int value) {
    for (const LetterRow& row : kLetters) {
        const int v = ValueOf(row, entity);
        if (v != kNone && v == value) return row.letter;
    }
    return '.';
}

int AttributeValue(int entity, char letter) {
    for (const LetterRow& row : kLetters) {
        if (row.letter != letter) continue;
        const int v = ValueOf(row, entity);
        // A letter that exists but means nothing for the kind, such as H for a teacher, reads as
        // 0, just like an unknown letter.
        return v == kNone ? 0 : v;
    }
    return 0;
}

std::string SecondWeekBaseName(std::string_view baseName) {
    std::string name(baseName);
    // Replaces the last character instead of adding one, so a name ending in 1 becomes the same
    // name ending in 2. An empty name stays empty.
    if (!name.empty()) name.back() = '2';
    return name;
}

// Returns 0 when all passes were read, 1 when a file is missing or empty, and 2 for a bad header.
// The grids are cleared over their maximum rows, not just the rows in use, so no old values remain
// behind.
int ReadAttributeFile(std::string_view folder, std::string_view baseName) {
    ClearGrid(g_teacherAttrGrid, g_maxTeachers);
    ClearGrid(g_roomAttrGrid, g_maxRooms);
    ClearGrid(g_gradeAttrGrid, g_maxGrades);
    ClearGrid(g_dutyAttrGrid, g_maxDuties);
    ClearGrid(g_meetingAttrGrid, g_maxMeetings);
    ClearGrid(g_classCellState, g_maxClasses);
    ClearGrid(g_schoolAttrGrid, 1);
    const int passes = g_weekMode == 0 ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        const std::string name = pass == 0 ? std::string(baseName) : SecondWeekBaseName(baseName);
        const int result = ReadPass(folder, name, pass);
        if (result == 1) {
            // A missing or empty file marks the attributes as modified; a bad header returns
            // without touching the flag.
            g_attributesModified = 1;
            return 1;
        }
        if (result != 0) return result;
    }
    g_attributesModified = 0;
    return 0;
}

int WriteAttributeFile(std::string_view folder, std::string_view baseName, int unused) {
    (void)unused;
    // A line capture counts what would be written, read-only or not.
    if (g_envUpdate == kReadOnlyUpdate && !IsCapturingLines()) return kNotWritten;
    const int passes = g_weekMode == 0 ? 1 : 2;
    int result = kWritten;
    for (int pass = 0; pass < passes; ++pass) {
        const std::string name = pass == 0 ? std::string(baseName) : SecondWeekBaseName(baseName);
        result = WritePass(folder, name, pass);
        // Stops at the first failure with the modified flag unchanged. If the second pass fails,
        // the first week's file has already been through its own write.
        if (result != kWritten) return result;
    }
    g_attributesModified = 0;
    return result;
}

}  // namespace kvr
