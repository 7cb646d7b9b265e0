/*
 * Reads and writes the subject file and the special-subject file as fixed-column lines, in a
 * current layout and an old one with five-character codes. Column tables hold the differences, so
 * one parser and one formatter serve both layouts. Reading goes by the version found in the file,
 * writing by g_dataVersion. Subjects are read by a loop of their own, special subjects through
 * ReadBlockLines. Parsing resolves codes to table rows at once, so teachers and rooms must be
 * loaded before subjects, and subjects before special subjects.
 */
#include "data/subject_files.h"

#include <algorithm>
#include <cstring>

#include "data/block_file_reader.h"
#include "data/data_file_writer.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/record_line_files.h"
#include "data/rooms.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teachers.h"

namespace kvr {

namespace {

// Columns of the subject line: current layout and old layout.
struct SubjectColumns {
    int nameCode, area, rows, teacher, room, classes, length, units, attribute, extra, mark;
};
// Codes are ten wide here and five wide in the old layout, each followed by a comma. Hence the
// name code starts at 11 or 6, and the area at 22 or 12.
constexpr SubjectColumns kSubjectNew = {11, 22, 33, 37, 48, 59, 63, 67, 71, 75, 79};
constexpr SubjectColumns kSubjectOld = {6, 12, 18, 22, 28, 34, 38, 42, 46, 50, 54};

struct SpecialColumns {
    int name, classes, members, member, length, hours, extra, attribute, abbreviation;
};
// The name takes ten columns in both layouts, so the class count stands 11 columns after it: 11 +
// 11 = 22 and 6 + 11 = 17.
constexpr SpecialColumns kSpecialNew = {11, 22, 26, 30, 41, 45, 49, 53, 57};
constexpr SpecialColumns kSpecialOld = {6, 17, 21, 25, 31, 35, 39, 43, 47};

// Values outside 1..30 become 0: 30 stays, 31 turns into 0.
int ValidAttribute(int attribute) {
    return attribute >= 1 && attribute <= 30 ? attribute : 0;
}

// A none teacher gets index 0 without a search. Other teacher codes, and the room code in every
// case, are looked up.
void LookUpIndexes(SubjectRec* rec) {
    rec->teacherIndex = rec->teacherCode[0] == 'T' && IsNoneReference(rec->teacherCode)
                            ? 0
                            : FindTeacherByCode(rec->teacherCode);
    rec->roomIndex = FindRoomByCode(rec->roomCode);
}

bool IsNoneNameLine(const LineFields& f, bool old) {
    return old ? f.Slice(6, 5) == "L9999" : f.Slice(11, 10) == "L999999999";
}

}  // namespace

// Besides the letter, the 'T' and 'R' that begin the teacher and room codes must stand in the
// version's columns, which rejects a line laid out for the other version. Versions below 5 other
// than the old layout match nothing.
bool IsSubjectHeadLine(std::string_view line, int version) {
    const LineFields f(line);
    if (f.At(0) != 'L' || f.Slice(0, 5) == "LCONT") return false;
    if (version == kOldLayoutVersion) return f.At(22) == 'T' && f.At(28) == 'R';
    return version >= 5 && f.At(37) == 'T' && f.At(48) == 'R';
}

// Returns 1 for a line of the old layout and 0 otherwise.
int ParseSubjectLine(SubjectRec* rec, std::string_view line, int version) {
    const bool old = version == kOldLayoutVersion;
    const SubjectColumns& c = old ? kSubjectOld : kSubjectNew;
    const LineFields f(line);
    *rec = SubjectRec{};
    f.Code(rec->code, 0, old);
    f.Code(rec->subjectNameCode, c.nameCode, old);
    f.Code(rec->subjectAreaCode, c.area, old);
    // The head counts as a row of its own block, so a stored 0 or a negative number becomes 1.
    rec->rowCount = std::max(f.Number(c.rows, 3), 1);
    f.Code(rec->teacherCode, c.teacher, old);
    f.Code(rec->roomCode, c.room, old);
    rec->classCount = f.Number(c.classes, 3);
    rec->consecutiveLength = f.Number(c.length, 3);
    rec->units = f.Number(c.units, 3);
    rec->attribute = ValidAttribute(f.Number(c.attribute, 3));
    rec->extraWeek2Hours = f.Number(c.extra, 3);
    rec->mark = f.Number(c.mark, 3);
    LookUpIndexes(rec);
    return old ? 1 : 0;
}

void ParseSubjectContLine(SubjectRec* rec, std::string_view line, int version) {
    const bool old = version == kOldLayoutVersion;
    const SubjectColumns& c = old ? kSubjectOld : kSubjectNew;
    const LineFields f(line);
    // Sets the row up as a continuation before the fields are read, so the code is not taken from
    // the line, and the head's own fields such as attribute and mark are not read either.
    MakeSubjectContRow(rec);
    // The area is taken from continuation lines of the current layout only.
    if (!old) f.Code(rec->subjectAreaCode, c.area, false);
    f.Code(rec->teacherCode, c.teacher, old);
    f.Code(rec->roomCode, c.room, old);
    rec->classCount = f.Number(c.classes, 3);
    rec->consecutiveLength = f.Number(c.length, 3);
    rec->units = f.Number(c.units, 3);
    LookUpIndexes(rec);
}

// Codes are cut to five characters when data version 4 is written, otherwise they are ten wide.
std::string FormatSubjectLine(const SubjectRec& rec) {
    const bool old = g_dataVersion == 4;
    const SubjectColumns& c = old ? kSubjectOld : kSubjectNew;
    const int w = old ? 5 : kCodeLength;
    FixedLine line;
    line.Code(0, rec.code, w);
    line.Comma(c.nameCode - 1).Code(c.nameCode, rec.subjectNameCode, w);
    line.Comma(c.area - 1).Code(c.area, rec.subjectAreaCode, w);
    line.Comma(c.rows - 1).Number(c.rows, rec.rowCount, 3);
    line.Comma(c.teacher - 1).Code(c.teacher, rec.teacherCode, w);
    line.Comma(c.room - 1).Code(c.room, rec.roomCode, w);
    line.Comma(c.classes - 1).Number(c.classes, rec.classCount, 3);
    line.Comma(c.length - 1).Number(c.length, rec.consecutiveLength, 3);
    line.Comma(c.units - 1).Number(c.units, rec.units, 3);
    line.Comma(c.attribute - 1).Number(c.attribute, rec.attribute, 3);
    line.Comma(c.extra - 1).Number(c.extra, rec.extraWeek2Hours, 3);
    line.Comma(c.mark - 1).Number(c.mark, rec.mark, 3);
    return line.str();
}

int ReadSubjectFile(std::string_view folder, std::string_view baseName) {
    g_subjectCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "科目情報", &version);
    if (result != 0) {
        g_subjectsModified = 0;
        return result;
    }
    const bool old = version == kOldLayoutVersion;
    char line[kImageLineWidth];
    bool pending = false;  // the line in the buffer is still to be tested as a head
    bool done = false;
    // A pending line is tested again without reading on; otherwise the head that ended the
    // previous block early would be lost.
    while (!done && (pending || image.NextLine(line, kImageLineWidth) != nullptr)) {
        pending = false;
        const std::string_view text(line, kImageLineWidth);
        const LineFields f(text);
        // Continuation lines of a skipped head fail the head test too, so they drop out with it.
        if (IsNoneNameLine(f, old) || !IsSubjectHeadLine(text, version)) continue;
        if (g_subjects == nullptr || g_subjectCount >= g_maxSubjects) {
            result = -1;
            break;
        }
        // The 0-based place of the new block. g_subjectCount does not move until the block is
        // complete, so a dropped block leaves only rows beyond the count.
        const int head = g_subjectCount;
        ParseSubjectLine(&g_subjects[head], text, version);
        const int rows = g_subjects[head].rowCount;
        int read = 1;
        bool keep = true;
        // read starts at 1 for the head, so a row count of 3 asks for two continuation lines.
        while (read < rows) {
            if (image.NextLine(line, kImageLineWidth) == nullptr) {
                // A block cut by the end of the file is dropped whole.
                keep = false;
                done = true;
                break;
            }
            const std::string_view cont(line, kImageLineWidth);
            // Blank lines inside a block are passed over without counting as rows.
            if (IsBlankImageLine(cont)) continue;
            // Another kind of line closes the block early, and it is kept for the head test.
            if (cont.substr(0, 5) != "LCONT") {
                pending = true;
                break;
            }
            // With room for 100 rows, a head at index 98 and two rows read, 98 + 2 = 100 is past
            // the end: the block is dropped and the result is -1.
            if (head + read >= g_maxSubjects) {
                keep = false;
                result = -1;
                done = true;
                break;
            }
            ParseSubjectContLine(&g_subjects[head + read], cont, version);
            ++read;
        }
        if (!keep) break;
        // Stores the rows actually found: a head that declares 4 but has two continuation lines
        // gets 3.
        g_subjects[head].rowCount = read;
        g_subjectCount = head + read;
    }
    // Data from the old layout counts as modified although nobody has edited it.
    g_subjectsModified = old ? 1 : 0;
    return result;
}

int WriteSubjectFile(std::string_view folder, std::string_view baseName) {
    // 'L' admits heads and "LCONT" rows alike.
    return WriteRecordLines(folder, baseName, g_subjects, g_subjectCount, g_subjectsModified,
                            CodeBeginsWith('L'), FormatSubjectLine);
}

// Uses the week mode in force; a caller with a different one passes it to
// ParseSpecialSubjectLineOfWeek.
void ParseSpecialSubjectLine(SpecialSubjectRec* rec, std::string_view line, int version) {
    ParseSpecialSubjectLineOfWeek(rec, line, version, g_weekMode);
}

void ParseSpecialSubjectLineOfWeek(SpecialSubjectRec* rec, std::string_view line, int version,
                                   int weekMode) {
    const bool old = version == kOldLayoutVersion;
    const SpecialColumns& c = old ? kSpecialOld : kSpecialNew;
    const LineFields f(line);
    *rec = SpecialSubjectRec{};
    f.Code(rec->code, 0, old);
    CopyTextDbcsSafe(rec->name, f.Slice(c.name, 8), 8);
    rec->classCount = f.Number(c.classes, 3);
    rec->memberCount = f.Number(c.members, 3);
    f.Code(rec->memberSubjectCode, c.member, old);
    rec->consecutiveLength = f.Number(c.length, 3);
    rec->hours = f.Number(c.hours, 3);
    const int extra = f.Number(c.extra, 3);
    // The extra hours count in week mode 3 only. An old line must have them within 0..hours, so 3
    // extra with 2 hours becomes 0, while the current layout clamps, so 120 becomes 99.
    if (weekMode != 3) {
        rec->extraWeek2Hours = 0;
    } else if (old) {
        rec->extraWeek2Hours = extra >= 0 && extra <= rec->hours ? extra : 0;
    } else {
        rec->extraWeek2Hours = std::clamp(extra, -99, 99);
    }
    // Read only when its comma is in place, so a line without this field keeps the 0 from the
    // cleared record.
    if (f.At(c.attribute - 1) == ',') rec->attribute = ValidAttribute(f.Number(c.attribute, 3));
    if (old) {
        // Blanks, not the zero bytes left by clearing the record, stand for a missing
        // abbreviation.
        std::memset(rec->abbreviation, ' ', sizeof rec->abbreviation);
    } else {
        CopyTextDbcsSafe(rec->abbreviation, f.Slice(c.abbreviation, 5), 5);
    }
}

void ParseSpecialSubjectContLine(SpecialSubjectRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = SpecialSubjectRec{};
    CopyCode(rec->code, "JCONT");
    std::memset(rec->name, ' ', sizeof rec->name);
    std::memset(rec->abbreviation, ' ', sizeof rec->abbreviation);
    // The layout shows in the line itself: a comma at column 5 means a five-character code and a
    // member code at 25. In the current layout column 5 still belongs to the ten-wide code.
    if (f.At(5) == ',') {
        f.Code(rec->memberSubjectCode, 25, true);
    } else {
        f.Code(rec->memberSubjectCode, 30, false);
    }
    rec->memberSubject = FindSubjectByCode(rec->memberSubjectCode);
}

std::string FormatSpecialSubjectLine(const SpecialSubjectRec& rec) {
    const bool old = g_dataVersion == 4;
    const SpecialColumns& c = old ? kSpecialOld : kSpecialNew;
    const int w = old ? 5 : kCodeLength;
    FixedLine line;
    line.Code(0, rec.code, w);
    // The name field is ten wide: eight bytes of the name and two blanks.
    line.Comma(c.name - 1).Text(c.name, std::string_view(rec.name, sizeof rec.name), 10);
    line.Comma(c.classes - 1).Number(c.classes, rec.classCount, 3);
    line.Comma(c.members - 1).Number(c.members, rec.memberCount, 3);
    line.Comma(c.member - 1).Code(c.member, rec.memberSubjectCode, w);
    line.Comma(c.length - 1).Number(c.length, rec.consecutiveLength, 3);
    line.Comma(c.hours - 1).Number(c.hours, rec.hours, 3);
    line.Comma(c.extra - 1).Number(c.extra, rec.extraWeek2Hours, 3);
    line.Comma(c.attribute - 1).Number(c.attribute, rec.attribute, 3);
    line.Comma(c.abbreviation - 1)
        .Text(c.abbreviation, std::string_view(rec.abbreviation, sizeof rec.abbreviation), 5);
    return line.str();
}

namespace {

std::vector<std::string> g_specialSubjectsReadShort;

}  // namespace

// The list is cleared by each call of ReadSpecialSubjectFile, so copy what must outlast the next
// read.
const std::vector<std::string>& SpecialSubjectsReadShort() {
    return g_specialSubjectsReadShort;
}

int ReadSpecialSubjectFile(std::string_view folder, std::string_view baseName) {
    g_specialSubjectCount = 0;
    g_specialSubjectsReadShort.clear();
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "特別科目情報", &version);
    if (result != 0) {
        g_specialSubjectsModified = 0;
        return result;
    }
    std::vector<int> shortHeads;
    result = ReadBlockLines(
        image, SpecialSubjectTable(),
        [](std::string_view text) { return text[0] == 'J' && text[1] != 'C'; },
        [](std::string_view) { return false; },
        [version](SpecialSubjectRec* rec, std::string_view text) {
            ParseSpecialSubjectLine(rec, text, version);
        },
        ParseSpecialSubjectContLine, [](SpecialSubjectRec& rec) -> int& { return rec.memberCount; },
        &shortHeads);
    // The heads reported are 1-based rows. Their codes are copied as text, so the list does not
    // depend on the table later.
    for (const int head : shortHeads) {
        std::string_view code(g_specialSubjects[head - 1].code, kCodeLength);
        // Strips blanks and zero bytes from the end; the explicit 2 is needed because the set
        // itself contains a zero byte. "J0001" padded to ten ends at index 4, so five characters
        // stay. A code of padding alone gives npos + 1 = 0 and an empty text.
        code = code.substr(0, code.find_last_not_of(" \0", std::string_view::npos, 2) + 1);
        g_specialSubjectsReadShort.emplace_back(code);
    }
    g_specialSubjectsModified = version == kOldLayoutVersion ? 1 : 0;
    return result;
}

int WriteSpecialSubjectFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(folder, baseName, g_specialSubjects, g_specialSubjectCount,
                            g_specialSubjectsModified, CodeBeginsWith('J'),
                            FormatSpecialSubjectLine);
}

}  // namespace kvr
