/*
 * Fills the program's global tables with an invented school whose size and difficulty come from a
 * SchoolShape, and saves those tables as a data set folder. A Builder runs its steps in a fixed
 * order, because later steps use the codes, room numbers and row counts that earlier ones left in
 * its members and in the globals. Nothing is random: gaps, rooms and choices come from modular
 * arithmetic, so a shape gives the same school each time. BuildSchool replaces whatever the tables
 * held, and WriteSchool saves what they hold when it is called, so the two are used in that order.
 */
#include "school_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/basic_settings.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/elective_group_rec.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/student_rec.h"
#include "data/subject_names.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

namespace kvr::bench {

namespace {

// One subject of the curriculum of every class.
struct Course {
    const char* name;
    const char* abbreviation;
    int area;
    // Hours before scaling; AddCurriculum passes them through the shape's hourScale and
    // hourDivisor.
    int hours;
    int length;  // 2 for a double lesson
    // How many consecutive classes one teacher takes. With 4, a school of 18 classes needs five
    // teachers for the subject, the last with two classes.
    int classesPerTeacher;
    int roomKind;  // 0 the homeroom, else an index into the special rooms
    // Adds a second row to the subject, with a part-time assistant and no room.
    bool teamWithAssistant;
};

// Areas: 1 Japanese, 2 mathematics, 3 English, 4 science, 5 social
// studies, 6 health and PE, 7 home economics, 8 information, 9 homeroom.
const Course kCourses[] = {
    {"現代文", "現文", 1, 2, 1, 4, 0, false},     {"古典", "古典", 1, 2, 1, 4, 0, false},
    {"数学Ⅰ", "数Ⅰ", 2, 3, 1, 4, 0, false},       {"数学Ａ", "数Ａ", 2, 2, 1, 6, 0, false},
    {"英語コミュ", "英コ", 3, 3, 1, 4, 0, false}, {"英語表現", "英表", 3, 2, 1, 6, 0, true},
    {"物理基礎", "物理", 4, 2, 2, 6, 1, false},   {"化学基礎", "化学", 4, 2, 1, 6, 1, false},
    {"世界史", "世史", 5, 2, 1, 6, 0, false},     {"地理", "地理", 5, 2, 1, 6, 0, false},
    {"保健", "保健", 6, 1, 1, 12, 0, false},      {"情報", "情報", 8, 2, 2, 12, 2, false},
    {"家庭基礎", "家庭", 7, 2, 1, 9, 3, false},
};
// Joint PE of two classes with two teachers in the gym, and the elective
// arts over four classes (music, fine art, calligraphy, part-time teachers).
constexpr int kPeHours = 3;
constexpr int kArtsHours = 2;
constexpr int kClassesPerArtsGroup = 4;
// A full course therefore takes nine rows of the course table, its head and eight members.
constexpr int kCourseSubjects = 8;
// Rows the screens may add to the students and courses of a full school
// (a choice toggled on and off again).
constexpr int kSpareRows = 10;

// Special rooms: 1 laboratories, 2 computer rooms, 3 home economics, 4 gym,
// 5 music, 6 art, 7 calligraphy.
struct RoomKind {
    const char* name;
    int count;
    int capacity;
};
// Entry 0 is a placeholder for the homeroom, so that Course::roomKind and specialRooms_ share
// these indexes. AddPhysicalEducation and AddArts use kinds 4 to 7 by number, so the order must
// not change, and each art needs at least two rooms.
const RoomKind kRoomKinds[] = {{"", 0, 1},         {"理科室", 3, 1}, {"PC室", 2, 1},
                               {"家庭科室", 2, 1}, {"体育館", 1, 3}, {"音楽室", 2, 1},
                               {"美術室", 2, 1},   {"書道室", 2, 1}};

// Zero-padded to nine digits, so class 203 becomes C000000203.
std::string Code(char kind, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%09d", kind, number);
    return text;
}

void SetCode(char* field, const std::string& text) {
    CopyCode(field, text);
}

// The array reference gives N, the field's real size. The name is padded with blanks, or cut at N
// bytes, and no terminator is written.
template <std::size_t N>
void SetName(char (&field)[N], const std::string& text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Good for one Build only: the subject and piece numbers and the code lists start empty and are
// never reset.
class Builder {
  public:
    explicit Builder(const SchoolShape& shape) : shape_(shape) {}

    // Classes and rooms have to exist before the curriculum, which hands them out. Electives come
    // before courses and students, which pick from electiveCodes_, and the courses and students
    // steps do nothing when that list is empty.
    void Build() {
        Allocate();
        AddGrades();
        AddRooms();
        AddClasses();
        AddCurriculum();
        AddPairConditions();
        AddElectives();
        AddCourses();
        AddStudents();
        // Entries were appended in the order of the steps, so the dictionary is sorted once, after
        // the last step that adds a name.
        SortNameDict();
        // The rows of "none" and the order the program's readers would
        // give the tables otherwise.
        EnsureNoneNameEntries();
        EnsureNoneSubjectName();
        SortSubjectNamesByCode();
        MarkAllModified();
    }

  private:
    int Classes() const { return shape_.grades * shape_.classesPerGrade; }

    // Sets the settings and table maxima first and allocates last, since AllocDataModel takes no
    // sizes and has only these globals to go by. A step that appends more rows than before needs
    // its maximum raised here.
    void Allocate() {
        FreeDataModel();
        SetDefaultNames();
        ResetConditionSettings();
        BindConditionSettings();
        g_schoolKind = kHighSchoolEdition;
        g_schoolName = "ベンチ高等学校";
        g_dataSetTitle = "生成データ\n";
        // A year of its own, so a folder written today reads back as it is.
        g_schoolYear = 2014;
        g_weekMode = 0;
        g_sixDayWeeks = shape_.days >= 6 ? 1 : 0;
        // With a seven-day shape the first week counts six days, while g_daysPerCycle carries all
        // seven.
        g_firstWeekDays = g_sixDayWeeks != 0 ? 6 : 5;
        g_daysPerCycle = shape_.days;
        g_periodsPerDay = shape_.periods;
        g_lunchAfterPeriod = 4;
        // Leaves four spare rows but stops at 100, so a school of 100 classes has no spare row. A
        // shape must not ask for more than 100.
        g_maxClasses = std::min(100, Classes() + 4);
        g_maxGrades = 12;
        g_maxTeachers = 999;
        g_maxRooms = 999;
        g_maxSubjects = 999;
        g_maxSpecialSubjects = 200;
        g_maxSubjectNames = 100;
        g_maxNameDictEntries = 2000 + shape_.students;
        g_maxSubjectPairConditions = 20;
        g_maxDuties = 10;
        g_maxMeetings = 10;
        g_maxEvents = 10;
        g_maxCourses = std::max(10, shape_.courseRows + kSpareRows);
        // One head row per student and one row per choice: 2,000 students with nine choices need
        // 20,000 rows, and the spare rows make it 20,010.
        g_maxStudents = std::max(10, shape_.students * (shape_.choicesPerStudent + 1) + kSpareRows);
        // The group table is full: one group and its members.
        g_maxElectiveGroups = g_maxElectiveGroupClasses =
            shape_.electiveSubjects > 0 ? shape_.electiveSubjects + 1 : 10;
        g_pieceCountChanged = 0;
        AllocDataModel();
        // AddCourses reads g_courseCount as the rows used so far, and WriteSchool decides from the
        // course, student and group counts whether to save those tables, so they must start at
        // zero.
        g_subjectPairConditionCount = g_courseCount = g_studentCount = 0;
        g_electiveGroupCount = g_electiveGroupClassCount = g_subjectAreaCount = 0;
    }

    void Name(const std::string& code, const std::string& name, const std::string& abbreviation) {
        AppendNameDictEntry(code.c_str(), name, abbreviation);
    }

    void AddGrades() {
        for (int g = 1; g <= shape_.grades; ++g) {
            GradeRec rec{};
            SetCode(rec.code, Code('G', g));
            TableAppend(GradeTable(), rec);
            Name(Code('G', g), std::to_string(g) + "年", std::to_string(g) + "年");
        }
    }

    // Returns the room's number, which is both its 1-based row and the number in its code. Zero is
    // therefore free to mean no room in the subject rows.
    int AddRoom(const std::string& name, int capacity) {
        RoomRec rec{};
        const int number = g_roomCount + 1;
        SetCode(rec.code, Code('R', number));
        rec.capacity = capacity;
        rec.gradeCapacity = capacity;
        TableAppend(RoomTable(), rec);
        Name(Code('R', number), name, name.substr(0, 4));
        return number;
    }

    // The special rooms come first and take the low numbers: laboratories 1 to 3, computer rooms 4
    // and 5, home economics 6 and 7, the gym 8, then two rooms for each art up to 14. Homerooms
    // follow from 15.
    void AddRooms() {
        for (int kind = 1; kind < static_cast<int>(std::size(kRoomKinds)); ++kind) {
            for (int k = 1; k <= kRoomKinds[kind].count; ++k) {
                specialRooms_[kind].push_back(
                    AddRoom(kRoomKinds[kind].name + std::to_string(k), kRoomKinds[kind].capacity));
            }
        }
        // The homerooms are rooms too, though lessons there book none.
        for (int c = 1; c <= Classes(); ++c) AddRoom("HR" + std::to_string(c), 1);
    }

    void AddClasses() {
        for (int g = 1; g <= shape_.grades; ++g) {
            for (int k = 1; k <= shape_.classesPerGrade; ++k) {
                SchoolClassRec rec{};
                // Grade 2, class 3 becomes number 203. The numbers stay distinct as long as a
                // grade has fewer than 100 classes.
                const int number = g * 100 + k;
                SetCode(rec.code, Code('C', number));
                SetCode(rec.gradeCode, Code('G', g));
                TableAppend(ClassTable(), rec);
                Name(Code('C', number), std::to_string(g) + "年" + std::to_string(k) + "組",
                     std::to_string(g) + "-" + std::to_string(k));
                // The list runs grade by grade, which AddWholeGradeStudy relies on when it cuts
                // out one grade as a range.
                classCodes_.push_back(Code('C', number));
            }
        }
    }

    // Adds a teacher with a name and unavailable cells, and returns the teacher's 1-based number.
    // Part-time teachers lose whole days, while the others lose single cells as the shape asks.
    int AddTeacher(int area, bool partTime) {
        TeacherRec rec{};
        const int number = g_teacherCount + 1;
        SetCode(rec.code, Code('T', number));
        SetCode(rec.subjectAreaCode, Code('S', area));
        // The number 999999999 stands for none in these codes, as it does for the teacher, room
        // and course codes further down.
        for (auto& meeting : rec.meetingCodes) SetCode(meeting, "M999999999");
        SetCode(rec.homeroomClassCode, "C999999999");
        for (auto& duty : rec.dutyCodes) SetCode(duty, "A999999999");
        rec.dailyMax = partTime ? 4 : shape_.teacherDailyMax;
        rec.consecutiveMax = 4;
        rec.weeklyLoad = 18;
        rec.flags = partTime ? kPartTimeTeacher : 0;
        TableAppend(TeacherTable(), rec);
        Name(Code('T', number), (partTime ? "講師" : "教員") + std::to_string(number),
             std::to_string(number));
        if (partTime) {
            // Part-time teachers come on some days only.
            for (int day = number % 3 + 1; day <= shape_.days; day += 3) {
                // Every third day from number % 3 + 1 is closed in all periods. In a five-day
                // cycle teacher 4 starts at day 2 and so is away on days 2 and 5.
                for (int p = 1; p <= shape_.periods; ++p) SetTeacherCellAttr(number, day, p, 0, -9);
            }
        } else {
            // Steps prime to the week's cells keep teachers' gaps apart.
            const int cells = shape_.days * shape_.periods;
            for (int k = 0; k < shape_.unavailableCellsPerTeacher; ++k) {
                // Cells count from 0 through the periods of day 1, then day 2, and so on; with six
                // periods a day, cell 20 is day 4, period 3. The step of 11 gives a teacher
                // distinct cells unless the cell count is a multiple of 11 or smaller than the
                // number of gaps.
                const int cell = (number * 7 + k * 11) % cells;
                SetTeacherCellAttr(number, cell / shape_.periods + 1, cell % shape_.periods + 1, 0,
                                   -9);
            }
        }
        return number;
    }

    // The position in kCourses gives the number, so the argument must be a reference into that
    // array and not a copy. The first course becomes L100000001. AddPairConditions names courses
    // by these numbers, so reordering the array changes its pairs.
    std::string NameCode(const Course& course) {
        const int index = static_cast<int>(&course - kCourses) + 1;
        return Code('L', 100000000 + index);
    }

    // A subject block: one row per (teacher, room).
    std::string AddSubject(const std::string& nameCode, int area,
                           const std::vector<std::pair<int, int>>& rows, int length, int units) {
        const int number = ++subjectNumber_;
        const std::string code = Code('L', number);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SubjectRec rec{};
            // The first row is the head, with the subject's code, name, area and row count. Later
            // rows carry the continuation code and blanks in those fields, and must follow the
            // head directly.
            SetCode(rec.code, k == 0 ? code : "LCONT");
            SetCode(rec.subjectNameCode, k == 0 ? nameCode : "");
            SetCode(rec.subjectAreaCode, k == 0 ? Code('S', area) : "");
            // A teacher or room number of 0 becomes the none code.
            SetCode(rec.teacherCode, rows[k].first > 0 ? Code('T', rows[k].first) : "T999999999");
            SetCode(rec.roomCode, rows[k].second > 0 ? Code('R', rows[k].second) : "R999999999");
            rec.rowCount = k == 0 ? static_cast<int>(rows.size()) : 0;
            rec.classCount = k == 0 ? 1 : 0;
            rec.consecutiveLength = length;
            rec.units = units;
            TableAppend(SubjectTable(), rec);
        }
        return code;
    }

    // Writes one row per class. The first holds the piece's code, subject, kind and row count, and
    // the rest are continuation rows that name only their class, so all rows of a piece must be
    // appended together. The subject may also be a special subject's 'J' code, as for the arts.
    void AddPiece(const std::string& subject, const std::vector<std::string>& classes, int kind,
                  int teachers) {
        const int number = ++pieceNumber_;
        for (std::size_t k = 0; k < classes.size(); ++k) {
            PieceRec rec{};
            SetCode(rec.code, k == 0 ? Code('P', number) : "CONT");
            SetCode(rec.subjectCode, k == 0 ? subject : "");
            SetCode(rec.classCode, classes[k]);
            if (k == 0) {
                rec.kind = kind;
                rec.classRows = static_cast<int>(classes.size());
                rec.teacherCount = teachers;
            }
            TableAppend(PieceTable(), rec);
        }
    }

    // Kinds 1 and 2 are a single and a longer lesson with one teacher, 3 and 4 the same with
    // several teachers, and more than one class adds 4. Joint PE has two teachers, length 1 and
    // two classes, which gives 3 + 4 = 7.
    static int Kind(int teachers, int length, int classes) {
        int kind = teachers <= 1 ? (length > 1 ? 2 : 1) : (length == 1 ? 3 : 4);
        return classes > 1 ? kind + 4 : kind;
    }

    // Lessons of a course for a group of classes taught by the same rows:
    // a piece for each class, or for two classes at once in a joint-lesson
    // school's special room.
    void AddLessons(const Course& course, const std::vector<std::pair<int, int>>& rows,
                    const std::vector<std::string>& classes, int hours) {
        const int teachers = static_cast<int>(rows.size());
        // Classes are paired only when the shape asks for joint lessons and the course uses a
        // special room.
        const std::size_t together = shape_.jointRoomLessons && course.roomKind != 0 ? 2 : 1;
        std::vector<std::vector<std::string>> groups;
        // An odd number of classes leaves a last group of one: five classes become 2, 2 and 1, and
        // that last piece gets a kind without the 4 for joint classes.
        for (std::size_t c = 0; c < classes.size(); c += together) {
            groups.emplace_back(classes.begin() + static_cast<std::ptrdiff_t>(c),
                                classes.begin() + static_cast<std::ptrdiff_t>(
                                                      std::min(classes.size(), c + together)));
        }
        const auto addPieces = [&](const std::string& subject) {
            for (const auto& group : groups) {
                const int kind = Kind(teachers, course.length, static_cast<int>(group.size()));
                AddPiece(subject, group, kind, teachers);
            }
        };
        // With three hours and four classes this makes three subjects of one unit and 12 pieces,
        // where the other form makes one subject of three units and four pieces. Double lessons
        // always take the other form, because their hours cannot be split into single ones.
        if (shape_.pieceRowPerLesson && course.length == 1) {
            // A subject of one lesson per hour, each class a piece of it.
            for (int h = 0; h < hours; ++h) {
                addPieces(AddSubject(NameCode(course), course.area, rows, 1, 1));
            }
            return;
        }
        addPieces(AddSubject(NameCode(course), course.area, rows, course.length, hours));
    }

    void AddCurriculum() {
        // Scales in whole numbers, rounds down to a multiple of the lesson length and never goes
        // below one lesson. At 3/2, three single hours become 9 / 2 = 4, while two hours of a
        // double lesson become 3 and are cut back to 2.
        auto scaled = [&](int hours, int length) {
            const int h = hours * shape_.hourScale / shape_.hourDivisor;
            return std::max(length, h / length * length);
        };
        for (const Course& course : kCourses) {
            AppendSubjectName(NameCode(course).c_str(), course.name, course.abbreviation, 1,
                              course.hours);
        }
        std::vector<int> assistants;
        // One assistant for every six classes, rounded up. They are created before all other
        // teachers and so hold the lowest numbers, which AddHomerooms and AddWholeGradeStudy count
        // on to step past them.
        for (int k = 0; k < (Classes() + 5) / 6; ++k) assistants.push_back(AddTeacher(3, true));
        int assistant = 0;
        for (const Course& course : kCourses) {
            const int hours = scaled(course.hours, course.length);
            int roomTurn = 0;
            for (int first = 0; first < Classes(); first += course.classesPerTeacher) {
                const int teacher = AddTeacher(course.area, false);
                std::vector<std::string> group;
                for (int c = first; c < std::min(Classes(), first + course.classesPerTeacher);
                     ++c) {
                    group.push_back(classCodes_[static_cast<std::size_t>(c)]);
                }
                // The list is empty for kind 0, so those courses get room 0, which AddSubject
                // writes as none.
                std::vector<int>& rooms = specialRooms_[course.roomKind];
                // Joint lessons share the first room of their kind.
                const std::size_t turns = shape_.jointRoomLessons ? 1 : rooms.size();
                // Teachers of a course take its rooms in turn: with three laboratories the fourth
                // teacher is back in the first. The test for an empty list also prevents a
                // remainder by zero.
                const int room = rooms.empty() ? 0 : rooms[roomTurn++ % turns];
                std::vector<std::pair<int, int>> rows = {{teacher, room}};
                if (course.teamWithAssistant) {
                    // The counter is not reset between courses, so assistants are used in turn
                    // over the whole curriculum.
                    rows.push_back({assistants[assistant++ % assistants.size()], 0});
                }
                AddLessons(course, rows, group, hours);
            }
        }
        AddHomerooms();
        AddWholeGradeStudy();
        AddPhysicalEducation(scaled(kPeHours, 1));
        AddArts(scaled(kArtsHours, 2));
    }

    void AddHomerooms() {
        // Every class has a homeroom lesson with a teacher of its own.
        const std::string nameCode = Code('L', 100000090);
        AppendSubjectName(nameCode.c_str(), "ＬＨＲ", "ＬＨＲ", 1, 1);
        for (int c = 0; c < Classes(); ++c) {
            // The first terms skip the assistants: 18 classes have three of them, so the numbering
            // starts at 4. The remainder uses the teachers present at this point, so moving this
            // step changes who takes the homerooms.
            const int teacher = 1 + (Classes() + 5) / 6 + (c * 7) % (g_teacherCount - 1);
            const std::string subject = AddSubject(nameCode, 9, {{teacher, 0}}, 1, 1);
            AddPiece(subject, {classCodes_[static_cast<std::size_t>(c)]}, 1, 1);
        }
    }

    // Integrated study: the whole grade at once, with two teachers.
    void AddWholeGradeStudy() {
        const std::string nameCode = Code('L', 100000095);
        AppendSubjectName(nameCode.c_str(), "総合", "総合", 2, 1);
        for (int g = 0; g < shape_.grades; ++g) {
            const int a = 1 + (Classes() + 5) / 6 + (g * 11) % (g_teacherCount - 1);
            const int b = 1 + (Classes() + 5) / 6 + (g * 11 + 5) % (g_teacherCount - 1);
            const std::string subject = AddSubject(nameCode, 9, {{a, 0}, {b, 0}}, 1, 1);
            std::vector<std::string> classes(
                classCodes_.begin() + g * shape_.classesPerGrade,
                classCodes_.begin() + (g + 1) * shape_.classesPerGrade);
            // Kind only asks whether there is more than one class, so 2 stands for the whole grade
            // here.
            AddPiece(subject, classes, Kind(2, 1, 2), 2);
        }
    }

    void AddPhysicalEducation(int hours) {
        const std::string nameCode = Code('L', 100000091);
        AppendSubjectName(nameCode.c_str(), "体育", "体育", 2, hours);
        std::vector<int> teachers;
        for (int k = 0; k < std::max(2, Classes() / 5); ++k)
            teachers.push_back(AddTeacher(6, false));
        const int gym = specialRooms_[4].front();
        // Neighbouring classes are paired, and pairs may cross a grade boundary. With an odd
        // number of classes the last one has no partner and gets no PE. The two teachers always
        // differ, because there are at least two and their positions are one apart.
        for (int pair = 0; pair + 1 < Classes(); pair += 2) {
            const int a = teachers[static_cast<std::size_t>(pair) % teachers.size()];
            const int b = teachers[static_cast<std::size_t>(pair + 1) % teachers.size()];
            std::vector<std::string> classes = {classCodes_[static_cast<std::size_t>(pair)],
                                                classCodes_[static_cast<std::size_t>(pair + 1)]};
            if (shape_.pieceRowPerLesson) {
                for (int h = 0; h < hours; ++h) {
                    // The gym stands on the first teacher's row only, so a lesson names it once
                    // although two teachers share it.
                    const std::string subject = AddSubject(nameCode, 6, {{a, gym}, {b, 0}}, 1, 1);
                    AddPiece(subject, classes, Kind(2, 1, 2), 2);
                }
            } else {
                const std::string subject = AddSubject(nameCode, 6, {{a, gym}, {b, 0}}, 1, hours);
                AddPiece(subject, classes, Kind(2, 1, 2), 2);
            }
        }
    }

    void AddArts(int hours) {
        const char* names[] = {"音楽", "美術", "書道"};
        std::vector<std::string> members;
        for (int k = 0; k < 3; ++k) {
            const std::string nameCode = Code('L', 100000092 + k);
            AppendSubjectName(nameCode.c_str(), names[k], names[k], 1, hours);
            const int teacher = AddTeacher(10, shape_.partTimeArtsTeachers);
            const int teacher2 = AddTeacher(10, shape_.partTimeArtsTeachers);
            const std::vector<int>& rooms = specialRooms_[5 + k];
            // members ends up as two subjects per art in turn, first teacher then second, so art k
            // with turn t is found at 2 * k + t.
            members.push_back(AddSubject(nameCode, 10, {{teacher, rooms[0]}}, 2, hours));
            members.push_back(AddSubject(nameCode, 10, {{teacher2, rooms[1]}}, 2, hours));
        }
        for (int first = 0, group = 0; first < Classes(); first += kClassesPerArtsGroup, ++group) {
            // Each group of classes chooses among one teacher of each art;
            // two groups at a time can have their arts lessons together.
            const int turn = group % 2;
            // A special subject is a head row with a blank member code, followed by one
            // continuation row for each of its three members.
            SpecialSubjectRec head{};
            const int number = g_specialSubjectCount + 1;
            SetCode(head.code, Code('J', number));
            std::memset(head.name, ' ', sizeof head.name);
            std::memcpy(head.name, "芸術", 4);
            std::memset(head.abbreviation, ' ', sizeof head.abbreviation);
            std::memcpy(head.abbreviation, "芸", 2);
            SetCode(head.memberSubjectCode, "");
            head.classCount = kClassesPerArtsGroup;
            head.memberCount = 3;
            head.consecutiveLength = 2;
            head.hours = hours;
            TableAppend(SpecialSubjectTable(), head);
            for (int k = 0; k < 3; ++k) {
                SpecialSubjectRec rec{};
                SetCode(rec.code, "JCONT");
                std::memset(rec.name, ' ', sizeof rec.name);
                std::memset(rec.abbreviation, ' ', sizeof rec.abbreviation);
                // Group 0 takes members 0, 2 and 4, group 1 takes 1, 3 and 5, and group 2 is back
                // to the first set, so it shares its teachers with group 0.
                SetCode(rec.memberSubjectCode, members[static_cast<std::size_t>(2 * k + turn)]);
                TableAppend(SpecialSubjectTable(), rec);
            }
            std::vector<std::string> classes;
            for (int c = first; c < std::min(Classes(), first + kClassesPerArtsGroup); ++c) {
                classes.push_back(classCodes_[static_cast<std::size_t>(c)]);
            }
            // Kind 8 is what Kind gives for several teachers, a double lesson and several classes.
            // The piece refers to the special subject, not to the three member subjects.
            AddPiece(Code('J', number), classes, 8, 3);
        }
    }

    void AddPairConditions() {
        // A double science lesson not right after PE; mathematics A not
        // right after mathematics I (at consider level); two kinds of
        // Japanese not back to back.
        const std::pair<int, int> pairs[][1] = {{{91, 7}}, {{3, 4}}, {{1, 2}}};
        // Only the first pair, PE and the double science lesson, gets level 2; the loop drops to 1
        // for the others.
        int level = 2;
        for (const auto& pair : pairs) {
            SubjectPairConditionRec rec{};
            rec.level = level;
            SetCode(rec.subjectNameCodeA, Code('L', 100000000 + pair[0].first));
            SetCode(rec.subjectNameCodeB, Code('L', 100000000 + pair[0].second));
            TableAppend(SubjectPairConditionTable(), rec);
            level = 1;
        }
    }

    // Elective subjects of two units in no room, and one group of them all
    // in which members m and m + 16 share their frames: a student who chose
    // both clashes.
    void AddElectives() {
        if (shape_.electiveSubjects == 0) return;
        for (int m = 1; m <= shape_.electiveSubjects; ++m) {
            const std::string nameCode = Code('L', 100000100 + m);
            char name[24];
            std::snprintf(name, sizeof name, "選択科目%02d", m);
            AppendSubjectName(nameCode.c_str(), name, "選", 1, 2);
            const std::string code = AddSubject(nameCode, 10, {{0, 0}}, 1, 2);
            // AddSubject has just appended a single row, so the last row is this elective. Its
            // 1-based number is kept for the course rows.
            g_subjects[g_subjectCount - 1].mark = 1;
            electiveCodes_.push_back(code);
            electiveRows_.push_back(g_subjectCount);
        }
        ElectiveGroupRec head{};
        SetCode(head.code, "XX00000100");
        SetName(head.name, "芸術選択");
        SetCode(head.memberSubjectCode, "");
        head.frames = shape_.groupFrames;
        head.memberCount = shape_.electiveSubjects;
        TableAppend(ElectiveGroupTable(), head);
        const int width = std::max(1, shape_.groupFrames / 16);
        for (int m = 0; m < shape_.electiveSubjects; ++m) {
            // Starts as a copy of the head, so each member row repeats the group's name, frames
            // and member count.
            ElectiveGroupRec member = head;
            SetCode(member.code, "XCONT");
            SetCode(member.memberSubjectCode, electiveCodes_[static_cast<std::size_t>(m)]);
            // With 32 frames each member has two: member 0 gets bits 0 and 1, member 15 bits 30
            // and 31, and member 16 starts again at bit 0. The shift is unsigned so that bit 31
            // can be set. The width must stay at 2 or less, as 3 * 15 would shift past 32 bits.
            member.frameMask = static_cast<std::int32_t>(((1U << width) - 1) << (width * (m % 16)));
            TableAppend(ElectiveGroupTable(), member);
        }
    }

    // Wraps past the end of the list, which must not be empty.
    const std::string& Elective(int index) const {
        return electiveCodes_[static_cast<std::size_t>(index) % electiveCodes_.size()];
    }

    // Courses of eight elective subjects fill the course table to its
    // rows, the last course taking what is left before the none course.
    int Courses() const {
        // For 999 rows this is 997 / 9 + 1 = 111 courses. The first 110 fill 990 rows, the last
        // has a head and seven subjects, and the none course takes row 999.
        return shape_.courseRows < 2 ? 0 : (shape_.courseRows - 2) / (kCourseSubjects + 1) + 1;
    }

    void AddCourses() {
        if (electiveCodes_.empty() || Courses() == 0) return;
        for (int c = 1; c <= Courses(); ++c) {
            // Takes off the row kept for the none course, the rows already used and this course's
            // own head. What remains for the last course is between 0 and 8.
            const int left = shape_.courseRows - 1 - g_courseCount - 1;
            const int subjects = std::min(kCourseSubjects, left);
            CourseRec course{};
            SetCode(course.code, Code('Q', c));
            SetName(course.name, "コース" + std::to_string(c));
            SetCode(course.memberSubjectCode, "");
            course.memberCount = subjects;
            TableAppend(CourseTable(), course);
            for (int k = 0; k < subjects; ++k) {
                CourseRec member{};
                SetCode(member.code, "QCONT");
                SetName(member.name, "");
                // The step of 3 over eight members spans 22 positions, so a course has no subject
                // twice when there are at least 22 electives to choose from or the wrap misses the
                // earlier ones.
                const int index = (c + k * 3) % static_cast<int>(electiveCodes_.size());
                SetCode(member.memberSubjectCode, electiveCodes_[static_cast<std::size_t>(index)]);
                // electiveRows_ runs parallel to electiveCodes_, so one index gives both the code
                // and the row.
                member.subjectRow = electiveRows_[static_cast<std::size_t>(index)];
                TableAppend(CourseTable(), member);
            }
        }
        EnsureNoneCourse();
    }

    void AddStudents() {
        if (electiveCodes_.empty()) return;
        for (int s = 1; s <= shape_.students; ++s) {
            StudentRec rec{};
            SetCode(rec.code, Code('E', s));
            // Students go round the classes one by one, so neighbours in the table are in
            // different classes.
            SetCode(rec.classCode, classCodes_[static_cast<std::size_t>(s % Classes())]);
            SetCode(rec.courseCode, Courses() > 0 ? Code('Q', 1 + s % Courses()) : "Q999999999");
            SetCode(rec.chosenSubjectCode, "");
            rec.sex = s % 2;
            rec.chosenCount = shape_.choicesPerStudent;
            // Each elective was added with two units, so this has to change along with
            // AddElectives.
            rec.totalUnits = 2 * shape_.choicesPerStudent;
            TableAppend(StudentTable(), rec);
            char name[16];
            std::snprintf(name, sizeof name, "生徒%04d", s);
            Name(Code('E', s), name, std::to_string(s));
            // Every seventh student's choices step by 16 and so clash.
            const int step = s % 7 == 0 ? 16 : 3;
            // With 30 electives, student 7 starts at index 7 and then takes 23, which has the same
            // frames because both leave 7 modulo 16. An ordinary student's nine choices lie 3
            // apart, so they are all different and none are 16 apart.
            for (int k = 0; k < shape_.choicesPerStudent; ++k) {
                StudentRec choice{};
                SetCode(choice.code, "ECONT");
                SetCode(choice.classCode, "");
                SetCode(choice.courseCode, "");
                SetCode(choice.chosenSubjectCode, Elective(s + k * step));
                TableAppend(StudentTable(), choice);
            }
        }
    }

    void MarkAllModified() {
        g_basicSettingsModified = 1;
        g_attributesModified = 1;
    }

    // Held by reference, so the shape must outlive the Builder.
    const SchoolShape& shape_;
    std::vector<std::string> classCodes_;
    std::vector<std::string> electiveCodes_;
    std::vector<int> electiveRows_;  // 1-based subject rows
    // Room numbers by kind, as in kRoomKinds; the list for kind 0 stays empty.
    std::vector<int> specialRooms_[std::size(kRoomKinds)];
    int subjectNumber_ = 0;
    int pieceNumber_ = 0;
};

}  // namespace

SchoolShape LargeHighSchool() {
    return {};
}

// 100 classes in a week of 63 cells. Hours grow by half to fill it, and each subject gets one
// piece per class instead of one per lesson.
SchoolShape LimitSchool() {
    SchoolShape shape;
    shape.grades = 4;
    shape.classesPerGrade = 25;
    shape.days = 7;
    shape.periods = 9;
    shape.pieceRowPerLesson = false;
    shape.hourScale = 3;
    shape.hourDivisor = 2;
    return shape;
}

// Strains the teachers: eight closed cells and at most four lessons a day each. The arts teachers
// are not part-time here, so they get the closed cells as well.
SchoolShape ConstrainedSchool() {
    SchoolShape shape;
    shape.classesPerGrade = 6;
    shape.pieceRowPerLesson = false;
    shape.unavailableCellsPerTeacher = 8;
    shape.teacherDailyMax = 4;
    shape.partTimeArtsTeachers = false;
    return shape;
}

// Pairs of classes share the special-room lessons, all in the first room of each kind, so those
// rooms become the tight spot.
SchoolShape JointLessonSchool() {
    SchoolShape shape;
    shape.classesPerGrade = 6;
    shape.pieceRowPerLesson = false;
    shape.jointRoomLessons = true;
    shape.partTimeArtsTeachers = false;
    shape.unavailableCellsPerTeacher = 4;
    return shape;
}

// Fills the student side: 30 electives give 31 group rows, and 32 frames give each member two.
SchoolShape MaximalHighSchool() {
    SchoolShape shape;
    shape.students = 2000;
    shape.choicesPerStudent = 9;
    shape.electiveSubjects = 30;
    shape.groupFrames = 32;
    shape.courseRows = 999;
    return shape;
}

void BuildSchool(const SchoolShape& shape) {
    Builder(shape).Build();
}

// Returns an empty string on success and otherwise a message about the first step that failed.
// Files written before a failure stay in the folder.
std::string WriteSchool(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder is tested afterwards instead of relying on the create call, which also returns
    // false when the folder already exists.
    if (!std::filesystem::is_directory(folder, ec)) return "cannot create the folder " + folder;
    const std::string root = JoinFolder(folder, "");
    // SaveMasterData takes only a kind and no folder, so these globals must be set before it is
    // called. They still point at this folder after the function returns.
    g_dataSetDir = g_baseDir = g_spanDir = root;
    if (WriteBasicSettingsFile(root, g_basicSettingsName) != 0)
        return "cannot write the basic settings";
    for (int n = 2; n <= 14; ++n) {
        if (SaveMasterData(n) == 2) return "cannot write data kind " + std::to_string(n);
    }
    // Courses, students and elective groups only where the school has them:
    // the other schools' folders stay as they were.
    if (g_courseCount + g_studentCount + g_electiveGroupCount > 0) {
        for (int n = 16; n <= 19; ++n) {
            if (SaveMasterData(n) == 2) return "cannot write data kind " + std::to_string(n);
        }
    }
    return {};
}

}  // namespace kvr::bench
