/*
 * Moves the class and room tables between memory and fixed-column text, one record to a line. Each
 * reader gives the shared line reader a test that picks out its own lines and a parser that fills
 * one record; each writer gives a filter on the code's first letter and a formatter. Tests and
 * parsers take the file's version, because codes are shorter in the old layout and the columns
 * after them lie further left. Writers take their columns from WrittenCodeWidth() instead.
 */
#include "data/class_room_files.h"

#include "data/fixed_line.h"
#include "data/record_line_files.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

// The old layout has four digits after the letter, the other nine, so C9999 is none in an old file
// while C999912345 is an ordinary code in a newer one.
bool IsNoneLine(const LineFields& f, bool old) {
    return old ? f.Slice(1, 4) == "9999" : f.Slice(1, 9) == "999999999";
}

}  // namespace

bool IsClassLine(std::string_view line, int version) {
    const LineFields f(line);
    const bool old = version == kOldLayoutVersion;
    if (f.At(0) != 'C' || IsNoneLine(f, old)) return false;
    if (old) return f.At(6) == 'G';
    // Outside the old layout, a version of 4 or lower yields no class lines at all, whatever the
    // line holds.
    return version > 4 && f.At(11) == 'G';
}

void ParseClassLine(SchoolClassRec* rec, std::string_view line, int version) {
    const LineFields f(line);
    const bool old = version == kOldLayoutVersion;
    *rec = SchoolClassRec{};
    f.Code(rec->code, 0, old);
    f.Code(rec->gradeCode, old ? 6 : 11, old);
}

std::string FormatClassLine(const SchoolClassRec& rec) {
    const int width = WrittenCodeWidth();
    // The grade code follows the comma: width 10 puts it at column 11 and width 5 at column 6, the
    // two places ParseClassLine reads.
    return FixedLine()
        .Code(0, rec.code, width)
        .Comma(width)
        .Code(width + 1, rec.gradeCode, width)
        .str();
}

int ReadClassFile(std::string_view folder, std::string_view baseName) {
    return ReadNamedRecordLines(folder, baseName, "クラス情報", g_classes, g_classCount,
                                g_maxClasses, g_classesModified, IsClassLine, ParseClassLine);
}

int WriteClassFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_classes, g_classCount, g_classesModified,
                            CodeBeginsWith('C'), FormatClassLine);
}

bool IsRoomLine(std::string_view line, int version) {
    const LineFields f(line);
    return f.At(0) == 'R' && !IsNoneLine(f, version == kOldLayoutVersion);
}

void ParseRoomLine(RoomRec* rec, std::string_view line, int version) {
    const LineFields f(line);
    *rec = RoomRec{};
    if (version == kOldLayoutVersion) {
        f.Code(rec->code, 0, true);
        rec->capacity = f.Number(6, 3);
        // An old line may stop after the first number, which then serves for both: "R0012,040"
        // gives 40 and 40, "R0012,040,020" gives 40 and 20.
        rec->gradeCapacity = f.At(9) == ',' ? f.Number(10, 3) : rec->capacity;
    } else {
        f.Code(rec->code, 0, false);
        rec->capacity = f.Number(11, 3);
        rec->gradeCapacity = f.Number(15, 3);
    }
}

std::string FormatRoomLine(const RoomRec& rec) {
    const int width = WrittenCodeWidth();
    // With width 5 the second comma lands on column 9, where ParseRoomLine looks for it in an old
    // line; with width 10 the numbers start at 11 and 15.
    return FixedLine()
        .Code(0, rec.code, width)
        .Comma(width)
        .Number(width + 1, rec.capacity, 3)
        .Comma(width + 4)
        .Number(width + 5, rec.gradeCapacity, 3)
        .str();
}

int ReadRoomFile(std::string_view folder, std::string_view baseName) {
    return ReadNamedRecordLines(folder, baseName, "教室情報", g_rooms, g_roomCount, g_maxRooms,
                                g_roomsModified, IsRoomLine, ParseRoomLine);
}

int WriteRoomFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_rooms, g_roomCount, g_roomsModified,
                            CodeBeginsWith('R'), FormatRoomLine);
}

}  // namespace kvr
