// Hands the data-set choice, the new data set and the timetable file commands
// to the shell, which runs them without linking them.
#pragma once

namespace kvr::datasets {

// Before the application is made.
void RegisterDataSetScreens();

}  // namespace kvr::datasets
