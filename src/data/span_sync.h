// The codes of the records added, changed and deleted on the screens whose
// edits are carried from the whole year into the spans, kept by the kind of
// screen that owns them until they are carried. While the data set has
// spans they are kept on disk as well, so that a program ended before the
// carrying leaves them for the next start.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kvr {

// The screen type of the screen the user works in (101-900).
extern int g_currentScreenType;

// The notes of one kind of synchronised screen.
struct SpanSyncNotes {
    std::vector<std::string> added;    // added or changed, in order, once each
    std::vector<std::string> deleted;  // deleted, in order, once each
    // Subject names only: a name or abbreviation changed without a code noted.
    bool namesChanged = false;
    // The last write of these notes to disk failed and the user was told;
    // told again only after a write that held.
    bool toldUnkept = false;
    bool Empty() const { return added.empty() && deleted.empty() && !namesChanged; }
};

// Every kind's notes, by the type of the screen that owns the kind.
extern std::map<int, SpanSyncNotes> g_spanSyncNotes;

// The file the notes of a screen type are kept in, in the data set's
// folder ("SPANS208.TXT"); each kind's own, so that the carrying of one
// kind removes its file and writes no other.
std::string SpanSyncNotesFile(int screenType);

// The synchronised screen type that owns the records of a code by its
// first letter (101 subject names, 202, 204-208); 0 for any other code.
int SpanSyncScreenOfCode(const char* code);

// The code (its first 10 characters) noted as added or changed for the
// kind that owns it, once; nothing for a code of an unsynchronised kind or
// while a span is current (the spans take the whole year's edits only).
void NoteSpanSyncAdded(const char* code);
// The code taken from the added notes of its kind and noted as deleted.
void NoteSpanSyncDeleted(const char* code);
// The whole year's subject names changed their names.
void NoteSubjectNamesChanged();

// A code deleted in the whole year whose delete the spans have not taken
// yet: the spans still name their record by it, so it is not free for a new
// record until they have (a new record under it would be taken there for
// the one deleted). Only while the data set has spans, or a span list it
// could not read.
bool IsDeleteLeftToSpans(const char* code);

// The notes of one screen type dropped (0: of every type), on disk too.
void ForgetSpanSyncNotes(int screenType);
// The screen types whose notes are kept.
std::vector<int> SpanSyncTypes();

// The lines of the notes file of a screen type.
std::vector<std::string> SpanSyncNotesLines(int screenType, const SpanSyncNotes& notes);
// The notes of the type a notes file's lines hold; false when a line is not
// one the program writes for that type.
bool ParseSpanSyncNotes(int screenType, const std::vector<std::string>& lines,
                        SpanSyncNotes* notes);
// The notes of the type written to its file in the data set's folder (the
// file removed when there are none), while the data set has spans. False
// when that failed; notes that could not be written are told once, as
// kept until the screen closes only. A file of the type that could not be
// read is read first, and while it cannot be it is neither written over nor
// removed.
bool KeepSpanSyncNotesOnDisk(int screenType);
// The notes a run ended before carrying them left in the data set's
// folder, added to those in memory; the temporary file of a write that was
// cut is removed. A file that cannot be read is told and kept for a later
// read; one not as the program writes it is told and moved aside.
void ReadSpanSyncNotesLeftOnDisk();
// Whether the type's notes file is there and could not be read yet: the
// carrying does not remove it.
bool SpanSyncNotesUnread(int screenType);
// The notes files of those types that could not be read tried again, their
// notes added to those in memory once they can be.
void TakeUpUnreadSpanSyncNotes(const std::vector<int>& screenTypes);
// For a start: no file is known unread.
void ForgetUnreadSpanSyncNotes();

}  // namespace kvr
