// Handing a document, folder or address to the shell to open as the user's
// system opens it.
#pragma once

#include <string_view>

namespace kvr::fw {

// What the shell does with the text is its own affair; a failure is not reported.
void ShellOpen(std::string_view sjis);

}  // namespace kvr::fw
