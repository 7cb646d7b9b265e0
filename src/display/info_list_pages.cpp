/*
 * Prints the master-data lists as text in fixed byte columns, where a double-byte character takes
 * two. A page printer sets the shared heading buffers, outputs the page header, then walks its
 * whole table and formats just the rows whose entry number falls on the page. The formatters and
 * the header both compose in g_printText, so a line has to be output before the next one is built.
 * Pages count from 1, and g_listRowsPerPage must be set beforehand. CountInfoListEntries has to
 * leave out the same rows as the printers, or the page count and the printed pages would disagree.
 */
#include "display/info_list_pages.h"

#include <cstring>
#include <string_view>

#include "base/screen_types.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"

namespace kvr {

namespace {

// The view points into a static buffer that the next call overwrites, so each name has to be put
// into its line before another is fetched. The buffer is blanked first, so bytes the lookup does
// not write read as spaces. Codes that begin with 'L' give 20 bytes, others 10.
std::string_view Name(const char* code) {
    static char name[21];
    std::memset(name, ' ', sizeof name);
    GetNameByCode(code, name);
    return {name, code[0] == 'L' ? std::size_t{20} : std::size_t{10}};
}

// Uses a static buffer of its own: a name and an abbreviation can be held at once, but not two
// abbreviations. The view is 5 bytes long whatever the length of the abbreviation.
std::string_view Abbrev(const char* code) {
    static char abbreviation[6];
    GetAbbrevByCode(code, abbreviation);
    return {abbreviation, 5};
}

// All three buffers are cleared first so that nothing of the previous list's longer headings
// remains. Lists with wide headings call this and then put further pieces at their columns.
void SetHeaders(std::string_view title, std::string_view header1, std::string_view header2) {
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    PutListField(g_listTitle, 0, title);
    PutListField(g_listHeader1, 0, header1);
    PutListField(g_listHeader2, 0, header2);
}

// entry counts from 0 and page from 1: with 40 rows a page, page 2 takes entries 40 to 79.
bool OnPage(int entry, int page) {
    return entry >= (page - 1) * g_listRowsPerPage && entry < page * g_listRowsPerPage;
}

// Returns 0 or -1 as the line output does; the page printers turn -1 into their own failure value
// 0.
int PrintHeader(ListDevice& device, int page) {
    return PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2);
}

// The records of a kind that stand in its list; the none record of the
// kind does not, and it takes no entry number wherever it stands, so no
// entry is printed on two pages.
template <class Rec>
int PrintRecordPage(ListDevice& device, int page, const Rec* rows, int count, char kind,
                    void (*format)(int)) {
    if (PrintHeader(device, page) == -1) return 0;
    int entry = 0;
    for (int n = 0; n < count; ++n) {
        if (IsNoneCode(rows[n].code, kind)) continue;
        if (OnPage(entry, page)) {
            // The formatter takes the table row n, while the page was decided by entry; the two
            // differ once a none record has been skipped.
            format(n);
            if (OutputListLine(g_printText, device) == -1) return 0;
        }
        ++entry;
    }
    return 1;
}

// Has to skip the same records as PrintRecordPage, since its result decides how many pages are
// asked for.
template <class Rec>
int CountRecords(const Rec* rows, int count, char kind) {
    int entries = 0;
    for (int n = 0; n < count; ++n) entries += IsNoneCode(rows[n].code, kind) ? 0 : 1;
    return entries;
}

// A row marked ECONT is no entry of its own: it is neither printed nor counted.
bool IsStudentHead(const StudentRec& rec) {
    return !HasMarker(rec.code, "ECONT");
}

}  // namespace

void SetTeacherListHeaders() {
    SetHeaders("先  生  情 報 一 覧 ", "", "(*非常勤)");
    PutListField(g_listHeader1, 1, "先生名　略号  ");
    PutListField(g_listHeader1, 15, "教 科 　　会議１  　会議２　　");
    // This piece fills columns 45 to 82 exactly, its trailing blank included. ClearShortLine
    // leaves zero bytes from column 79 on, so a shorter piece would end the heading before the one
    // at 83.
    PutListField(g_listHeader1, 45, "会議３    会議４　　会議５    担任ｸﾗｽ ");
    PutListField(g_listHeader1, 83, "連続一日持ち");
    EndListLineAfter(g_listHeader1, 94);
}

void FormatTeacherListLine(int n) {
    const TeacherRec& t = g_teachers[n];
    ClearListLine(g_printText);
    if ((t.flags & kPartTimeTeacher) != 0) PutListField(g_printText, 0, "*");
    // Cut to 8 bytes because column 0 is kept for the part-time mark and the abbreviation starts
    // at 9.
    PutListField(g_printText, 1, Name(t.code), 8);
    PutListField(g_printText, 9, Abbrev(t.code), 5);
    PutListField(g_printText, 15, Name(t.subjectAreaCode), 10);
    // The five meetings start at 25, 35, 45, 55 and 65; the last ends at 74, right before the
    // homeroom class.
    for (int m = 0; m < 5; ++m) PutListField(g_printText, 25 + 10 * m, Name(t.meetingCodes[m]), 10);
    PutListField(g_printText, 75, Name(t.homeroomClassCode), 8);
    PutListNumber(g_printText, 83, t.consecutiveMax, 4);
    PutListNumber(g_printText, 87, t.dailyMax, 4);
    PutListNumber(g_printText, 91, t.weeklyLoad, 4);
    // The last number covers columns 91 to 94, so the line is cut behind it; the other formatters
    // end their lines by the same rule.
    EndListLineAfter(g_printText, 94);
}

void SetClassListHeaders() {
    SetHeaders("クラス  情 報 一 覧 ", "クラス名　　略号    学　年", "");
}

void FormatClassListLine(int n) {
    const SchoolClassRec& c = g_classes[n];
    ClearListLine(g_printText);
    PutListField(g_printText, 0, Name(c.code), 10);
    PutListField(g_printText, 12, Abbrev(c.code), 5);
    PutListField(g_printText, 20, Name(c.gradeCode), 8);
    EndListLineAfter(g_printText, 27);
}

void SetRoomListHeaders() {
    SetHeaders("教　室  情 報 一 覧 ", "教室名　　　略号    同時授業数  　同時学年数", "");
}

void FormatRoomListLine(int n) {
    const RoomRec& r = g_rooms[n];
    ClearListLine(g_printText);
    PutListField(g_printText, 0, Name(r.code), 10);
    PutListField(g_printText, 12, Abbrev(r.code), 5);
    PutListNumber(g_printText, 20, r.capacity, 4);
    PutListNumber(g_printText, 34, r.gradeCapacity, 4);
    EndListLineAfter(g_printText, 37);
}

void SetStudentListHeaders() {
    SetHeaders("生  徒  情 報 一 覧 ", "", "");
    PutListField(g_listHeader1, 0, "生徒名    略号 性別   クラス    コース 　　     ");
    PutListField(g_listHeader1, 48, "     科目数  合計  ");
}

void FormatStudentListLine(int n) {
    const StudentRec& s = g_students[n];
    ClearListLine(g_printText);
    PutListField(g_printText, 0, Name(s.code), 10);
    PutListField(g_printText, 10, Abbrev(s.code), 5);
    // Every value other than 1 prints as 男.
    PutListField(g_printText, 15, s.sex == 1 ? "女" : "男");
    PutListField(g_printText, 22, Name(s.classCode), 10);
    // The result is a 1-based position. Without a match the course columns keep the blanks from
    // ClearListLine.
    const int course = FindCourseByCode(s.courseCode, g_courseCount);
    if (course > 0) {
        PutListField(g_printText, 32, std::string_view(g_courses[course - 1].name, 20), 20);
    }
    PutListNumber(g_printText, 55, s.chosenCount, 4);
    PutListNumber(g_printText, 61, s.totalUnits, 4);
    EndListLineAfter(g_printText, 64);
}

void SetRegularSubjectListHeaders() {
    SetHeaders("科  目  情 報 一 覧 ", "", "");
    PutListField(g_listHeader1, 0, "科　目　名          教 科     先生      教室      ");
    // The last heading belongs to the column that FormatRegularSubjectListLine fills in week mode
    // 3 alone; both tests have to change together.
    PutListField(g_listHeader1, 51,
                 g_weekMode == 3 ? "ｸﾗｽ数  連続  単位  選択  増減" : "ｸﾗｽ数  連続  単位  選択");
}

void FormatRegularSubjectListLine(int n) {
    const SubjectRec& s = g_subjects[n];
    ClearListLine(g_printText);
    // A continuation row shows just a further teacher and room, under the same columns as the row
    // it continues. It still takes an entry of its own, so it can be the first line of a page.
    if (IsSubjectContRow(s)) {
        PutListField(g_printText, 30, Name(s.teacherCode), 10);
        PutListField(g_printText, 40, Name(s.roomCode), 8);
        EndListLineAfter(g_printText, 47);
        return;
    }
    PutListField(g_printText, 0, Name(s.subjectNameCode), 20);
    PutListField(g_printText, 20, Name(s.subjectAreaCode), 10);
    PutListField(g_printText, 30, Name(s.teacherCode), 10);
    PutListField(g_printText, 40, Name(s.roomCode), 10);
    PutListNumber(g_printText, 51, s.classCount, 4);
    PutListNumber(g_printText, 58, s.consecutiveLength, 4);
    PutListNumber(g_printText, 64, s.units, 4);
    PutListField(g_printText, 72, s.mark == 1 ? "●" : "  ");
    // The line ends after the mark at 72 and 73, or in week mode 3 after the extra hours at 77 and
    // 78.
    if (g_weekMode == 3) {
        PutListNumber(g_printText, 77, s.extraWeek2Hours, 2);
        EndListLineAfter(g_printText, 78);
    } else {
        EndListLineAfter(g_printText, 73);
    }
}

void SetGradeMeetingListHeaders(int kind) {
    if (kind == 1) {
        SetHeaders("学  年　情 報 一 覧", "学  年      略号", "");
    } else {
        SetHeaders("会  議　情 報 一 覧", "会  議      略号", "");
    }
}

void SetSubjectListHeaders(int kind) {
    if (kind == SCREEN_SUBJECT_NAMES) {
        SetHeaders(" 科目情報一覧 ", "名　　称　 　　　　　　略号　先生　単位", "");
    } else {
        SetHeaders(" 教科情報一覧 ", "名称　　　略号", "");
    }
}

void FormatSubjectAreaColumn(int n) {
    const SubjectAreaRec& a = g_subjectAreas[n];
    ClearListLine(g_printText);
    PutListField(g_printText, 0, Name(a.code), 8);
    PutListField(g_printText, 10, Abbrev(a.code), 3);
    EndListLineAfter(g_printText, 12);
}

void FormatSubjectNameColumn(int n) {
    const SubjectNameRec& s = g_subjectNames[n];
    ClearListLine(g_printText);
    // Name and abbreviation come straight from the record with explicit lengths, so neither needs
    // a terminator.
    PutListField(g_printText, 0, std::string_view(s.name, 20), 20);
    PutListField(g_printText, 23, std::string_view(s.abbreviation, 5), 5);
    PutListNumber(g_printText, 28, s.teachers, 4);
    PutListNumber(g_printText, 32, s.units, 6);
    EndListLineAfter(g_printText, 37);
}

// The letter passed on is the code kind whose none record is left out. A screen type not listed
// here gives 0, the same result as a failed output.
int PrintInfoListPage(ListDevice& device, int screenType, int page) {
    switch (screenType) {
        case SCREEN_TEACHER_INFO:
            SetTeacherListHeaders();
            return PrintRecordPage(device, page, g_teachers, g_teacherCount, 'T',
                                   FormatTeacherListLine);
        case SCREEN_CLASS_INFO:
            SetClassListHeaders();
            return PrintRecordPage(device, page, g_classes, g_classCount, 'C', FormatClassListLine);
        case SCREEN_ROOM_INFO:
            SetRoomListHeaders();
            return PrintRecordPage(device, page, g_rooms, g_roomCount, 'R', FormatRoomListLine);
        default:
            return 0;
    }
}

// Student rows are filtered by IsStudentHead rather than by a none code, so the shared
// PrintRecordPage does not fit; the entry numbering works the same way.
int PrintStudentListPage(ListDevice& device, int page) {
    SetStudentListHeaders();
    if (PrintHeader(device, page) == -1) return 0;
    int entry = 0;
    for (int n = 0; n < g_studentCount; ++n) {
        if (!IsStudentHead(g_students[n])) continue;
        if (OnPage(entry, page)) {
            FormatStudentListLine(n);
            if (OutputListLine(g_printText, device) == -1) return 0;
        }
        ++entry;
    }
    return 1;
}

int PrintSubjectListPage(ListDevice& device, int page) {
    SetRegularSubjectListHeaders();
    if (PrintHeader(device, page) == -1) return 0;
    for (int n = 0; n < g_subjectCount; ++n) {
        // Every row is an entry here, continuation rows included, so the row number decides the
        // page directly, in agreement with the plain g_subjectCount in CountInfoListEntries.
        if (!OnPage(n, page)) continue;
        FormatRegularSubjectListLine(n);
        if (OutputListLine(g_printText, device) == -1) return 0;
    }
    return 1;
}

int PrintGradeMeetingListPage(ListDevice& device, int kind, int page) {
    SetGradeMeetingListHeaders(kind);
    if (PrintHeader(device, page) == -1) return 0;
    // No none record is filtered from either table, and CountInfoListEntries returns the same
    // unfiltered counts.
    const int count = kind == 1 ? g_gradeCount : g_meetingCount;
    for (int n = 0; n < count; ++n) {
        if (!OnPage(n, page)) continue;
        const char* code = kind == 1 ? g_grades[n].code : g_meetings[n].code;
        ClearListLine(g_printText);
        PutListField(g_printText, 0, Name(code), 10);
        PutListField(g_printText, 12, Abbrev(code), 5);
        EndListLineAfter(g_printText, 16);
        if (OutputListLine(g_printText, device) == -1) return 0;
    }
    return 1;
}

int PrintSubjectNameListPage(ListDevice& device, int kind, int page) {
    SetSubjectListHeaders(kind);
    if (PrintHeader(device, page) == -1) return 0;
    int entry = 0;
    for (int n = 0; n < g_subjectAreaCount; ++n) {
        // The none record takes no entry number, so the rows behind it move up by one.
        if (IsNoneCode(g_subjectAreas[n].code, 'S')) continue;
        if (OnPage(entry, page)) {
            FormatSubjectAreaColumn(n);
            if (OutputListLine(g_printText, device) == -1) return 0;
        }
        ++entry;
    }
    return 1;
}

// The filtered cases skip what their printers skip; subjects, grades and meetings count whole
// tables because their printers do. A type without a case has no entries and so no pages.
int CountInfoListEntries(int screenType) {
    switch (screenType) {
        case SCREEN_TEACHER_INFO:
            return CountRecords(g_teachers, g_teacherCount, 'T');
        case SCREEN_CLASS_INFO:
            return CountRecords(g_classes, g_classCount, 'C');
        case SCREEN_ROOM_INFO:
            return CountRecords(g_rooms, g_roomCount, 'R');
        case SCREEN_SUBJECT_AREA_INFO:
            return CountRecords(g_subjectAreas, g_subjectAreaCount, 'S');
        case SCREEN_REGULAR_SUBJECT_INFO:
            return g_subjectCount;
        case SCREEN_GRADE_INFO:
            return g_gradeCount;
        case SCREEN_MEETING_INFO:
            return g_meetingCount;
        case SCREEN_STUDENT_INFO: {
            int heads = 0;
            for (int n = 0; n < g_studentCount; ++n) heads += IsStudentHead(g_students[n]) ? 1 : 0;
            return heads;
        }
        default:
            return 0;
    }
}

int CountListPages(int entries, int rowsPerPage) {
    if (entries <= 0 || rowsPerPage <= 0) return 0;
    // Rounds up: 81 entries at 40 a page give 120 / 40 = 3 pages. The test above also keeps a zero
    // row count out of the division.
    return (entries + rowsPerPage - 1) / rowsPerPage;
}

}  // namespace kvr
