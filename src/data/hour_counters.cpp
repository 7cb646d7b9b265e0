/*
 * Recounts the available cells and assigned hours of classes, teachers and rooms from the pieces
 * and the grids. Each recount zeroes its counters, adds the hours of the pieces, then walks the
 * cells of the cycle. Teachers and rooms share one walk over the pieces, told apart by the
 * function that lists a subject's entities and the one that finds the counter. Classes are read
 * straight from the piece rows. A cell counts as available when its deciding value is -8 or
 * higher.
 */
#include "data/hour_counters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

// hours + 256 x (week-2 hours modulo 2^24), wrapping as the packed int does.
int Packed(int hours, int week2Hours) {
    // 3 hours in week 1 and 2 in week 2 give 3 + 512 = 515, which reads back as 515 % 256 = 3 and
    // 515 / 256 = 2. The sum is made unsigned because signed overflow would be undefined.
    return static_cast<int>(static_cast<std::uint32_t>(hours) +
                            (static_cast<std::uint32_t>(week2Hours) << 8));
}

// One addition serves both weeks: 515 (3 and 2) plus 258 (2 and 1) is 773, or 5 and 3. This holds
// while the week-1 sum stays below 256; beyond that it carries into week 2.
void AddPacked(int* counter, int value) {
    *counter =
        static_cast<int>(static_cast<std::uint32_t>(*counter) + static_cast<std::uint32_t>(value));
}

bool IsTwoWeekMode() {
    return g_weekMode == 2 || g_weekMode == 3;
}

// Weight of an available cell: days of week 2 count in the second byte.
int CellWeight(int day) {
    return IsTwoWeekMode() && day > g_firstWeekDays ? 256 : 1;
}

// Asks field for the entities of the subject with k = 1, 2 and so on. A negative result ends the
// list without an entity, 0 marks the last entity, which is still compared, and a positive one
// means more follow. Returning at the first match keeps an entity named twice from being credited
// twice.
template <class Field>
int AddSubjectHours(int subjectRow, int hours, int week2Hours, int entity, int* counter,
                    Field field) {
    if (subjectRow == -1) return -1;
    if (g_subjects == nullptr || subjectRow < 1 || subjectRow > g_subjectCount) return 0;
    int index = 0;
    for (int k = 1;; ++k) {
        const int result = field(k, subjectRow, &index);
        if (result < 0) break;
        if (index == entity) {
            AddPacked(counter, Packed(hours, week2Hours));
            return 1;
        }
        if (result == 0) break;
    }
    return 0;
}

// Adds the hours of every piece head to the counters of the entities it
// names, each entity once per piece: a subject piece to the entities of its
// subject's rows, a special-subject piece to each entity through the first
// of its member subjects that names it (a member without a subject ends the
// members). One walk over the pieces serves every entity, where one walk
// for each entity would cost the product of the two counts.
template <class Field>
void AddPieceHeadHoursToAll(Field field, int entities, int* (*counterOf)(int entity),
                            bool remainingOnly) {
    // Holds for each entity the last piece row that credited it, so nothing needs clearing between
    // pieces. 0 means none yet, as piece rows start at 1; the extra element lets entities be used
    // as 1-based indexes.
    std::vector<int> creditedBy(static_cast<std::size_t>(std::max(entities, 0)) + 1, 0);
    auto addSubject = [&](int piece, int subjectRow, int hours, int week2Hours) {
        if (g_subjects == nullptr || subjectRow < 1 || subjectRow > g_subjectCount) return;
        int entity = 0;
        for (int k = 1;; ++k) {
            const int result = field(k, subjectRow, &entity);
            if (result < 0) break;
            // The range test must come first, as it guards the index into creditedBy and the
            // record behind counterOf.
            if (entity >= 1 && entity <= entities && creditedBy[entity] != piece) {
                creditedBy[entity] = piece;
                AddPacked(counterOf(entity), Packed(hours, week2Hours));
            }
            if (result == 0) break;
        }
    };
    for (int row = 1; row <= g_pieceCount; ++row) {
        const PieceRec& piece = g_pieces[row - 1];
        if (piece.code[0] != 'P') continue;
        const int index = piece.subjectIndex;
        // Only the low byte of the remaining count is used as hours; without the array nothing
        // remains.
        const int remaining = g_remainingCounts != nullptr ? g_remainingCounts[row - 1] & 0xFF : 0;
        if (piece.subjectCode[0] != 'J') {
            if (index < 1 || index > g_subjectCount) continue;
            const SubjectRec& s = g_subjects[index - 1];
            if (remainingOnly) {
                addSubject(row, index, remaining, 0);
            } else {
                // The extra hours come on top of the weekly ones in week 2 only: 2 units with 1
                // extra are packed as 2 + 256 x 3 = 770.
                addSubject(row, index, s.units, s.units + s.extraWeek2Hours);
            }
            continue;
        }
        if (g_specialSubjects == nullptr || index < 1 || index > g_specialSubjectCount) continue;
        const SpecialSubjectRec& head = g_specialSubjects[index - 1];
        // The index names the head row, so the members start one row below it and run to the first
        // row that is not "JC". The hours come from the head, while each member only supplies the
        // teachers or rooms to credit.
        for (int m = index + 1; m <= g_specialSubjectCount; ++m) {
            const SpecialSubjectRec& member = g_specialSubjects[m - 1];
            if (member.code[0] != 'J' || member.code[1] != 'C') break;
            if (member.memberSubject == -1) break;
            if (remainingOnly) {
                addSubject(row, member.memberSubject, remaining, 0);
            } else {
                addSubject(row, member.memberSubject, head.hours,
                           head.hours + head.extraWeek2Hours);
            }
        }
    }
}

int* TeacherHoursOf(int teacher) {
    return &g_teachers[teacher - 1].assignedHours;
}

int* RoomHoursOf(int room) {
    return &g_rooms[room - 1].assignedHours;
}

// Attribute of a teacher cell seen through one of the teacher's duties and
// the school row.
int TeacherCellThroughDuty(int teacher, int duty, int day, int period) {
    // A teacher's own block (-9 or lower) stands. Otherwise the duty's value replaces the
    // teacher's, and only a resulting 0 lets the school row decide: teacher 0, duty 0 and school
    // -90 give -90.
    int value = GetTeacherCellAttr(teacher, day, period);
    if (value >= -8 && duty > 0) value = GetDutyCellAttr(duty, day, period);
    if (value == 0) value = GetSchoolCellAttr(day, period);
    return value;
}

// One open view is enough: a cell at -9 through the first duty still counts if the second gives 0
// or more.
bool IsTeacherCellAvailable(int teacher, int duty1, int duty2, int day, int period) {
    return TeacherCellThroughDuty(teacher, duty1, day, period) >= -8 ||
           TeacherCellThroughDuty(teacher, duty2, day, period) >= -8;
}

// Both recounts write the same two fields, so the figures of one replace those of the other. With
// freeSlots the hours are those still to place, and cells already holding a piece are passed over.
int TeacherHours(bool freeSlots) {
    for (int t = 1; t <= g_teacherCount; ++t) g_teachers[t - 1].assignedHours = 0;
    AddPieceHeadHoursToAll(GetSubjectTeacher, g_teacherCount, TeacherHoursOf, freeSlots);
    for (int t = 1; t <= g_teacherCount; ++t) {
        TeacherRec& teacher = g_teachers[t - 1];
        teacher.availableCells = 0;
        const int duty1 = GetTeacherDuty1(t);
        const int duty2 = GetTeacherDuty2(t);
        const int lastDay = freeSlots && IsTwoWeekMode() ? g_firstWeekDays : g_daysPerCycle;
        for (int day = 1; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (freeSlots && GetTeacherCellPiece(t, day, period) != 0) continue;
                if (IsTeacherCellAvailable(t, duty1, duty2, day, period)) {
                    ++teacher.availableCells;
                }
            }
        }
    }
    return 0;
}

}  // namespace

// Adds to the counter as it stands, without zeroing it. The teacher is checked first, so one
// outside the table gives 0 even for subject row -1.
int AddSubjectHoursToTeacher(int subjectRow, int hours, int week2Hours, int teacher) {
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return 0;
    return AddSubjectHours(subjectRow, hours, week2Hours, teacher,
                           &g_teachers[teacher - 1].assignedHours, GetSubjectTeacher);
}

int AddSubjectHoursToRoom(int subjectRow, int hours, int week2Hours, int room) {
    if (g_rooms == nullptr || room < 1 || room > g_roomCount) return 0;
    return AddSubjectHours(subjectRow, hours, week2Hours, room, &g_rooms[room - 1].assignedHours,
                           GetSubjectRoom);
}

int RecountClassHours() {
    for (int c = 1; c <= g_classCount; ++c) {
        g_classes[c - 1].availableCells = 0;
        g_classes[c - 1].assignedHours = 0;
    }
    // Kept outside the loop on purpose of the row layout: a row that is not a head adds the hours
    // last read from a head. A head of 2 hours for class 1 followed by a row for class 2 gives
    // both classes 2.
    int hours = 0;
    int week2Hours = 0;
    for (int row = 1; row <= g_pieceCount; ++row) {
        const PieceRec& piece = g_pieces[row - 1];
        if (piece.code[0] == 'P') {
            int length = 0;
            GetPieceHours(row, &length, &hours, &week2Hours);
        }
        const int cls = piece.classIndex;
        if (cls < 1 || cls > g_classCount) continue;
        int& assigned = g_classes[cls - 1].assignedHours;
        AddPacked(&assigned, hours);
        if (IsTwoWeekMode()) AddPacked(&assigned, Packed(0, week2Hours));
    }
    for (int c = 1; c <= g_classCount; ++c) {
        const int grade = GetGradeOfClass(c);
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                // Blocks of the class itself win, then the grade's value takes over, and the
                // school row is asked only on 0. Occupied cells count as well, since a confirmed
                // piece (-1) is above the limit.
                int state = GetClassCellState(c, day, period);
                if (state >= -8 && grade > 0) state = GetGradeCellAttr(grade, day, period);
                if (state == 0) state = GetSchoolCellAttr(day, period);
                if (state >= -8) g_classes[c - 1].availableCells += CellWeight(day);
            }
        }
    }
    return 0;
}

int RecountTeacherHours() {
    return TeacherHours(false);
}

int RecountTeacherFreeSlots() {
    return TeacherHours(true);
}

int RecountRoomHours() {
    for (int r = 1; r <= g_roomCount; ++r) g_rooms[r - 1].assignedHours = 0;
    AddPieceHeadHoursToAll(GetSubjectRoom, g_roomCount, RoomHoursOf, false);
    for (int r = 1; r <= g_roomCount; ++r) {
        RoomRec& room = g_rooms[r - 1];
        room.availableCells = 0;
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                // The room's own value, when not 0, hides the school row: a room value of 1 stays
                // available even where the school has -90.
                int value = GetRoomCellAttr(r, day, period);
                if (value == 0) value = GetSchoolCellAttr(day, period);
                if (value >= -8) room.availableCells += CellWeight(day);
            }
        }
    }
    return 0;
}

}  // namespace kvr
