/*
 * Backs the curriculum screens with two independent pieces. TargetClassChoice edits class flags
 * and a month range in place, between a Begin that saves them and a Cancel that restores them.
 * MarkSubjectsOfTeacher scans the pieces and rebuilds the two global mark vectors, which then
 * match the name and special subject tables row by row.
 */
#include "calendar/target_classes.h"

#include <algorithm>

#include "base/host.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

std::vector<char> g_subjectNameMarks;
std::vector<char> g_specialSubjectMarks;

// All classes start chosen; a negative count gives an empty list.
TargetClassChoice::TargetClassChoice(int classCount)
    : flags(static_cast<std::size_t>(classCount > 0 ? classCount : 0), 1) {}

void TargetClassChoice::Begin() {
    savedFlags_ = flags;
    savedStart_ = startMonth;
    savedEnd_ = endMonth;
}

void TargetClassChoice::Toggle(int row) {
    if (row >= 0 && row < static_cast<int>(flags.size())) flags[static_cast<std::size_t>(row)] ^= 1;
}

void TargetClassChoice::StepMonth(bool start, int delta) {
    // Only the sign of delta matters: each call moves one month and stops at 1 or 12 without
    // wrapping.
    int& month = start ? startMonth : endMonth;
    if (delta < 0)
        month = month < 12 ? month + 1 : 12;
    else
        month = month > 1 ? month - 1 : 1;
}

bool TargetClassChoice::Execute(Host& host) const {
    // January to March come after December.
    const int start = startMonth <= 3 ? startMonth + 20 : startMonth;
    const int end = endMonth <= 3 ? endMonth + 20 : endMonth;
    // April to March compares 4 with 23 and passes; January to December compares 21 with 12 and is
    // refused.
    if (end < start) {
        host.ShowText("終了月は開始月の関係に誤りがあります。", "対象ｸﾗｽ選択",
                      MessageIcon::kInformation);
        return false;
    }
    return true;
}

// Needs an earlier Begin, since the saved flags are empty until then.
void TargetClassChoice::Cancel() {
    flags = savedFlags_;
    startMonth = savedStart_;
    endMonth = savedEnd_;
}

std::string TargetClassChoice::FlagText(int row) const {
    return row >= 0 && row < static_cast<int>(flags.size()) &&
                   flags[static_cast<std::size_t>(row)] == 1
               ? "○"
               : "  ";
}

int MarkSubjectsOfTeacher(int teacher, int* count) {
    g_subjectNameMarks.assign(
        static_cast<std::size_t>(g_subjectNameCount > 0 ? g_subjectNameCount : 0), ' ');
    g_specialSubjectMarks.assign(
        static_cast<std::size_t>(g_specialSubjectCount > 0 ? g_specialSubjectCount : 0), ' ');
    for (int row = 1; row <= g_pieceCount; ++row) {
        int member = 0;
        bool teaches = false;
        // Members are numbered from 1; the list ends at a nonzero return or a member of -1.
        for (int k = 1; GetPieceTeacher(k, row, &member) == 0 && member != -1; ++k) {
            if (member == teacher) {
                teaches = true;
                break;
            }
        }
        const PieceRec& piece = g_pieces[row - 1];
        const int index = piece.subjectIndex;
        if (!teaches || index < 1) continue;
        // The first letter of the code tells which table the 1-based index points into: L the
        // subjects, J the special subjects.
        if (piece.subjectCode[0] == 'L' && index <= g_subjectCount) {
            // Subjects are marked through their name, so several that share a name code set the
            // same mark.
            const int name =
                FindSubjectNameByCode(g_subjects[index - 1].subjectNameCode, g_subjectNameCount);
            if (name >= 1) g_subjectNameMarks[static_cast<std::size_t>(name - 1)] = '1';
        } else if (piece.subjectCode[0] == 'J' && index <= g_specialSubjectCount) {
            g_specialSubjectMarks[static_cast<std::size_t>(index - 1)] = '1';
        }
    }
    // Counted after the scan because many pieces can set one mark; counting in the loop would
    // repeat names.
    int marked = 0;
    for (char mark : g_subjectNameMarks) marked += mark == '1';
    *count = marked;
    return 0;
}

int TargetListRows(int lineHeight) {
    const int L = std::max(lineHeight, 1);
    // For a line height of 16 this is (192 - 85) / 18, so 5 rows. Very small heights would give 0,
    // which the outer max raises to 1.
    return std::max((12 * L - 5 * (L + 1)) / (L + 2), 1);
}

}  // namespace kvr
