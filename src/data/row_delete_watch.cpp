#include "data/row_delete_watch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "data/code.h"
#include "data/code_indexes.h"
#include "data/course_rec.h"
#include "data/duty_rec.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/exam_timetable.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

// What tells a row from the others of its table: its code, for a
// continuation row (its code a marker ending in "CONT" that all such rows
// share) its head's code and its place under the head, for the elective
// groups' classes the group's code and the class's.
using RowKey = std::string;

bool IsContinuationCode(const RowKey& code) {
    return code.size() >= 4 && code.compare(code.size() - 4, 4, "CONT") == 0;
}

template <class Rec>
std::vector<RowKey> CodesOf(const Rec* rows, int count) {
    std::vector<RowKey> keys;
    if (rows == nullptr) return keys;
    keys.reserve(static_cast<std::size_t>(count));
    RowKey head;
    int under = 0;
    for (int n = 0; n < count; ++n) {
        RowKey code(CodeText(rows[n].code));
        if (!IsContinuationCode(code)) {
            head = code;
            under = 0;
            keys.push_back(std::move(code));
        } else {
            keys.push_back(head + "/" + code + "/" + std::to_string(++under));
        }
    }
    return keys;
}

std::vector<RowKey> GroupClassKeys() {
    std::vector<RowKey> keys;
    if (g_electiveGroupClasses == nullptr) return keys;
    for (int n = 0; n < g_electiveGroupClassCount; ++n) {
        const ElectiveGroupClassRec& rec = g_electiveGroupClasses[n];
        keys.push_back(RowKey(rec.groupCode, kCodeLength) + RowKey(rec.classCode, kCodeLength));
    }
    return keys;
}

// A student is counted by its head; its chosen subjects' rows go with it.
std::vector<RowKey> StudentKeys() {
    std::vector<RowKey> keys;
    if (g_students == nullptr) return keys;
    for (int n = 0; n < g_studentCount; ++n) {
        if (!IsStudentContRow(g_students[n])) keys.emplace_back(g_students[n].code, kCodeLength);
    }
    return keys;
}

// The rows of every table, in the order of the members of RowMoves.
struct TableRows {
    RowMap RowMoves::*moves;
    std::vector<RowKey> (*keys)();
    const char* name;
};

const TableRows kTables[] = {
    {&RowMoves::pieces, [] { return CodesOf(g_pieces, g_pieceCount); }, "pieces"},
    {&RowMoves::classes, [] { return CodesOf(g_classes, g_classCount); }, "classes"},
    {&RowMoves::teachers, [] { return CodesOf(g_teachers, g_teacherCount); }, "teachers"},
    {&RowMoves::rooms, [] { return CodesOf(g_rooms, g_roomCount); }, "rooms"},
    {&RowMoves::subjects, [] { return CodesOf(g_subjects, g_subjectCount); }, "subjects"},
    {&RowMoves::specialSubjects, [] { return CodesOf(g_specialSubjects, g_specialSubjectCount); },
     "specialSubjects"},
    {&RowMoves::subjectNames, [] { return CodesOf(g_subjectNames, g_subjectNameCount); },
     "subjectNames"},
    {&RowMoves::grades, [] { return CodesOf(g_grades, g_gradeCount); }, "grades"},
    {&RowMoves::duties, [] { return CodesOf(g_duties, g_dutyCount); }, "duties"},
    {&RowMoves::meetings, [] { return CodesOf(g_meetings, g_meetingCount); }, "meetings"},
    {&RowMoves::courses, [] { return CodesOf(g_courses, g_courseCount); }, "courses"},
    {&RowMoves::students, StudentKeys, "students"},
    {&RowMoves::electiveGroups, [] { return CodesOf(g_electiveGroups, g_electiveGroupCount); },
     "electiveGroups"},
    {&RowMoves::electiveGroupClasses, GroupClassKeys, "electiveGroupClasses"},
};
constexpr std::size_t kTableCount = std::size(kTables);

// A delete keeps the order of the rows it leaves: the rows of now are the
// rows of before with some taken out, and each row of before is found by
// walking both in step. Any other change (a sort, a move, an insert) pairs
// the k-th row of before holding a code with the k-th row of now holding
// it. A continuation row pairs with the row at its place under the same
// head, never with a head or another head's row.
RowMap Follow(const std::vector<RowKey>& before, const std::vector<RowKey>& now) {
    const int count = static_cast<int>(now.size());
    std::vector<int> to(before.size(), 0);
    std::size_t at = 0;
    for (std::size_t old = 0; old < before.size(); ++old) {
        if (at < now.size() && now[at] == before[old]) to[old] = static_cast<int>(++at);
    }
    if (at == now.size()) return RowMap(std::move(to), count);
    std::map<RowKey, std::vector<int>> rowsNow;
    for (int row = 1; row <= count; ++row) rowsNow[now[row - 1]].push_back(row);
    std::map<RowKey, std::size_t> seen;
    for (std::size_t old = 0; old < before.size(); ++old) {
        const auto found = rowsNow.find(before[old]);
        const std::size_t k = seen[before[old]]++;
        to[old] = found != rowsNow.end() && k < found->second.size() ? found->second[k] : 0;
    }
    return RowMap(std::move(to), count);
}

using TakenKeys = std::array<std::vector<RowKey>, kTableCount>;

TakenKeys TakeKeys() {
    TakenKeys taken;
    for (std::size_t n = 0; n < kTableCount; ++n) taken[n] = kTables[n].keys();
    return taken;
}

RowMoves MovesSince(const TakenKeys& before) {
    RowMoves moves;
    for (std::size_t n = 0; n < kTableCount; ++n)
        moves.*kTables[n].moves = Follow(before[n], kTables[n].keys());
    return moves;
}

int g_depth = 0;
TakenKeys g_before;
int g_spanDepth = 0;

// Who put right what others read hear first, the screens' followers last.
enum class Turn { kFirst, kCore, kLast };

struct Watching {
    RowDeleteWatcher* watcher;
    Turn turn;
};

std::vector<Watching>& Watchers() {
    static std::vector<Watching> watchers;
    return watchers;
}

// Watching again puts the watcher after the others of its turn.
void Watch(RowDeleteWatcher* watcher, Turn turn) {
    auto& watchers = Watchers();
    std::erase_if(watchers, [watcher](const Watching& w) { return w.watcher == watcher; });
    auto at = watchers.begin();
    while (at != watchers.end() && at->turn <= turn) ++at;
    watchers.insert(at, {watcher, turn});
}

// A watcher may stop watching while it is told.
// Inside a span taken up to carry the whole year's edits only the span's
// own board hears.
std::vector<RowDeleteWatcher*> WatchersNow() {
    std::vector<RowDeleteWatcher*> now;
    for (const Watching& w : Watchers()) {
        if (g_spanDepth == 0 || w.turn == Turn::kFirst) now.push_back(w.watcher);
    }
    return now;
}

// The rows of an array of rows of length values, as many as it has room
// for (limit), follow their records, through a copy since rows may move
// either way; the rows no record moved to (rows left over at the end, rows
// inserted) take the value left.
void FollowRows(int* values, int length, int limit, const RowMap& map, int left) {
    if (values == nullptr || length <= 0 || !map.Moved()) return;
    const int oldRows = std::min(map.oldCount(), limit);
    const int rows = std::max(oldRows, std::min(map.newCount(), limit));
    const std::vector<int> before(values, values + oldRows * length);
    std::fill(values, values + rows * length, left);
    for (int old = 1; old <= oldRows; ++old) {
        const int now = map(old);
        if (now < 1 || now > limit) continue;
        std::copy(before.begin() + (old - 1) * length, before.begin() + old * length,
                  values + (now - 1) * length);
    }
}

// The rows an array of rows of a table holds room for: the rows of the
// table before the change or after it, whichever are more.
int RowsOf(const RowMap& map) {
    return std::max(map.oldCount(), map.newCount());
}

// Rows of an entity grid follow their records; the rows left are emptied.
void FollowEntityRows(int* grid, const RowMap& map) {
    FollowRows(grid, g_cellsPerCycle, RowsOf(map), map, 0);
}

// Cells that name rows of a table by position follow them; a cell whose
// row went names nothing.
void FollowValues(int* cells, int count, const RowMap& rows) {
    if (cells == nullptr || count <= 0 || !rows.Moved()) return;
    for (int* cell = cells; cell != cells + count; ++cell) {
        if (*cell > 0) *cell = rows(*cell);
    }
}

void FollowPieces(int* grid, int rows, const RowMap& pieces) {
    if (g_cellsPerCycle > 0) FollowValues(grid, rows * g_cellsPerCycle, pieces);
}

// The compare grids hold the compared timetable by the rows of the tables:
// they follow the delete as the board's grids do.
void FollowCompareGrids(const RowMoves& moves) {
    FollowEntityRows(g_compareClassGrid, moves.classes);
    FollowEntityRows(g_compareTeacherGrid, moves.teachers);
    FollowEntityRows(g_compareRoomGrid, moves.rooms);
    FollowPieces(g_compareClassGrid, RowsOf(moves.classes), moves.pieces);
    FollowPieces(g_compareTeacherGrid, RowsOf(moves.teachers), moves.pieces);
    FollowPieces(g_compareRoomGrid, RowsOf(moves.rooms), moves.pieces);
}

// The program-wide arrays of chosen rows whose entries stand for the rows
// of one table: the screens' and the print selection's classes, teachers
// and rooms, the students' and the grades'.
void FollowRowFlags(const RowMoves& moves) {
    struct Follows {
        int kind;
        const RowMap& rows;
    };
    const Follows follows[] = {
        {2, moves.classes},  {5, moves.classes},  {8, moves.classes},   {3, moves.teachers},
        {6, moves.teachers}, {9, moves.teachers}, {4, moves.rooms},     {7, moves.rooms},
        {10, moves.rooms},   {11, moves.grades},  {13, moves.students}, {14, moves.students},
    };
    for (const Follows& f : follows) {
        // The rows that moved up leave their entries to rows not in use,
        // which a row added later finds chosen, as a new table's rows are.
        FollowRows(g_rowFlagArrays[f.kind], 1, std::min(RowsOf(f.rows), g_rowFlagLengths[f.kind]),
                   f.rows, 1);
    }
}

// The exam timetable holds a row of slots per class, and the subject names
// and the supervising teachers by their positions.
void FollowExamCells(const RowMoves& moves) {
    if (g_examSubjects == nullptr || g_examSupervisors == nullptr) return;
    const RowMap& classes = moves.classes;
    for (int* cells : {g_examSubjects, g_examSupervisors})
        FollowRows(cells, kExamSlotsPerRow, RowsOf(classes), classes, 0);
    const int rows = RowsOf(classes);
    const int cells = ExamCellIndex(rows, 0);
    FollowValues(g_examSubjects, cells, moves.subjectNames);
    FollowValues(g_examSupervisors, cells, moves.teachers);
}

}  // namespace

RowMap::RowMap(std::vector<int> to, int newCount) : to_(std::move(to)), newCount_(newCount) {
    if (newCount_ < 0)
        newCount_ = static_cast<int>(
            std::count_if(to_.begin(), to_.end(), [](int row) { return row > 0; }));
}

bool RowMap::Moved() const {
    for (std::size_t n = 0; n < to_.size(); ++n) {
        if (to_[n] != static_cast<int>(n) + 1) return true;
    }
    return false;
}

bool RowMoves::Moved() const {
    for (const TableRows& table : kTables) {
        if ((this->*table.moves).Moved()) return true;
    }
    return false;
}

std::string NamedRow(RowMap RowMoves::*table, int row) {
    for (const TableRows& rows : kTables) {
        if (rows.moves != table) continue;
        const std::vector<RowKey> keys = rows.keys();
        return row >= 1 && row <= static_cast<int>(keys.size())
                   ? std::string(rows.name) + ":" + keys[row - 1]
                   : std::string();
    }
    return {};
}

RowMap RowMoves::*EntityTable(int entityKind) {
    constexpr RowMap RowMoves::*kEntities[] = {&RowMoves::classes, &RowMoves::teachers,
                                               &RowMoves::rooms, &RowMoves::students};
    return entityKind >= 0 && entityKind < static_cast<int>(std::size(kEntities))
               ? kEntities[entityKind]
               : nullptr;
}

std::set<std::string> EveryNamedRow() {
    std::set<std::string> named;
    for (const TableRows& rows : kTables) {
        for (const RowKey& key : rows.keys()) named.insert(std::string(rows.name) + ":" + key);
    }
    return named;
}

void WatchRowDeletes(RowDeleteWatcher* watcher) {
    Watch(watcher, Turn::kCore);
}

void WatchRowDeletesFirst(RowDeleteWatcher* watcher) {
    Watch(watcher, Turn::kFirst);
}

void StopWatchingRowDeletes(const RowDeleteWatcher* watcher) {
    std::erase_if(Watchers(), [watcher](const Watching& w) { return w.watcher == watcher; });
}

RowDeleteFollower::RowDeleteFollower(std::function<void(const RowMoves&)> follow,
                                     std::function<void()> before)
    : follow_(std::move(follow)), before_(std::move(before)) {
    Watch(this, Turn::kLast);
}

RowDeleteFollower::~RowDeleteFollower() {
    StopWatchingRowDeletes(this);
}

void RowDeleteFollower::BeforeRowsMove() {
    if (before_) before_();
}

void RowDeleteFollower::AfterRowsMoved(const RowMoves& moves) {
    if (follow_) follow_(moves);
}

RowOrderScope::RowOrderScope() {
    if (g_depth++ > 0) return;
    g_before = TakeKeys();
    for (RowDeleteWatcher* watcher : WatchersNow()) watcher->BeforeRowsMove();
}

RowOrderScope::~RowOrderScope() {
    if (--g_depth > 0) return;
    const RowMoves moves = MovesSince(g_before);
    g_before = {};
    if (!moves.Moved()) return;
    RefreshCodeIndexes();
    if (g_spanDepth == 0) {
        FollowCompareGrids(moves);
        FollowRowFlags(moves);
        FollowExamCells(moves);
    }
    for (RowDeleteWatcher* watcher : WatchersNow()) watcher->AfterRowsMoved(moves);
}

SpanRowDeletes::SpanRowDeletes() {
    ++g_spanDepth;
}

SpanRowDeletes::~SpanRowDeletes() {
    --g_spanDepth;
}

}  // namespace kvr
