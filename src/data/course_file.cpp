#include "data/course_file.h"

#include <cstring>

#include "base/fixed_field.h"
#include "data/block_file_reader.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_file_writer.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/record_line_files.h"
#include "data/subjects.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kName = 11, kMembers = 32, kSubjectRow = 36, kSubjectCode = 40;

// The member subject code. A file written under the old data version may
// hold a five-character code there; it is widened, not cut into a code that
// names nothing.
void TakeSubjectCode(char* code, const LineFields& f) {
    const bool shortCode =
        f.Slice(kSubjectCode + 5, 5).find_first_not_of(' ') == std::string_view::npos &&
        f.Slice(kSubjectCode, 5).find_first_not_of(' ') != std::string_view::npos;
    f.Code(code, kSubjectCode, shortCode);
}

bool IsHeadLine(std::string_view line) {
    return line[0] == 'Q' && line[1] != 'C';
}

// A table too full for the none course gives up its last course for it: the
// load has already been reported as incomplete, and students need the none
// course more.
void MakeRoomForNoneCourse() {
    const auto t = CourseTable();
    if (t.rows == nullptr || t.capacity < 1) return;
    while (EnsureNoneCourse() != 0 && t.count > 0) {
        int head = t.count;
        while (head > 1 && IsCourseContRow(t.At(head))) --head;
        t.count = head - 1;
    }
    MoveNoneCourseLast();
}

}  // namespace

void ParseCourseLine(CourseRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = CourseRec{};
    f.Code(rec->code, 0, false);
    CopyTextDbcsSafe(rec->name, f.Slice(kName, 20), sizeof rec->name);
    rec->memberCount = f.Number(kMembers, 3);
    rec->subjectRow = f.Number(kSubjectRow, 3);
    TakeSubjectCode(rec->memberSubjectCode, f);
}

void ParseCourseContLine(CourseRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = CourseRec{};
    CopyCode(rec->code, "QCONT");
    std::memset(rec->name, ' ', sizeof rec->name);
    TakeSubjectCode(rec->memberSubjectCode, f);
    rec->subjectRow = FindSubjectByCode(rec->memberSubjectCode);
}

std::string FormatCourseLine(const CourseRec& rec) {
    FixedLine line;
    line.Code(0, rec.code, kCodeLength);
    line.Comma(kName - 1).Text(kName, std::string_view(rec.name, sizeof rec.name), 20);
    line.Comma(kMembers - 1).Number(kMembers, rec.memberCount, 3);
    line.Comma(kSubjectRow - 1).Number(kSubjectRow, rec.subjectRow, 3);
    line.Comma(kSubjectCode - 1).Code(kSubjectCode, rec.memberSubjectCode, kCodeLength);
    return line.str();
}

int ReadCourseFile(std::string_view folder, std::string_view baseName) {
    if (g_courses == nullptr) return 1;  // no course table in this edition
    g_courseCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "コース情報設定", &version);
    if (result == 0) {
        // Students know one none course: a second one in a damaged file is
        // not loaded, or the two would trade places at every load.
        const std::string_view none = version == kOldLayoutVersion ? "Q9999" : "Q999999999";
        bool noneRead = false;
        result = ReadBlockLines(
            image, CourseTable(), IsHeadLine,
            [none, &noneRead](std::string_view line) {
                if (line.substr(0, none.size()) != none) return false;
                const bool again = noneRead;
                noneRead = true;
                return again;
            },
            ParseCourseLine, ParseCourseContLine,
            [](CourseRec& rec) -> int& { return rec.memberCount; });
    }
    MakeRoomForNoneCourse();
    g_coursesModified = 0;
    return result;
}

int WriteCourseFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_courses, g_courseCount, g_coursesModified,
                            CodeBeginsWith('Q'), FormatCourseLine);
}

}  // namespace kvr
