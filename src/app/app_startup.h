// The program's start: one instance, the settings files, the frame, the
// data set the environment names, the school-year lists and the wizard;
// then the message loop, and the release of the model at the end.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::app {

// The edition recorded in the program settings file's key "Edition" ("2"
// high school, "3" junior high; the high school when missing).
void ReadInstalledEdition();

// The data set at start-up under the file progress window; 1 loaded, 0 not
// (the frame has been destroyed then).
int LoadStartupData();

// Everything from the single-instance test to the end of the message loop:
// the program's exit code.
int RunKvrProgram(HINSTANCE instance);

}  // namespace kvr::app
