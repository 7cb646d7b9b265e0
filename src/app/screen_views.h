// The view of every screen kind that has one, in one list: the program
// registers them all at start-up, a test the few it drives. A kind with no
// entry shows the empty form.
#pragma once

#include <vector>

namespace kvr::app {

// Makes the listed views those of their kinds in every screen opener made
// from now on.
void RegisterScreenViews();
void RegisterScreenViews(const std::vector<int>& kinds);

}  // namespace kvr::app
