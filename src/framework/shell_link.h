// Shell links (".lnk" files) with Shift-JIS texts: made with every step
// checked, and read back.
#pragma once

#include <optional>
#include <string>

namespace kvr::fw {

struct ShellLinkFields {
    std::string target;
    std::string workingFolder;
    std::string description;
};

// True only when every step succeeded and the link file stands there; a
// target that does not exist counts as a failure.
bool SaveShellLink(const std::string& linkPath, const ShellLinkFields& fields);
// Nothing when the file is no readable link.
std::optional<ShellLinkFields> ReadShellLink(const std::string& linkPath);

}  // namespace kvr::fw
