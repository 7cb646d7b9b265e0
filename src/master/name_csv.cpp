#include "master/name_csv.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "base/dbcs.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

// What a UTF-8 file may begin with; no Shift-JIS name file written here does.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Whether a line is whole Shift-JIS text without control bytes.
bool IsCleanLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (IsDbcsLeadByte(b)) {
            if (b == 0xA0 || i + 1 >= line.size() ||
                !IsTrailByte(static_cast<unsigned char>(line[i + 1]))) {
                return false;
            }
            ++i;
        } else if (b < 0x20 || b == 0x7F || b == 0x80 || b >= 0xFD) {
            return false;
        }
    }
    return true;
}

}  // namespace

NameCsvRead SplitNameCsvText(std::string_view bytes, std::vector<std::string>* lines) {
    lines->clear();
    // A UTF-8 file would give names of broken characters.
    if (bytes.substr(0, 3) == kUtf8Mark) return NameCsvRead::kRefused;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const bool ended = end != std::string_view::npos;
        std::string_view line = bytes.substr(start, ended ? end - start : std::string_view::npos);
        if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() + (ended ? 1 : 0) > static_cast<std::size_t>(kNameCsvLineLimit) ||
            !IsCleanLine(line)) {
            lines->clear();
            return NameCsvRead::kRefused;
        }
        lines->emplace_back(line);
        start = ended ? end + 1 : bytes.size();
    }
    return NameCsvRead::kRead;
}

NameCsvRead ReadNameCsvFile(std::string_view path, std::vector<std::string>* lines) {
    lines->clear();
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in) return NameCsvRead::kCannotOpen;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return NameCsvRead::kCannotOpen;
    return SplitNameCsvText(bytes, lines);
}

int CountCsvLines(std::string_view path) {
    std::vector<std::string> lines;
    if (ReadNameCsvFile(path, &lines) != NameCsvRead::kRead) return -1;
    return static_cast<int>(lines.size());
}

bool CsvFirstField(std::string_view line, std::string* field) {
    field->clear();
    std::size_t i = 0;
    while (i < line.size() && line[i] == ',') ++i;
    if (i >= line.size()) return false;
    // Neither a comma nor a double quote can be the second byte of a
    // character, so both are found byte by byte.
    if (line[i] != '"') {
        const std::size_t comma = line.find(',', i);
        field->assign(
            line.substr(i, comma == std::string_view::npos ? line.size() - i : comma - i));
        return true;
    }
    for (++i; i < line.size(); ++i) {
        if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                *field += '"';
                ++i;
                continue;
            }
            break;
        }
        *field += line[i];
    }
    return true;
}

std::string CsvDictionaryName(std::string_view field) {
    return TypedField(field, 8, 10);
}

std::string CsvDictionaryAbbreviation(std::string_view name) {
    return TypedField(name, 3, 5);
}

std::string CsvSubjectName(std::string_view field) {
    return TypedField(field, 20, 20);
}

std::string CsvSubjectAbbreviation(std::string_view name) {
    return TypedField(name, 5, 5);
}

std::string NameCsvLine(std::string_view name) {
    std::string line;
    if (name.find_first_of(",\"") == std::string_view::npos) {
        line.assign(name);
    } else {
        line = "\"";
        for (char c : name) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

bool WriteNameCsvFile(std::string_view path, const std::vector<std::string>& names) {
    const std::string target(path);
    const std::string tmp = target + ".$$$";
    // A name of its own for the backup the commit makes, so that no file of
    // the user's is taken for one.
    std::string bak = target + ".~bk";
    for (int n = 1; FileExists(bak); ++n) bak = target + ".~bk" + std::to_string(n);
    std::FILE* file = OpenFile(tmp, "wb");
    if (file == nullptr) return false;
    bool ok = true;
    for (const std::string& name : names) {
        std::string line = NameCsvLine(name);
        // A first name whose Shift-JIS bytes begin as a UTF-8 byte-order mark
        // would have the file refused as UTF-8: quoted, it reads back whole.
        if (&name == &names.front() && line.compare(0, 3, kUtf8Mark) == 0)
            line = "\"" + line.substr(0, line.size() - 2) + "\"\r\n";
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            ok = false;
            break;
        }
    }
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        RemoveFile(tmp);
        return false;
    }
    if (CommitDataFile(target, bak, tmp) != kCommitted) {
        RemoveFile(tmp);
        return false;
    }
    // The backup served the commit only: the user asked for one file.
    RemoveFile(bak);
    return true;
}

}  // namespace kvr
