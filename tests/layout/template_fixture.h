// Templates the manager tests list: all classes, days across and three
// classes a page.
#pragma once

#include <string>

namespace kvr::test {

// With 7 classes over 5 days: 9 pages when xsu is 2. The top margin is 20.
void WriteAllClassesTemplate(const std::string& folder, const std::string& base, int type,
                             const std::string& title, int xsu = 2);

}  // namespace kvr::test
