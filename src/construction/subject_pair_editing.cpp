/*
 * Reads and changes the subject pair conditions through the table's own get, set, append and
 * delete calls, for which 0 means success. A condition is stored as soon as subject A is picked,
 * with a blank subject B, and the next pick fills it in. The state between two picks is thus held
 * both in the picker's flag and in the last row of the table, and a half condition has to be
 * dropped when picking ends.
 */
#include "construction/subject_pair_editing.h"

#include <cstring>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/name_dictionary.h"
#include "data/rebuild_requests.h"
#include "data/subject_name_rec.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_pair_conditions.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Ten spaces without a terminator, so it is only for memcmp and memcpy.
constexpr char kBlankCode[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The code field fills all its 10 bytes, so it is copied into a longer zeroed buffer to get a
// terminator for the lookup.
std::string SubjectNameOf(const char (&code)[10], int nameLength) {
    char terminated[11] = {};
    std::memcpy(terminated, code, 10);
    char name[21] = {};
    GetNameByCode(terminated, name);
    return ToField(std::string_view(name, 20), nameLength);
}

// Only the first 5 characters decide; what stands in the last 5 does not matter.
bool BeginsBlank(const char (&code)[10]) {
    return std::memcmp(code, kBlankCode, 5) == 0;
}

}  // namespace

const char* PairConditionHeadings() {
    return "科目@    @科目@    @条件@";
}

// A condition that cannot be read and a column outside 0-4 both give an empty text. A level other
// than 1 or 2 is shown as off.
std::string PairConditionCellText(int n, int column, int nameLength) {
    SubjectPairConditionRec rec{};
    if (GetSubjectPairConditionRec(n, &rec) != 0) return {};
    switch (column) {
        case 0:
            return SubjectNameOf(rec.subjectNameCodeA, nameLength);
        case 1:
            return " のあとに ";
        case 2:
            // A missing subject B still fills nameLength bytes, so the columns after it keep their
            // place.
            return BeginsBlank(rec.subjectNameCodeB)
                       ? std::string(nameLength, ' ')
                       : SubjectNameOf(rec.subjectNameCodeB, nameLength);
        case 3:
            return " を設定しない ";
        case 4:
            switch (rec.level) {
                case 1:
                    return " 考慮     ";
                case 2:
                    return " 絶対     ";
                default:
                    return " off      ";
            }
        default:
            return {};
    }
}

// A condition that cannot be read does not count as incomplete.
bool IsIncompletePairCondition(int n) {
    SubjectPairConditionRec rec{};
    return GetSubjectPairConditionRec(n, &rec) == 0 && BeginsBlank(rec.subjectNameCodeB);
}

bool CyclePairConditionLevel(int n) {
    SubjectPairConditionRec rec{};
    if (GetSubjectPairConditionRec(n, &rec) != 0) return false;
    // 0 becomes 1 and 1 becomes 2; 2, 7 or -1 fail the test and become 0.
    rec.level = rec.level >= 0 && rec.level < 2 ? rec.level + 1 : 0;
    return SetSubjectPairConditionRec(n, rec) == 0;
}

bool DeletePairCondition(int n) {
    return DeleteSubjectPairCondition(n) == 0;
}

// Looks at the last row only, since that is where Pick appends a half condition.
bool DropIncompletePairCondition() {
    const int last = g_subjectPairConditionCount;
    if (last < 1 || !IsIncompletePairCondition(last)) return false;
    return DeleteSubjectPairCondition(last) == 0;
}

std::string PickRowSubjectCode(int row) {
    if (row < 0 || g_subjectNames == nullptr) return {};
    for (int i = 0; i < g_subjectNameCount; ++i) {
        const SubjectNameRec& rec = g_subjectNames[i];
        if (IsNoneReference(rec.code)) continue;
        // The row is counted down only by names that can be picked. With none, A and B in the
        // table and row 1, none is skipped, A lowers the row to 0 and B is returned.
        if (row-- == 0) return std::string(rec.code, 10);
    }
    return {};
}

PairPick SubjectPairPicker::Pick(const std::string& subjectCode) {
    // Also catches the empty text PickRowSubjectCode gives past the end. The picker goes on
    // waiting for whatever it waited for.
    if (subjectCode.size() != 10) return PairPick::kNoSubject;
    const int last = g_subjectPairConditionCount;
    // The pick completes the condition begun by the last one only while
    // that condition still waits for its subject B.
    if (waitingForB_ && last >= 1 && IsIncompletePairCondition(last)) {
        SubjectPairConditionRec rec{};
        GetSubjectPairConditionRec(last, &rec);
        std::memcpy(rec.subjectNameCodeB, subjectCode.data(), 10);
        // A completed condition starts at level 1; while it lacked subject B it stood at 0, which
        // is off.
        rec.level = 1;
        SetSubjectPairConditionRec(last, rec);
        // Raised only when a pair is complete, not for a half condition.
        RaiseRebuildNeeded(2);
        waitingForB_ = false;
        return PairPick::kPairDone;
    }
    SubjectPairConditionRec rec{};
    rec.level = 0;
    std::memcpy(rec.subjectNameCodeA, subjectCode.data(), 10);
    std::memcpy(rec.subjectNameCodeB, kBlankCode, 10);
    if (AppendSubjectPairCondition(rec) != 0) {
        // No row was added, so the next pick has to count as subject A again.
        waitingForB_ = false;
        return PairPick::kTableFull;
    }
    waitingForB_ = true;
    return PairPick::kFirstTaken;
}

}  // namespace kvr
