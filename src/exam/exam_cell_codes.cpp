/*
 * Keeps the exam cells attached to their classes, subjects and teachers when those tables change
 * order or lose records. The cells hold bare positions, so Capture notes each filled cell by its
 * records' codes, and Restore looks the codes up again and writes the new positions. Follow
 * chooses between the two by comparing the tables' codes with the captured ones.
 */
#include "exam/exam_cell_codes.h"

#include <algorithm>

#include "data/exam_timetable.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/exam_cells.h"

namespace kvr::exam {

namespace {

std::vector<std::string> ClassCodes() {
    std::vector<std::string> codes;
    for (int c = 0; c < g_classCount; ++c) codes.emplace_back(g_classes[c].code, 10);
    return codes;
}

std::vector<std::string> TeacherCodes() {
    std::vector<std::string> codes;
    for (int t = 0; t < g_teacherCount; ++t) codes.emplace_back(g_teachers[t].code, 10);
    return codes;
}

std::vector<std::string> SubjectCodes() {
    std::vector<std::string> codes;
    for (int n = 0; n < g_subjectNameCount; ++n) codes.emplace_back(g_subjectNames[n].code, 10);
    return codes;
}

// The 1-based position of the code in the codes, 0 when absent or empty.
int PositionOf(const std::vector<std::string>& codes, const std::string& code) {
    if (code.empty()) return 0;
    // If two records share a code, the first one is taken.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return static_cast<int>(i) + 1;
    return 0;
}

std::string CodeAt(const std::vector<std::string>& codes, int position) {
    if (position < 1 || position > static_cast<int>(codes.size())) return {};
    return codes[static_cast<std::size_t>(position - 1)];
}

}  // namespace

void ExamCellCodes::Capture() {
    classes_ = ClassCodes();
    teachers_ = TeacherCodes();
    subjects_ = SubjectCodes();
    cells_.clear();
    for (int c = 0; c < g_classCount; ++c) {
        for (int s = 0; s < g_examSlotCount; ++s) {
            const int subject = SubjectAt(c, s);
            const int teacher = SupervisorAt(c, s);
            if (subject == 0 && teacher == 0) continue;
            // An empty subject or teacher is kept as an empty code, which PositionOf turns back
            // into 0.
            cells_.push_back({classes_[static_cast<std::size_t>(c)], s, CodeAt(subjects_, subject),
                              CodeAt(teachers_, teacher)});
        }
    }
    captured_ = true;
}

// The lists are compared in order, so a swap, an insertion, a deletion or an edited code all count
// as a move.
bool ExamCellCodes::TablesMoved() const {
    return captured_ &&
           (classes_ != ClassCodes() || teachers_ != TeacherCodes() || subjects_ != SubjectCodes());
}

void ExamCellCodes::Restore() {
    const std::vector<std::string> classes = ClassCodes();
    const std::vector<std::string> teachers = TeacherCodes();
    const std::vector<std::string> subjects = SubjectCodes();
    // The rows of classes that were deleted are the rows of others now.
    const int rows = std::max(g_classCount, static_cast<int>(classes_.size()));
    // Every row is emptied first because cells_ leaves out empty cells, whose old values would
    // otherwise stay. With 5 classes captured and 3 now, rows 0 to 4 are cleared.
    for (int c = 0; c < rows && c < g_maxClasses; ++c) {
        for (int s = 0; s < g_examSlotCount; ++s) SubjectAt(c, s) = SupervisorAt(c, s) = 0;
    }
    for (const Cell& cell : cells_) {
        const int cls = PositionOf(classes, cell.classCode) - 1;
        // The cells of a deleted class are dropped. A deleted teacher only leaves 0 in the cell,
        // and if teacher 1 is deleted, a stored 3 becomes 2.
        if (cls < 0 || cell.slot >= g_examSlotCount) continue;
        SubjectAt(cls, cell.slot) = PositionOf(subjects, cell.subjectCode);
        SupervisorAt(cls, cell.slot) = PositionOf(teachers, cell.teacherCode);
    }
    Capture();
}

// Restore knows only the cells of the last Capture, so cell edits must be captured before the
// tables change.
void ExamCellCodes::Follow() {
    if (TablesMoved()) {
        Restore();
    } else {
        Capture();
    }
}

}  // namespace kvr::exam
