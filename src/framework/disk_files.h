// Files and folders by Shift-JIS paths, each call saying whether it worked.
#pragma once

#include <string>

namespace kvr::fw {

bool FileExistsAt(const std::string& path);
bool FolderExistsAt(const std::string& path);
// One level; an existing folder counts as made.
bool MakeFolderAt(const std::string& path);
// Only an empty folder goes; true when it is gone (also when it was not there).
bool RemoveEmptyFolder(const std::string& path);
// Replaces an existing file.
bool CopyFileReplacing(const std::string& from, const std::string& to);
// Clears the read-only attribute; the time stamps stay.
bool ClearReadOnly(const std::string& path);
// True when the file is gone (also when it was not there).
bool DeleteFileAt(const std::string& path);
// Writes a temporary file beside it and puts it in the file's place, so
// that the file is either the old one or the new one whole.
bool ReplaceFileWhole(const std::string& path, const std::string& bytes);
// Asks the system to delete the file when it next starts (a running program's own file).
bool DeleteAtRestart(const std::string& path);

}  // namespace kvr::fw
