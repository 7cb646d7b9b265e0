// The teacher and subject the unit, results and curriculum screens work on:
// teachers offered by record, the subjects of the chosen teacher, and the
// codes of the pair.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/curriculum_choices.h"

namespace kvr {

class RowMap;

class PairChoice {
  public:
    // How the teachers and subjects are offered: the bytes of a teacher's
    // name, and whether a special subject offers only its first member the
    // teacher gives (the curriculum charts) or every one (the input screens).
    struct Style {
        int teacherNameBytes = 8;
        bool onePerSpecial = false;
    };
    PairChoice() = default;
    explicit PairChoice(Style style) : style_(style) {}

    // The teachers offered, each keeping its record; nothing chosen.
    void OpenChoice();
    const std::vector<TeacherChoice>& Teachers() const { return teachers_; }
    const std::vector<SubjectChoice>& Subjects() const { return subjects_; }
    // Position in Teachers(); the subject choice is cleared. False when the
    // same teacher or no teacher.
    bool ChooseTeacher(int index);
    bool ChooseSubject(int index);
    bool HasChoice() const { return teacherIndex_ >= 0 && subjectIndex_ >= 0; }
    // Position in Teachers() of the chosen teacher; -1 none.
    int TeacherIndex() const { return teacherIndex_; }
    // After a delete of teacher rows: each offered teacher keeps its record
    // where it went, a deleted one is offered no more, and the chosen
    // teacher stays chosen (with its subject) by what it is; its delete
    // leaves nothing chosen.
    void Follow(const RowMap& teachers);
    int TeacherRecord() const;
    const char* TeacherCode() const { return teacherCode_.data(); }
    const char* SubjectCode() const { return subjectCode_.data(); }
    std::string SubjectText() const;

  private:
    Style style_;
    std::vector<TeacherChoice> teachers_;
    std::vector<SubjectChoice> subjects_;
    int teacherIndex_ = -1;
    int subjectIndex_ = -1;
    std::array<char, 10> teacherCode_{};
    std::array<char, 10> subjectCode_{};
};

}  // namespace kvr
