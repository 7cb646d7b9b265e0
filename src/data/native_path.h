// Stored paths use '\' between folders and name files in any case, as on
// Windows. NativePath turns one into a path the standard library opens: on
// other systems '\' becomes '/' (never the second byte of a double-byte
// character) and each existing component is matched without regard to case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

std::string NativePath(std::string_view storedPath);

// The path as the standard library's file calls take it, and the C library's
// fopen of it. On Windows the Shift-JIS text is turned into UTF-16 first: the
// narrow calls would read it in the system's code page, which is no
// Shift-JIS outside a Japanese system (and not even one code page: the C
// library and std::filesystem disagree). Use these, not NativePath, to open.
std::filesystem::path FsPath(std::string_view storedPath);
std::FILE* OpenFile(std::string_view storedPath, const char* mode);
// A name read from a folder listing, as the program stores text (Shift-JIS
// on Windows; "" for a name Shift-JIS cannot spell).
std::string StoredName(const std::filesystem::path& name);

// The stored path with its file name spelt as the existing file's name on
// disk (only the case of ASCII letters can differ), so that a file written in
// its place keeps the name it had; the stored path itself when no file
// matches.
std::string SpelledAsOnDisk(std::string_view storedPath);

bool FileExists(std::string_view storedPath);
bool DirectoryExists(std::string_view storedPath);
// Whether two stored folder paths name one folder on disk ("" is the
// current folder): a copy from one onto the other would replace each file
// by its own backup.
bool SameFolder(std::string_view a, std::string_view b);
// Each answers true on success; a missing file is not removed successfully.
bool RemoveFile(std::string_view storedPath);
bool RenameFile(std::string_view from, std::string_view to);
// How RenameFile moves a file over another, with the paths FsPath gives:
// true when the target now holds the moved file. By default the standard
// library renames and the caller flushes the folder after (SyncFolder); a
// platform whose move can wait until it is on the disk installs that move
// at start-up. nullptr brings the default back.
using FileMover = bool (*)(const std::filesystem::path& from, const std::filesystem::path& to);
void SetFileMover(FileMover mover);
// Copies a file in place of the file of the other name, if any, through a
// temporary name beside it and the move above: the target is the old file
// or the new one whole. False, with the target as it was, when it failed.
// synced: the copy reaches the disk before it takes the target's name.
bool CopyFileOver(std::string_view from, std::string_view to, bool synced = false);
// Writes bytes in place of the file to the same way, through a temporary
// name beside it ("to" and "$") flushed to the disk before the move.
bool WriteFileOver(std::string_view to, std::string_view bytes);
// The temporary name those two write a file to under before the move.
std::string TemporaryBeside(std::string_view to);
// A second name for a file: a hard link where the file system has them, else
// a copy made under a name of its own and renamed, so that the new name
// holds the whole file or nothing. The new name must not exist yet.
bool LinkOrCopyFile(std::string_view from, std::string_view to);
// The same second name in place of the file of that name, if any: made
// under a temporary name beside it ("to" and "$") and moved over it, so
// that to is at every instant the old file or the new one, never missing.
bool LinkOrCopyFileOver(std::string_view from, std::string_view to);
// Forces the file's bytes to the disk before anything is made to depend on
// them (a commit renames it over the data file only after this).
bool SyncFile(std::string_view storedPath);
// SyncFile for many files at once: the files are waited for together, so
// the disk waits about once for them all rather than once for each. One
// answer per path.
std::vector<bool> SyncFiles(const std::vector<std::string>& storedPaths);
// Forces the folder's entries (the names renamed into it) to the disk, where
// the system keeps them apart from the files' bytes; on Windows the program's
// mover (SetFileMover) writes the rename through and this does nothing.
bool SyncFolder(std::string_view storedFolder);
// The folder part of a stored path with its last separator ("" for a bare
// name).
std::string FolderOfPath(std::string_view storedPath);
// An entry of that name exists, whatever it is and whether or not it can be
// read: such a file is never taken for a missing one.
bool PathExists(std::string_view storedPath);
// The file can be opened for reading now (not locked, not forbidden).
bool CanOpenForReading(std::string_view storedPath);

// Test seam: the n-th rename, remove or link from now fails (n from 1); 0 none.
void FailFileOperationAt(int n);

// Test seam over every file operation of the data layer: the hook is told of
// each before it happens and may make it fail (false), as the system would,
// or end the process there. nullptr for none.
// Files are read in blocks of this size, each asked for on its own.
inline constexpr std::size_t kReadBlock = 4096;

// kRead: one block of a file being read; kSyncFolder: a folder's entries
// forced to the disk.
enum class FileOp {
    kOpenRead,
    kOpenWrite,
    kWrite,
    kSync,
    kClose,
    kLink,
    kRename,
    kRemove,
    kRead,
    kSyncFolder,
};
using FileOpHook = bool (*)(FileOp op, std::string_view storedPath);
void SetFileOpHook(FileOpHook hook);
// Test seam: SyncFile still asks the hook but does not wait for the disk,
// for harnesses that kill processes (which loses nothing written) many
// thousand times.
void SkipDiskSync(bool skip);
// Test seam: the file system is taken to have no hard links (false), so that
// every second name is a copy.
void UseHardLinks(bool use);
// What the hook says of an operation about to be made (true without one).
bool AllowFileOp(FileOp op, std::string_view storedPath);
// Test seam: asked of each block the hook lets be read, just before it is
// read: true makes that read end early, as a file cut by another program
// while it is read or a network share failing part way ends it: nothing
// comes back, and no error. nullptr for none.
using ReadEndHook = bool (*)(std::string_view storedPath);
void SetReadEndHook(ReadEndHook hook);

// The next block of a file opened for reading (storedPath names it to the
// seams above): the bytes read, fewer than wanted at the end of the file or
// where the read ended early; *failed when the read failed.
std::size_t ReadBlockOf(std::FILE* file, char* into, std::size_t wanted,
                        std::string_view storedPath, bool* failed);
// The size of an open file now, -1 when the system cannot tell it: a copy
// or a whole read compares it with what it got, before and after.
std::int64_t OpenFileSize(std::FILE* file);

}  // namespace kvr
