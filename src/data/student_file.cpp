/*
 * Turns student records into fixed-column text lines and back. Reading opens the file image, picks
 * the prefix of the none student by layout version and lets ReadBlockLines build blocks of a head
 * and its continuation rows, with chosenCount as the block's counter. Writing passes the table and
 * FormatStudentLine to WriteRecordLines. The parser and the formatter share one set of column
 * constants, so a column changes for both at once.
 */
#include "data/student_file.h"

#include "data/block_file_reader.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/record_line_files.h"
#include "data/student_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Each field leaves one column before it for a comma: the code fills 0-9, the comma stands at 10
// and the sex at 11; the count fills 13-15, so the next comma stands at 16.
constexpr int kSex = 11, kChosen = 13, kThird = 17, kUnits = 21, kClass = 25, kCourse = 36,
              kSubject = 47;

// The second letter keeps "ECONT" lines out. The line must have at least two characters, as it is
// indexed unchecked.
bool IsHeadLine(std::string_view line) {
    return line[0] == 'E' && line[1] != 'C';
}

}  // namespace

void ParseStudentLine(StudentRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = StudentRec{};
    f.Code(rec->code, 0, false);
    rec->sex = f.Number(kSex, 1);
    rec->chosenCount = f.Number(kChosen, 3);
    rec->thirdNumber = f.Number(kThird, 3);
    rec->totalUnits = f.Number(kUnits, 3);
    f.Code(rec->classCode, kClass, false);
    f.Code(rec->courseCode, kCourse, false);
    f.Code(rec->chosenSubjectCode, kSubject, false);
}

// Continuation lines have the head's columns, so the code field simply receives the "ECONT" marker
// from the line.
void ParseStudentContLine(StudentRec* rec, std::string_view line) {
    ParseStudentLine(rec, line);
}

std::string FormatStudentLine(const StudentRec& rec) {
    FixedLine line;
    line.Code(0, rec.code, kCodeLength);
    line.Comma(kSex - 1).Number(kSex, rec.sex, 1);
    line.Comma(kChosen - 1).Number(kChosen, rec.chosenCount, 3);
    line.Comma(kThird - 1).Number(kThird, rec.thirdNumber, 3);
    line.Comma(kUnits - 1).Number(kUnits, rec.totalUnits, 3);
    line.Comma(kClass - 1).Code(kClass, rec.classCode, kCodeLength);
    line.Comma(kCourse - 1).Code(kCourse, rec.courseCode, kCodeLength);
    line.Comma(kSubject - 1).Code(kSubject, rec.chosenSubjectCode, kCodeLength);
    return line.str();
}

int ReadStudentFile(std::string_view folder, std::string_view baseName) {
    if (g_students == nullptr) return 1;  // no student table in this edition
    // Emptied before the file is opened, so a failed open leaves no students of the earlier data
    // set.
    g_studentCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "生徒情報設定", &version);
    if (result == 0) {
        const std::string_view none = version == kOldLayoutVersion ? "E9999" : "E999999999";
        result = ReadBlockLines(
            image, StudentTable(), IsHeadLine,
            [none](std::string_view line) { return line.substr(0, none.size()) == none; },
            ParseStudentLine, ParseStudentContLine,
            [](StudentRec& rec) -> int& { return rec.chosenCount; });
    }
    g_studentsModified = 0;
    return result;
}

// The letter 'E' admits heads and "ECONT" rows alike.
int WriteStudentFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_students, g_studentCount, g_studentsModified,
                            CodeBeginsWith('E'), FormatStudentLine);
}

}  // namespace kvr
