/*
 * Holds the choice of a teacher and then one of that teacher's subjects, as list positions plus
 * copies of their 10-byte codes. OpenChoice loads the teachers, ChooseTeacher loads the subjects
 * and ChooseSubject completes the pair. Follow repairs the positions after teacher rows were
 * deleted.
 */
#include "calendar/pair_choice.h"

#include <cstring>
#include <utility>

#include "data/row_delete_watch.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

void PairChoice::OpenChoice() {
    teachers_ = TeacherChoices(style_.teacherNameBytes);
    subjects_.clear();
    teacherIndex_ = subjectIndex_ = -1;
    teacherCode_.fill(' ');
    subjectCode_.fill(' ');
}

int PairChoice::TeacherRecord() const {
    return teacherIndex_ >= 0 ? teachers_[static_cast<std::size_t>(teacherIndex_)].record : 0;
}

bool PairChoice::ChooseTeacher(int index) {
    // The same teacher is refused too, so picking it again does not drop the chosen subject.
    if (index < 0 || index >= static_cast<int>(teachers_.size()) || index == teacherIndex_)
        return false;
    teacherIndex_ = index;
    const int record = TeacherRecord();
    // Records count from 1, the table from 0.
    std::memcpy(teacherCode_.data(), g_teachers[record - 1].code, 10);
    subjects_ = SubjectChoices(record, style_.onePerSpecial);
    subjectIndex_ = -1;
    subjectCode_.fill(' ');
    return true;
}

bool PairChoice::ChooseSubject(int index) {
    if (teacherIndex_ < 0 || index < 0 || index >= static_cast<int>(subjects_.size())) return false;
    subjectIndex_ = index;
    subjectCode_ = subjects_[static_cast<std::size_t>(index)].code;
    return true;
}

// With records 3, 5 and 8 offered and the last chosen, deleting row 5 maps them to 3, none and 7,
// and the chosen position moves from 2 to 1.
void PairChoice::Follow(const RowMap& teachers) {
    std::vector<TeacherChoice> kept;
    int chosen = -1;
    for (std::size_t n = 0; n < teachers_.size(); ++n) {
        const int now = teachers(teachers_[n].record);
        if (now < 1) continue;
        if (static_cast<int>(n) == teacherIndex_) chosen = static_cast<int>(kept.size());
        kept.push_back({now, teachers_[n].name});
    }
    teachers_ = std::move(kept);
    // Only the loss of the chosen teacher clears the subject side; otherwise codes and subjects
    // stay as they are.
    if (teacherIndex_ >= 0 && chosen < 0) {
        subjects_.clear();
        subjectIndex_ = -1;
        teacherCode_.fill(' ');
        subjectCode_.fill(' ');
    }
    teacherIndex_ = chosen;
}

std::string PairChoice::SubjectText() const {
    return subjectIndex_ >= 0 ? subjects_[static_cast<std::size_t>(subjectIndex_)].text : "";
}

}  // namespace kvr
