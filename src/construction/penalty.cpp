#include "construction/penalty.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "construction/evaluation_memo.h"
#include "construction/penalty_checks.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/week_cells.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

// The bits are gathered here and handed to g_violationFlags once: the
// checks between are calls, around which a global would be stored and read
// again on every fold.
struct Score {
    int penalty = 0;
    int bits = 0;
    void Fold(int priority, int bit) {
        if (priority > penalty) penalty = priority;
        bits |= bit;
    }
};

int Priority(int condition) {
    return g_conditionPriority[condition];
}

bool IsRealTeacher(int teacher) {
    if (g_teachers == nullptr || teacher < 1 || teacher > g_teacherCount) return false;
    const char* code = g_teachers[teacher - 1].code;
    return std::memcmp(code, "T9999", 5) != 0 && std::memcmp(code, "T9998", 5) != 0;
}

bool IsGroupTeacher(int teacher) {
    return std::memcmp(g_teachers[teacher - 1].code, "TGP", 3) == 0;
}

bool IsRealRoom(int room) {
    if (g_rooms == nullptr || room < 1 || room > g_roomCount) return false;
    const char* code = g_rooms[room - 1].code;
    return std::memcmp(code, "R9999", 5) != 0 && std::memcmp(code, "R9998", 5) != 0;
}

// What an evaluation asks of its piece, read once: from the facts the run
// holds, or through the askers outside a run.
class EvaluatedPiece {
  public:
    explicit EvaluatedPiece(int piece) : piece_(piece), facts_(piece_detail::HeldFacts(piece)) {
        if (facts_ == nullptr) {
            Gather();
            return;
        }
        const PieceFactsTable& table = *piece_detail::g_heldPieceFacts;
        classes_ = {table.MembersFrom(facts_->classesAt), facts_->classCount};
        teachers_ = {table.MembersFrom(facts_->teachersAt), facts_->teacherCount};
        rooms_ = {table.MembersFrom(facts_->roomsAt), facts_->roomCount};
    }

    struct List {
        const int* at = nullptr;
        int count = 0;
        const int* begin() const { return at; }
        const int* end() const { return at + count; }
    };
    int Piece() const { return piece_; }
    const PieceFacts* Facts() const { return facts_; }
    List Classes() const { return classes_; }
    List Teachers() const { return teachers_; }
    List Rooms() const { return rooms_; }
    // Outside a run any piece may.
    bool MayFollowInPairRule() const { return facts_ == nullptr || facts_->followsInPairRule; }
    int Length() const { return facts_ != nullptr ? facts_->length : PieceLength(piece_); }
    int Hours() const { return facts_ != nullptr ? facts_->hours : PieceHours(piece_); }
    int Attribute() const { return facts_ != nullptr ? facts_->attribute : PieceAttribute(piece_); }

  private:
    void Gather();

    int piece_;
    const PieceFacts* facts_;
    List classes_, teachers_, rooms_;
    std::vector<int> gathered_;
};

void EvaluatedPiece::Gather() {
    int value = 0;
    for (int k = 1; (value = PieceClassAt(piece_, k)) >= 0; ++k) gathered_.push_back(value);
    const int classCount = static_cast<int>(gathered_.size());
    for (int k = 1; PieceTeacherAt(k, piece_, &value) != -1; ++k) gathered_.push_back(value);
    const int teacherCount = static_cast<int>(gathered_.size()) - classCount;
    for (int k = 1; PieceRoomAt(k, piece_, &value) != -1; ++k) gathered_.push_back(value);
    const int roomCount = static_cast<int>(gathered_.size()) - classCount - teacherCount;
    classes_ = {gathered_.data(), classCount};
    teachers_ = {gathered_.data() + classCount, teacherCount};
    rooms_ = {gathered_.data() + classCount + teacherCount, roomCount};
}

// A row of cells of the day (period 1 first) of an entity of a grid, or
// nullptr where the grid has none: every cell then reads as fallback.
struct DayRow {
    const int* cells;
    int fallback;
    int operator[](int period) const { return cells != nullptr ? cells[period - 1] : fallback; }
};
inline DayRow DayRowOf(const int* grid, int entity, int limit, int day, int fallback) {
    if (grid == nullptr || entity < 1 || entity > limit) return {nullptr, fallback};
    return {grid + GridIndex(entity, day, 1, g_daysPerCycle, g_periodsPerDay) - 1, fallback};
}

// What the run's class cells hold, read in one walk: kRunHoldsPiece where
// one holds a piece (any piece for a new placement; a real piece, not the
// placeholder -1, for a placed piece being rescored), kRunBlocked where one
// is closed to lessons.
constexpr int kRunHoldsPiece = 1, kRunBlocked = 2;
int ReadRunCells(const EvaluatedPiece& piece, int day, int period, int length,
                 bool placeholderIsFree, int openNoLesson) {
    int found = 0;
    for (const int cls : piece.Classes()) {
        // Cells of a class the grid lacks read empty and open.
        if (g_classGrid == nullptr || cls < 1 || cls > g_classCount) continue;
        const int at = GridIndex(cls, day, period, g_daysPerCycle, g_periodsPerDay) - 1;
        for (int i = 0; i < length; ++i) {
            const int held = g_classGrid[at + i];
            if (placeholderIsFree ? held > 0 : held != 0) found |= kRunHoldsPiece;
            const int state = g_classCellState[at + i];
            if (state <= -9 && !(openNoLesson == 1 && state == kClosedForSchool)) {
                found |= kRunBlocked;
            }
        }
    }
    return found;
}

void ScoreClasses(Score& score, const EvaluatedPiece& piece, int day, int period) {
    const int hours = piece.Hours();
    const bool teacherCounts = IsConsidered(15);
    for (const int cls : piece.Classes()) {
        if (cls == 0) continue;
        // Cells of a class the grid lacks read empty, which spreads nothing.
        if (cls >= 1 && cls <= g_classCount && g_classGrid != nullptr &&
            PieceSpreadBroken(
                g_classGrid + GridIndex(cls, 1, 1, g_daysPerCycle, g_periodsPerDay) - 1, day,
                period, piece.Piece(), hours)) {
            score.Fold(Priority(12), kViolSpread);
        }
        int repeats =
            SameDayRepeatBitsFromCounts(cls, day, piece.Piece(), piece.Facts(), teacherCounts);
        if (repeats < 0) repeats = SameDayRepeatBits(cls, day, piece.Piece(), piece.Facts());
        if (repeats == 0) continue;
        if ((repeats & kViolSamePiece) != 0) score.Fold(Priority(8), kViolSamePiece);
        if ((repeats & kViolSameSubject) != 0) score.Fold(Priority(9), kViolSameSubject);
        if ((repeats & kViolSameArea) != 0) score.Fold(Priority(10), kViolSameArea);
        if ((repeats & kViolSameTeacher) != 0) score.Fold(Priority(15), kViolSameTeacher);
    }
}

void ScoreTeachers(Score& score, const EvaluatedPiece& piece, int day, int period, int length,
                   int mode) {
    const bool dayLimits = IsConsidered(4) || IsConsidered(5) || IsConsidered(13);
    const int runEnd = period + length - 1;
    for (const int teacher : piece.Teachers()) {
        if (!IsRealTeacher(teacher)) continue;
        const TeacherRec& rec = g_teachers[teacher - 1];
        const bool group = IsGroupTeacher(teacher);
        const int capacity = group ? rec.number : 1;
        const DayRow attrs = DayRowOf(g_teacherAttrGrid, teacher, g_maxTeachers, day, 0);
        const DayRow counts = DayRowOf(g_teacherCellCount, teacher, g_maxTeachers, day, 0);
        for (int p = period; p <= runEnd; ++p) {
            const int attr = attrs[p];
            if (attr <= -9 || attr > 0) score.Fold(Priority(2), kViolTeacherBlocked);
            if (attr == -5) score.Fold(Priority(3), kViolTeacherRatherNot);
            const int count = counts[p];
            const bool clash = mode == 1
                                   ? count >= capacity
                                   : count >= capacity + 1 &&
                                         GetTeacherCellPiece(teacher, day, p) != piece.Piece();
            if (clash) score.Fold(Priority(1), kViolTeacherClash);
        }
        if (!dayLimits || group) continue;
        int broken = 0;
        // A new placement's day is the whole day, read from the rows at hand.
        if (mode == 1 && attrs.cells != nullptr && counts.cells != nullptr &&
            g_periodsPerDay <= kDayPeriodsKept) {
            broken = TeacherDayLimitBits(rec, teacher, day, counts.cells, period, runEnd,
                                         g_periodsPerDay);
        } else {
            int daily = 0, consecutive = 0, partTime = 0;
            CheckTeacherDayLimits(teacher, day, period, length, mode, 0, &daily, &consecutive,
                                  &partTime);
            broken = (daily != 0 ? kViolTeacherDaily : 0) |
                     (consecutive != 0 ? kViolTeacherConsecutive : 0) |
                     (partTime != 0 ? kViolPartTime : 0);
        }
        if (broken == 0) continue;
        if ((broken & kViolPartTime) != 0 && IsConsidered(13)) {
            score.Fold(Priority(13), kViolPartTime);
        }
        if ((broken & kViolTeacherDaily) != 0 && IsConsidered(5)) {
            score.Fold(Priority(5), kViolTeacherDaily);
        }
        if ((broken & kViolTeacherConsecutive) != 0 && IsConsidered(4)) {
            score.Fold(Priority(4), kViolTeacherConsecutive);
        }
    }
}

void ScoreRooms(Score& score, const EvaluatedPiece& piece, int day, int period, int length,
                int mode) {
    if (!IsConsidered(6) && !IsConsidered(7)) return;
    // Only a room with a capacity of its own per grade asks for the class.
    int cls = -1;
    const EvaluatedPiece::List rooms = piece.Rooms();
    for (int k = 0; k < rooms.count; ++k) {
        const int room = rooms.at[k];
        if (!IsRealRoom(room)) continue;
        const RoomRec& rec = g_rooms[room - 1];
        int same = 1;
        if (mode == 1) {
            for (int e = 0; e < k; ++e) {
                if (rooms.at[e] == room) ++same;
            }
        }
        const DayRow attrs =
            DayRowOf(g_roomGrid != nullptr ? g_roomAttrGrid : nullptr, room, g_roomCount, day, -1);
        const DayRow counts =
            DayRowOf(g_roomGrid != nullptr ? g_roomCellCount : nullptr, room, g_roomCount, day, -1);
        for (int p = period; p < period + length; ++p) {
            if (attrs[p] <= -9) score.Fold(Priority(7), kViolRoomBlocked);
            const int count = counts[p];
            const bool full =
                mode == 1 ? count + same > rec.capacity
                          : count > rec.capacity && GetRoomCellPiece(room, day, p) != piece.Piece();
            if (full) score.Fold(Priority(6), kViolRoomCapacity);
            if (rec.gradeCapacity < rec.capacity) {
                if (cls < 0) cls = LastPieceClass(piece.Piece());
                int inGrade = CountRoomPiecesInGrade(room, cls, day, p, piece.Piece(), mode);
                if (mode == 1) inGrade += same;
                if (inGrade > rec.gradeCapacity) score.Fold(Priority(6), kViolRoomCapacity);
            }
        }
    }
}

bool IsPieceInRange(int piece, int day, int period) {
    return IsPieceHead(piece) && IsDayOfCycle(day) && IsPeriodOfDay(period);
}

bool RunOverruns(int piece, int period) {
    return period + PieceLength(piece) - 1 > g_periodsPerDay;
}

// The Saturday of week 1 in week mode 2 mirrors period by period into the
// cells its table names: the whole run must land in one week-2 day, in
// consecutive periods, on free cells.
bool SaturdayMirrorCellsFit(const EvaluatedPiece& piece, int day, int period,
                            bool placeholderIsFree) {
    int md = 0, mp = 0;
    if (GetMirrorCell(day, period, &md, &mp) != 0) return true;
    const int length = piece.Length();
    if (mp + length - 1 > g_periodsPerDay) return false;
    for (int offset = 0; offset < length; ++offset) {
        int od = 0, op = 0;
        if (offset > 0 &&
            (GetMirrorCell(day, period + offset, &od, &op) != 0 || od != md || op != mp + offset)) {
            return false;
        }
        for (const int cls : piece.Classes()) {
            const int held = GetClassCellPiece(cls, md, mp + offset);
            if (cls > 0 && (placeholderIsFree ? held > 0 : held != 0)) return false;
        }
    }
    return true;
}
// Asked by every evaluation; in the other week modes the test is the answer.
inline bool SaturdayMirrorFits(const EvaluatedPiece& piece, int day, int period,
                               bool placeholderIsFree) {
    return g_weekMode != 2 || day != 6 ||
           SaturdayMirrorCellsFit(piece, day, period, placeholderIsFree);
}

// ComputePenalty for a run already known to lie inside the day, with what
// ReadRunCells found in its class cells.
int ScoreRunInDay(const EvaluatedPiece& piece, int day, int period, int length, int mode,
                  int cells) {
    Score score;
    const int lunch = g_lunchAfterPeriod;
    if (period <= lunch && lunch < period + length - 1) {
        score.Fold(Priority(11), kViolLunchOrPeriods23);
    }
    if (IsConsidered(14) && length == 2 && period == 2) {
        score.Fold(Priority(14), kViolLunchOrPeriods23);
    }
    if ((cells & kRunBlocked) != 0) {
        g_violationFlags = score.bits;
        return -1;
    }
    ScoreClasses(score, piece, day, period);
    ScoreTeachers(score, piece, day, period, length, mode);
    ScoreRooms(score, piece, day, period, length, mode);
    // Most subjects have no time attribute, which asks nothing.
    if (const int attribute = piece.Attribute(); attribute != 0) {
        const int level = SubjectAttributeLevel(attribute, day, period, length);
        if (level != 0) score.Fold(level, VIOLATION_SUBJECT_ATTRIBUTE);
    }
    if (g_subjectPairConditionCount > 0 && period != 1 && piece.MayFollowInPairRule()) {
        const int pair = CheckSubjectPairCondition(piece.Piece(), day, period);
        if (pair != 0) score.Fold(pair, VIOLATION_SUBJECT_PAIR);
    }
    g_violationFlags = score.bits;
    return score.penalty;
}

int PenaltyOf(const EvaluatedPiece& piece, int day, int period, int mode, int openNoLesson) {
    g_violationFlags = 0;
    if (!IsPieceInRange(piece.Piece(), day, period)) return -1;
    const int length = piece.Length();
    if (period + length - 1 > g_periodsPerDay) return -1;
    return ScoreRunInDay(piece, day, period, length, mode,
                         ReadRunCells(piece, day, period, length, false, openNoLesson));
}

// The evaluation at the mirror cell, with the school's closed cells there
// open for the moment; the bits of both evaluations are kept.
int WithMirrorCell(const EvaluatedPiece& piece, int day, int period, int r, int mode,
                   int openNoLesson) {
    int md = 0, mp = 0;
    if (GetMirrorCell(day, period, &md, &mp) != 0) return r;
    const int bits = g_violationFlags;
    const int r2 = PenaltyOf(piece, md, mp, mode, mode == 1 ? 1 : openNoLesson);
    g_violationFlags |= bits;
    return MaxOf(r, r2);
}
// Asked by every evaluation; only the fixed two-week mode has mirror cells.
inline int WithMirror(const EvaluatedPiece& piece, int day, int period, int r, int mode,
                      int openNoLesson) {
    return g_weekMode != 2 ? r : WithMirrorCell(piece, day, period, r, mode, openNoLesson);
}

// A new placement's run lies in a built day, with a copy left for its week;
// what fails here leaves the violation bits untouched.
bool NewPlacementInWeek(int piece, int day, int period) {
    // Asked before every evaluation: the facts a run holds answer the
    // piece's questions with one look-up. A run of one period or more that
    // ends in the day starts in it.
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        return f->head && f->length >= 1 && period >= 1 &&
               period + f->length - 1 <= g_periodsPerDay && IsBuiltDay(day) && IsDayOfCycle(day) &&
               GetRemainingCopies(piece, day) != 0;
    }
    if (!IsPieceInRange(piece, day, period) || !IsBuiltDay(day) || PieceLength(piece) < 1) {
        return false;
    }
    return GetRemainingCopies(piece, day) != 0 && !RunOverruns(piece, period);
}

// The evaluation of a new placement inside a built day: -1 where its cells
// are not free, which leaves the violation bits untouched. Every result
// leaves the same violation bits for the same board, which is what lets
// the memo hand them back.
int ScoreNewPlacement(const EvaluatedPiece& piece, int day, int period, bool* onFreeCells) {
    const int length = piece.Length();
    const int cells = ReadRunCells(piece, day, period, length, false, 0);
    *onFreeCells = (cells & kRunHoldsPiece) == 0 && SaturdayMirrorFits(piece, day, period, false);
    if (!*onFreeCells) return -1;
    const int r = ScoreRunInDay(piece, day, period, length, 1, cells);
    if (r < 0) return r;
    return WithMirror(piece, day, period, r, 1, 0);
}
int ScoreNewPlacement(int piece, int day, int period) {
    bool onFreeCells = false;
    return ScoreNewPlacement(EvaluatedPiece(piece), day, period, &onFreeCells);
}

}  // namespace

int ComputePenalty(int piece, int day, int period, int mode, int openNoLesson) {
    return PenaltyOf(EvaluatedPiece(piece), day, period, mode, openNoLesson);
}

int EvaluatePlacement(int piece, int day, int period) {
    if (!NewPlacementInWeek(piece, day, period)) return -1;
    EvaluationMemo* memo = HeldEvaluationMemo();
    std::uint64_t digest = 0;
    if (memo == nullptr || !DigestEvaluationReads(piece, day, period, &digest)) {
        return ScoreNewPlacement(piece, day, period);
    }
    // The digest holds the rows of the run's cells, and only a run on free
    // cells is kept: an answer found stands on free cells too.
    int result = 0;
    if (memo->Find(digest, &result, &g_violationFlags)) return result;
    bool onFreeCells = false;
    result = ScoreNewPlacement(EvaluatedPiece(piece), day, period, &onFreeCells);
    if (onFreeCells) memo->Keep(digest, result, g_violationFlags);
    return result;
}

int EvaluatePlacementAnew(int piece, int day, int period) {
    return NewPlacementInWeek(piece, day, period) ? ScoreNewPlacement(piece, day, period) : -1;
}

int EvaluatePlacedPiece(int piece, int day, int period, int openNoLesson) {
    if (!IsPieceInRange(piece, day, period) || PieceLength(piece) < 1) return -1;
    if (RunOverruns(piece, period)) return -1;
    const EvaluatedPiece evaluated(piece);
    const int length = evaluated.Length();
    const int cells = ReadRunCells(evaluated, day, period, length, true, openNoLesson);
    if ((cells & kRunHoldsPiece) != 0) return -1;
    if (!SaturdayMirrorFits(evaluated, day, period, true)) return -1;
    const int r = ScoreRunInDay(evaluated, day, period, length, 2, cells);
    if (r < 0) return r;
    return WithMirror(evaluated, day, period, r, 2, openNoLesson);
}

int PartnerStart(int piece, int partner, int period) {
    return IsFirstHalf(piece) ? period + PieceLength(piece) : period - PieceLength(partner);
}

int EvaluatePlacementWithPartner(int piece, int day, int period) {
    const int own = EvaluatePlacement(piece, day, period);
    if (PieceKind(piece) <= kPairKindBase) return own;
    const int partner = FindPartnerPiece(piece);
    if (own < 0 || partner == 0) return own;
    const int bits = g_violationFlags;
    const int other = EvaluatePlacement(partner, day, PartnerStart(piece, partner, period));
    g_violationFlags |= bits;
    return other < 0 ? -1 : MaxOf(own, other);
}

int EvaluatePairOrder(int piece, int day, int period, int* first) {
    *first = piece;
    if (PieceKind(piece) <= kPairKindBase) return EvaluatePlacement(piece, day, period);
    const int normal = EvaluatePlacementWithPartner(piece, day, period);
    const int partner = FindPartnerPiece(piece);
    if (PieceKind(piece) < 100 || partner == 0) return normal;
    // The block the pair fills starts at the first half; reversed, the other
    // half opens it.
    const int blockStart = IsFirstHalf(piece) ? period : period - PieceLength(partner);
    const int leading = IsFirstHalf(piece) ? partner : piece;
    const int trailing = leading == piece ? partner : piece;
    const int a = EvaluatePlacement(leading, day, blockStart);
    const int b = EvaluatePlacement(trailing, day, blockStart + PieceLength(leading));
    if (a < 0 || b < 0) return normal;
    const int reversed = MaxOf(a, b);
    if (reversed >= normal) return normal;
    *first = partner;
    return reversed;
}

}  // namespace kvr
