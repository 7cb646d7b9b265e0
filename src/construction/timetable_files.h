// Named timetable files (".KVR", and ".KV2" for the second week), the work
// copy "TEMP9999", and loading a timetable by its file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The name of the current timetable (at most 256 bytes).
extern std::string g_timetableName;
extern int g_relinkErrorCount;
extern int g_timetableUnsaved;

inline constexpr std::string_view kWorkTimetableName = "TEMP9999";

// Nothing written, and the user told why: the writes are held, or the user
// kept a work copy that holds work saved nowhere else (see
// timetable_write_hold.h).
inline constexpr int kTimetableWriteHeld = 3;

// 0 written, 1 read-only or the temporary file could not be opened, 2 a
// write, the close or the commit failed (the previous file stays),
// kTimetableWriteHeld. The master data the board's pieces come from that
// are not yet saved go into the same batch as the timetable's files (see
// SetTimetableKindsSaver), so that no timetable on disk names pieces by
// master files not yet written.
int WriteTimetableFile(std::string_view folder, std::string_view baseName, int ignored);
// Saves every modified master-data kind into the open commit batch and
// commits it (workCopy: the timetable written is the work copy); installed
// by the start.
using TimetableKindsSaver = void (*)(bool workCopy);
void SetTimetableKindsSaver(TimetableKindsSaver saver);

// What a timetable read left out besides its result.
struct TimetableReadReport {
    int lines = 0;          // record lines read
    int dropped = 0;        // of them, lines that placed nothing: an unknown piece,
                            // a line too short, a cell the grid does not have
    bool cutShort = false;  // a file ends inside its last line
    // The record lines read, by pass, for LinesOffTheBoard.
    std::vector<std::vector<std::string>> passLines;
};

// The record lines read that the board does not show now, once the rest of
// the load has run: the rescore lifts placed pieces whose lesson, teacher,
// room or class is missing. Stored as report->dropped (never fewer than the
// lines the read itself placed nothing for).
int CountLinesOffTheBoard(TimetableReadReport* report);
// What the user is told of a timetable file placed in part: its lines not
// placed, of all its lines.
std::string PartPlacedText(std::string_view baseName, const TimetableReadReport& report);
inline constexpr char kLinesKeptInFileText[] =
    "\r\n置けなかった行は、時間割ファイルにそのまま残してあります。";

// A read of a timetable file failed before its end.
inline constexpr int kTimetableReadFailed = 3;

// 0 read, 1 a file is missing or empty, 2 a header is not a data-file
// header, kTimetableReadFailed. progress 1 shows the host's progress.
int ReadTimetableFile(std::string_view folder, std::string_view baseName, int progress,
                      TimetableReadReport* report = nullptr);

// A timetable held in memory as its files hold it: the files it takes (1,
// or 2 for the week modes with a second file), the lines of the board as it
// stands for each, and their placing on the board as a read of the file
// places them (the lines that placed nothing are counted).
int TimetablePassCount();
std::vector<std::string> TimetableLinesOfPass(int pass);
int PutTimetableLines(const std::vector<std::string>& lines, int pass);

// Empties the board and gets the pieces ready for a timetable to be loaded:
// the number of references not resolved.
int RefreshPieceTables();
// Loads folderName\fileName (".kvr" in any case) from under g_baseDir and
// rescores: 1 loaded; 0 refused with message 73 (not ".KVR") or 74 (name
// too long), or when the file could not be read (the board is then empty).
int OpenTimetableByName(std::string_view folderName, std::string_view fileName);

}  // namespace kvr
