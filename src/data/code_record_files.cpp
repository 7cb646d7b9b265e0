/*
 * Reads and writes the four tables whose records are nothing but a code: grades, duties, meetings
 * and subject areas. A kind number from 1 to 4 selects the table through TableOf, and one reader
 * and one writer then treat its rows as plain ten-byte blocks. The reader drops codes that have no
 * entry in the name dictionary, so the dictionary must be loaded first. Subject areas can also be
 * built from that dictionary when their file cannot be opened.
 */
#include "data/code_record_files.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_line_reader.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/duty_rec.h"
#include "data/file_header.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/opened_file.h"
#include "data/settings.h"
#include "data/subject_area_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kCodeLineWidth = 256;

// The table of a kind as the code-only files see it: rows of codes.
struct CodeTable {
    char letter;
    char* rows;  // each record is exactly its 10-byte code
    // A pointer, like modified, so that the shared reader and writer change the table's own
    // globals.
    int* count;
    int capacity;
    int* modified;
};

// Rows are reached by stepping kCodeLength bytes at a time, so a field added to any of these
// records would put every row after the first at the wrong place.
static_assert(sizeof(GradeRec) == kCodeLength && sizeof(DutyRec) == kCodeLength &&
              sizeof(MeetingRec) == kCodeLength && sizeof(SubjectAreaRec) == kCodeLength);

// An unknown kind returns false and leaves *t as it was. The row pointer and capacity are copied
// at the call, so they hold only as long as the table stays where it is.
bool TableOf(int kind, CodeTable* t) {
    switch (kind) {
        case 1:
            *t = {'G', reinterpret_cast<char*>(g_grades), &g_gradeCount, g_maxGrades,
                  &g_gradesModified};
            return true;
        case 2:
            *t = {'A', reinterpret_cast<char*>(g_duties), &g_dutyCount, g_maxDuties,
                  &g_dutiesModified};
            return true;
        case 3:
            *t = {'M', reinterpret_cast<char*>(g_meetings), &g_meetingCount, g_maxMeetings,
                  &g_meetingsModified};
            return true;
        case 4:
            *t = {'S', reinterpret_cast<char*>(g_subjectAreas), &g_subjectAreaCount,
                  g_maxSubjectAreas, &g_subjectAreasModified};
            return true;
        default:
            return false;
    }
}

// Without a file the subject areas are the dictionary's 'S' entries.
int SubjectAreasFromDictionary(const CodeTable& t) {
    // Appends after *t.count, which the caller has already set to zero.
    char none[kCodeLength];
    SetNoneCode(none, 'S');
    for (int n = 0; n < g_nameDictCount; ++n) {
        const char* code = g_nameDict[n].code;
        if (code[0] != 'S' || CodesEqual(code, none)) continue;
        // A full table ends the walk with -1; the areas copied so far stay and the modified flag
        // is not set.
        if (t.rows == nullptr || *t.count >= t.capacity) return -1;
        std::memcpy(t.rows + static_cast<std::ptrdiff_t>(*t.count) * kCodeLength, code,
                    kCodeLength);
        ++*t.count;
    }
    *t.modified = 1;
    return 0;
}

}  // namespace

// Returns 0 when read, 1 for an unknown kind, a file that cannot be opened or one without a first
// line, 2 for a rejected header, and -1 when the table is full. The count is zeroed before the
// file is opened, so a failed read leaves the table empty, not with its former rows.
int ReadSRecordFile(std::string_view folder, std::string_view baseName, int kind) {
    CodeTable t{};
    if (!TableOf(kind, &t)) return 1;
    *t.count = 0;
    MakeDataFilePaths(folder, baseName);
    const OpenedFile file(g_dataPath);
    if (file.get() == nullptr) return kind == 4 ? SubjectAreasFromDictionary(t) : 1;
    char line[kCodeLineWidth];
    if (ReadFixedLine(line, kCodeLineWidth, file.get()) == nullptr) return 1;
    const int version = CheckDataFileHeader(std::string_view(line, kCodeLineWidth));
    if (version < 0) return 2;
    // Also decides the modified flag at the end: a table read from the old layout counts as
    // modified, though nobody has edited it.
    const bool old = version == kOldLayoutVersion;
    int result = 0;
    while (ReadFixedLine(line, kCodeLineWidth, file.get()) != nullptr) {
        if (line[0] != t.letter) continue;
        // Placeholder lines are skipped. In an old file four nines after the letter are enough,
        // otherwise all nine are needed.
        if (old ? std::memcmp(line + 1, "9999", 4) == 0
                : std::memcmp(line + 1, "999999999", 9) == 0) {
            continue;
        }
        // Rows already stored are kept and counted when the table fills up; the rest of the file
        // is not read.
        if (t.rows == nullptr || *t.count >= t.capacity) {
            result = -1;
            break;
        }
        char code[kCodeLength];
        if (old) {
            // Old codes take five columns and are widened here, so that the name lookup and the
            // stored row both use the ten-byte form.
            WidenOldCode(code, std::string_view(line, 5));
        } else {
            std::memcpy(code, line, kCodeLength);
        }
        if (!HasNameEntry(code)) continue;
        std::memcpy(t.rows + static_cast<std::ptrdiff_t>(*t.count) * kCodeLength, code,
                    kCodeLength);
        ++*t.count;
    }
    *t.modified = old ? 1 : 0;
    return result;
}

int WriteSRecordFile(std::string_view folder, std::string_view baseName, int kind) {
    CodeTable t{};
    if (!TableOf(kind, &t)) return kNotWritten;
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    // Rows have no terminator, so each is written by length: width 5 writes the first five bytes
    // of the code, width 10 all of it.
    const int width = WrittenCodeWidth();
    for (int n = 0; n < *t.count; ++n) {
        writer.WriteLine(std::string_view(t.rows + static_cast<std::ptrdiff_t>(n) * kCodeLength,
                                          static_cast<std::size_t>(width)));
    }
    const int result = writer.Finish();
    // The modified flag is cleared only once Finish reports success, so after a failed write the
    // table still counts as unsaved.
    if (result != kWritten) return result;
    *t.modified = 0;
    return kWritten;
}

// The kind numbers here and in the functions below must agree with the cases in TableOf.
int ReadGradeFile(std::string_view folder, std::string_view baseName) {
    return ReadSRecordFile(folder, baseName, 1);
}
int ReadDutyFile(std::string_view folder, std::string_view baseName) {
    return ReadSRecordFile(folder, baseName, 2);
}
int ReadMeetingFile(std::string_view folder, std::string_view baseName) {
    return ReadSRecordFile(folder, baseName, 3);
}
int ReadSubjectAreaFile(std::string_view folder, std::string_view baseName) {
    return ReadSRecordFile(folder, baseName, 4);
}
int WriteGradeFile(std::string_view folder, std::string_view baseName) {
    return WriteSRecordFile(folder, baseName, 1);
}
int WriteDutyFile(std::string_view folder, std::string_view baseName) {
    return WriteSRecordFile(folder, baseName, 2);
}
int WriteMeetingFile(std::string_view folder, std::string_view baseName) {
    return WriteSRecordFile(folder, baseName, 3);
}
int WriteSubjectAreaFile(std::string_view folder, std::string_view baseName) {
    return WriteSRecordFile(folder, baseName, 4);
}

}  // namespace kvr
