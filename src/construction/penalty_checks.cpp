#include "construction/penalty_checks.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "construction/board_state.h"
#include "construction/class_day_subjects.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/week_cells.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kvr {

namespace {

// The class's cells of the day, periods 1.. in order; nullptr where the
// class or the day has none (every cell then reads empty).
inline const int* ClassDayRow(int cls, int day) {
    if (g_classGrid == nullptr || cls < 1 || cls > g_classCount || day < 1 ||
        day > g_daysPerCycle) {
        return nullptr;
    }
    return g_classGrid + GridIndex(cls, day, 1, g_daysPerCycle, g_periodsPerDay) - 1;
}

bool IsHomeroomOrMoral(int attr) {
    return (attr <= -20 && attr >= -22) || (attr <= -30 && attr >= -32);
}

bool PieceStandsOnDay(int cls, int day, int piece) {
    return FindPieceInClassDay(cls, day, piece) > 0;
}

// Some teacher (a real one) of piece a is also a teacher of piece b.
bool ShareTeacher(int a, int b) {
    int ta = 0;
    for (int k = 1; PieceTeacherAt(k, a, &ta) != -1; ++k) {
        if (ta <= 0) continue;
        int tb = 0;
        for (int m = 1; PieceTeacherAt(m, b, &tb) != -1; ++m) {
            if (tb == ta) return true;
        }
    }
    return false;
}

// The real teachers of a piece, gathered once for a day's comparisons.
class PieceTeachers {
  public:
    explicit PieceTeachers(int piece) {
        int teacher = 0;
        for (int k = 1; PieceTeacherAt(k, piece, &teacher) != -1; ++k) {
            if (teacher <= 0) continue;
            if (count_ == kKept) {
                overflow_ = true;
                return;
            }
            teachers_[count_++] = teacher;
        }
    }

    // As ShareTeacher(piece, other), piece being the one gathered.
    bool SharedWith(int piece, int other) const {
        if (overflow_) return ShareTeacher(piece, other);
        if (count_ == 0) return false;
        int teacher = 0;
        for (int m = 1; PieceTeacherAt(m, other, &teacher) != -1; ++m) {
            for (int i = 0; i < count_; ++i) {
                if (teachers_[i] == teacher) return true;
            }
        }
        return false;
    }

  private:
    static constexpr int kKept = 8;
    int teachers_[kKept] = {};
    int count_ = 0;
    bool overflow_ = false;
};

bool UsesRoom(int piece, int room) {
    int r = 0;
    for (int k = 1; PieceRoomAt(k, piece, &r) != -1; ++k) {
        if (r == room) return true;
    }
    return false;
}

// The inter-subject condition for the subject names of the piece before
// and of the piece, as a run's numbers.
int PairConditionOfNumbers(const PieceFactsTable& facts, int nameA, int nameB) {
    if (nameA == 0) return 0;
    for (const PieceFactsTable::PairRule& rule : facts.PairRules()) {
        if (rule.level == 0) continue;
        if (rule.nameA == nameA && rule.nameB == nameB) {
            return rule.level == 2 ? g_absoluteThreshold : g_considerThreshold;
        }
    }
    return 0;
}

}  // namespace

int MaxOf(int a, int b) {
    return a > b ? a : b;
}

int CheckSubjectAttribute(int piece, int day, int period, int length) {
    return SubjectAttributeLevel(PieceAttribute(piece), day, period, length);
}

int SubjectAttributeLevel(int attribute, int day, int period, int length) {
    int code = 0;
    int level = 0;
    if (attribute >= 1 && attribute <= 10) {
        code = attribute;
        level = g_considerThreshold;
    } else if (attribute >= 21 && attribute <= 30) {
        code = attribute - 20;
        level = g_absoluteThreshold;
    } else {
        return 0;
    }
    const int lunch = g_lunchAfterPeriod;
    const int last = period + length - 1;
    bool violated = false;
    switch (code) {
        case 1:
            violated = period > lunch;
            break;
        case 2:
            violated = period <= lunch;
            break;
        case 3:
            violated = period != 1;
            break;
        case 4:
            violated = period == 1;
            break;
        case 5:
            violated = last != lunch;
            break;
        case 6:
            violated = last == lunch;
            break;
        case 7:
            violated = period != lunch + 1;
            break;
        case 8:
            violated = period == lunch + 1;
            break;
        case 9:
            violated = day != LastDayOfWeek(day);
            break;
        // Only a week that has a Saturday has a Saturday to avoid.
        case 10:
            violated = g_firstWeekDays == 6 && day == g_firstWeekDays;
            break;
        default:
            break;
    }
    return violated ? level : 0;
}

int CheckSaturdayAttribute(int piece, int mark) {
    if (!IsPieceHead(piece)) return 0;
    const int attribute = PieceAttribute(piece);
    if (attribute != 9 && attribute != 29) return 0;
    const int level = attribute == 29 ? g_absoluteThreshold : g_considerThreshold;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        if (PieceStandsOnDay(cls, g_firstWeekDays, piece)) return 0;
    }
    const int length = PieceLength(piece) < 1 ? 1 : PieceLength(piece);
    for (int day = g_firstWeekDays - 1; day >= 1; --day) {
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int start = FindPieceInClassDay(cls, day, piece);
            if (start == 0) continue;
            if (mark == 0) return level;
            for (int k = 1;; ++k) {
                const int c = PieceClassAt(piece, k);
                if (c < 0) break;
                for (int p = start; c > 0 && p < start + length && p <= g_periodsPerDay; ++p) {
                    if (GetClassCellPiece(c, day, p) != piece) continue;
                    const int index = GridIndex(c, day, p) - 1;
                    // A confirmed copy stays confirmed; only penalties rise, and
                    // the statistics follow the cell.
                    const int state = g_classCellState[index];
                    if (state >= 0 && state < level) {
                        int* stats = g_placementStats[WeekOfDay(day)][StatGroupOfPiece(piece)];
                        --stats[StatCounterOfState(state)];
                        ++stats[StatCounterOfState(level)];
                        g_classCellState[index] = level;
                    }
                    g_classCellFlags[index] |= VIOLATION_SUBJECT_ATTRIBUTE;
                }
            }
            return 0;
        }
    }
    return 0;
}

int CheckSubjectPairCondition(int piece, int day, int period) {
    if (g_subjectPairConditions == nullptr || period <= 1) return 0;
    if (const PieceFacts* own = piece_detail::HeldFacts(piece)) {
        if (!own->followsInPairRule) return 0;
        const int before = GetClassCellPiece(own->firstClass, day, period - 1);
        const PieceFacts* previous = before > 0 ? piece_detail::HeldFacts(before) : nullptr;
        if (previous == nullptr) return 0;
        return PairConditionOfNumbers(*piece_detail::g_heldPieceFacts, previous->nameId,
                                      own->nameId);
    }
    const char* nameB = PieceSubjectNameCode(piece);
    if (nameB == nullptr) return 0;
    const int before = GetClassCellPiece(FirstPieceClass(piece), day, period - 1);
    if (before <= 0) return 0;
    const char* nameA = PieceSubjectNameCode(before);
    if (nameA == nullptr) return 0;
    for (int n = 1; n <= g_subjectPairConditionCount; ++n) {
        const SubjectPairConditionRec& rule = g_subjectPairConditions[n - 1];
        if (rule.level == 0) continue;
        if (CodesEqual(rule.subjectNameCodeA, nameA) && CodesEqual(rule.subjectNameCodeB, nameB)) {
            return rule.level == 2 ? g_absoluteThreshold : g_considerThreshold;
        }
    }
    return 0;
}

int CheckSameDayRepeats(int cls, int day, int piece, int* samePiece, int* sameSubject,
                        int* sameArea, int* sameTeacher) {
    const int bits = SameDayRepeatBits(cls, day, piece, piece_detail::HeldFacts(piece));
    *samePiece = (bits & kViolSamePiece) != 0 ? 1 : 0;
    *sameSubject = (bits & kViolSameSubject) != 0 ? 1 : 0;
    *sameArea = (bits & kViolSameArea) != 0 ? 1 : 0;
    *sameTeacher = (bits & kViolSameTeacher) != 0 ? 1 : 0;
    return 0;
}

int SameDayRepeatBits(int cls, int day, int piece, const PieceFacts* ownFacts) {
    if (ownFacts != nullptr ? !ownFacts->head : !IsPieceHead(piece)) return 0;
    if (ownFacts != nullptr ? ownFacts->special : IsSpecialSubjectPiece(piece)) {
        return PieceStandsOnDay(cls, day, piece) ? kViolSamePiece : 0;
    }
    const bool teacherCounts = IsConsidered(15);
    // The day's counts answer every question but the teachers'.
    const int counted = SameDayRepeatBitsFromCounts(cls, day, piece, ownFacts, teacherCounts);
    if (counted >= 0) return counted;
    const PieceTeachers own(teacherCounts ? piece : 0);
    // In a run the codes are compared as the numbers the run gave them: 0
    // for a piece without a subject, which no wanted number equals.
    const int wantedName = ownFacts != nullptr ? ownFacts->repeatName : -1;
    const int wantedArea = ownFacts != nullptr ? ownFacts->repeatArea : -1;
    // The codes themselves, for another piece the run holds no facts of.
    const char* name = nullptr;
    const char* area = nullptr;
    bool areaCounts = false;
    bool codesRead = false;
    const int* row = ClassDayRow(cls, day);
    if (row == nullptr) return 0;
    int found = 0;
    const int periods = g_periodsPerDay;
    for (int period = 1; period <= periods; ++period) {
        const int other = row[period - 1];
        if (other <= 0) continue;
        if (teacherCounts && (found & kViolSameTeacher) == 0 && own.SharedWith(piece, other)) {
            found |= kViolSameTeacher;
        }
        if (other == piece) found |= kViolSamePiece;
        const PieceFacts* theirs = ownFacts != nullptr ? piece_detail::HeldFacts(other) : nullptr;
        if (theirs != nullptr) {
            if (theirs->nameId == wantedName) found |= kViolSameSubject;
            if (theirs->areaId == wantedArea) found |= kViolSameArea;
            continue;
        }
        // One lookup of the other piece's subject row serves both codes.
        const int otherRow = PieceSubjectRow(other);
        if (otherRow == 0) continue;
        if (!codesRead) {
            name = PieceSubjectNameCode(piece);
            area = PieceSubjectAreaCode(piece);
            areaCounts = area != nullptr && std::memcmp(area, "S9999", 5) != 0;
            codesRead = true;
        }
        const SubjectRec& otherSubject = g_subjects[otherRow - 1];
        if (name != nullptr && CodesEqual(otherSubject.subjectNameCode, name)) {
            found |= kViolSameSubject;
        }
        if (areaCounts && CodesEqual(otherSubject.subjectAreaCode, area)) found |= kViolSameArea;
    }
    return found;
}

int CheckPieceSpread(int cls, int day, int period, int piece) {
    const int* column = ClassDayRow(cls, 1);
    if (column != nullptr && IsPeriodOfDay(period) && IsDayOfCycle(day) && piece != 0) {
        return PieceSpreadBroken(column, day, period, piece, PieceHours(piece)) ? 1 : 0;
    }
    // Cells outside the grid read empty.
    const int hours = PieceHours(piece);
    const int limit = hours / g_periodsPerDay + 1;
    int count = 0;
    const bool periodExists = IsPeriodOfDay(period);
    for (int d = FirstDayOfWeek(day); d <= LastDayOfWeek(day); ++d) {
        const bool exists = column != nullptr && periodExists && d >= 1 && d <= g_daysPerCycle;
        const int held = exists ? column[(d - 1) * g_periodsPerDay + period - 1] : 0;
        if (d == day || held != piece) continue;
        if (++count >= limit) return 1;
    }
    if (hours == 2) {
        if (day != 1 && PieceStandsOnDay(cls, day - 1, piece)) return 1;
        if (day != LastDayOfWeek(day) && day != g_daysPerCycle &&
            PieceStandsOnDay(cls, day + 1, piece)) {
            return 1;
        }
    }
    return 0;
}

bool PieceSpreadBroken(const int* column, int day, int period, int piece, int hours) {
    const int periods = g_periodsPerDay;
    const int limit = hours / periods + 1;
    const int lastDay = LastDayOfWeek(day);
    const int firstDay = FirstDayOfWeek(day);
    const int to = lastDay < g_daysPerCycle ? lastDay : g_daysPerCycle;
    // The class's cells at this period, one day apart.
    const int* held = column + (firstDay - 1) * periods + period - 1;
    int count = 0;
    for (int d = firstDay; d <= to; ++d, held += periods) {
        if (*held != piece || d == day) continue;
        if (++count >= limit) return true;
    }
    if (hours == 2) {
        auto standsOn = [&](int d) {
            const int* row = column + (d - 1) * periods;
            for (int p = 0; p < periods; ++p) {
                if (row[p] == piece) return true;
            }
            return false;
        };
        if (day != 1 && standsOn(day - 1)) return true;
        if (day != lastDay && day != g_daysPerCycle && standsOn(day + 1)) return true;
    }
    return false;
}

namespace {

// Judges a teacher's day up to period last from what occupied(p) and
// lesson(p) say of each period: too many lessons, a run through period too
// long, a part-time teacher's gap between lessons.
template <typename Occupied, typename Lesson>
void JudgeTeacherDay(const TeacherRec& rec, int period, int last, const Occupied& occupied,
                     const Lesson& lesson, int* daily, int* consecutive, int* partTime) {
    // The lunch break ends a run: no run joins the lunch period to the next.
    auto joined = [&](int p) { return !(g_optLunchBreaksRun != 0 && p == g_lunchAfterPeriod); };

    int lessons = 0;
    for (int p = 1; p <= last; ++p) {
        if (lesson(p)) ++lessons;
    }
    if (lessons > rec.dailyMax) *daily = 1;

    int first = period;
    while (first > 1 && lesson(first - 1) && joined(first - 1)) --first;
    int end = period;
    while (end < last && lesson(end + 1) && joined(end)) ++end;
    if (lesson(period) && end - first + 1 > rec.consecutiveMax) *consecutive = 1;

    if ((rec.flags & kPartTimeTeacher) != 0) {
        bool taught = false;
        bool gap = false;
        for (int p = 1; p <= last; ++p) {
            if (occupied(p)) {
                if (taught && gap) *partTime = 1;
                taught = true;
                gap = false;
            } else if (taught) {
                gap = true;
            }
        }
    }
}

// The periods 1..last (bit p for period p) whose count in the teacher's row
// of the day is 1 or more.
std::uint32_t OccupiedPeriods(const int* counts, int last) {
    std::uint32_t occupied = 0;
    int p = 0;
#if defined(__SSE2__)
    // Four periods a step, compared at once: every evaluation of a teacher's
    // day asks for the whole day.
    const __m128i zero = _mm_setzero_si128();
    for (; p + 4 <= last; p += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts + p));
        const int signs = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(four, zero)));
        occupied |= static_cast<std::uint32_t>(signs) << (p + 1);
    }
#endif
    for (; p < last; ++p) occupied |= static_cast<std::uint32_t>(counts[p] >= 1) << (p + 1);
    return occupied;
}

// The length of the run of lessons (bit p for period p, bit 0 clear) through
// period, which holds one; the lunch break ends a run when the option says so.
int RunLength(std::uint32_t lessons, int period) {
    const int lunch = g_lunchAfterPeriod;
    if (g_optLunchBreaksRun != 0 && lunch >= 1 && lunch < 31) {
        const std::uint32_t morning = (std::uint32_t{2} << lunch) - 1;
        lessons &= period <= lunch ? morning : ~morning;
    }
    // From period upwards, and from the period before downwards.
    return std::countr_one(lessons >> period) + std::countl_one(lessons << (32 - period));
}

// The check as it reads for any run, whatever its bounds.
int TeacherDayLimitsAnyRun(int teacher, int day, int period, int length, int mode, int* daily,
                           int* consecutive, int* partTime) {
    *daily = *consecutive = *partTime = 0;
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return 0;
    const TeacherRec& rec = g_teachers[teacher - 1];
    const int runEnd = period + length - 1;
    int last = g_periodsPerDay;
    if (mode == 2) {
        last = runEnd;
        while (last < g_periodsPerDay) {
            const int attr = GetTeacherCellAttr(teacher, day, last + 1);
            if (!IsHomeroomOrMoral(attr) && attr != 1) break;
            ++last;
        }
    }
    auto inRun = [&](int p) { return p >= period && p <= runEnd; };
    auto isOccupied = [&](int p) { return inRun(p) || GetTeacherCellCount(teacher, day, p) >= 1; };
    auto isLesson = [&](int p) {
        if (isOccupied(p)) return true;
        const int attr = GetTeacherCellAttr(teacher, day, p);
        return (g_optMeetingsCount == 1 && attr > 0) ||
               (g_optHomeroomCounts == 1 && IsHomeroomOrMoral(attr));
    };
    // Each period of the day is read once: the runs below ask about the
    // same periods again and again.
    std::vector<std::uint8_t> spill;
    std::uint8_t local[2 * (kDayPeriodsKept + 1)];
    std::uint8_t* marks = local;
    if (last > kDayPeriodsKept) {
        spill.resize(2 * static_cast<std::size_t>(last + 1));
        marks = spill.data();
    }
    std::uint8_t* occupiedAt = marks;
    std::uint8_t* lessonAt = marks + last + 1;
    for (int p = 1; p <= last; ++p) {
        occupiedAt[p] = isOccupied(p) ? 1 : 0;
        lessonAt[p] = occupiedAt[p] != 0 || isLesson(p) ? 1 : 0;
    }
    auto occupied = [&](int p) { return p >= 1 && p <= last ? occupiedAt[p] != 0 : isOccupied(p); };
    auto lesson = [&](int p) { return p >= 1 && p <= last ? lessonAt[p] != 0 : isLesson(p); };
    JudgeTeacherDay(rec, period, last, occupied, lesson, daily, consecutive, partTime);
    return 0;
}

}  // namespace

int CheckTeacherDayLimits(int teacher, int day, int period, int length, int mode, int, int* daily,
                          int* consecutive, int* partTime) {
    *daily = *consecutive = *partTime = 0;
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return 0;
    const TeacherRec& rec = g_teachers[teacher - 1];
    const int runEnd = period + length - 1;
    int last = g_periodsPerDay;
    if (mode == 2) {
        last = runEnd;
        while (last < g_periodsPerDay) {
            const int attr = GetTeacherCellAttr(teacher, day, last + 1);
            if (!IsHomeroomOrMoral(attr) && attr != 1) break;
            ++last;
        }
    }
    // The common case, a run inside a day of the teacher's row: each period
    // is read once from the row, and the runs are judged from those marks.
    const bool common = period >= 1 && period <= last && last <= g_periodsPerDay &&
                        last <= kDayPeriodsKept && g_teacherCellCount != nullptr &&
                        g_teacherAttrGrid != nullptr && teacher <= g_maxTeachers && day >= 1 &&
                        day <= g_daysPerCycle;
    if (!common) {
        return TeacherDayLimitsAnyRun(teacher, day, period, length, mode, daily, consecutive,
                                      partTime);
    }
    const int* counts =
        g_teacherCellCount + GridIndex(teacher, day, 1, g_daysPerCycle, g_periodsPerDay) - 1;
    const int broken = TeacherDayLimitBits(rec, teacher, day, counts, period, runEnd, last);
    *daily = (broken & kViolTeacherDaily) != 0 ? 1 : 0;
    *consecutive = (broken & kViolTeacherConsecutive) != 0 ? 1 : 0;
    *partTime = (broken & kViolPartTime) != 0 ? 1 : 0;
    return 0;
}

int TeacherDayLimitBits(const TeacherRec& rec, int teacher, int day, const int* counts, int period,
                        int runEnd, int last) {
    // Bit p of each mask stands for period p: the day fits one word, and the
    // runs and gaps below are read from the words.
    std::uint32_t occupied = OccupiedPeriods(counts, last);
    const int runLast = runEnd < last ? runEnd : last;
    const std::uint32_t run =
        ((std::uint32_t{2} << runLast) - 1) & ~((std::uint32_t{1} << period) - 1);
    const std::uint32_t upToLast = (std::uint32_t{2} << last) - 2;
    occupied = (occupied | run) & upToLast;
    std::uint32_t lessons = 0;
    if (!HeldTeacherDayLessons(teacher, day, &lessons)) {
        lessons = TeacherDayLessonMarks(teacher, day, last);
    }
    lessons = (lessons & upToLast) | occupied;
    int broken = 0;
    // Counted bit by bit: without a population-count instruction the library
    // call would cost more than the few periods of a day.
    int lessonCount = 0;
    for (std::uint32_t rest = lessons; rest != 0; rest &= rest - 1) ++lessonCount;
    if (lessonCount > rec.dailyMax) broken |= kViolTeacherDaily;

    if ((lessons >> period & 1) != 0 && RunLength(lessons, period) > rec.consecutiveMax) {
        broken |= kViolTeacherConsecutive;
    }

    // A gap between two lessons: the occupied periods are not one block.
    if ((rec.flags & kPartTimeTeacher) != 0 && occupied != 0) {
        const std::uint32_t block = occupied >> std::countr_zero(occupied);
        if ((block & (block + 1)) != 0) broken |= kViolPartTime;
    }
    return broken;
}

std::uint32_t TeacherDayLessonMarks(int teacher, int day, int last) {
    const bool meetings = g_optMeetingsCount == 1;
    const bool homeroom = g_optHomeroomCounts == 1;
    std::uint32_t lessons = 0;
    if (!meetings && !homeroom) return lessons;
    const int* attrs =
        g_teacherAttrGrid + GridIndex(teacher, day, 1, g_daysPerCycle, g_periodsPerDay) - 1;
    for (int p = 1; p <= last; ++p) {
        const int attr = attrs[p - 1];
        if ((meetings && attr > 0) || (homeroom && IsHomeroomOrMoral(attr))) {
            lessons |= std::uint32_t{1} << p;
        }
    }
    return lessons;
}

int CountRoomPiecesInGrade(int room, int cls, int day, int period, int piece, int mode) {
    if (g_classes == nullptr || cls < 1 || cls > g_classCount) return 0;
    const char* grade = g_classes[cls - 1].gradeCode;
    auto standing = [&](int c) {
        return mode == 2 && c == cls ? piece : GetClassCellPiece(c, day, period);
    };
    int count = 0;
    for (int c = 1; c <= g_classCount; ++c) {
        if (!CodesEqual(g_classes[c - 1].gradeCode, grade)) continue;
        const int q = standing(c);
        if (q <= 0 || !UsesRoom(q, room)) continue;
        bool seen = false;
        for (int e = 1; e < c && !seen; ++e) {
            seen = CodesEqual(g_classes[e - 1].gradeCode, grade) && standing(e) == q;
        }
        if (!seen) ++count;
    }
    return count;
}

}  // namespace kvr
