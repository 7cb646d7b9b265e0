// Stored paths use '\' between folders and name files in any case, as on
// Windows. NativePath turns one into a path the standard library opens: on
// other systems '\' becomes '/' (never the second byte of a double-byte
// character) and each existing component is matched without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

std::string NativePath(std::string_view storedPath);

// The stored path with its file name spelt as the existing file's name on
// disk (only the case of ASCII letters can differ), so that a file written in
// its place keeps the name it had; the stored path itself when no file
// matches.
std::string SpelledAsOnDisk(std::string_view storedPath);

bool FileExists(std::string_view storedPath);
bool DirectoryExists(std::string_view storedPath);
// Each answers true on success; a missing file is not removed successfully.
bool RemoveFile(std::string_view storedPath);
bool RenameFile(std::string_view from, std::string_view to);
bool CopyFileOver(std::string_view from, std::string_view to);

// Test seam: the n-th rename or remove from now fails (n from 1); 0 none.
void FailFileOperationAt(int n);

}  // namespace kvr
