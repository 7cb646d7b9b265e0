// A step the program does for the user without being asked at the moment
// (a start finishing or undoing a save or a change ended half way, a start
// moving a file out of a save's way) is told by a message. The step is
// noted with its message on the disk before it is done, and the note goes
// only once the message has been shown: a start ended in between leaves the
// telling to the next start, which gives it once, whether it finds the step
// still to do or done already.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/host.h"

namespace kvr {

// The note of a folder, which no clean-up of the program and no batch put
// in place of the folder's files removes.
inline constexpr char kToldStepsNoteName[] = "KVRSTEPS.TXT";

struct NotedStep {
    std::string kind;  // which step, as its doer names it ("cycle", "save", ...)
    std::string message;
    MessageIcon icon = MessageIcon::kInformation;
};

// Notes in the folder, flushed to the disk, that the step of that kind is
// to be told with the message (in place of an earlier note of that kind).
// False when the note could not be written; nothing in read-only mode.
bool NoteStepToTell(std::string_view folder, std::string_view kind, std::string_view message,
                    MessageIcon icon = MessageIcon::kInformation);
// The steps noted in the folder, in the order noted.
std::vector<NotedStep> NotedSteps(std::string_view folder);
// Whether a step of that kind is noted, and its message.
bool FindNotedStep(std::string_view folder, std::string_view kind, NotedStep* found = nullptr);
// The notes of those kinds cleared (the note's file goes with the last);
// not in read-only mode, where nothing is written.
void ClearNotedSteps(std::string_view folder, const std::vector<std::string>& kinds);
// Shows the message noted for that kind (caption given) and then clears
// the note. True when one was shown.
bool TellNotedStep(std::string_view folder, std::string_view kind, std::string_view caption);
// Every step noted in the folder told so, in the order noted; the number.
int TellNotedSteps(std::string_view folder, std::string_view caption);

}  // namespace kvr
