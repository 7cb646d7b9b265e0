/*
 * Reads a name-code file into the global table g_nameDict and writes that table back as lines of
 * fixed columns. Reading parses each line, drops repeated codes, then adds missing none entries
 * and sorts, because the dictionary's binary search needs code order. Writing formats the entries
 * in table order. The two share g_nameDictModified: reading sets it for input in the old layout,
 * and a successful save clears it.
 */
#include "data/name_code_file.h"

#include <cstring>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/tables.h"

namespace kvr {

int ParseNameCodeLine(NameDictEntry* entry, std::string_view line) {
    // 27 is the current layout's width: 10 + 1 + 10 + 1 + 5. A shorter line leaves entry
    // untouched.
    if (line.size() < 27) return 0;
    if (line[5] == ',') {
        WidenOldCode(entry->code, line.substr(0, 5));
        CopyTextDbcsSafe(entry->name, line.substr(6, 10), 10);
        // Column 16 follows a 5-byte code, a comma and a 10-byte name. Without a comma there the
        // line has no abbreviation, and the first three bytes of the name serve.
        if (line[16] == ',') {
            CopyTextDbcsSafe(entry->abbreviation, line.substr(17, 5), 5);
        } else {
            CopyTextDbcsSafe(entry->abbreviation, std::string_view(entry->name, 3), 5);
        }
        return 1;
    }
    std::memcpy(entry->code, line.data(), kCodeLength);
    CopyTextDbcsSafe(entry->name, line.substr(11, 10), 10);
    CopyTextDbcsSafe(entry->abbreviation, line.substr(22, 5), 5);
    return 0;
}

std::string FormatNameCodeLine(const NameDictEntry& entry) {
    std::string line(entry.code, static_cast<std::size_t>(WrittenCodeWidth()));
    line += ',';
    line.append(entry.name, sizeof entry.name);
    line += ',';
    line.append(entry.abbreviation, sizeof entry.abbreviation);
    return line;
}

int ReadNameCodeFile(std::string_view folder, std::string_view baseName) {
    // Emptied before the file is looked for, so a missing file does not leave the previous
    // folder's names in place.
    g_nameDictCount = 0;
    MakeDataFilePaths(folder, baseName);
    if (!FileExists(g_dataPath)) return 1;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "名称コード", &version);
    bool oldLine = false;
    if (result == 0) {
        char line[kImageLineWidth];
        while (image.NextLine(line, kImageLineWidth) != nullptr) {
            if (line[0] == ' ') continue;
            NameDictEntry entry;
            const bool old = ParseNameCodeLine(&entry, std::string_view(line, kImageLineWidth));
            // Of two lines with one code the first wins.
            if (FindNameDictEntry(entry.code, g_nameDictCount) >= 0) continue;
            if (g_nameDict == nullptr || g_nameDictCount >= g_maxNameDictEntries) {
                result = -1;
                break;
            }
            g_nameDict[g_nameDictCount++] = entry;
            oldLine = oldLine || old;
        }
    }
    EnsureNoneNameEntries();
    // Needed even when no none entry was missing: nothing else has ordered the lines read.
    SortNameDict();
    // Assigned last, because inserting a none entry sets the flag too; only old-layout input
    // leaves it set here.
    g_nameDictModified = (oldLine || version == kOldLayoutVersion) ? 1 : 0;
    return result;
}

int WriteNameCodeFile(std::string_view folder, std::string_view baseName) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 1; n <= g_nameDictCount; ++n) {
        // Exam slots live in the dictionary only while an exam timetable is open.
        if (g_nameDict[n - 1].code[0] == 'D') continue;
        writer.WriteLine(FormatNameCodeLine(g_nameDict[n - 1]));
    }
    const int result = writer.Finish();
    // A failed save returns with the modified flag as it was.
    if (result != kWritten) return result;
    g_nameDictModified = 0;
    // Every span keeps its own dictionary: the whole year's names reach a
    // span only with the records carried into it.
    return kWritten;
}

}  // namespace kvr
