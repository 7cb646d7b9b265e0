/*
 * Turns a chosen subject and a set of classes into rows of the piece table. AddPieces reads the
 * subject with PieceSubjectOf, gathers the classes with ChosenClasses, checks their number and the
 * room in the table, and only then appends rows and raises hour counters. On a class's screen all
 * classes form one piece and each class's counter rises; on a teacher's screen the classes are
 * split into groups of the subject's class count, and the teacher's counter rises once per group.
 */
#include "master/piece_adding.h"

#include <cstdio>
#include <cstring>

#include "base/host.h"
#include "data/code.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/subject_pick_rows.h"

namespace kvr {

namespace {

// Piece codes carry four digits: numbers past them would not fit the code.
constexpr int kMaxPieceNumber = 9999;

std::string PieceCodeOf(int number) {
    char text[16];
    // Gives ten characters, so 12 becomes "P0012" and five blanks. The remainder keeps the number
    // within four digits.
    std::snprintf(text, sizeof text, "P%04d     ", number % 10000);
    return text;
}

// The number of a code "Pdddd" followed by blanks; 0 for any other code.
int NumberOfPieceCode(const char* code) {
    // "CONT" rows end here with 0, a number NextPieceCode never gives out, so they take no code
    // from the free ones.
    if (code[0] != 'P') return 0;
    int number = 0;
    for (int i = 1; i <= 4; ++i) {
        if (code[i] < '0' || code[i] > '9') return 0;
        number = number * 10 + (code[i] - '0');
    }
    for (int i = 5; i < kCodeLength; ++i) {
        if (code[i] != ' ') return 0;
    }
    return number;
}

void Inform(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kInformation);
}

bool IsTwoWeekMode() {
    return g_weekMode > 1;
}

// In two-week mode both weeks share one value, the second week in units of 256: 3 and 4 hours give
// 3 + 4 * 256 = 1027. Otherwise the plain hours are used.
int PackedHours(const PieceSubject& s) {
    return IsTwoWeekMode() ? s.hours + s.week2Hours * 256 : s.hours;
}

// Adds as unsigned because overflow of a signed addition is undefined, whereas the unsigned sum
// wraps.
void RaiseCounter(std::int32_t* counter, int value) {
    *counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(*counter) +
                                         static_cast<std::uint32_t>(value));
}

const char* ClassCode(int cls) {
    return g_classes[cls - 1].code;
}

// A head or "CONT" row of the subject for the class. A "CONT" row names
// no subject, as the piece file gives it back.
PieceRec MakeRow(const PieceSubject& s, const std::string& code, int cls) {
    // Zeroed first, so a "CONT" row keeps subjectIndex 0. The record and class numbers count from
    // 1 and must already be checked, as they index the tables directly.
    PieceRec rec{};
    std::memcpy(rec.code, code.data(), kCodeLength);
    if (code[0] == 'P') {
        const char* subjectCode =
            s.special ? g_specialSubjects[s.record - 1].code : g_subjects[s.record - 1].code;
        std::memcpy(rec.subjectCode, subjectCode, kCodeLength);
        rec.subjectIndex = s.record;
    } else {
        std::memset(rec.subjectCode, ' ', kCodeLength);
    }
    rec.classRows = s.classCount;
    std::memcpy(rec.classCode, ClassCode(cls), kCodeLength);
    rec.classIndex = cls;
    return rec;
}

bool IsClass(int cls) {
    return g_classes != nullptr && cls >= 1 && cls <= g_classCount;
}

// The classes of the pieces: the flagged ones in class order, and on a
// class's screen its own class first.
std::vector<int> ChosenClasses(const AddPiecesRequest& request, const PieceSubject& subject) {
    std::vector<int> classes;
    const bool teacherMode = IsTeacherAddMode(request.mode);
    // The screen's own class goes first and therefore gets the head row, since AddPieces gives the
    // code to the first class of a piece.
    if (!teacherMode) classes.push_back(request.entity);
    if (!NeedsClassChoice(request.mode, subject) || !request.classChoiceShown) {
        // The 0 is no class number. AddPieces refuses a list that starts with it, before ClassCode
        // could index the table with it.
        if (teacherMode) classes.push_back(0);  // no class chosen: counts as one
        return classes;
    }
    // Walked in class order, each class once, however the flags came.
    std::vector<bool> flagged(static_cast<std::size_t>(g_classCount) + 1, false);
    for (int cls : request.flaggedClasses) {
        if (IsClass(cls)) flagged[static_cast<std::size_t>(cls)] = true;
    }
    for (int cls = 1; cls <= g_classCount; ++cls) {
        // The screen's class is already in front and is not added twice: on the screen of class 3,
        // the flags 5, 3, 1 give 3, 1, 5.
        if (flagged[static_cast<std::size_t>(cls)] && (teacherMode || cls != request.entity))
            classes.push_back(cls);
    }
    return classes;
}

}  // namespace

bool IsTeacherAddMode(int mode) {
    return mode == kAddRegularForTeacher || mode == kAddSpecialForTeacher ||
           mode == kAddSplitForTeacher;
}

int PickModeOfAddMode(int mode) {
    static constexpr int kPickModes[] = {kPickSubjectsOfTeacher, kPickSpecialOfTeacher,
                                         kPickSubjects,          kPickSpecialSubjects,
                                         kPickSplitLessons,      kPickSplitLessonsOfTeacher};
    return mode >= 0 && mode <= 5 ? kPickModes[mode] : kPickSubjects;
}

PieceSubject PieceSubjectOf(int mode, int record) {
    PieceSubject s;
    if (IsSpecialPickMode(PickModeOfAddMode(mode))) {
        if (g_specialSubjects == nullptr || record < 1 || record > g_specialSubjectCount) return s;
        const SpecialSubjectRec& rec = g_specialSubjects[record - 1];
        s.special = true;
        s.classCount = rec.classCount;
        s.consecutive = rec.consecutiveLength;
        s.hours = rec.hours;
        s.week2Hours = rec.hours + rec.extraWeek2Hours;
    } else {
        if (g_subjects == nullptr || record < 1 || record > g_subjectCount) return s;
        const SubjectRec& rec = g_subjects[record - 1];
        s.classCount = rec.classCount;
        s.consecutive = rec.consecutiveLength;
        s.hours = rec.units;
        s.week2Hours = rec.units + rec.extraWeek2Hours;
    }
    // Set last, so that the early returns for a missing table or a number out of range leave
    // record 0, which AddPieces takes as no subject.
    s.record = record;
    return s;
}

bool NeedsClassChoice(int mode, const PieceSubject& subject) {
    return IsTeacherAddMode(mode) || subject.classCount > 1;
}

std::string NextPieceCode() {
    std::vector<bool> used(kMaxPieceNumber + 1, false);
    for (int row = 1; g_pieces != nullptr && row <= g_pieceCount; ++row) {
        // A code has at most four digits, so the index stays within the 10000 marks. Codes of
        // another form all mark 0, which is never searched.
        used[static_cast<std::size_t>(NumberOfPieceCode(g_pieces[row - 1].code))] = true;
    }
    // The count includes "CONT" rows, so numbers may skip: after a piece of three rows in an empty
    // table the next code is P0004. A count of 9999 gives 0 here and goes on to the search for a
    // free number.
    const int candidate = (g_pieceCount + 1) % 10000;
    if (candidate != 0 && !used[static_cast<std::size_t>(candidate)]) return PieceCodeOf(candidate);
    const int last = g_pieceCapacity < kMaxPieceNumber ? g_pieceCapacity : kMaxPieceNumber;
    for (int number = 1; number <= last; ++number) {
        if (!used[static_cast<std::size_t>(number)]) return PieceCodeOf(number);
    }
    return {};
}

int AddPieces(const AddPiecesRequest& request) {
    static constexpr std::string_view kTooFew = "合同クラス数がたりません。";
    static constexpr std::string_view kTooMany = "すでに合同クラス数分設定してあります。";
    static constexpr std::string_view kTableFull = "登録数の制限を越えました。";

    const PieceSubject subject = PieceSubjectOf(request.mode, request.record);
    if (subject.record == 0) return -1;
    const bool teacherMode = IsTeacherAddMode(request.mode);
    const std::vector<int> classes = ChosenClasses(request, subject);
    const int n = static_cast<int>(classes.size());
    const int c = subject.classCount;
    // The groups must come out even: with a class count of 2, four classes make two pieces and
    // three are refused. The test of c comes first to keep the remainder from dividing by zero,
    // and n == 0 must be tested before classes[0] is read.
    if (teacherMode) {
        // A class count below 1 (a damaged file) can make no group.
        if (c < 1 || n % c != 0 || n == 0 || classes[0] == 0) {
            Inform(kTooFew, request.caption);
            return -1;
        }
        if (request.entity < 1 || g_teachers == nullptr || request.entity > g_teacherCount)
            return -1;
    } else {
        if (!IsClass(request.entity)) return -1;
        // A class's screen makes a single piece, so the classes must match the subject's count
        // exactly, the screen's own class included.
        if (n > c) {
            Inform(kTooMany, request.caption);
            return -1;
        }
        if (n < c) {
            Inform(kTooFew, request.caption);
            return -1;
        }
    }
    // Every row or none: a head without its "CONT" rows would be a broken
    // piece, and counters raised for rows never stored would be wrong.
    if (g_pieces == nullptr || g_pieceCount + n > g_pieceCapacity) {
        Inform(kTableFull, request.caption);
        return -1;
    }
    // Room for the rows does not mean a free number, so this is asked before the first row is
    // stored.
    if (NextPieceCode().empty()) {
        Inform(kTableFull, request.caption);
        return -1;
    }

    const int packed = PackedHours(subject);
    static const std::string kCont = "CONT      ";
    if (!teacherMode) {
        const std::string code = NextPieceCode();
        for (int i = 0; i < n; ++i) {
            AppendPiece(
                MakeRow(subject, i == 0 ? code : kCont, classes[static_cast<std::size_t>(i)]));
            // Every class of the piece gets the full hours, as each of them attends the whole
            // lesson.
            RaiseCounter(&g_classes[classes[static_cast<std::size_t>(i)] - 1].assignedHours,
                         packed);
        }
        return 0;
    }
    for (int group = 0; group < n / c; ++group) {
        // Each group's code is found with the pieces of the groups before it
        // in the table.
        const std::string code = NextPieceCode();
        if (code.empty()) {
            Inform(kTableFull, request.caption);
            return group == 0 ? -1 : 0;
        }
        for (int k = 0; k < c; ++k) {
            // Groups follow one another in class order: with c = 2, group 1 takes the classes at
            // indexes 2 and 3.
            const int cls = classes[static_cast<std::size_t>(group * c + k)];
            AppendPiece(MakeRow(subject, k == 0 ? code : kCont, cls));
        }
        // Raised once per group and not per class, because the teacher gives a joint lesson only
        // once.
        RaiseCounter(&g_teachers[request.entity - 1].assignedHours, packed);
    }
    return 0;
}

}  // namespace kvr
