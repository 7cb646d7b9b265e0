// The names the boards' choosers list: every class or every teacher, by
// name, in table order.
#pragma once

#include <string>
#include <vector>

namespace kvr::ui {

// kind 1 classes, 2 teachers; each name without trailing blanks.
std::vector<std::string> BoardEntityNames(int kind);

}  // namespace kvr::ui
