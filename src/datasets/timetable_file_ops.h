// The operations of the timetable file manager on the named files of a data
// set: timetables (.KVR/.KV2) and sheet-change sets (.SPU, .SP1-.SP9) in
// the current span's folder, exam timetables (.SKN/.SKD) in the root. Each
// takes the name as typed (trimmed), shows its own message when it refuses
// or fails, and answers 1 done or 0 not.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The current set of sheet changes.
extern std::string g_sheetChangeName;

// Modes of the manager, as the callers number them.
enum TimetableFileMode {
    kDeleteTimetable = 0,
    kSaveTimetable = 1,
    kLoadTimetable = 2,
    kDeleteSheetChanges = 3,
    kSaveSheetChanges = 4,
    kLoadSheetChanges = 5,
    kDeleteExamTimetable = 6,
    kSaveExamTimetable = 7,
    kLoadExamTimetable = 8,
    kChooseYearTimetable = 9,
    kChooseSpanTimetable = 10,
};

// Whether a screen of a type is open; the frame answers, none without it.
extern bool (*g_isScreenTypeOpen)(int screenType);
// The curriculum screens (802-804) hold the timetable: while one is open a
// timetable may not be loaded, saved or deleted. 0 none open, else the
// type whose message was shown.
int RefuseWhileCurriculumOpen();

// Asks once per changed sheet in the Prinalto mode whether to load over the
// unsaved sheet changes; false at the first No.
bool ConfirmUnsavedSheetChanges();

// The folder of timetables and sheet-change sets: the current span's.
std::string TimetableModeFolder();

// Refuses names that no operation takes before any question is asked:
// over 256 characters (70), empty or starting with a blank (107), the work
// copy in the delete modes (7). 0 accepted, else the message shown.
int CheckTypedName(std::string_view name, int mode);

int DeleteTimetable(std::string_view name);
// Writes the board under the name; only a written file becomes the span's
// timetable.
int SaveTimetable(std::string_view name);
// Loads a timetable into an empty board, makes it the span's and writes the
// work copy TEMP9999 (not in the Prinalto mode, not in read-only mode). A
// file that is missing or no timetable file is told and changes nothing.
int LoadTimetable(std::string_view name);
// The work copy that could not be kept under a name, placed on the board
// where the teacher sees it and made the span's timetable; the work copy is
// not written.
int ShowKeptBackWorkCopy();
// The board of the span just made current: its work copy as the teacher
// last left it there, else the span's own timetable (as last loaded or
// saved there), else empty; never another span's. The work copy is not
// written. 0 when a file there could not be placed (told; the board is
// empty and writes are held).
int ShowSpanBoard();
// The timetable the manager opens with marked and its name filled in: the
// span's own, except for a save from an empty board.
std::string TimetableToMark(int mode);
// Whether the last LoadTimetable failed because the work copy could not be
// written (the timetable itself was loaded).
bool LastTimetableLoadWroteNoWorkCopy();

int DeleteSheetChanges(std::string_view name);
// Copies the head and every sheet of the set (the work set for changed
// sheets) under the new name; any copy that fails leaves the flags set.
int SaveSheetChanges(std::string_view name);
int LoadSheetChangeName(std::string_view name);

int DeleteExamTimetable(std::string_view name);
int SaveExamTimetable(std::string_view name);
// The exam timetable in memory is replaced only when both files read.
int LoadExamTimetable(std::string_view name);

// The operation of a mode 0-8.
int RunTimetableFileOperation(int mode, std::string_view name);

// The question asked before the operation of a mode 0-8, and its caption.
const char* TimetableModeQuestion(int mode);
const char* TimetableModeCaption(int mode);
// The dialog's title in a mode 0-10: the caption, in full for an exam
// timetable.
const char* TimetableModeTitle(int mode);

// What the manager does when it closes (modes other than a comparison
// choice): the span timetable names cut at their first blank and the span
// list file rewritten. 1 written.
int CloseTimetableFileManager();

}  // namespace kvr
