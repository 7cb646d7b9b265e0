// What a screen does first when it opens, and what it asks before it closes.
#pragma once

#include <string>

namespace kvr {

// The result of the last build step a timetable screen ran on entry (pieces
// left to place, or unresolved references).
extern int g_screenEntryResult;

// Unsaved work that stops a screen from closing without a question.
extern int g_eventScreenChanged;
extern int g_examModified;
extern int g_sheetChanged[10];

// Makes the type the current one and, for the construction and display
// screens, brings the built timetable up to date before the screen reads it.
void EnterScreenType(int type);

// The Yes/No question a frame of the type asks before it closes, or an
// empty text when it closes without one.
struct CloseQuestion {
    std::string text;
    std::string caption;
};
CloseQuestion CloseQuestionFor(int type);

}  // namespace kvr
