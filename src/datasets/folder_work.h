// Folder work for the span folders, each step telling whether it was done:
// a span's dates and files must never move on while its folder did not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Makes the folder; true when it exists afterwards.
bool CreateFolder(std::string_view folder);
// Renames a folder; false when the new name is taken or the move failed
// (the old folder then stays as it was).
bool RenameFolder(std::string_view from, std::string_view to);
// Removes every file of the folder and the folder itself; false when
// anything is left.
bool RemoveFolderWithFiles(std::string_view folder);
// Copies a file in place of the file of the other name, if any.
bool CopyFileReplacing(std::string_view from, std::string_view to);
// Copies each named file of one folder over the file of that name in the
// other; a file the source lacks is passed over. The names that could not be
// copied.
std::vector<std::string> CopyNamedFiles(std::string_view from, std::string_view to,
                                        const std::vector<std::string>& names);

}  // namespace kvr
