// The rows of the lists of named files (timetables, sheet-change sets, exam
// timetables) the data-set choice and the timetable file manager show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct NamedFileRow {
    std::string fileName;  // the full name, as listed
    std::string size;      // six characters, right-aligned
    std::string date;      // nine: a blank and yy/mm/dd (month right-aligned)
    std::string time;      // eight: hh:mm:ss
};

// The files of a folder whose extension is the given one in any case
// (without its dot), in the order of their names. A folder that cannot be
// read gives none.
std::vector<NamedFileRow> ListNamedFiles(std::string_view folder, std::string_view extension);

// The cells of a row from its parts; the time is local time.
NamedFileRow MakeNamedFileRow(std::string_view fileName, std::uint64_t size, int year, int month,
                              int day, int hour, int minute, int second);

// The timetable a sheet-change set belongs to: line 2 of its .SPU head up to
// the first blank and ".KVR"; "--------" when the line is empty or the head
// cannot be read (the rows after it are listed all the same).
std::string SheetChangeTimetableColumn(std::string_view folder, std::string_view fileName);

// The row whose file is the span's timetable, -1 when none.
int MarkedRowOf(const std::vector<NamedFileRow>& rows, std::string_view spanTimetable);

inline constexpr char kMarkCell[] = "  ●  ";
inline constexpr char kNoMarkCell[] = "      ";

}  // namespace kvr
