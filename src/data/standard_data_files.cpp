/*
 * Builds whole data files out of others in the same folder: KVRLESB0 from the subject names in
 * kvrlcob0, then KVRPIEB0 from KVRLESB0 paired with the classes of KVRCLAB0. Each conversion loads
 * its input through ReadBody, collects every output line in memory and hands them to WriteAll
 * last, so bad input or too many codes ends it before the writer is opened. The piece conversion
 * reads what the subject conversion writes, so that one goes first when both are run. Both return
 * 0 when the file was written and 1 otherwise.
 */
#include "data/standard_data_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/piece_file.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/subject_files.h"
#include "data/subject_name_file.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

// The lines of a data file after its header; false when it is missing,
// empty or has a bad header.
bool ReadBody(std::string_view folder, std::string_view baseName, std::vector<std::string>* lines,
              int* version) {
    // g_dataPath is shared, so it has to be set for this file right before the open.
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return false;
    std::string line;
    if (reader.NextLine(&line) == 0) return false;
    *version = CheckDataFileHeader(line);
    if (*version < 0) return false;
    while (reader.NextLine(&line) != 0) lines->push_back(line);
    return true;
}

// The line as the image readers see it: blank-padded to a fixed width.
std::string Padded(const std::string& line) {
    std::string padded = line;
    // Callers index fixed columns such as 20, which a short line would not reach; a longer line
    // keeps its length.
    if (padded.size() < 256) padded.resize(256, ' ');
    return padded;
}

void ShortCode(char* code, char letter, int number) {
    char text[16];
    // Four digits at least: 'L' and 7 give "L0007".
    std::snprintf(text, sizeof text, "%c%04d", letter, number);
    CopyCode(code, text);
}

int WriteAll(std::string_view folder, std::string_view baseName,
             const std::vector<std::string>& lines) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return 1;
    writer.WriteHeader();
    for (const std::string& line : lines) writer.WriteLine(line);
    return writer.Finish() == kWritten ? 0 : 1;
}

}  // namespace

// Fills the head row only; continuation rows for further teachers are the caller's to add. The
// codes are copied as kCodeLength bytes, not up to a terminator.
void MakeSubjectFromSubjectName(const char* code, SubjectRec* out, const SubjectNameRec& name) {
    *out = SubjectRec{};
    std::memcpy(out->code, code, kCodeLength);
    std::memcpy(out->subjectNameCode, name.code, kCodeLength);
    SetNoneCode(out->subjectAreaCode, 'S');
    SetNoneCode(out->teacherCode, 'T');
    SetNoneCode(out->roomCode, 'R');
    out->rowCount = name.teachers;
    out->classCount = 1;
    out->consecutiveLength = 1;
    out->units = name.units;
}

int ConvertOldSubjectFile(std::string_view folder, int cycleWeeks) {
    if (g_envUpdate == kReadOnlyUpdate) return 1;
    std::vector<std::string> names;
    int version = 0;
    // The subject-name file is read at the columns of its own version.
    if (!ReadBody(folder, "kvrlcob0", &names, &version)) return 1;
    std::vector<std::string> out;
    int k = 0;
    for (const std::string& line : names) {
        if (line.empty() || line[0] != 'L') continue;
        SubjectNameRec name;
        ParseSubjectNameLine(&name, Padded(line), version);
        if (IsNoneCode(name.code, 'L')) continue;
        // Counted after the skips, so the new codes run without gaps.
        if (++k > kMostStandardCodes) return 1;
        char code[kCodeLength];
        ShortCode(code, 'L', k);
        SubjectRec subject;
        MakeSubjectFromSubjectName(code, &subject, name);
        // Units are scaled to the whole cycle: 3 units over 2 weeks become 6.
        subject.units *= cycleWeeks;
        out.push_back(FormatSubjectLine(subject));
        // The head stands for the first teacher, so 3 teachers give two continuation rows, and 0
        // or 1 give none.
        for (int r = 2; r <= name.teachers; ++r) {
            SubjectRec cont;
            MakeSubjectContRow(&cont);
            out.push_back(FormatSubjectLine(cont));
        }
    }
    return WriteAll(folder, "KVRLESB0", out);
}

// Classes are the outer loop: two classes with three matching subjects each give P0001 to P0003
// for the first and P0004 to P0006 for the second.
int ConvertSubjectsToPieces(std::string_view folder) {
    if (g_envUpdate == kReadOnlyUpdate) return 1;
    std::vector<std::string> subjects, classes;
    int subjectVersion = 0, classVersion = 0;
    if (!ReadBody(folder, "KVRLESB0", &subjects, &subjectVersion)) return 1;
    if (!ReadBody(folder, "KVRCLAB0", &classes, &classVersion)) return 1;
    std::vector<std::string> out;
    int p = 0;
    for (const std::string& classLine : classes) {
        if (classLine.empty() || classLine[0] != 'C') continue;
        const std::string cls = Padded(classLine);
        for (const std::string& subjectLine : subjects) {
            const std::string s = Padded(subjectLine);
            // Continuation rows begin with 'L' too, so they need their own test.
            if (s[0] != 'L' || s.compare(0, 5, "LCONT") == 0) continue;
            // Column 20 ends the ten-character field at 11; a subject pairs only with classes
            // whose line has the same character there.
            if (s.compare(11, 10, "L999999999") == 0 || s[20] != cls[20]) continue;
            if (++p > kMostStandardCodes) return 1;
            SubjectRec subject;
            ParseSubjectLine(&subject, s, subjectVersion);
            PieceRec piece{};
            ShortCode(piece.code, 'P', p);
            std::memcpy(piece.subjectCode, subject.code, kCodeLength);
            std::memcpy(piece.classCode, cls.data(), kCodeLength);
            piece.classRows = subject.classCount;
            piece.teacherCount = subject.rowCount;
            piece.kind =
                PieceKindOf(subject.classCount, subject.rowCount, subject.consecutiveLength);
            // Codes count from 1 but the row passed here from 0: P0001 goes with 0.
            out.push_back(FormatPieceLine(piece, p - 1));
        }
    }
    return WriteAll(folder, "KVRPIEB0", out);
}

}  // namespace kvr
