// Linux programs a test runs beside Wine: the PDF printer's tools, the
// reader of the X screen.
#pragma once

#include <string>

namespace kvr::uitest {

// A Unix path as this process opens it.
std::string Local(const std::string& unixPath);
// Runs a Linux shell command line; what it wrote, standard output and
// errors together, byte for byte.
std::string RunTool(const std::string& commandLine);

}  // namespace kvr::uitest
