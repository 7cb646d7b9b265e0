/*
 * Checks the loaded tables for two kinds of trouble: codes that name a record which is not there,
 * and codes that occur more than once in their own table. The missing ones pass through a
 * MissingList, which groups them by the kind that lacks them and notes which kinds named them.
 * Repeated ones are found by comparing rows within one table. In both searches lastLoad decides
 * whether the course tables are looked at, and the tables themselves are only read.
 */
#include "data/record_references.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/duty_rec.h"
#include "data/elective_group_rec.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr {

namespace {

// Load numbers identify the record kinds in the results and are compared with lastLoad, so they
// must match the numbers callers pass and expect.
constexpr int kTeacherLoad = 4;
constexpr int kRoomLoad = 6;
constexpr int kSubjectLoad = 7;
constexpr int kSpecialSubjectLoad = 8;
constexpr int kPieceLoad = 9;
constexpr int kCourseLoad = 17;

// A code as a message names it: without its trailing blanks (code.h's
// CodeText gives the whole field).
std::string ShownCode(const char* code) {
    std::string_view text(code, kCodeLength);
    // The length 2 is needed to make the zero byte part of the searched set; as a plain C string
    // the set would end after the blank. A field of blanks alone gives an empty string.
    const std::size_t end = text.find_last_not_of(" \0", std::string_view::npos, 2);
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool IsBlankCode(const char* code) {
    return code[0] == ' ' || code[0] == '\0';
}

// Continuation rows ("LCONT", "CONT", ...) carry a marker, not a code.
bool IsContinuation(const char* code) {
    // The second test starts one character in, which catches markers with a leading letter such as
    // "JCONT" and "QCONT".
    return std::memcmp(code, "CONT", 4) == 0 || std::memcmp(code + 1, "CONT", 4) == 0;
}

void AddOnce(std::vector<std::string>* list, const std::string& item) {
    if (std::find(list->begin(), list->end(), item) == list->end()) list->push_back(item);
}

class MissingList {
  public:
    // The code named by a row of kind namedBy is looked up in the kind
    // lacking; found: the row's position there (>0), or -2 for "no room".
    void Check(int lacking, int namedBy, const char* code, int found) {
        // Blank codes and none references name nothing, so they cannot be missing. Of the lookup
        // results, only 0 and negative values other than -2 go on to be listed.
        if (IsBlankCode(code) || IsNoneReference(code) || found > 0 || found == -2) return;
        // The reference points into list_, which Of may grow, so it must not be kept across
        // another call to Of.
        MissingRecords& entry = Of(lacking);
        AddOnce(&entry.codes, ShownCode(code));
        // Each naming kind is listed once and in ascending order, however many of its rows name
        // missing codes.
        if (std::find(entry.namedBy.begin(), entry.namedBy.end(), namedBy) == entry.namedBy.end()) {
            entry.namedBy.push_back(namedBy);
            std::sort(entry.namedBy.begin(), entry.namedBy.end());
        }
    }
    // Moves the entries out, so the list is used up after this call. Kinds that lack nothing are
    // left out of the result.
    std::vector<MissingRecords> Take() {
        std::vector<MissingRecords> out;
        for (MissingRecords& entry : list_)
            if (!entry.codes.empty()) out.push_back(std::move(entry));
        return out;
    }

  private:
    MissingRecords& Of(int loadNumber) {
        for (MissingRecords& entry : list_)
            if (entry.loadNumber == loadNumber) return entry;
        // A kind not seeded below is added at the end, outside the load order.
        return list_.emplace_back(MissingRecords{loadNumber, {}, {}});
    }
    // In load order of the lacking kinds, whatever order they are found in.
    std::vector<MissingRecords> list_{{kTeacherLoad, {}, {}},
                                      {kRoomLoad, {}, {}},
                                      {kSubjectLoad, {}, {}},
                                      {kSpecialSubjectLoad, {}, {}}};
};

// A subject or special-subject code as pieces and courses name them.
void CheckLesson(MissingList* missing, int namedBy, const char* code) {
    if (code[0] == 'J')
        missing->Check(kSpecialSubjectLoad, namedBy, code, FindSpecialSubjectByCode(code));
    else
        missing->Check(kSubjectLoad, namedBy, code, FindSubjectByCode(code));
}

// Compares each code with the rows before it, so the first occurrence is not reported. A code on
// rows 2, 5 and 9 is met again at 5 and at 9, and AddOnce lists it once. The whole field is
// compared, padding included, and the work grows with the square of the row count.
template <class Rec>
void AddRepeated(std::vector<RepeatedCodes>* out, int loadNumber, const Rec* rows, int count) {
    if (rows == nullptr) return;
    RepeatedCodes found{loadNumber, {}};
    for (int a = 0; a < count; ++a) {
        const char* code = rows[a].code;
        // Markers repeat by design, once per continuation row, and would otherwise be reported as
        // repeated codes.
        if (IsBlankCode(code) || IsContinuation(code)) continue;
        for (int b = 0; b < a; ++b) {
            if (std::memcmp(rows[b].code, code, kCodeLength) == 0) {
                AddOnce(&found.codes, ShownCode(code));
                break;
            }
        }
    }
    if (!found.codes.empty()) out->push_back(std::move(found));
}

}  // namespace

std::vector<MissingRecords> FindMissingRecords(int lastLoad) {
    MissingList missing;
    // Every subject row is checked, continuation rows too, because each row has its own teacher
    // and room fields.
    for (int n = 0; g_subjects != nullptr && n < g_subjectCount; ++n) {
        const SubjectRec& rec = g_subjects[n];
        missing.Check(kTeacherLoad, kSubjectLoad, rec.teacherCode,
                      FindTeacherByCode(rec.teacherCode));
        missing.Check(kRoomLoad, kSubjectLoad, rec.roomCode, FindRoomByCode(rec.roomCode));
    }
    for (int n = 0; g_specialSubjects != nullptr && n < g_specialSubjectCount; ++n) {
        const SpecialSubjectRec& rec = g_specialSubjects[n];
        // Only the member rows are checked for a subject code; the head of a special subject is
        // passed over.
        if (HasMarker(rec.code, "JCONT"))
            missing.Check(kSubjectLoad, kSpecialSubjectLoad, rec.memberSubjectCode,
                          FindSubjectByCode(rec.memberSubjectCode));
    }
    for (int n = 0; g_pieces != nullptr && n < g_pieceCount; ++n) {
        const PieceRec& rec = g_pieces[n];
        if (rec.code[0] == 'P') CheckLesson(&missing, kPieceLoad, rec.subjectCode);
    }
    // With lastLoad below 17 the condition fails at once and no course is read.
    for (int n = 0; lastLoad >= kCourseLoad && g_courses != nullptr && n < g_courseCount; ++n) {
        const CourseRec& rec = g_courses[n];
        if (HasMarker(rec.code, "QCONT")) CheckLesson(&missing, kCourseLoad, rec.memberSubjectCode);
    }
    return missing.Take();
}

std::vector<RepeatedCodes> FindRepeatedCodes(int lastLoad) {
    std::vector<RepeatedCodes> out;
    AddRepeated(&out, 2, g_nameDict, g_nameDictCount);
    AddRepeated(&out, 3, g_subjectNames, g_subjectNameCount);
    AddRepeated(&out, kTeacherLoad, g_teachers, g_teacherCount);
    AddRepeated(&out, 5, g_classes, g_classCount);
    AddRepeated(&out, kRoomLoad, g_rooms, g_roomCount);
    AddRepeated(&out, kSubjectLoad, g_subjects, g_subjectCount);
    AddRepeated(&out, kSpecialSubjectLoad, g_specialSubjects, g_specialSubjectCount);
    AddRepeated(&out, kPieceLoad, g_pieces, g_pieceCount);
    AddRepeated(&out, 10, g_grades, g_gradeCount);
    AddRepeated(&out, 11, g_duties, g_dutyCount);
    AddRepeated(&out, 12, g_meetings, g_meetingCount);
    AddRepeated(&out, 16, g_subjectAreas, g_subjectAreaCount);
    // Courses, students and elective groups are compared together or not at all: a lastLoad of 17
    // already includes kinds 18 and 19.
    if (lastLoad >= kCourseLoad) {
        AddRepeated(&out, kCourseLoad, g_courses, g_courseCount);
        AddRepeated(&out, 18, g_students, g_studentCount);
        AddRepeated(&out, 19, g_electiveGroups, g_electiveGroupCount);
    }
    return out;
}

}  // namespace kvr
