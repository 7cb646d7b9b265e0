// Loading one kind of master data so that nothing of its file can be lost:
// a data file left missing by an interrupted save is taken back from its
// backup first, a file that exists but cannot be opened is not taken for a
// missing one, and after the reader ran the file is held against what a save
// would write, so that a kind that did not load whole is known and kept off
// the disk. Shared by the program's start-up and the command-line tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Why a kind's file did not load whole.
enum class LoadTrouble {
    kNone,
    kUnreadable,      // the file is there but cannot be opened
    kNotRecovered,    // the file is missing and its backup could not be taken back
    kTempNotKept,     // the file is missing, and its save's temporary file could not be
                      // kept under a check name: the backup is not taken back over it
    kEmpty,           // the file holds not even its header line
    kNoHeader,        // the first line is not a data-file header
    kBadVersion,      // the header names an unknown data version
    kLinesNotLoaded,  // the file holds record lines that were not loaded
    kCutShort,        // the file ends inside a line
    kReadFailed,      // reading the file failed before its end
    kBrokenText,      // a double-byte character lacks its second byte
    kOverflow,        // the table could not hold the whole file
    kNoMemory,
    // The elective groups read without fault and do not make the special
    // subjects and pieces made from them: the group file lost lines.
    kGroupsNotBorneOut,
    // A special subject's head counts members its file does not hold: the
    // file lost lines.
    kSpecialSubjectsReadShort,
};

struct CheckedLoad {
    // The reader's result (0 read, 1 missing, 2 bad header, -1 full), or 3
    // when the file could not be opened and the reader was not run.
    int result = 0;
    LoadTrouble trouble = LoadTrouble::kNone;
    // Data files ("NAME.DAT") taken back from their backup before loading.
    std::vector<std::string> recovered;
    // Data files that were missing while their backup could not be taken back.
    std::vector<std::string> notRecovered;
    // Temporary files ("NAME.$$$") of an interrupted save that were found
    // beside a missing data file: never read, only named, and kept for the
    // user under the name beside them in keptTemps ("NAME.CHK"), where no
    // save and no clean-up of the program removes them.
    std::vector<std::string> leftoverTemps;
    std::vector<std::string> keptTemps;
    // The base name of the file the trouble was found in (a kind may have
    // two).
    std::string troubledFile;
};

inline constexpr int kUnreadableResult = 3;

// The base names of the files of a kind by load number: the attribute kind
// has a second file in the two-week modes. Empty outside 1 to 20.
std::vector<std::string> MasterDataFileNames(int loadNumber);

// Takes a missing data file back from its backup, by a name of its own and
// one rename, so that the data file appears whole or not at all; the backup
// stays. A temporary file beside the missing data file is first moved to a
// name of its own for the user to check; while it cannot be, the data file
// is not taken back either (its kind then stays off the disk, so that no
// save replaces the temporary). Fills the lists of out; true when the data
// file is there now.
bool RecoverDataFile(std::string_view folder, std::string_view baseName, CheckedLoad* out);
// What a save ended half way leaves beside a data file that is there: the
// file's temporary ("NAME.$$$"), which never took its place, and the
// unfinished copy of its backup ("NAME.BAK$", where the disk has no hard
// links). The data file is whole, the one of before that save, as the
// data set's own saves leave it when they write the kind again: both go,
// for every kind's file (the second week's attributes and the basic
// settings too). Beside a missing data file nothing goes: the temporary
// may be the only copy, for the start to name; in read-only mode nothing
// goes. The number removed.
int DropSaveLeftovers(std::string_view folder);

// What writes ended half way leave in the data set's own folder and in every
// span folder besides the data files' leftovers: a timetable's temporary
// ("NAME.$$$" beside "NAME.KVR", "NAME.KV2.$$$" beside "NAME.KV2"), which
// never took its place, and the unfinished copies the program makes of its
// own files under a name of their own ("NAME$", where NAME is one of its
// data, timetable, sheet-change, exam or backup files: a work copy kept, a
// backup, a file written whole), there and in the import's folders, and the
// board a comparison put aside ("ST_TEMP.$$$"), which are never the only
// copy of anything. All go; a name of the user's own that
// ends in '$' stays, as do a temporary beside a missing file, the mark of an
// exam pair still to be finished ("NAME.SK$") and whatever the user was
// told to check (kept under a name of its own). In span folders the data
// files' leftovers go as DropSaveLeftovers removes them. Nothing in
// read-only mode. The number removed.
int DropDataSetLeftovers(std::string_view folder);

// A timetable's temporary beside no timetable ("NAME.$$$" beside no
// "NAME.KVR", "NAME.KV2.$$$" beside no "NAME.KV2"), in the folder and every
// span folder under it: a first save ended half way, which may hold the
// only copy of that timetable. The next save of that timetable writes
// through the same name, so each is moved to a check name beside it
// ("NAME.CHK", "NAME.CH1" to "NAME.CH9") for the user to check, noted in
// the folder as a step to tell before it moves. The lines to tell, one a
// file (a span's prefixed by its folder): those noted, an earlier start's
// that ended before it told them included, with their kinds in notedKinds
// (to clear once told); in read-only mode those of the files as they are,
// where they stay.
std::vector<std::string> KeepUnfinishedTimetableSaves(std::string_view folder,
                                                      std::vector<std::string>* notedKinds);
std::string UnfinishedTimetableSaveText(const std::vector<std::string>& lines);

// The first free name of "NAME.CHK", "NAME.CH1" to "NAME.CH9" in the
// folder, where a file is kept for the user to check; "" when every one is
// taken.
std::string FreeCheckName(std::string_view folder, const std::string& name);

// What the user is told of the files of out taken back or left unused.
std::string RecoveryText(const CheckedLoad& load);

// Every data file RecoverDataFile takes back is first noted in this file of
// its folder, and the note is cleared once a start has ended: a start ended
// before it could tell the user leaves it to the next one.
inline constexpr char kRecoveryNoteName[] = "KVRRECOV.TXT";
// A temporary file kept for the user to check is noted as "NAME.$$$", this
// mark and the name it was kept under.
inline constexpr char kKeptNoteMark[] = ">";
// The data files ("NAME.DAT") noted in the folder, in the order taken back,
// and the temporary files kept.
// The note is a file of the program's own (own_note_file.h): one that
// cannot be read is told, gives none and is kept; one not as the program
// writes it for the folder is told, gives none and is moved aside.
std::vector<std::string> NotedRecoveries(std::string_view folder);
void ClearRecoveryNote(std::string_view folder);
// For a start: no note is known unread.
void ForgetRecoveryNoteTroubles();
// What the user is told of files an earlier, unfinished start took back.
std::string EarlierRecoveryText(const std::vector<std::string>& names);

// LoadMasterData(n) with the recovery before it and the checks after it. A
// kind whose file is missing (with no backup) is a new kind: result 1, no
// trouble.
CheckedLoad LoadMasterDataChecked(int loadNumber);

// Whether the kind's file is empty or ends inside a line (cut by whatever
// wrote or copied it) while its backup ("NAME.BAK") is a whole data file,
// which could be taken back in its place.
bool WholeBackupBesideCutFile(const CheckedLoad& load);
// The backup taken back in place of that file, which is kept first under
// the first free check name beside it ("NAME.CHK", "NAME.CH1" to
// "NAME.CH9"), where no save removes it: the name it was kept under, ""
// when the file could not be kept or the backup not taken back (the file
// is then as it was).
std::string TakeBackupBackOverCutFile(const CheckedLoad& load);

// What the user is told of a trouble, in a sentence; "" for none.
const char* LoadTroubleText(LoadTrouble trouble);

// The load numbers of the kinds whose records name the records (codes) of
// the kind n: they are not written either while n did not load whole.
std::vector<int> KindsNamingRecordsOf(int loadNumber);

}  // namespace kvr
