/*
 * Sorts the teacher table by one list column without touching the records until the final order is
 * known. SortTeachersByIndex first gathers the keys that are costly to find, then runs an exchange
 * sort on an array of row numbers through Compare, and last carries the result out with
 * SwapTeachers. Rows are counted from 1 in the index arrays, while g_teachers and SwapTeachers
 * count from 0.
 */
#include "master/teacher_sort.h"

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr {

namespace {

// True when any period of the cycle holds -9 or -5 for this teacher, whose row counts from 1.
// Without a grid no teacher is blocked.
bool Blocked(int row) {
    if (g_teacherAttrGrid == nullptr) return false;
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            const int v = g_teacherAttrGrid[GridIndex(row, day, period) - 1];
            if (v == -9 || v == -5) return true;
        }
    }
    return false;
}

// The dictionary bytes a name key compares, looked up once per record:
// the name (or abbreviation) of the code, blanks when it has no entry.
std::string KeyBytes(const TeacherRec& t, int key) {
    // Keys 5 to 9 are the meetings, so key 5 reads meetingCodes[0] and key 9 meetingCodes[4].
    const char* code = key <= 2   ? t.code
                       : key == 3 ? t.subjectAreaCode
                       : key == 4 ? t.homeroomClassCode
                                  : t.meetingCodes[key - 5];
    const int at = FindNameDictEntry(code, g_nameDictCount);
    if (key == 2)
        return at >= 0 ? std::string(g_nameDict[at].abbreviation, 3) : std::string(3, ' ');
    // A teacher's own name is compared over 8 bytes, but subject area, class and meeting names
    // over 3, so names that share their first 3 bytes count as equal.
    const int bytes = key == 1 ? 8 : 3;
    return at >= 0 ? std::string(g_nameDict[at].name, static_cast<std::size_t>(bytes))
                   : std::string(static_cast<std::size_t>(bytes), ' ');
}

// The comparison of the table's own sort, for records at 1-based rows a, b.
int Compare(int a, int b, int key, const std::vector<int>& blocked,
            const std::vector<std::string>& names) {
    const TeacherRec& x = g_teachers[a - 1];
    const TeacherRec& y = g_teachers[b - 1];
    switch (key) {
        case 0:
            return x.number - y.number;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            const std::string& p = names[static_cast<std::size_t>(a)];
            const std::string& q = names[static_cast<std::size_t>(b)];
            // Both strings have the same length for a given key, so the size of one serves for
            // both. The order is that of the raw bytes.
            return std::memcmp(p.data(), q.data(), p.size());
        }
        case 10:
            return x.consecutiveMax - y.consecutiveMax;
        case 11:
            return x.dailyMax - y.dailyMax;
        case 12:
            return x.weeklyLoad - y.weeklyLoad;
        case 13:
            return ((x.flags & kPartTimeTeacher) != 0 ? 1 : 0) -
                   ((y.flags & kPartTimeTeacher) != 0 ? 1 : 0);
        default:
            return blocked[static_cast<std::size_t>(a)] - blocked[static_cast<std::size_t>(b)];
    }
}

}  // namespace

// Returns -1 for a key outside 0 to 14 and 0 in the other cases, including an unknown order or a
// missing table, where nothing is sorted.
int SortTeachersByIndex(int key, int order) {
    if (key < 0 || key > 14) return -1;
    if ((order != 0 && order != 1) || g_teachers == nullptr) return 0;
    const int count = g_teacherCount;
    std::vector<int> blocked(static_cast<std::size_t>(count) + 1, 0);
    if (key == 14) {
        for (int n = 1; n <= count; ++n) blocked[static_cast<std::size_t>(n)] = Blocked(n) ? 1 : 0;
    }
    std::vector<std::string> names(static_cast<std::size_t>(count) + 1);
    if (key >= 1 && key <= 9) {
        for (int n = 1; n <= count; ++n)
            names[static_cast<std::size_t>(n)] = KeyBytes(g_teachers[n - 1], key);
    }
    // at[i]: the original row of the record that stands at row i + 1.
    std::vector<int> at(static_cast<std::size_t>(count));
    std::iota(at.begin(), at.end(), 1);
    bool changed = false;
    // An exchange sort is not stable, so teachers with equal keys may change places. Another
    // algorithm could leave ties in a different order.
    for (int i = 0; i + 1 < count; ++i) {
        for (int k = i + 1; k < count; ++k) {
            const int cmp = Compare(at[static_cast<std::size_t>(i)],
                                    at[static_cast<std::size_t>(k)], key, blocked, names);
            if ((order == 0 && cmp > 0) || (order == 1 && cmp < 0)) {
                std::swap(at[static_cast<std::size_t>(i)], at[static_cast<std::size_t>(k)]);
                changed = true;
            }
        }
    }
    if (!changed) return 0;
    // Move each record (with its grid rows) once: where[r] is the row that
    // now holds the record that stood at row r.
    std::vector<int> where(static_cast<std::size_t>(count) + 1);
    std::iota(where.begin(), where.end(), 0);
    std::vector<int> holds(static_cast<std::size_t>(count) + 1);
    std::iota(holds.begin(), holds.end(), 0);
    // Fills the rows from the top. With numbers 30, 10, 20 ascending, at is 2, 3, 1: rows 1 and 2
    // swap, then rows 2 and 3, and row 3 already holds its record.
    for (int i = 1; i <= count; ++i) {
        const int wanted = at[static_cast<std::size_t>(i - 1)];
        const int from = where[static_cast<std::size_t>(wanted)];
        if (from == i) continue;
        SwapTeachers(i - 1, from - 1);
        // The record pushed out of row i now stands at row from. Both maps must learn this, or a
        // later step would fetch the wrong record.
        const int displaced = holds[static_cast<std::size_t>(i)];
        holds[static_cast<std::size_t>(from)] = displaced;
        where[static_cast<std::size_t>(displaced)] = from;
        holds[static_cast<std::size_t>(i)] = wanted;
        where[static_cast<std::size_t>(wanted)] = i;
    }
    g_teachersModified = 1;
    return 0;
}

}  // namespace kvr
