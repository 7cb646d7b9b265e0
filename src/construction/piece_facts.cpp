/*
 * Reads the facts of the pieces, the teachers' day marks and the inter-subject conditions into one
 * table and publishes it for the length of a run. Build fills a row per piece, with the classes,
 * teachers and rooms of all pieces packed into one member list, and then translates the conditions
 * into the same subject numbers. HeldPieceFacts owns the table and sets the shared pointers in its
 * constructor; its destructor clears them again. Changes made to the tables while it is held do
 * not reach the facts.
 */
#include "construction/piece_facts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "construction/class_day_subjects.h"
#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

namespace piece_detail {
// These three are set and cleared together and point into the table of the outermost
// HeldPieceFacts, so they must not outlive it.
const PieceFactsTable* g_heldPieceFacts = nullptr;
const PieceFacts* g_heldRows = nullptr;
unsigned g_heldRowCount = 0;
}  // namespace piece_detail

void PieceFactsTable::Build() {
    BuildTeacherDays();
    count_ = g_pieces != nullptr && g_pieceCount > 0 ? g_pieceCount : 0;
    rows_.assign(static_cast<std::size_t>(count_), PieceFacts{});
    members_.clear();
    // Numbers are given from 1 in the order the codes are first met, which leaves 0 free for a
    // piece without a subject row. Names and areas draw on the same map.
    std::unordered_map<std::string, int> ids;
    auto idOf = [&](const char* code) {
        return ids.try_emplace(std::string(CodeText(code)), static_cast<int>(ids.size()) + 1)
            .first->second;
    };
    for (int piece = 1; piece <= count_; ++piece) {
        PieceFacts& f = rows_[piece - 1];
        f.length = PieceLength(piece);
        f.subjectRow = PieceSubjectRow(piece);
        f.hours = PieceHours(piece);
        f.attribute = PieceAttribute(piece);
        f.head = IsPieceHead(piece);
        f.special = IsSpecialSubjectPiece(piece);
        if (f.subjectRow > 0) {
            const SubjectRec& subject = g_subjects[f.subjectRow - 1];
            f.nameId = idOf(subject.subjectNameCode);
            f.areaId = idOf(subject.subjectAreaCode);
            f.repeatName = f.nameId;
            // Pieces of area S9999 keep repeatArea at -1, so they do not count as repeats of each
            // other's area.
            if (std::memcmp(subject.subjectAreaCode, "S9999", 5) != 0) f.repeatArea = f.areaId;
        }
        // The three lists of a piece lie one behind the other: with 2 classes, 1 teacher and 1
        // room from position 10, they start at 10, 12 and 13. Offsets are stored because members_
        // may move as it grows.
        f.classesAt = static_cast<int>(members_.size());
        for (int k = 1;; ++k) {
            const int cls = PieceClassAt(piece, k);
            if (cls < 0) break;
            members_.push_back(cls);
        }
        f.classCount = static_cast<int>(members_.size()) - f.classesAt;
        f.firstClass = FirstPieceClass(piece);
        f.teachersAt = static_cast<int>(members_.size());
        int value = 0;
        for (int k = 1; PieceTeacherAt(k, piece, &value) != -1; ++k) members_.push_back(value);
        f.teacherCount = static_cast<int>(members_.size()) - f.teachersAt;
        f.roomsAt = static_cast<int>(members_.size());
        for (int k = 1; PieceRoomAt(k, piece, &value) != -1; ++k) members_.push_back(value);
        f.roomCount = static_cast<int>(members_.size()) - f.roomsAt;
        if (f.classCount > 0) f.class1 = members_[f.classesAt];
        if (f.teacherCount > 0) f.teacher1 = members_[f.teachersAt];
        if (f.roomCount > 0) f.room1 = members_[f.roomsAt];
    }
    pairRules_.clear();
    // Only looks a code up and adds none, so it has to run after the loop over the pieces has
    // numbered their codes.
    auto known = [&](const char* code) {
        const auto found = ids.find(std::string(CodeText(code)));
        return found != ids.end() ? found->second : -1;
    };
    for (int n = 1; g_subjectPairConditions != nullptr && n <= g_subjectPairConditionCount; ++n) {
        const SubjectPairConditionRec& rule = g_subjectPairConditions[n - 1];
        pairRules_.push_back(
            {rule.level, known(rule.subjectNameCodeA), known(rule.subjectNameCodeB)});
    }
    for (PieceFacts& f : rows_) {
        for (const PairRule& rule : pairRules_) {
            // Level 0 marks a condition as inactive. Only its second name matters here, as the
            // flag concerns the piece that comes after.
            if (rule.level != 0 && f.nameId != 0 && rule.nameB == f.nameId) {
                f.followsInPairRule = true;
            }
        }
    }
}

void PieceFactsTable::BuildTeacherDays() {
    // Only a day that fits a word of marks, on a grid that holds the
    // teacher, is read ahead.
    const bool fits = g_teacherAttrGrid != nullptr && g_periodsPerDay >= 1 && g_periodsPerDay <= 30;
    // The smaller of the two counts keeps the teachers within the grid. With 0 teachers,
    // TeacherDayLessons answers false for every request.
    teachers_ = fits ? std::min(g_teacherCount, g_maxTeachers) : 0;
    days_ = fits ? g_daysPerCycle : 0;
    // A negative count would become a huge size in the cast below.
    if (teachers_ < 0) teachers_ = 0;
    if (days_ < 0) days_ = 0;
    teacherDays_.assign(static_cast<std::size_t>(teachers_) * days_, 0);
    for (int teacher = 1; teacher <= teachers_; ++teacher) {
        for (int day = 1; day <= days_; ++day) {
            teacherDays_[static_cast<std::size_t>(teacher - 1) * days_ + (day - 1)] =
                TeacherDayLessonMarks(teacher, day, g_periodsPerDay);
        }
    }
}

// A scope inside another returns at once with holding_ false, so its destructor leaves the outer
// table in place.
HeldPieceFacts::HeldPieceFacts() {
    if (piece_detail::g_heldPieceFacts != nullptr) return;
    // Built before the pointers are set, so HeldFacts still answers nullptr while the table is
    // being filled.
    table_.Build();
    piece_detail::g_heldPieceFacts = &table_;
    piece_detail::g_heldRows = table_.Rows();
    piece_detail::g_heldRowCount = static_cast<unsigned>(table_.Count());
    holding_ = true;
    HoldClassDaySubjects();
}

// Undoes the constructor in reverse order: the class-day subjects are released while the piece
// facts are still held.
HeldPieceFacts::~HeldPieceFacts() {
    if (!holding_) return;
    ReleaseClassDaySubjects();
    piece_detail::g_heldPieceFacts = nullptr;
    piece_detail::g_heldRows = nullptr;
    piece_detail::g_heldRowCount = 0;
}

}  // namespace kvr
