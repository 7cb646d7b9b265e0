// The single tests that the penalty of a placement is made of. The
// abnormal-piece list and the attribute popup call some of them directly.
#pragma once

#include <cstdint>

#include "construction/class_day_subjects.h"
#include "construction/piece_facts.h"

namespace kvr {

struct TeacherRec;

// Periods of a day whose marks the teacher's day check keeps in a word.
inline constexpr int kDayPeriodsKept = 16;

// Violation bits of a placement (g_violationFlags, g_classCellFlags).
inline constexpr int kViolTeacherClash = 0x1;
inline constexpr int kViolTeacherBlocked = 0x2;
inline constexpr int kViolTeacherRatherNot = 0x4;
inline constexpr int kViolTeacherConsecutive = 0x8;
inline constexpr int kViolTeacherDaily = 0x10;
inline constexpr int kViolRoomCapacity = 0x20;
inline constexpr int kViolRoomBlocked = 0x40;
inline constexpr int kViolSamePiece = 0x80;
inline constexpr int kViolSameSubject = 0x100;
inline constexpr int kViolSameArea = 0x200;
inline constexpr int kViolLunchOrPeriods23 = 0x400;
inline constexpr int kViolSpread = 0x800;
inline constexpr int kViolPartTime = 0x1000;
inline constexpr int VIOLATION_SUBJECT_ATTRIBUTE = 0x2000;
inline constexpr int VIOLATION_SUBJECT_PAIR = 0x4000;
inline constexpr int kViolSameTeacher = 0x8000;

int MaxOf(int a, int b);

// 0, or the consider or absolute threshold when the subject attribute of
// the piece forbids a run of this length at (day, period).
int CheckSubjectAttribute(int piece, int day, int period, int length);
// Attribute 9 ("one lesson on Saturday"): 0 when a copy stands on the
// Saturday of week 1; otherwise the level (mark 0), or with mark 1 the
// first copy found on another day is marked (bit 0x2000, state raised to
// the level) and 0 is returned.
int CheckSaturdayAttribute(int piece, int mark);
// 0, or the threshold of the first active inter-subject condition that the
// piece standing in the period before (in the piece's first class) breaks.
int CheckSubjectPairCondition(int piece, int day, int period);
// Repeats of the piece on the class's day. 0.
int CheckSameDayRepeats(int cls, int day, int piece, int* samePiece, int* sameSubject,
                        int* sameArea, int* sameTeacher);
// 1 when the piece would stand at this period on too many days of the week
// (or, with 2 hours, on neighbouring days), 0 otherwise.
int CheckPieceSpread(int cls, int day, int period, int piece);
// The teacher's day with the run (period, length) in it: daily, run and
// part-time limits broken (1) or not (0). mode 2: the piece stands already.
int CheckTeacherDayLimits(int teacher, int day, int period, int length, int mode, int ignored,
                          int* daily, int* consecutive, int* partTime);
// The periods 1..last of the teacher's day (bit p for period p) that count
// as lessons by the teacher's own attributes: meetings and homeroom or moral
// periods, as the settings count them.
std::uint32_t TeacherDayLessonMarks(int teacher, int day, int last);
// Distinct pieces of the class's grade that use the room at (day, period);
// in mode 2 the given piece stands for the given class.
int CountRoomPiecesInGrade(int room, int cls, int day, int period, int piece, int mode);

// The checks above as an evaluation asks them, with what it has read of
// the piece and the grids once, for a day of the cycle and a period of the
// day. The answers are the same.
//
// CheckSubjectAttribute for the piece's attribute.
int SubjectAttributeLevel(int attribute, int day, int period, int length);
// CheckSameDayRepeats as violation bits (kViolSamePiece, kViolSameSubject,
// kViolSameArea, kViolSameTeacher); ownFacts as the run holds them, nullptr
// outside a run.
int SameDayRepeatBits(int cls, int day, int piece, const PieceFacts* ownFacts);
// SameDayRepeatBits as the class's day counts answer it for a piece of a
// subject the run holds facts of, when teachers do not count; -1 where the
// counts do not answer.
inline int SameDayRepeatBitsFromCounts(int cls, int day, int piece, const PieceFacts* ownFacts,
                                       bool teacherCounts) {
    if (ownFacts == nullptr || !ownFacts->head || ownFacts->special || teacherCounts) return -1;
    const int holds = ClassDayHolds(cls, day, piece, ownFacts->nameId, ownFacts->repeatName,
                                    ownFacts->repeatArea);
    if (holds < 0) return -1;
    return ((holds & kHoldsPiece) != 0 ? kViolSamePiece : 0) |
           ((holds & kHoldsName) != 0 ? kViolSameSubject : 0) |
           ((holds & kHoldsArea) != 0 ? kViolSameArea : 0);
}
// CheckPieceSpread for a piece (not 0) of the given weekly hours; column is
// the class's row of the grid, day 1 period 1 first.
bool PieceSpreadBroken(const int* column, int day, int period, int piece, int hours);
// CheckTeacherDayLimits as violation bits (kViolTeacherDaily,
// kViolTeacherConsecutive, kViolPartTime) for the day's periods 1..last
// (at most kDayPeriodsKept, the run's period among them) of a teacher the grids hold;
// counts is the teacher's row of the day's counts, period 1 first.
int TeacherDayLimitBits(const TeacherRec& rec, int teacher, int day, const int* counts, int period,
                        int runEnd, int last);

}  // namespace kvr
