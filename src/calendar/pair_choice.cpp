#include "calendar/pair_choice.h"

#include <cstring>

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
    if (index < 0 || index >= static_cast<int>(teachers_.size()) || index == teacherIndex_)
        return false;
    teacherIndex_ = index;
    const int record = TeacherRecord();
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

std::string PairChoice::SubjectText() const {
    return subjectIndex_ >= 0 ? subjects_[static_cast<std::size_t>(subjectIndex_)].text : "";
}

}  // namespace kvr
