/*
 * Builds the text rows for lists of named files and finds which row belongs to a span.
 * ListNamedFiles filters a folder by extension, has MakeNamedFileRow format each hit and sorts the
 * rows by name; MarkedRowOf then searches such rows. SheetChangeTimetableColumn stands apart and
 * reads its cell from inside the file.
 */
#include "datasets/named_file_list.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/date_stamp.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/text_file_reader.h"
#include "datasets/timetable_names.h"

namespace kvr {

namespace {

// Needs at least one character before the dot, so ".KVR" alone does not match "KVR". Only ASCII
// letters are folded to upper case; other bytes must be equal.
bool HasExtension(const std::string& name, std::string_view extension) {
    if (name.size() <= extension.size() || name[name.size() - extension.size() - 1] != '.')
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char a = name[name.size() - extension.size() + i];
        char b = extension[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        if (a != b) return false;
    }
    return true;
}

}  // namespace

NamedFileRow MakeNamedFileRow(std::string_view fileName, std::uint64_t size, int year, int month,
                              int day, int hour, int minute, int second) {
    NamedFileRow row;
    row.fileName = std::string(fileName);
    char text[64];
    // The width is a minimum: 1234 gives two blanks and "1234", while a size of seven digits makes
    // the cell longer than six.
    std::snprintf(text, sizeof text, "%6llu", static_cast<unsigned long long>(size));
    row.size = text;
    // 5 March 2024 becomes " 24/ 3/05": the month is padded with a blank, the day with a zero.
    std::snprintf(text, sizeof text, " %02d/%2d/%02d", year % 100, month, day);
    row.date = text;
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    row.time = text;
    return row;
}

std::vector<NamedFileRow> ListNamedFiles(std::string_view folder, std::string_view extension) {
    std::vector<NamedFileRow> rows;
    std::error_code ec;
    std::filesystem::directory_iterator it(FsPath(folder.empty() ? "." : folder), ec);
    if (ec) return rows;
    for (const auto& entry : it) {
        const std::string name = StoredName(entry.path().filename());
        if (!HasExtension(name, extension) || !entry.is_regular_file(ec)) continue;
        const std::uint64_t size = entry.file_size(ec);
        const std::tm t = LocalWriteTime(entry.last_write_time(ec));
        rows.push_back(MakeNamedFileRow(name, ec ? 0 : size, t.tm_year + 1900, t.tm_mon + 1,
                                        t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec));
    }
    // Names are unique within a folder: the order is fixed whatever the
    // file system lists first.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Insertion sort by byte value, so upper-case ASCII names come before lower-case ones.
        for (std::size_t j = i; j > 0 && rows[j].fileName < rows[j - 1].fileName; --j)
            std::swap(rows[j], rows[j - 1]);
    }
    return rows;
}

std::string SheetChangeTimetableColumn(std::string_view folder, std::string_view fileName) {
    CTextFileReader reader;
    std::string line;
    // Both reads go into the same string, so the second line replaces the first and is the one
    // parsed below.
    if (reader.Open(JoinFolder(folder, fileName)) != 0 || reader.NextLine(&line) != 1 ||
        reader.NextLine(&line) != 1)
        return "--------";
    const std::size_t blank = line.find(' ');
    // Without a blank, find gives npos and substr takes the whole line. "PLAN1 x" yields
    // "PLAN1.KVR"; a line that starts with a blank yields the dashes.
    const std::string name = line.substr(0, blank);
    return name.empty() ? "--------" : name + ".KVR";
}

int MarkedRowOf(const std::vector<NamedFileRow>& rows, std::string_view spanTimetable) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (IsSpanTimetableFile(rows[i].fileName, spanTimetable)) return static_cast<int>(i);
    return -1;
}

}  // namespace kvr
