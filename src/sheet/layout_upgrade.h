// Start-up care of the template files of a data set: the one-layout-per-
// sheet files of earlier releases become standard templates, and the
// templates shipped with the program are put into the data set when it
// lacks them.
#pragma once

#include <string_view>

namespace kvr {

// dataFolder: the data set (the basic-settings file's folder); programFolder:
// the working folder holding the shipped "KVRPRN*-*.DAT.ORG" files. Existing
// templates are never overwritten; an old file is deleted only once every
// template made from it exists. Single failures are passed over.
void UpgradeLayoutFiles(std::string_view dataFolder, std::string_view programFolder);

}  // namespace kvr
