/*
 * Carries out the installer's disk operations by handing each one to the framework. The class
 * holds no state, so calls depend on each other only through the disk. Failures come back as false
 * or an empty optional, and RunInstall and RunUninstall turn them into messages.
 */
#include "setup/platform_disk.h"

#include "framework/disk_files.h"
#include "framework/file_bytes.h"
#include "framework/shell_link.h"
#include "framework/sjis_text.h"

namespace kvr::setup {

namespace {

// The settings files and lists the installer reads are small.
constexpr std::size_t kLargestText = 1 << 20;

}  // namespace

bool PlatformDisk::FileExists(const std::string& path) {
    return fw::FileExistsAt(path);
}
bool PlatformDisk::FolderExists(const std::string& path) {
    return fw::FolderExistsAt(path);
}
bool PlatformDisk::MakeFolder(const std::string& path) {
    return fw::MakeFolderAt(path);
}
bool PlatformDisk::RemoveFolder(const std::string& path) {
    return fw::RemoveEmptyFolder(path);
}

std::optional<std::string> PlatformDisk::ReadWhole(const std::string& path) {
    // A missing file must become nullopt here, since the callers tell it apart from a file with
    // empty text and report that it cannot be opened.
    if (!fw::FileExistsAt(path)) return std::nullopt;
    return fw::ReadFileBytes(fw::ToWide(path), kLargestText);
}

bool PlatformDisk::WriteWhole(const std::string& path, const std::string& bytes) {
    // Kavelo.ini is written this way, so a failed write leaves the earlier installation's settings
    // readable.
    return fw::ReplaceFileWhole(path, bytes);
}

bool PlatformDisk::CopyInto(const std::string& from, const std::string& to) {
    return fw::CopyFileReplacing(from, to);
}

bool PlatformDisk::MakeWritable(const std::string& path) {
    return fw::ClearReadOnly(path);
}
bool PlatformDisk::RemoveFile(const std::string& path) {
    return fw::DeleteFileAt(path);
}

bool PlatformDisk::MakeLink(const LinkFile& link) {
    return fw::SaveShellLink(link.path, {link.target, link.workingFolder, link.description});
}

}  // namespace kvr::setup
