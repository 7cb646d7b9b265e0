/*
 * Reads and writes the piece table as fixed-column lines, in an old and a new layout. A piece is
 * one head line followed by a line for each further class, and it fills consecutive records of
 * g_pieces in the same way. ReadPieceFile drives the parsing, joins the rows to their head and
 * drops a piece whose class is not found. The class and subject codes are looked up during
 * parsing, so those tables must be loaded before.
 */
#include "data/piece_file.h"

#include <cstring>

#include "data/classes.h"
#include "data/data_file_writer.h"
#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/special_subjects.h"
#include "data/subjects.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Zero-based starting columns, with length the width of the whole line. The column before each
// field but the row number holds a comma: in the new layout the code fills 11 to 20 and the comma
// stands at 21.
struct PieceColumns {
    int code, kind2, kind3, spare1, subject, classRows, classCode, spare2, length;
};
constexpr PieceColumns kNew = {11, 22, 25, 29, 33, 44, 48, 59, 62};
constexpr PieceColumns kOld = {6, 17, 20, 24, 28, 34, 38, 44, 47};

}  // namespace

bool IsPieceHeadLine(std::string_view line, int version) {
    const LineFields f(line);
    if (version == kOldLayoutVersion) return f.At(6) == 'P' && f.At(38) == 'C';
    return version > 4 && f.At(11) == 'P' && f.At(48) == 'C';
}

// Answers 1 when the class is found and -1 when not; the record is filled either way, and an
// unknown subject does not change the answer.
int ParsePieceLine(PieceRec* rec, std::string_view line, int rowNumber, int version) {
    (void)rowNumber;
    const bool old = version == kOldLayoutVersion;
    const PieceColumns& c = old ? kOld : kNew;
    const LineFields f(line);
    *rec = PieceRec{};
    if (old) {
        // Piece codes stay as they were made: five characters, not widened.
        std::memset(rec->code, ' ', kCodeLength);
        std::memcpy(rec->code, f.Slice(c.code, 5).data(), f.Slice(c.code, 5).size());
    } else {
        f.Code(rec->code, c.code, false);
    }
    const std::string_view kind3 = f.Slice(c.kind3, 3);
    // The three-digit field wins, and the two-digit one counts only when that is blank.
    rec->kind = kind3 != "   " ? f.Number(c.kind3, 3) : f.Number(c.kind2, 2);
    f.Code(rec->subjectCode, c.subject, old);
    rec->classRows = f.Number(c.classRows, 3);
    // The count includes the head line itself, so it is at least 1.
    if (rec->classRows < 1) rec->classRows = 1;
    f.Code(rec->classCode, c.classCode, old);
    rec->subjectIndex = rec->subjectCode[0] == 'J' ? FindSpecialSubjectByCode(rec->subjectCode)
                                                   : FindSubjectByCode(rec->subjectCode);
    rec->classIndex = FindClassByCode(rec->classCode);
    return rec->classIndex > 0 ? 1 : -1;
}

void ParsePieceContLine(PieceRec* rec, std::string_view line, int version) {
    const bool old = version == kOldLayoutVersion;
    const PieceColumns& c = old ? kOld : kNew;
    const LineFields f(line);
    *rec = PieceRec{};
    // "CONT" does not begin with 'P', so such a record, once written, is not taken for a head line
    // when read back.
    CopyCode(rec->code, "CONT");
    std::memset(rec->subjectCode, ' ', kCodeLength);
    rec->classRows = f.Number(c.classRows, 3);
    f.Code(rec->classCode, c.classCode, old);
    rec->classIndex = FindClassByCode(rec->classCode);
}

std::string FormatPieceLine(const PieceRec& rec, int rowNumber) {
    const bool old = g_dataVersion == 4;
    const PieceColumns& c = old ? kOld : kNew;
    const int w = old ? 5 : kCodeLength;
    FixedLine line(c.length);
    line.Number(0, rowNumber, c.code - 1);
    // The piece code is ten wide in both layouts; in the old one only the subject and class codes
    // shrink to five.
    line.Comma(c.code - 1).Code(c.code, rec.code, kCodeLength).Comma(c.kind2 - 1);
    // A kind of 100 or more does not fit two digits and goes into the three-digit field alone.
    if (rec.kind < 100) line.Number(c.kind2, rec.kind, 2);
    line.Comma(c.kind3 - 1).Number(c.kind3, rec.kind, 3);
    line.Comma(c.spare1 - 1).Comma(c.subject - 1).Code(c.subject, rec.subjectCode, w);
    line.Comma(c.classRows - 1).Number(c.classRows, rec.classRows, 3);
    line.Comma(c.classCode - 1).Code(c.classCode, rec.classCode, w);
    line.Comma(c.spare2 - 1);
    return line.str();
}

int ReadPieceFile(std::string_view folder, std::string_view baseName) {
    // Cleared before the file is opened, so a failed open leaves no pieces from an earlier load.
    g_pieceCount = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, "コマ情報", &version);
    if (result != 0) {
        g_piecesModified = 0;
        return result;
    }
    char line[kImageLineWidth];
    bool pending = false;
    bool done = false;
    // pending means line already holds the next head line, met while looking for class rows;
    // reading on would lose that piece.
    while (!done && (pending || image.NextLine(line, kImageLineWidth) != nullptr)) {
        pending = false;
        const std::string_view text(line, kImageLineWidth);
        if (!IsPieceHeadLine(text, version)) continue;
        if (g_pieces == nullptr || g_pieceCount >= g_pieceCapacity) {
            result = -1;
            break;
        }
        const int head = g_pieceCount;
        // Parsed straight into the next free slot. The slot is counted only when the class is
        // known, so the next piece overwrites a rejected one.
        PieceRec& rec = g_pieces[head];
        const bool known = ParsePieceLine(&rec, text, head, version) > 0;
        int read = 1;
        if (known) {
            g_pieceCount = head + 1;
            rec.teacherCount = CountPieceTeachers(head + 1);
            if (rec.kind <= 10) rec.kind = ComputePieceKind(head + 1);
        }
        const int rows = rec.classRows;
        // With classRows 3 at most two more rows are taken; blank lines are passed over without
        // counting.
        while (read < rows) {
            if (image.NextLine(line, kImageLineWidth) == nullptr) {
                done = true;
                break;
            }
            const std::string_view cont(line, kImageLineWidth);
            if (IsBlankImageLine(cont)) continue;
            if (IsPieceHeadLine(cont, version)) {
                pending = true;
                break;
            }
            ++read;
            // The further classes of a piece that was not loaded are skipped.
            if (!known) continue;
            if (g_pieceCount >= g_pieceCapacity) {
                result = -1;
                done = true;
                break;
            }
            ParsePieceContLine(&g_pieces[g_pieceCount++], cont, version);
        }
        if (known) {
            // The count becomes the rows really loaded: a head line stating 3 but followed by one
            // row gets 2.
            g_pieces[head].classRows = g_pieceCount - head;
            if (g_pieces[head].kind <= 10) g_pieces[head].kind = ComputePieceKind(head + 1);
        }
    }
    // Pieces read in the old layout count as modified from the start.
    g_piecesModified = version == kOldLayoutVersion ? 1 : 0;
    return result;
}

int WritePieceFile(std::string_view folder, std::string_view baseName) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 0; n < g_pieceCount; ++n) writer.WriteLine(FormatPieceLine(g_pieces[n], n));
    const int result = writer.Finish();
    // After a failed write the flag stays as it was, so the changes still count as unsaved.
    if (result == kWritten) g_piecesModified = 0;
    return result;
}

}  // namespace kvr
