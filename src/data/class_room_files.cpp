#include "data/class_room_files.h"

#include "data/data_file_writer.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

bool IsNoneLine(const LineFields& f, bool old) {
    return old ? f.Slice(1, 4) == "9999" : f.Slice(1, 9) == "999999999";
}

bool HasNameEntry(const char* code) {
    char name[20];
    return GetNameByCode(code, name) >= 0;
}

// The frame both readers share: every accepted line with a name entry is
// parsed into the next row.
template <class Rec, class Accept, class Parse>
int ReadLines(std::string_view folder, std::string_view baseName, const char* caption, Rec* rows,
              int& count, int capacity, int& modified, Accept accept, Parse parse) {
    count = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, caption, &version);
    if (result == 0) {
        char line[kImageLineWidth];
        while (image.NextLine(line, kImageLineWidth) != nullptr) {
            const std::string_view text(line, kImageLineWidth);
            if (!accept(text, version)) continue;
            if (rows == nullptr || count >= capacity) {
                result = -1;
                break;
            }
            Rec rec{};
            parse(&rec, text, version);
            if (HasNameEntry(rec.code)) rows[count++] = rec;
        }
    }
    modified = version == kOldLayoutVersion ? 1 : 0;
    return result;
}

template <class Rec, class Format>
int WriteLines(std::string_view folder, std::string_view baseName, const Rec* rows, int count,
               char letter, int& modified, Format format) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 0; n < count; ++n) {
        if (rows[n].code[0] == letter) writer.WriteLine(format(rows[n]));
    }
    const int result = writer.Finish();
    if (result == kWritten) modified = 0;
    return result;
}

}  // namespace

bool IsClassLine(std::string_view line, int version) {
    const LineFields f(line);
    const bool old = version == kOldLayoutVersion;
    if (f.At(0) != 'C' || IsNoneLine(f, old)) return false;
    if (old) return f.At(6) == 'G';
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
    return FixedLine()
        .Code(0, rec.code, width)
        .Comma(width)
        .Code(width + 1, rec.gradeCode, width)
        .str();
}

int ReadClassFile(std::string_view folder, std::string_view baseName) {
    return ReadLines(folder, baseName, "クラス情報", g_classes, g_classCount, g_maxClasses,
                     g_classesModified, IsClassLine, ParseClassLine);
}

int WriteClassFile(std::string_view folder, std::string_view baseName) {
    return WriteLines(folder, baseName, g_classes, g_classCount, 'C', g_classesModified,
                      FormatClassLine);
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
        rec->gradeCapacity = f.At(9) == ',' ? f.Number(10, 3) : rec->capacity;
    } else {
        f.Code(rec->code, 0, false);
        rec->capacity = f.Number(11, 3);
        rec->gradeCapacity = f.Number(15, 3);
    }
}

std::string FormatRoomLine(const RoomRec& rec) {
    const int width = WrittenCodeWidth();
    return FixedLine()
        .Code(0, rec.code, width)
        .Comma(width)
        .Number(width + 1, rec.capacity, 3)
        .Comma(width + 4)
        .Number(width + 5, rec.gradeCapacity, 3)
        .str();
}

int ReadRoomFile(std::string_view folder, std::string_view baseName) {
    return ReadLines(folder, baseName, "教室情報", g_rooms, g_roomCount, g_maxRooms,
                     g_roomsModified, IsRoomLine, ParseRoomLine);
}

int WriteRoomFile(std::string_view folder, std::string_view baseName) {
    return WriteLines(folder, baseName, g_rooms, g_roomCount, 'R', g_roomsModified, FormatRoomLine);
}

}  // namespace kvr
