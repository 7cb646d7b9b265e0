/*
 * Thin wrappers that turn a path into UTF-16, make one or a few Win32 file calls and reduce the
 * outcome to a bool. The removing calls count a missing target as success, so they can be
 * repeated. ReplaceFileWhole is the one with several steps, going through a temporary file.
 */
#include "framework/disk_files.h"

#include <windows.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

DWORD AttributesOf(const std::string& path) {
    return GetFileAttributesW(ToWide(path).c_str());
}

// Reads the thread's last error, so it must follow the failed call with no other system call
// between.
bool NotThere() {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

bool FileExistsAt(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    // A failed query, for whatever reason, counts as not existing.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExistsAt(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MakeFolderAt(const std::string& path) {
    if (CreateDirectoryW(ToWide(path).c_str(), nullptr)) return true;
    // A plain file of the same name gives ERROR_ALREADY_EXISTS too, hence the folder test. The
    // error is read first because that test makes a system call of its own.
    return GetLastError() == ERROR_ALREADY_EXISTS && FolderExistsAt(path);
}

bool RemoveEmptyFolder(const std::string& path) {
    if (RemoveDirectoryW(ToWide(path).c_str())) return true;
    return NotThere();
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    return CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), FALSE) != FALSE;
}

bool ClearReadOnly(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    return SetFileAttributesW(ToWide(path).c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != FALSE;
}

bool DeleteFileAt(const std::string& path) {
    if (DeleteFileW(ToWide(path).c_str())) return true;
    return NotThere();
}

bool ReplaceFileWhole(const std::string& path, const std::string& bytes) {
    const std::wstring target = ToWide(path);
    // In the same folder, and so on the same volume, the final move is a rename rather than a
    // copy. CREATE_ALWAYS overwrites a leftover from an earlier run.
    const std::wstring temporary = target + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // The bytes are flushed before the rename, so the new name does not come to stand for data
    // still waiting in the cache. A short write counts as failure.
    const bool wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                 nullptr) != FALSE &&
                       written == bytes.size() && FlushFileBuffers(file) != FALSE;
    // Opened without sharing, the file has to be closed before it can be renamed.
    const bool closed = CloseHandle(file) != FALSE;
    if (wrote && closed &&
        MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE)
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

bool DeleteAtRestart(const std::string& path) {
    // True means only that the deletion is registered; the file stays until the restart.
    // Registering it normally needs administrator rights.
    return MoveFileExW(ToWide(path).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != FALSE;
}

}  // namespace kvr::fw
