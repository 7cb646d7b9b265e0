/*
 * Converts the two elective-group tables to and from fixed-column text lines. Each reader empties
 * its table, opens the file image, takes in the lines it recognises and clears the modified flag,
 * even after a failure; each writer hands its rows, a filter and a format function to
 * WriteRecordLines. The Parse and Format functions share the column constants, so a changed column
 * moves in both directions at once.
 */
#include "data/elective_group_files.h"

#include <cstring>

#include "base/fixed_field.h"
#include "data/block_file_reader.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/record_line_files.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr const char* kCaption = "選択群設定";
// Class line.
constexpr int kNumber = 11, kClass = 15;
// Group line.
constexpr int kMembers = 11, kFrames = 15, kMask = 19, kName = 31, kSubject = 52, kExpanded = 63;

bool IsGroupLine(std::string_view line) {
    // The second letter keeps out "XCONT" lines, which also begin with X. The line needs at least
    // two characters, which the full-width image lines have.
    return line[0] == 'X' && line[1] != 'C';
}

}  // namespace

// spareNumber has no column in the file, so it is 0 after reading.
void ParseElectiveGroupClassLine(ElectiveGroupClassRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = ElectiveGroupClassRec{};
    f.Code(rec->groupCode, 0, false);
    rec->number = f.Number(kNumber, 3);
    f.Code(rec->classCode, kClass, false);
}

std::string FormatElectiveGroupClassLine(const ElectiveGroupClassRec& rec) {
    FixedLine line;
    line.Code(0, rec.groupCode, kCodeLength);
    line.Comma(kNumber - 1).Number(kNumber, rec.number, 3);
    line.Comma(kClass - 1).Code(kClass, rec.classCode, kCodeLength);
    return line.str();
}

int ReadElectiveGroupFile(std::string_view folder, std::string_view baseName) {
    if (g_electiveGroupClasses == nullptr) return 1;  // not in this edition
    // Emptied before the file is opened, so a failed open leaves no rows of the earlier data.
    g_electiveGroupClassCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, kCaption, &version);
    if (result == 0) {
        char line[kImageLineWidth];
        while (image.NextLine(line, kImageLineWidth) != nullptr) {
            const std::string_view text(line, kImageLineWidth);
            if (!IsGroupLine(text)) continue;
            // Tested before storing: a full table ends the reading with -1, and the rows stored so
            // far remain.
            if (g_electiveGroupClassCount >= g_maxElectiveGroupClasses) {
                result = -1;
                break;
            }
            ParseElectiveGroupClassLine(&g_electiveGroupClasses[g_electiveGroupClassCount++], text);
        }
    }
    g_electiveGroupClassesModified = 0;
    return result;
}

int WriteElectiveGroupFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(
        folder, baseName, g_electiveGroupClasses, g_electiveGroupClassCount,
        g_electiveGroupClassesModified,
        [](const ElectiveGroupClassRec& rec) { return rec.groupCode[0] == 'X'; },
        FormatElectiveGroupClassLine);
}

// Columns count from 0, with a comma before each field but the first: the code takes 0 to 9, the
// comma 10, the member count 11 to 13. The mask's eleven columns fit even -2147483648.
void ParseElectiveGroupLine(ElectiveGroupRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = ElectiveGroupRec{};
    f.Code(rec->code, 0, false);
    rec->memberCount = f.Number(kMembers, 3);
    rec->frames = f.Number(kFrames, 3);
    rec->frameMask = f.Number(kMask, 11);
    CopyTextDbcsSafe(rec->name, f.Slice(kName, 20), sizeof rec->name);
    f.Code(rec->memberSubjectCode, kSubject, false);
    rec->expanded = f.Number(kExpanded, 1);
}

void ParseElectiveGroupContLine(ElectiveGroupRec* rec, std::string_view line) {
    // Both line types share one layout. The code is then set to the marker whatever the line held.
    ParseElectiveGroupLine(rec, line);
    CopyCode(rec->code, "XCONT");
    rec->expanded = 0;
}

std::string FormatElectiveGroupLine(const ElectiveGroupRec& rec) {
    FixedLine line;
    line.Code(0, rec.code, kCodeLength);
    line.Comma(kMembers - 1).Number(kMembers, rec.memberCount, 3);
    line.Comma(kFrames - 1).Number(kFrames, rec.frames, 3);
    line.Comma(kMask - 1).Number(kMask, rec.frameMask, 11);
    line.Comma(kName - 1).Text(kName, std::string_view(rec.name, sizeof rec.name), 20);
    line.Comma(kSubject - 1).Code(kSubject, rec.memberSubjectCode, kCodeLength);
    line.Comma(kExpanded - 1).Number(kExpanded, rec.expanded, 1);
    return line.str();
}

int ReadElectiveListFile(std::string_view folder, std::string_view baseName) {
    if (g_electiveGroups == nullptr) return 1;  // not in this edition
    g_electiveGroupCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, kCaption, &version);
    if (result == 0) {
        result = ReadBlockLines(
            image, ElectiveGroupTable(), IsGroupLine, [](std::string_view) { return false; },
            ParseElectiveGroupLine, ParseElectiveGroupContLine,
            [](ElectiveGroupRec& rec) -> int& { return rec.memberCount; });
    }
    g_electiveGroupsModified = 0;
    return result;
}

int WriteElectiveListFile(std::string_view folder, std::string_view baseName) {
    // Continuation rows begin with X too, so they are written along with their heads.
    return WriteRecordLines(folder, baseName, g_electiveGroups, g_electiveGroupCount,
                            g_electiveGroupsModified, CodeBeginsWith('X'), FormatElectiveGroupLine);
}

}  // namespace kvr
