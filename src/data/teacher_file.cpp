/*
 * Translates teachers between records and fixed-column text lines. A set of column positions per
 * layout drives the line check, the parser and the formatter alike, so a new layout needs a new
 * column set and a case in the version switch. Reading chooses the layout by the version passed
 * with the line, writing by g_dataVersion. The shared record-line functions get these routines as
 * callbacks and work on the global teacher table.
 */
#include "data/teacher_file.h"

#include <cstring>

#include "data/data_file_writer.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/name_dictionary.h"
#include "data/record_line_files.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

constexpr const char* kTeacherCaption = "先生情報";
// Each mark fills two columns and is compared over two bytes, so the literals must be two bytes
// long in the compiled character set, as in Shift_JIS.
constexpr const char* kPartTimeMark = "非";
constexpr const char* kFullTimeMark = "常";

// Columns of one layout; -1 for a field the layout lacks.
struct TeacherLayout {
    int codeWidth;
    int duty[2];
    int area;
    int meeting[5];
    int homeroom;
    int consecutive, daily, weekly, partTime;
    int supervision[3];
    int number;
    int length;
};

// A column is where a field starts, with its comma one column before. Codes are 5 wide here: the
// teacher code fills 0-4, the comma is at 5 and the duty starts at 6. The last supervision number
// starts at 59 and takes 3 digits, which gives the length 62.
constexpr TeacherLayout kOld = {5,  {6, -1}, 12, {18, 24, -1, -1, -1}, 30, 36,
                                40, 44,      48, {51, 55, 59},         -1, 62};
constexpr TeacherLayout kV5 = {10, {11, -1}, 22, {33, 44, -1, -1, -1}, 55, 66,
                               70, 74,       78, {81, 85, 89},         -1, 92};
// A 10-wide code and its comma take 11 columns, so the second duty at 22 moves the area to 33.
constexpr TeacherLayout kV12 = {10, {11, 22}, 33,  {44, 55, 66, -1, -1}, 77, 88,
                                92, 96,       100, {103, 107, 111},      -1, 114};
// Dropping two duties and adding two meetings cancels out: the homeroom is at 77 again, and the
// columns from there on equal those of kV12.
constexpr TeacherLayout kV14 = {10, {-1, -1}, 11,  {22, 33, 44, 55, 66}, 77, 88,
                                92, 96,       100, {103, 107, 111},      -1, 114};
// Adds to kV14 a comma at 114 and a 5-digit number at 115, so the length is 115 + 5 = 120.
constexpr TeacherLayout kV15 = {10, {-1, -1}, 11,  {22, 33, 44, 55, 66}, 77,  88,
                                92, 96,       100, {103, 107, 111},      115, 120};

// The layout of a file version (1 is the old layout); nullptr for a version
// that has no teacher layout.
const TeacherLayout* LayoutOfFile(int version) {
    switch (version) {
        case kOldLayoutVersion:
            return &kOld;
        case 5:
        case 8:
            return &kV5;
        case 12:
            return &kV12;
        case 14:
            return &kV14;
        case 15:
        case 16:
        case 17:
            return &kV15;
        default:
            return nullptr;
    }
}

// Data version 4 is written in the old layout. A version without a layout falls back to kV15, so
// the formatter has columns to work with whatever g_dataVersion holds.
const TeacherLayout& LayoutOfDataVersion(int dataVersion) {
    if (dataVersion == 4) return kOld;
    const TeacherLayout* layout = LayoutOfFile(dataVersion);
    return layout != nullptr ? *layout : kV15;
}

}  // namespace

bool IsTeacherLine(std::string_view line, int version) {
    const TeacherLayout* layout = LayoutOfFile(version);
    if (layout == nullptr) return false;
    const LineFields f(line);
    if (f.At(0) != 'T') return false;
    // Rejects a code that is all nines after the T. The literal is cut to the code width less one:
    // T9999 for width 5, nine nines for width 10.
    if (f.Slice(1, layout->codeWidth - 1) ==
        std::string_view("999999999", static_cast<std::size_t>(layout->codeWidth - 1))) {
        return false;
    }
    // A duty or meeting field may be blank: the layouts without a field
    // read it as blank, and such a teacher is written back that way.
    for (int column : layout->duty) {
        if (column >= 0 && f.At(column) != 'A' && f.At(column) != ' ') return false;
    }
    // Area and homeroom must show their letter; unlike duties and meetings, a blank here rejects
    // the line.
    if (f.At(layout->area) != 'S' || f.At(layout->homeroom) != 'C') return false;
    for (int column : layout->meeting) {
        if (column >= 0 && f.At(column) != 'M' && f.At(column) != ' ') return false;
    }
    return true;
}

void ParseTeacherLine(TeacherRec* rec, std::string_view line, int version) {
    // The version must have a layout, because the pointer is used directly. IsTeacherLine returns
    // false for versions without one, so it has to be asked first.
    const TeacherLayout& layout = *LayoutOfFile(version);
    const bool old = version == kOldLayoutVersion;
    const LineFields f(line);
    *rec = TeacherRec{};
    f.Code(rec->code, 0, old);
    for (int k = 0; k < 2; ++k) {
        if (layout.duty[k] >= 0) {
            f.Code(rec->dutyCodes[k], layout.duty[k], old);
        } else if (k == 1 && version < 12) {
            // Files before version 12 have one duty, and the second gets the none code. From
            // version 14 on both duties lack a column and become blanks instead.
            SetNoneCode(rec->dutyCodes[k], 'A');
        } else {
            std::memset(rec->dutyCodes[k], ' ', kCodeLength);
        }
    }
    f.Code(rec->subjectAreaCode, layout.area, old);
    for (int k = 0; k < 5; ++k) {
        if (layout.meeting[k] >= 0) {
            f.Code(rec->meetingCodes[k], layout.meeting[k], old);
        } else if (k == 2 && version < 12) {
            // The same split for meetings: before version 12 the third gets the none code, while
            // the fourth and fifth are blank in each layout that lacks them.
            SetNoneCode(rec->meetingCodes[k], 'M');
        } else {
            std::memset(rec->meetingCodes[k], ' ', kCodeLength);
        }
    }
    f.Code(rec->homeroomClassCode, layout.homeroom, old);
    rec->consecutiveMax = f.Number(layout.consecutive, 3);
    rec->dailyMax = f.Number(layout.daily, 3);
    rec->weeklyLoad = f.Number(layout.weekly, 3);
    // In the old layout the mark and the supervision numbers are read only when a comma stands
    // just before them. Without it the teacher is not marked part-time and the three numbers
    // become 0.
    const bool markStands = !old || f.At(layout.partTime - 1) == ',';
    if (markStands && f.Slice(layout.partTime, 2) == kPartTimeMark) rec->flags |= kPartTimeTeacher;
    const bool supervisionStands = !old || f.At(layout.supervision[0] - 1) == ',';
    for (int k = 0; k < 3; ++k) {
        rec->supervision[k] = supervisionStands ? f.Number(layout.supervision[k], 3) : 0;
    }
    // In layouts without this column the number keeps the 0 from the reset of the record.
    if (layout.number >= 0) rec->number = f.Number(layout.number, 5);
}

std::string FormatTeacherLine(const TeacherRec& rec) {
    const TeacherLayout& layout = LayoutOfDataVersion(g_dataVersion);
    const int width = layout.codeWidth;
    FixedLine line(layout.length);
    line.Code(0, rec.code, width);
    // Writes a field together with the comma before it, and skips both when the layout has no such
    // column.
    auto code = [&](int column, const char* value) {
        if (column < 0) return;
        line.Comma(column - 1).Code(column, value, width);
    };
    auto number = [&](int column, int value, int digits) {
        if (column < 0) return;
        line.Comma(column - 1).Number(column, value, digits);
    };
    code(layout.duty[0], rec.dutyCodes[0]);
    code(layout.duty[1], rec.dutyCodes[1]);
    code(layout.area, rec.subjectAreaCode);
    for (int k = 0; k < 5; ++k) code(layout.meeting[k], rec.meetingCodes[k]);
    code(layout.homeroom, rec.homeroomClassCode);
    number(layout.consecutive, rec.consecutiveMax, 3);
    number(layout.daily, rec.dailyMax, 3);
    number(layout.weekly, rec.weeklyLoad, 3);
    line.Comma(layout.partTime - 1)
        .Text(layout.partTime, (rec.flags & kPartTimeTeacher) != 0 ? kPartTimeMark : kFullTimeMark,
              2);
    for (int k = 0; k < 3; ++k) number(layout.supervision[k], rec.supervision[k], 3);
    number(layout.number, rec.number, 5);
    return line.str();
}

int ReadTeacherFile(std::string_view folder, std::string_view baseName) {
    return ReadNamedRecordLines(folder, baseName, kTeacherCaption, g_teachers, g_teacherCount,
                                g_maxTeachers, g_teachersModified, IsTeacherLine, ParseTeacherLine);
}

int WriteTeacherFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_teachers, g_teacherCount, g_teachersModified,
                            CodeBeginsWith('T'), FormatTeacherLine);
}

}  // namespace kvr
