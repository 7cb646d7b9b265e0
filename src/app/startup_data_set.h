// The data set and timetable a run starts with: chosen in the data-set
// dialog over the frame, the timetable loaded once the data set is.
#pragma once

#include <windows.h>

namespace kvr::app {

// Runs the data-set choice: 1 a data set was chosen (the folders are set,
// the environment names the folder, the basic settings are read), 0 the
// user ended the program.
int ChooseStartupDataSet(HWND frame);

// Loads the timetable marked in the choice: 1 go on, 0 start-up fails.
int LoadChosenTimetable();

}  // namespace kvr::app
