/*
 * Turns the stored print-content edits into the lines of a sheet-change file and back. Writing
 * gives an edit a '7' record, which locates it and lists its cell styles, followed by '*' lines
 * with its text. Reading first checks the file and, when it names another timetable, tries to load
 * that one; then it clears the store, adds the records back and marks their grid cells. The lines
 * carry no block size, so reading measures it from the grid, and the timetable has to be in place
 * before records are parsed.
 */
#include "sheet/sheet_change_records.h"

#include <algorithm>
#include <cstring>

#include "base/host.h"
#include "base/sheet_layout_rec.h"
#include "construction/availability.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/classes.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/text_file_reader.h"
#include "sheet/cell_runs.h"
#include "sheet/print_content_store.h"

namespace kvr {

namespace {

// Codes fill exactly this many bytes of a record, which puts the day at offset 12, the period at
// 13 and the styles from 14 on.
constexpr int kCodeBytes = 10;

// Block lines per '*' text line for a block line of width bytes.
int LinesPerTextLine(int width) {
    // A block of 4 columns has lines of 86 bytes, so 768 / 86 gives 8 per text line. The inner max
    // avoids a zero divisor, the outer one keeps one line when the width is above 768.
    return std::max(1, 768 / std::max(1, width));
}

int TextLineCount(int rows, int columns) {
    // Rounds up: 3 rows make 11 block lines, and at 8 per text line that takes 2.
    const int per = LinesPerTextLine(BlockLineBytes(columns));
    return (BlockLineCount(rows) + per - 1) / per;
}

std::string CodeField(const char* code) {
    // Copies ten bytes whatever they hold, so code must have that many. Null gives blanks, which
    // keeps the later offsets in place.
    return code == nullptr ? std::string(kCodeBytes, ' ') : std::string(code, kCodeBytes);
}

std::string EntityCode(int gridKind, int entity) {
    const int family = GridFamily(gridKind);
    if (family == 0 && g_classes != nullptr && entity >= 1 && entity <= g_classCount)
        return CodeField(g_classes[entity - 1].code);
    if (family == 1 && g_teachers != nullptr && entity >= 1 && entity <= g_teacherCount)
        return CodeField(g_teachers[entity - 1].code);
    if (family == 2 && g_rooms != nullptr && entity >= 1 && entity <= g_roomCount)
        return CodeField(g_rooms[entity - 1].code);
    return CodeField(nullptr);
}

int FindEntityByCode(int gridKind, const char* code) {
    // Kinds 1, 4 and 7 are classes, 2, 5 and 8 teachers, and 3, 6 and 9 rooms.
    switch ((gridKind - 1) % 3) {
        case 0:
            return FindClassByCode(code);
        case 1:
            return FindTeacherByCode(code);
        default:
            return FindRoomByCode(code);
    }
}

// One style value in one character: its digit, or '*' above 9.
char StyleChar(int value) {
    // The low four bits of '*' are 10, so the parser's & 15 reads digits and '*' alike.
    value &= 15;
    return value <= 9 ? static_cast<char>('0' + value) : '*';
}

// Gives 0, no mark, when the day or period lies outside the grid. The entity is not checked, so
// callers keep it within the table.
int MarkAt(int entity, int day, int period) {
    if (g_printEditIndex == nullptr || day < 1 || day > g_daysPerCycle || period < 1 ||
        period > g_periodsPerDay)
        return 0;
    return g_printEditIndex[GridIndex(entity, day, period) - 1];
}

// Callers may step past the last period of a day; such a cell reads as style 0.
int ChangeStyleAt(int entity, int day, int period) {
    if (g_printEditStyle == nullptr || day < 1 || day > g_daysPerCycle || period < 1 ||
        period > g_periodsPerDay)
        return 0;
    return g_printEditStyle[GridIndex(entity, day, period) - 1];
}

// The further entities (table order) whose cell at the entry's day and
// period carries the same edit.
std::vector<int> FurtherEntities(int gridKind, int entry, const PrintContentEdit& edit) {
    std::vector<int> entities;
    // The mark compared is the 1-based entry number, found in the first cell of a run; following
    // cells hold negative numbers and do not match.
    for (int e = edit.entity + 1; e <= GridEntityCount(gridKind); ++e)
        if (MarkAt(e, edit.day, edit.period) == entry) entities.push_back(e);
    return entities;
}

// The block's size at a cell as the sheet measures it.
void BlockSizeAt(int gridKind, int entity, int day, int period, int* rows, int* columns) {
    RunSize size;
    // Inverts the block formulas: a height of 11 gives (11 + 1) / 4 = 3 rows, and a width of 86
    // gives (86 + 2) / 22 = 4 columns. Neither result falls below 1.
    GetPieceRunLength(SheetLayoutRec{}, GridCellPiece(gridKind, entity, day, period), gridKind,
                      entity, day, period, &size);
    *rows = std::max(1, (size.boxHeight + 1) / 4);
    *columns = std::max(1, (size.boxWidth + 2) / 22);
}

}  // namespace

// Gives 0 for a usable header, 1 when the file cannot be opened or is empty, and 2 when the header
// is not accepted. It repoints the shared data paths, so a caller must make its own paths again
// afterwards.
int CheckTimetableFile(std::string_view folder, std::string_view base) {
    MakeTimetableFilePaths(folder, base, 0);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    if (reader.NextLine(&line) == 0) return 1;
    return CheckDataFileHeader(line) > 0 ? 0 : 2;
}

std::string FormatSheetChangeRecord(int entry, int n) {
    const PrintContentEdit edit = PrintContentStore::Entry(entry);
    const int gridKind = GridKindOfSheetIndex(n);
    std::string line = "7";
    line += edit.letter;
    // 'A' and 'B' are stored by the code of the piece in the edit's cell, other letters by the
    // code of the class, teacher or room.
    if (edit.letter == 'A' || edit.letter == 'B') {
        const int piece = GridCellPiece(gridKind, edit.entity, edit.day, edit.period);
        line += piece > 0 && g_pieces != nullptr && piece <= g_pieceCount
                    ? CodeField(g_pieces[piece - 1].code)
                    : CodeField(nullptr);
    } else {
        line += EntityCode(gridKind, edit.entity);
    }
    line += static_cast<char>('0' + edit.day);
    // One character holds the period even above 9: 10 becomes ':', whose low four bits are 10
    // again when parsed.
    line += static_cast<char>('0' + (edit.period & 15));
    const int rows = edit.rows, columns = edit.columns;
    auto periodStyles = [&](int count, bool high) {
        // A block of count cells has count - 1 inner borders, and the style of each sits in the
        // cell after it, so the first cell is skipped.
        for (int i = 1; i < count; ++i) {
            const int style = ChangeStyleAt(edit.entity, edit.day, edit.period + i);
            line += StyleChar(high ? style >> 4 : style);
        }
    };
    auto entityStyles = [&](int count, bool high) {
        const std::vector<int> further = FurtherEntities(gridKind, entry, edit);
        // Missing entities keep the places of the styles after them.
        for (int i = 0; i < count - 1; ++i) {
            const int style =
                i < static_cast<int>(further.size())
                    ? ChangeStyleAt(further[static_cast<std::size_t>(i)], edit.day, edit.period)
                    : 0;
            line += StyleChar(high ? style >> 4 : style);
        }
    };
    // Periods run down in kinds 1-3 and 7-9 and across in 4-6, with the entities on the other
    // axis. Row styles come before column styles, as the parser expects. Kinds 1-3 write no column
    // styles, and the parser takes those as 0.
    if (gridKind <= 3) {
        periodStyles(rows, true);
    } else if (gridKind <= 6) {
        entityStyles(rows, true);
        periodStyles(columns, false);
    } else {
        periodStyles(rows, true);
        entityStyles(columns, false);
    }
    return line;
}

std::vector<std::string> SheetChangeTextLines(int entry) {
    const PrintContentEdit edit = PrintContentStore::Entry(entry);
    const int per = LinesPerTextLine(BlockLineBytes(edit.columns));
    const int blockLines = BlockLineCount(edit.rows);
    std::vector<std::string> lines;
    // Block lines are filled to full width so that the reader can find them by offset. For 11
    // lines of 86 bytes the first text line carries 8 and the second the remaining 3.
    for (int r = 0; r < blockLines; r += per) {
        std::string line = "*";
        for (int i = r; i < std::min(blockLines, r + per); ++i)
            line += FitBlockLine(PrintContentStore::Line(entry, i), BlockLineBytes(edit.columns));
        lines.push_back(std::move(line));
    }
    return lines;
}

SheetChangeRecord ParseSheetChangeRecord(int n, std::string_view line) {
    SheetChangeRecord record;
    const int gridKind = GridKindOfSheetIndex(n);
    // 14 bytes are the fixed part before the styles; a shorter line gives back the record with its
    // defaults.
    if (gridKind == 0 || line.size() < 14 || line[0] != '7') return record;
    record.letter = line[1];
    // The extra byte keeps the code zero-terminated for the lookups.
    char code[kCodeBytes + 1] = {};
    std::memcpy(code, line.data() + 2, kCodeBytes);
    if (record.letter == 'C') {
        record.entity = FindEntityByCode(gridKind, code);
        record.day = line[12] - '0';
        record.period = line[13] & 15;
        record.found = record.entity >= 1 && record.day >= 1 && record.day <= g_daysPerCycle &&
                       record.period >= 1 && record.period <= g_periodsPerDay;
    } else if (record.letter == 'A' || record.letter == 'B') {
        // The place is searched in the present grid, so the day and period in the line are not
        // used for a piece.
        record.piece = FindPieceByCode(code);
        record.found =
            FindPieceFirstSlot(gridKind, record.piece, &record.entity, &record.day, &record.period);
    } else {
        return record;
    }
    // The size comes from the grid as it is now. A record whose place was not found keeps the
    // default rows and columns.
    if (record.found)
        BlockSizeAt(gridKind, record.entity, record.day, record.period, &record.rows,
                    &record.columns);
    // One style per inner border, rows first: 3 rows by 2 columns take the three characters at
    // offsets 14 to 16. Places past the end of the line count as 0.
    const int styles = record.rows + record.columns - 2;
    for (int i = 0; i < styles; ++i) {
        const std::size_t at = 14 + static_cast<std::size_t>(i);
        record.styles.push_back(at < line.size() ? line[at] & 15 : 0);
    }
    return record;
}

int StoreSheetChangeEdit(int n, const SheetChangeRecord& record,
                         const std::vector<std::string>& lines) {
    PrintContentEdit edit;
    edit.letter = record.letter;
    // Entity 0 keeps the edit and its text in the store without a place; no cell is marked for it
    // and WriteSheetChangeFile passes it over.
    edit.entity = record.found ? record.entity : 0;
    edit.day = record.day;
    edit.period = record.period;
    edit.rows = record.rows;
    edit.columns = record.columns;
    const int entry = PrintContentStore::Add(n, edit, lines);
    // At a limit nothing was added, so this returns before a cell could be marked.
    if (entry == 0) return -1;
    if (!record.found) return 0;
    const int gridKind = GridKindOfSheetIndex(n);
    // Add counts entries from 1 and the marking functions from 0, hence entry - 1. 'C' changes one
    // slot, 'B' every slot of the piece and 'A' every slot of the subject.
    if (record.letter == 'C')
        ApplyPrintContentEdit(gridKind, record.entity, record.day, record.period, 1, entry - 1,
                              record.styles);
    else
        ApplyPrintContentEditByPiece(gridKind, record.piece, record.letter == 'B' ? 2 : 3,
                                     entry - 1, record.styles);
    return 0;
}

int WriteSheetChangeFile(std::string_view folder, std::string_view name, int n) {
    if (n < 1 || n > 9) return 1;
    // The writer begins at the shared paths made here, so nothing may change them before
    // BeginAtPaths.
    MakeSheetChangePaths(folder, name, n);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return 1;
    writer.WriteHeader();
    for (int entry = 1; entry <= PrintContentStore::Count(); ++entry) {
        const PrintContentEdit edit = PrintContentStore::Entry(entry);
        // A removed edit, or one whose entity or piece was not found when
        // it was read, names nothing to write.
        if (edit.letter == 'X' || edit.entity < 1) continue;
        writer.WriteLine(FormatSheetChangeRecord(entry, n));
        for (const std::string& line : SheetChangeTextLines(entry)) writer.WriteLine(line);
    }
    const int result = writer.Finish();
    return result == kWritten ? 0 : result == kNotWritten ? 1 : 2;
}

int ReadSheetChangeFile(std::string_view folder, std::string_view name, int n) {
    std::string timetable;
    const int checked = CheckSheetChangeFiles(folder, name, n, &timetable);
    if (checked != 0) return checked;
    if (timetable != g_timetableName) {
        const std::string base = TakeTimetableBaseName(timetable);
        // When the named timetable cannot be read, the user is warned and the edits are still
        // read, against the timetable already loaded.
        if (CheckTimetableFile(folder, base) != 0) {
            CurrentHost().ShowText("時間割ファイルが読めないため、時間割はそのままです。",
                                   "Prinalto", MessageIcon::kWarning);
        } else {
            // The names change after the check has passed, and before ReadTimetableFile, which is
            // given the new base name.
            g_timetableName = timetable;
            g_timetableBaseName = base;
            RefreshPieceTables();
            RebuildAvailability();
            ReadTimetableFile(folder, g_timetableBaseName, 1);
            RescoreBoard();
        }
    }
    // The edits held so far survive when the first check fails, because the store is emptied after
    // it.
    PrintContentStore::Clear();
    // Made again because CheckTimetableFile may have pointed the shared paths at the timetable.
    MakeSheetChangePaths(folder, name, n);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    reader.NextLine(&line);  // the header, checked above
    // pending means that line holds a line not yet handled. The block loop below reads one line
    // ahead, and this keeps the next record from being lost.
    bool pending = reader.NextLine(&line) != 0;
    while (pending) {
        if (line.empty() || line[0] != '7') {
            pending = reader.NextLine(&line) != 0;
            continue;
        }
        const SheetChangeRecord record = ParseSheetChangeRecord(n, line);
        // Text lines are taken while they are text lines: a short block
        // leaves the next record to be read as a record.
        const int expected = TextLineCount(record.rows, record.columns);
        const int width = BlockLineBytes(record.columns);
        const int per = LinesPerTextLine(width);
        // Block lines start empty, so those the file does not supply become blank lines when Add
        // pads them.
        std::vector<std::string> block(static_cast<std::size_t>(BlockLineCount(record.rows)));
        int textLines = 0;
        pending = reader.NextLine(&line) != 0;
        while (pending && textLines < expected && !line.empty() && line[0] == '*') {
            // Each text line carries its own block lines, cut or padded.
            const std::string_view payload = std::string_view(line).substr(1);
            for (int j = 0; j < per; ++j) {
                const int r = textLines * per + j;
                const std::size_t at =
                    static_cast<std::size_t>(j) * static_cast<std::size_t>(width);
                if (r >= static_cast<int>(block.size()) || at >= payload.size()) break;
                block[static_cast<std::size_t>(r)] =
                    std::string(payload.substr(at, static_cast<std::size_t>(width)));
            }
            ++textLines;
            pending = reader.NextLine(&line) != 0;
        }
        // The record's text lines have been taken by now, so dropping it leaves the reading at the
        // line after them.
        if (record.letter != 'A' && record.letter != 'B' && record.letter != 'C') continue;
        // A file that ends among an entry's text lines ends the reading.
        if (textLines < expected && !pending) break;
        // Edits added before the limit stay in the store, and the function still returns 0 after
        // the message.
        if (StoreSheetChangeEdit(n, record, block) != 0) {
            CurrentHost().ShowText(kPrinaltoLimitText, "Prinalto", MessageIcon::kWarning);
            break;
        }
    }
    return 0;
}

}  // namespace kvr
