// What the curriculum screens offer to choose: the teachers (by record, a
// teacher without a name in the dictionary left out), the subject names a
// teacher teaches, and the classes that have the subject with the teacher.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvr {

struct TeacherChoice {
    int record = 0;  // 1-based teacher row
    std::string name;
};
// nameBytes of each name (8 or 10).
std::vector<TeacherChoice> TeacherChoices(int nameBytes);

struct SubjectChoice {
    std::array<char, 10> code{};
    std::string text;
};
// The subject names of the teacher's pieces (20 bytes of their names), then
// the subject names of the members the teacher gives in the special
// subjects of the pieces (8 bytes), each code once, at most 50. With
// onePerSpecial a special subject adds its first such member only.
std::vector<SubjectChoice> SubjectChoices(int teacher, bool onePerSpecial);

// Some piece of the class (1-based) has the teacher (1-based) among its
// teachers and the subject name (10-character code) as its subject or as a
// member the teacher gives of its special subject.
bool ClassHasSubjectWithTeacher(int cls, int teacher, const char* code);
// The names (10 bytes) of every such class in class order, at most 100.
std::vector<std::string> ChartClasses(int teacher, const char* code);

}  // namespace kvr
