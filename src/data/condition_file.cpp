/*
 * Loads and saves a line-based data file that holds a header, numbered lines of integers and then
 * pair conditions. The integers are reached only through the pointers in s_binding, so parsing and
 * formatting work on whatever storage was bound last, and binding has to come before a load meant
 * for that storage. One mapping from line number to pointers serves both directions, which keeps
 * the two layouts alike. Pair conditions go to and from the shared table instead, and
 * g_rulesModified is cleared only when a load or save succeeds.
 */
#include "data/condition_file.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_line_reader.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/fixed_line.h"
#include "data/opened_file.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_pair_conditions.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kConditionFileLineWidth = 256;

int s_priorities[16] = {0, 9, 6, 3, 2, 2, 6, 6, 6, 5, 4, 5, 2, 4, 2, 1};
int s_meetingsCount = 1;
int s_lunchBreaksRun = 1;
int s_homeroomCounts = 1;
int s_spares[2] = {1, 1};
int s_considerThreshold = 2;
int s_absoluteThreshold = 5;

ConditionFileBinding s_binding = {s_priorities,        &s_meetingsCount, &s_lunchBreaksRun,
                                  &s_homeroomCounts,   s_spares,         &s_considerThreshold,
                                  &s_absoluteThreshold};

// The four values of a numbered line (lines 1 to 5), nullptr where the line
// holds fewer.
void ValuesOfLine(int n, int* values[4]) {
    const ConditionFileBinding& b = s_binding;
    for (int k = 0; k < 4; ++k) values[k] = nullptr;
    if (n >= 1 && n <= 3) {
        for (int k = 0; k < 4; ++k) values[k] = &b.priorities[(n - 1) * 4 + k + 1];
    } else if (n == 4) {
        for (int k = 0; k < 3; ++k) values[k] = &b.priorities[13 + k];
        values[3] = b.meetingsCount;
    } else if (n == 5) {
        values[0] = b.lunchBreaksRun;
        values[1] = b.homeroomCounts;
        values[2] = &b.spares[0];
        values[3] = &b.spares[1];
    } else if (n == 6) {
        values[0] = b.considerThreshold;
        values[1] = b.absoluteThreshold;
    }
}

}  // namespace

void BindConditionFile(const ConditionFileBinding& binding) {
    // Only the pointers are copied, so the bound storage must outlive every later read, write or
    // parse.
    s_binding = binding;
    if (s_binding.spares == nullptr) s_binding.spares = s_spares;
}

const ConditionFileBinding& ConditionFileValues() {
    return s_binding;
}

void ResetConditionFileStorage() {
    // Repeats the initial values of the statics above, so a change to one belongs in both. Storage
    // bound from elsewhere is not reset.
    const int priorities[16] = {0, 9, 6, 3, 2, 2, 6, 6, 6, 5, 4, 5, 2, 4, 2, 1};
    std::memcpy(s_priorities, priorities, sizeof s_priorities);
    s_meetingsCount = s_lunchBreaksRun = s_homeroomCounts = 1;
    s_spares[0] = s_spares[1] = 1;
    s_considerThreshold = 2;
    s_absoluteThreshold = 5;
}

void ParseConditionLine(int n, std::string_view line) {
    int* values[4];
    ValuesOfLine(n, values);
    const LineFields f(line);
    for (int k = 0; k < 4; ++k) {
        // Fields are three wide and start at columns 0, 4, 8 and 12. A line number outside 1 to 6
        // has no pointers and stores nothing.
        if (values[k] != nullptr) *values[k] = f.Number(k * 4, 3);
    }
}

std::string FormatConditionLine(int n) {
    int* values[4];
    ValuesOfLine(n, values);
    FixedLine line;
    for (int k = 0; k < 4 && values[k] != nullptr; ++k) {
        if (k > 0) line.Comma(k * 4 - 1);
        line.Number(k * 4, *values[k], 3);
    }
    return line.str();
}

int ParsePairConditionLine(std::string_view line, SubjectPairConditionRec* rec) {
    const LineFields f(line);
    if (f.At(0) != 'L') return -1;
    *rec = SubjectPairConditionRec{};
    // A comma in column 5 marks five-character codes, with B at 6 and the level at 12; otherwise
    // the codes take ten, with B at 11 and the level at 22.
    if (f.At(5) == ',') {
        f.Code(rec->subjectNameCodeA, 0, true);
        // Only A chosen: B stays ten blanks.
        if (f.Slice(6, 5) == "     ") {
            std::memset(rec->subjectNameCodeB, ' ', kCodeLength);
        } else {
            f.Code(rec->subjectNameCodeB, 6, true);
        }
        rec->level = f.Number(12, 3);
    } else {
        f.Code(rec->subjectNameCodeA, 0, false);
        f.Code(rec->subjectNameCodeB, 11, false);
        rec->level = f.Number(22, 3);
    }
    return 0;
}

std::string FormatPairConditionLine(const SubjectPairConditionRec& rec) {
    // The width decides every column: 5 puts the level at 12 and 10 puts it at 22, the two places
    // the parser looks.
    const int w = WrittenCodeWidth();
    return FixedLine()
        .Code(0, rec.subjectNameCodeA, w)
        .Comma(w)
        .Code(w + 1, rec.subjectNameCodeB, w)
        .Comma(2 * w + 1)
        .Number(2 * w + 2, rec.level, 3)
        .str();
}

int ReadConditionFile(std::string_view folder, std::string_view baseName) {
    // Emptied before the file is opened, so a missing or rejected file leaves no pair conditions,
    // while the numbered values stay as they were.
    g_subjectPairConditionCount = 0;
    MakeDataFilePaths(folder, baseName);
    const OpenedFile file(g_dataPath);
    if (file.get() == nullptr) return 1;
    char line[kConditionFileLineWidth];
    if (ReadFixedLine(line, kConditionFileLineWidth, file.get()) == nullptr) return 1;
    if (CheckDataFileHeader(std::string_view(line, kConditionFileLineWidth)) < 0) return 2;
    int numbered = 0;
    while (ReadFixedLine(line, kConditionFileLineWidth, file.get()) != nullptr) {
        const std::string_view text(line, kConditionFileLineWidth);
        // Pair lines are known by their first letter and do not advance the count, so they cannot
        // shift the numbered lines.
        if (line[0] == 'L') {
            SubjectPairConditionRec rec;
            if (ParsePairConditionLine(text, &rec) == 0) AppendSubjectPairCondition(rec);
            continue;
        }
        ++numbered;
        ParseConditionLine(numbered, text);
    }
    g_rulesModified = 0;
    return 0;
}

int WriteConditionFile(std::string_view folder, std::string_view baseName) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 1; n <= 6; ++n) writer.WriteLine(FormatConditionLine(n));
    for (int n = 0; n < g_subjectPairConditionCount; ++n) {
        writer.WriteLine(FormatPairConditionLine(g_subjectPairConditions[n]));
    }
    const int result = writer.Finish();
    // A failed save keeps the flag as it was, so the changes still count as unsaved.
    if (result == kWritten) g_rulesModified = 0;
    return result;
}

}  // namespace kvr
