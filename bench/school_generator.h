// Generated schools for the benchmarks and the command-line tools: a large
// high school, one at the limits of the data model and a high school with
// the most students, courses and elective groups, built into the data model
// and written as data-set folders through the program's own writers.
#pragma once

#include <string>

namespace kvr::bench {

struct SchoolShape {
    int grades = 3;
    int classesPerGrade = 12;
    int days = 6;
    int periods = 6;
    // Lessons of a subject split into pieces of one lesson each (many piece
    // rows, as schools that keep a piece per lesson have them); otherwise
    // one piece per subject and class.
    bool pieceRowPerLesson = true;
    // Hours of every subject are multiplied by hourScale / hourDivisor
    // (larger weeks); double lessons stay whole.
    int hourScale = 1;
    int hourDivisor = 1;
    // Students, each with choicesPerStudent chosen subjects among the
    // electiveSubjects; an elective group of them all over groupFrames
    // frames; courseRows course rows (head and member rows). No students,
    // no electives.
    int students = 0;
    int choicesPerStudent = 0;
    int electiveSubjects = 0;
    int groupFrames = 0;
    int courseRows = 0;
    // Cells of the week each full-time teacher cannot teach, spread over
    // the week, and the most lessons a full-time teacher gives in a day.
    int unavailableCellsPerTeacher = 0;
    int teacherDailyMax = 5;
    // The courses of the special rooms taught to two classes at once, all
    // in the first room of their kind, rather than class by class.
    bool jointRoomLessons = false;
    // The arts teachers come on some days only, each on others: the arts
    // lessons, where three of them teach at once, find no cell free of a
    // teacher's unavailable time.
    bool partTimeArtsTeachers = true;
};

// 36 classes, about 100 teachers (some part-time), 50 rooms, 6 x 6 cells,
// about 1,300 piece rows with joint lessons, double lessons, an elective
// special subject and inter-subject conditions.
SchoolShape LargeHighSchool();
// 100 classes in 7 x 9 = 63 cells.
SchoolShape LimitSchool();
// 18 classes whose full-time teachers (the arts teachers among them) each
// have eight cells they cannot teach and at most four lessons a day.
SchoolShape ConstrainedSchool();
// 18 classes whose laboratory, computer and home economics lessons are
// joint lessons of two classes, each kind in one room, and whose
// full-time teachers (the arts teachers among them) each have four cells
// they cannot teach.
SchoolShape JointLessonSchool();
// The large high school with 2,000 students of nine chosen subjects each
// (20,000 student rows, every seventh student's choices clashing), a full
// elective group (32 frames, 30 members) and 999 course rows.
SchoolShape MaximalHighSchool();

// Builds the school into a freshly allocated data model (the previous one
// is freed).
void BuildSchool(const SchoolShape& shape);
// Writes the data model as a data-set folder (created when missing): an
// empty string, or what could not be written.
std::string WriteSchool(const std::string& folder);

}  // namespace kvr::bench
