// The application's help: the help file beside the program opened at a
// topic. The file ships apart from the program, so a missing one is told
// to the user instead of left to the help viewer.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::fw {

// Opens the help file at topic (WinHelp with HELP_CONTEXT); says so when
// the file is missing or the viewer refuses it.
void OpenApplicationHelp(HWND owner, int topic);

// The help file: the program's name with ".HLP" beside it unless set.
std::wstring ApplicationHelpFile();
void SetApplicationHelpFile(std::wstring path);

// What opens an existing help file at a topic; true when it opened. Tests
// put their own in place of the viewer; nullptr gives the viewer back.
using HelpViewer = bool (*)(HWND owner, const std::wstring& file, int topic);
HelpViewer SetHelpViewer(HelpViewer viewer);

}  // namespace kvr::fw
