// A step the program does for the user without being asked at the moment
// (a start finishing or undoing a save or a change ended half way, a start
// moving a file out of a save's way) is told by a message. The step is
// noted with its message on the disk before it is done, and the note goes
// only once the message has been shown: a start ended in between leaves the
// telling to the next start, which gives it once, whether it finds the step
// still to do or done already.
// The note is a file of the program's own (own_note_file.h): one it cannot
// read is told and kept until it can be, never written over; one not as it
// writes it, for this folder, is told and moved aside, never believed; and
// what is told is the program's own text, which the note only names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/host.h"

namespace kvr {

// The note of a folder, which no clean-up of the program and no batch put
// in place of the folder's files removes.
inline constexpr char kToldStepsNoteName[] = "KVRSTEPS.TXT";

// The kinds of steps noted. A span's folder notes only its saves: a note
// there of another kind is none of the program's.
inline constexpr char kImportStep[] = "import";
inline constexpr char kCycleStep[] = "cycle";
inline constexpr char kSaveStep[] = "save";
inline constexpr char kCarryStep[] = "carry";
inline constexpr char kCarryLeftStep[] = "carry left";
// The notes of a run that could not read the span list, carried by the
// first start that can.
inline constexpr char kCarryUnreadStep[] = "carry after unread list";
// The kind of the note of a timetable's unfinished save kept under a check
// name begins with this and goes on with the file's name.
inline constexpr char kKeptTimetableSaveKind[] = "timetable ";

struct NotedStep {
    std::string kind;  // which step, as its doer names it (kSaveStep, ...)
    std::string message;
    MessageIcon icon = MessageIcon::kInformation;
    // What the folder holds once the step is done, file by file
    // (FileStampIn), so that a later start believes the note only where
    // the folder still bears it out.
    std::vector<std::string> leaves;
};

// Notes in the folder, flushed to the disk, that the step of that kind is
// to be told with the message (in place of an earlier note of that kind).
// False when the note could not be written (a note there that cannot be
// read is not written over); nothing in read-only mode.
bool NoteStepToTell(std::string_view folder, std::string_view kind, std::string_view message,
                    MessageIcon icon = MessageIcon::kInformation,
                    const std::vector<std::string>& leaves = {});
// The steps noted in the folder, in the order noted. A note that cannot be
// read is told (once a run) and gives none; one that is not as the program
// notes steps for this folder is told, moved aside and gives none.
std::vector<NotedStep> NotedSteps(std::string_view folder);
// Whether a step of that kind is noted, and its note.
bool FindNotedStep(std::string_view folder, std::string_view kind, NotedStep* found = nullptr);
// The notes of those kinds cleared (the note's file goes with the last);
// not in read-only mode, where nothing is written.
void ClearNotedSteps(std::string_view folder, const std::vector<std::string>& kinds);
// A note found not to be as the program noted it (a text it never notes for
// that kind, a folder that no longer holds what the step left): told and
// moved aside, never believed.
void SetNotedStepsAside(std::string_view folder);
// A file of the folder (a path in it, "NAME.DAT" or "04010930\NAME.DAT")
// with its size and checksum, as a note's leaves name it (by the name as,
// where given: a staged file by the one it is to take); "" when it cannot
// be read.
std::string FileStampIn(std::string_view folder, std::string_view file, std::string_view as = {});
// Whether the folder holds each file the note's step left as it left it.
bool NotedStepBorneOut(std::string_view folder, const NotedStep& step);
// Shows text (caption given), the program's own, when the folder's note of
// that kind says it, and then clears the note. A note of that kind with
// another text is not the program's: it is set aside. True when shown.
bool TellNotedStep(std::string_view folder, std::string_view kind, std::string_view text,
                   std::string_view caption);
// For a start: no note is known unread, none told of yet.
void ForgetToldStepsTroubles();

}  // namespace kvr
