/*
 * Moves subject names between the global name table and their file. Reading takes each 'L' line of
 * the opened image through ParseSubjectNameLine into the table; writing hands the table to
 * WriteRecordLines with FormatSubjectNameLine as formatter. Parser and formatter must keep the
 * same field order, since the columns follow from the code and name widths alone. Counting walks a
 * file in the same way but leaves the table alone.
 */
#include "data/subject_name_file.h"

#include <cstring>
#include <vector>

#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/native_path.h"
#include "data/record_line_files.h"
#include "data/settings.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr const char* kCaption = "科目名称";

// Columns of a layout with code width L and name width W.
struct Layout {
    int codeWidth;
    int nameWidth;
    // The 2 stands for the commas after code and name; each later column adds a 3-digit number and
    // its comma. Widths 10 and 20 put the three fields at 32, 36 and 40.
    int Teachers() const { return codeWidth + nameWidth + 2; }
    int Units() const { return codeWidth + nameWidth + 6; }
    int Abbreviation() const { return codeWidth + nameWidth + 10; }
};

// Files of data version 5 hold 10-byte names; every later version 20.
Layout LayoutOfVersion(int version) {
    if (version == kOldLayoutVersion) return {5, 10};
    if (version == 5) return {kCodeLength, 10};
    return {kCodeLength, 20};
}

int Number(std::string_view line, int column) {
    return ParseFixedInt(line.substr(column), 3);
}

}  // namespace

int ParseSubjectNameLine(SubjectNameRec* rec, std::string_view line, int version) {
    // The widest layout ends at 10 + 20 + 10 + 5 = 45, so the columns taken below lie inside the
    // view. A shorter view returns 0 with rec untouched.
    if (line.size() < 50) return 0;
    const Layout layout = LayoutOfVersion(version);
    const bool old = version == kOldLayoutVersion;
    if (old) {
        WidenOldCode(rec->code, line.substr(0, 5));
    } else {
        std::memcpy(rec->code, line.data(), kCodeLength);
    }
    CopyTextDbcsSafe(rec->name, line.substr(layout.codeWidth + 1, layout.nameWidth), 20);
    rec->teachers = Number(line, layout.Teachers());
    rec->units = Number(line, layout.Units());
    // In the old layout a comma in column 24 (5 + 10 + 10 - 1, from 0) shows that an abbreviation
    // follows; without it the first five bytes of the name stand in.
    if (old && line[layout.Abbreviation() - 1] != ',') {
        CopyTextDbcsSafe(rec->abbreviation, std::string_view(rec->name, 5), 5);
    } else {
        CopyTextDbcsSafe(rec->abbreviation, line.substr(layout.Abbreviation(), 5), 5);
    }
    return old ? 1 : 0;
}

std::string FormatSubjectNameLine(const SubjectNameRec& rec) {
    const int codeWidth = WrittenCodeWidth();
    std::string line(rec.code, static_cast<std::size_t>(codeWidth));
    line += ',';
    if (EffectiveDataVersion() >= 8) {
        line.append(rec.name, sizeof rec.name);
    } else {
        // The 10-wide field of the older versions holds 8 bytes of the name.
        line += ToField(std::string_view(rec.name, sizeof rec.name), 8) + "  ";
    }
    char number[3];
    IntToFixed(rec.teachers, 3, number);
    (line += ',').append(number, 3);
    IntToFixed(rec.units, 3, number);
    (line += ',').append(number, 3);
    (line += ',').append(rec.abbreviation, sizeof rec.abbreviation);
    return line;
}

int ReadSubjectNameFile(std::string_view folder, std::string_view baseName) {
    // Cleared before opening, so a failed open does not leave the rows of an earlier file.
    g_subjectNameCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, kCaption, &version);
    if (result == 0) {
        char line[kImageLineWidth];
        while (image.NextLine(line, kImageLineWidth) != nullptr) {
            if (line[0] != 'L') continue;
            SubjectNameRec rec;
            ParseSubjectNameLine(&rec, std::string_view(line, kImageLineWidth), version);
            // The first line of a code wins; later lines with the same code are dropped.
            if (FindSubjectNameByCode(rec.code, g_subjectNameCount) > 0) continue;
            // A full table ends the read with -1, but the rows taken so far stay and are still
            // sorted below.
            if (g_subjectNames == nullptr || g_subjectNameCount >= g_maxSubjectNames) {
                result = -1;
                break;
            }
            g_subjectNames[g_subjectNameCount++] = rec;
        }
    }
    // The none row is added before the sort, so that it is placed by its code like the rest.
    if (result != 1) {
        EnsureNoneSubjectName();
        SortSubjectNamesByCode();
    }
    // A table from the old layout no longer matches its file and starts as modified. Set last,
    // this overrides whatever the append and the sort did to the flag.
    g_subjectNamesModified = version == kOldLayoutVersion ? 1 : 0;
    return result;
}

int WriteSubjectNameFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_subjectNames, g_subjectNameCount,
                            g_subjectNamesModified, CodeBeginsWith('L'), FormatSubjectNameLine);
}

int CountSubjectNameCodes(std::string_view folder, std::string_view baseName) {
    FileImage image;
    int version = 0;
    const int opened = OpenDataImage(image, folder, baseName, kCaption, &version);
    if (opened == -1) return -1;
    if (opened == 2) return -3;
    // OpenDataImage gives 1 whether or not the file is there, so its existence tells an empty file
    // (-2) from a missing one (1).
    if (opened == 1) return FileExists(g_dataPath) ? -2 : 1;
    std::vector<std::string> codes;
    char line[kImageLineWidth];
    while (image.NextLine(line, kImageLineWidth) != nullptr) {
        if (line[0] != 'L') continue;
        char code[kCodeLength];
        if (version == kOldLayoutVersion) {
            WidenOldCode(code, std::string_view(line, 5));
        } else {
            std::memcpy(code, line, kCodeLength);
        }
        std::string text(code, kCodeLength);
        bool seen = false;
        for (const std::string& c : codes) seen = seen || c == text;
        if (!seen) codes.push_back(text);
    }
    return static_cast<int>(codes.size());
}

}  // namespace kvr
