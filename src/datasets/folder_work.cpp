/*
 * Creates, renames, removes and copies folders and files, reporting success from what is on disk
 * afterwards rather than from the calls alone. Paths arrive as text and pass through FsPath before
 * the file system sees them.
 */
#include "datasets/folder_work.h"

#include <filesystem>
#include <system_error>

#include "data/data_paths.h"
#include "data/native_path.h"

namespace kvr {

namespace fs = std::filesystem;

bool CreateFolder(std::string_view folder) {
    std::error_code ec;
    fs::create_directories(FsPath(folder), ec);
    return DirectoryExists(folder);
}

bool RenameFolder(std::string_view from, std::string_view to) {
    // The target is tested first, so a rename never merges into an existing file or folder.
    if (PathExists(to) || !DirectoryExists(from)) return false;
    return RenameFile(from, to) && DirectoryExists(to) && !PathExists(from);
}

bool RemoveFolderWithFiles(std::string_view folder) {
    if (!DirectoryExists(folder)) return !PathExists(folder);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FsPath(folder), ec)) {
        const std::string name = StoredName(entry.path().filename());
        // Deletion goes one level deep: a subfolder stops it with false, and the files removed
        // before it was met stay removed.
        if (entry.is_directory(ec) || name.empty()) return false;
        if (!RemoveFile(JoinFolder(folder, name))) return false;
    }
    if (ec || !AllowFileOp(FileOp::kRemove, folder)) return false;
    return fs::remove(FsPath(folder), ec) && !ec;
}

bool CopyFileReplacing(std::string_view from, std::string_view to) {
    return CopyFileOver(from, to);
}

std::vector<std::string> CopyNamedFiles(std::string_view from, std::string_view to,
                                        const std::vector<std::string>& names) {
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        const std::string source = JoinFolder(from, name);
        // A missing source is no failure, so its name is not in the returned list.
        if (!FileExists(source)) continue;
        if (!CopyFileReplacing(source, JoinFolder(to, name))) failed.push_back(name);
    }
    return failed;
}

}  // namespace kvr
