/*
 * Obtains, clears and releases the global tables, grids and work areas, whose sizes come from the
 * capacity settings. AllocDataModel releases the old model, sets the cell count to the longest
 * cycle, has AllocDataModelBlocks take every block, and then sets the cell count and piece
 * capacity to the values in force. The Take calls are chained so that the first failure ends the
 * whole allocation with a single message. What was obtained by then stays reachable through its
 * pointer, and FreeDataModel serves a partial model as well as a full one.
 */
#include "data/data_model.h"

#include <algorithm>
#include <cstdint>

#include "base/host.h"
#include "data/block_allocator.h"
#include "data/course_rec.h"
#include "data/duty_rec.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/event_rec.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

int g_pieceCountChanged = 0;
int g_newPieceCount = 0;

int* g_pieceOrder = nullptr;
int* g_remainingCounts = nullptr;
// Array k holds g_rowFlagLengths[k] ints. The lengths outlive FreeDataModel, so the pointer, not
// the length, tells whether an array exists.
int* g_rowFlagArrays[kRowFlagKinds] = {};
int g_rowFlagLengths[kRowFlagKinds] = {};
int* g_examSubjects = nullptr;
int* g_examSupervisors = nullptr;
char* g_printContentEdits = nullptr;
char* g_printContentText = nullptr;
int* g_hoursResult = nullptr;
char* g_termDatesBlock = nullptr;

namespace {

constexpr int kGridDays = 14;  // every row has room for two weeks of seven days

// Piece rows actually obtained: the capacity in force never passes them.
int g_pieceRowsAllocated = 0;

// Obtains one block of elements of T. On failure shows the block's caption
// and answers false; the blocks obtained before stay until FreeDataModel.
template <class T>
bool Take(T*& target, std::int64_t elements, const char* caption) {
    // A capacity of 0 still asks for one element, so a null pointer always means that memory ran
    // out, not that the table is empty.
    const std::int64_t count = std::max<std::int64_t>(elements, 1);
    target = static_cast<T*>(AllocCapacityBlock(static_cast<std::uint64_t>(count) * sizeof(T)));
    if (target != nullptr) return true;
    CurrentHost().ShowText("メモリ不足です", caption, MessageIcon::kError);
    return false;
}

// Sets the pointer to null as well, because ClearDataModel and other code tell a table that is not
// there by its null pointer.
template <class T>
void Release(T*& block) {
    FreeBlock(block);
    block = nullptr;
}

// The order of the chain decides which caption the user sees when memory runs out. The teacher
// pick list is sized by the subject capacity, not by the teachers.
bool TakeRecordTables(int pieceRows) {
    return Take(g_pieces, pieceRows, "コマ情報") && Take(g_subjects, g_maxSubjects, "科目情報") &&
           Take(g_teacherPickList, g_maxSubjects, "科目情報(先生名）") &&
           Take(g_classes, g_maxClasses, "クラス情報") &&
           Take(g_specialSubjects, g_maxSpecialSubjects, "特別科目情報") &&
           Take(g_nameDict, g_maxNameDictEntries, "名称コード") &&
           Take(g_teachers, g_maxTeachers, "先生情報") &&
           Take(g_subjectNames, g_maxSubjectNames, "科目名称") &&
           Take(g_rooms, g_maxRooms, "教室情報") && Take(g_grades, g_maxGrades, "学年情報") &&
           Take(g_subjectAreas, g_maxSubjectAreas, "教科情報") &&
           Take(g_duties, g_maxDuties, "校務情報") && Take(g_meetings, g_maxMeetings, "会議情報") &&
           Take(g_subjectPairConditions, g_maxSubjectPairConditions, "科目間条件") &&
           Take(g_events, g_maxEvents, "行事情報");
}

bool TakeHighSchoolTables() {
    // In other editions the four pointers stay null and that counts as success, so code that walks
    // these tables has to test the pointer.
    if (g_schoolKind != kHighSchoolEdition) return true;
    return Take(g_courses, g_maxCourses, "コース情報") &&
           Take(g_students, g_maxStudents, "生徒情報") &&
           Take(g_electiveGroups, g_maxElectiveGroups, "選択群情報") &&
           Take(g_electiveGroupClasses, g_maxElectiveGroupClasses, "選択群情報");
}

// cells is 64 bits wide so that the products with the row capacities are formed in 64 bits and do
// not overflow an int.
bool TakeGrids(std::int64_t cells) {
    // The class grids are sized by the student capacity; they never get
    // fewer rows than there are classes.
    const std::int64_t classRows = std::max(g_maxStudents, g_maxClasses);
    const char* classCaption = "クラス時間割テーブル";
    const char* teacherCaption = "先生時間割テーブル";
    const char* roomCaption = "教室時間割テーブル";
    // The class grid, its flags and its state share one row count and must be changed together.
    // The comparison grid has rows for the classes alone.
    return Take(g_classGrid, cells * classRows, classCaption) &&
           Take(g_compareClassGrid, cells * g_maxClasses, classCaption) &&
           Take(g_classCellFlags, cells * classRows, classCaption) &&
           Take(g_classCellState, cells * classRows, classCaption) &&
           Take(g_teacherGrid, cells * g_maxTeachers, teacherCaption) &&
           Take(g_compareTeacherGrid, cells * g_maxTeachers, teacherCaption) &&
           Take(g_teacherCellCount, cells * g_maxTeachers, teacherCaption) &&
           Take(g_teacherAttrGrid, cells * g_maxTeachers, teacherCaption) &&
           Take(g_roomGrid, cells * g_maxRooms, roomCaption) &&
           Take(g_compareRoomGrid, cells * g_maxRooms, roomCaption) &&
           Take(g_roomCellCount, cells * g_maxRooms, roomCaption) &&
           Take(g_roomAttrGrid, cells * g_maxRooms, roomCaption) &&
           Take(g_schoolAttrGrid, cells, "学校時間割属性") &&
           Take(g_gradeAttrGrid, cells * g_maxGrades, "学年時間割属性") &&
           Take(g_dutyAttrGrid, cells * g_maxDuties, "校務時間割属性") &&
           Take(g_meetingAttrGrid, cells * g_maxMeetings, "会議時間割属性");
}

bool TakeRowFlags() {
    const int classes = g_maxClasses;
    const int teachers = g_maxTeachers;
    const int rooms = g_maxRooms;
    const int students = g_maxStudents;
    int* lengths = g_rowFlagLengths;
    // One array serves four tables in turn, so it takes the largest of them and one entry more:
    // capacities of 30, 20, 60 and 10 give 61.
    lengths[0] = std::max({classes, rooms, teachers, g_maxSpecialSubjects}) + 1;
    lengths[1] = g_maxSpecialSubjects;
    lengths[2] = classes;
    lengths[3] = teachers;
    lengths[4] = rooms;
    lengths[5] = lengths[8] = classes + 10;
    lengths[6] = lengths[9] = teachers + 10;
    lengths[7] = lengths[10] = rooms + 10;
    lengths[13] = lengths[14] = students + 10;
    lengths[11] = g_maxGrades;
    lengths[12] = 12;
    // Names each of the fifteen kinds once. A new kind needs a length above and an entry here: a
    // missing entry would read as 0 and take kind 0 a second time, losing its first block.
    static constexpr int kOrder[kRowFlagKinds] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 11, 12};
    for (int kind : kOrder) {
        if (!Take(g_rowFlagArrays[kind], lengths[kind], "ワーク領域")) return false;
    }
    return true;
}

bool TakeWorkAreas(std::int64_t cells) {
    // The same print blocks serve classes, rooms and teachers, so they are sized for whichever has
    // the most rows.
    const std::int64_t printRows = std::max({g_maxClasses, g_maxRooms, g_maxTeachers});
    const char* printCaption = "Prinaltoテーブル";
    // The exam cells stand at class x 50 + slot with classes counted from 1:
    // one row more than the classes keeps the last class's slots inside.
    const std::int64_t examCells = (std::int64_t{g_maxClasses} + 1) * 51;
    // With 30 classes the exam tables have 31 x 51 = 1581 cells; class 30 starts at 1500, which
    // leaves room for slots 0 to 80.
    return Take(g_triedCells, (cells + 1) * g_maxClasses, "コマチェックテーブル") &&
           Take(g_examSubjects, examCells, "試験監督（科目）テーブル") &&
           Take(g_examSupervisors, examCells, "試験監督（先生）テーブル") &&
           Take(g_printEditIndex, cells * printRows, printCaption) &&
           Take(g_printEditStyle, cells * printRows, printCaption) &&
           Take(g_printContentEdits, kPrintContentEditsBytes, printCaption) &&
           Take(g_printContentText, kPrintContentTextBytes, printCaption) &&
           Take(g_hoursResult, 100 * 100, "時数計算テーブル") &&
           Take(g_termDatesBlock, kTermDatesBlockBytes, "テーブル");
}

void FillRowFlagsChosen(int kind) {
    // The array is null when the allocation stopped before reaching it.
    if (g_rowFlagArrays[kind] == nullptr) return;
    std::fill_n(g_rowFlagArrays[kind], g_rowFlagLengths[kind], 1);
}

}  // namespace

// Uses g_cellsPerCycle and g_pieceCapacity as they stand, so both must be set beforehand. It does
// not release older blocks: calling it on a live model would overwrite their pointers.
int AllocDataModelBlocks() {
    const std::int64_t cells = g_cellsPerCycle;
    const int pieceRows = std::max(g_pieceCapacity, 1);
    const bool ok = TakeRecordTables(pieceRows) && TakeHighSchoolTables() &&
                    Take(g_classDayTable, std::int64_t{g_daysPerCycle + 1} * g_maxClasses,
                         "クラス時間割テーブル") &&
                    Take(g_pieceOrder, g_pieceCapacity, "コマテーブル") &&
                    Take(g_remainingCounts, g_pieceCapacity, "コマテーブル") && TakeGrids(cells) &&
                    TakeRowFlags() && TakeWorkAreas(cells);
    // Set even when a later block failed: the piece table is the first one taken, and once its
    // pointer is there all its rows are.
    g_pieceRowsAllocated = g_pieces != nullptr ? pieceRows : 0;
    return ok ? 0 : -1;
}

int AllocDataModel() {
    // Needed before every allocation, since Take overwrites the pointers without releasing what
    // they held. It also leaves the pointers of blocks never reached at null.
    FreeDataModel();
    // Sized for 14 days whatever the cycle in force: 8 periods give 112 cells a row, and with 30
    // classes 3360 pieces. A longer cycle of up to 14 days then fits the grids already there.
    g_cellsPerCycle = g_periodsPerDay * kGridDays;
    g_pieceCapacity = g_cellsPerCycle * g_maxClasses;
    // A count entered by the user replaces the computed one, whether it is larger or smaller.
    if (g_pieceCountChanged == 1) g_pieceCapacity = g_newPieceCount;
    const int result = AllocDataModelBlocks();
    // From here on the cell count is that of the real cycle: 5 days of 8 periods make 40, although
    // the grids have room for 112.
    g_cellsPerCycle = g_daysPerCycle * g_periodsPerDay;
    // 40 cells and 30 classes give 1200, below the 3360 rows obtained. With an entered count of
    // 1000 the limit is 1000, and without a piece table it is 0.
    g_pieceCapacity = std::min(g_cellsPerCycle * g_maxClasses, g_pieceRowsAllocated);
    // Kinds 11 and 12 start with every entry at 1; the other kinds keep the zeros they came with.
    FillRowFlagsChosen(11);
    FillRowFlagsChosen(12);
    // Nothing to clear: the blocks come zero-filled and FreeDataModel
    // emptied the counts, and writing zeros would fault in every page of
    // the capacity-sized grids.
    return result;
}

// Keeps every block and empties it for the next load, so it needs no new allocation. It relies on
// g_cellsPerCycle being the value in force, because only that many cells a row are zeroed.
void ClearDataModel() {
    if (g_classDayTable != nullptr) std::fill_n(g_classDayTable, g_maxClasses, 0);
    const int printRows = std::max({g_maxClasses, g_maxRooms, g_maxTeachers});
    auto zeroRows = [](int* grid, int rows) {
        // A grid that was not obtained is passed over, so the call also works on a partial model.
        if (grid != nullptr)
            ZeroBlockBytes(grid, static_cast<std::uint64_t>(rows) * g_cellsPerCycle * sizeof(int));
    };
    zeroRows(g_schoolAttrGrid, 1);
    zeroRows(g_classGrid, g_maxClasses);
    zeroRows(g_classCellState, g_maxClasses);
    zeroRows(g_classCellFlags, g_maxClasses);
    zeroRows(g_teacherGrid, g_maxTeachers);
    zeroRows(g_teacherCellCount, g_maxTeachers);
    zeroRows(g_roomCellCount, g_maxRooms);
    zeroRows(g_dutyAttrGrid, g_maxDuties);
    zeroRows(g_gradeAttrGrid, g_maxGrades);
    zeroRows(g_printEditIndex, printRows);
    zeroRows(g_printEditStyle, printRows);
    // The record rows themselves are not wiped; a count of 0 is what puts them out of use.
    g_pieceCount = g_subjectCount = g_classCount = g_specialSubjectCount = 0;
    g_teacherCount = g_subjectNameCount = g_nameDictCount = g_roomCount = 0;
    g_gradeCount = g_dutyCount = g_meetingCount = g_eventCount = 0;
}

// Every block taken by the Take functions needs its Release here. Calling it again is harmless to
// the counts and pointers, which are then already 0 and null.
int FreeDataModel() {
    Release(g_pieces);
    Release(g_subjects);
    Release(g_teacherPickList);
    Release(g_classes);
    Release(g_specialSubjects);
    Release(g_nameDict);
    Release(g_teachers);
    Release(g_subjectNames);
    Release(g_rooms);
    Release(g_grades);
    Release(g_subjectAreas);
    Release(g_duties);
    Release(g_meetings);
    Release(g_subjectPairConditions);
    Release(g_events);
    Release(g_courses);
    Release(g_students);
    Release(g_electiveGroups);
    Release(g_electiveGroupClasses);
    Release(g_classDayTable);
    Release(g_pieceOrder);
    Release(g_remainingCounts);
    Release(g_classGrid);
    Release(g_compareClassGrid);
    Release(g_classCellFlags);
    Release(g_classCellState);
    Release(g_teacherGrid);
    Release(g_compareTeacherGrid);
    Release(g_teacherCellCount);
    Release(g_teacherAttrGrid);
    Release(g_roomGrid);
    Release(g_compareRoomGrid);
    Release(g_roomCellCount);
    Release(g_roomAttrGrid);
    Release(g_schoolAttrGrid);
    Release(g_gradeAttrGrid);
    Release(g_dutyAttrGrid);
    Release(g_meetingAttrGrid);
    // The loop variable is a reference, so the array's own entry becomes null and not a copy of
    // it.
    for (int*& flags : g_rowFlagArrays) Release(flags);
    Release(g_triedCells);
    Release(g_examSubjects);
    Release(g_examSupervisors);
    Release(g_printEditIndex);
    Release(g_printEditStyle);
    Release(g_printContentEdits);
    Release(g_printContentText);
    Release(g_hoursResult);
    Release(g_termDatesBlock);
    // Reset along with the piece table, so that no capacity is derived from rows that are gone.
    g_pieceRowsAllocated = 0;
    // A count left over from the released tables would let the next model
    // read rows past its own allocation.
    g_pieceCount = g_subjectCount = g_classCount = g_specialSubjectCount = 0;
    g_teacherCount = g_subjectNameCount = g_nameDictCount = g_roomCount = 0;
    g_gradeCount = g_dutyCount = g_meetingCount = g_eventCount = 0;
    g_subjectPairConditionCount = g_courseCount = g_studentCount = 0;
    g_electiveGroupCount = g_electiveGroupClassCount = g_subjectAreaCount = 0;
    g_teacherPickCount = 0;
    return 0;
}

}  // namespace kvr
