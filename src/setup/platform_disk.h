// The installer's file operations on the real disk.
#pragma once

#include "setup/setup_disk.h"

namespace kvr::setup {

// The disk used outside tests. Each override must keep the promise stated in SetupDisk, since the
// install and uninstall steps build on them: for example, RemoveFile has to count a file that was
// not there as removed.
class PlatformDisk : public SetupDisk {
  public:
    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    bool MakeFolder(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;
    std::optional<std::string> ReadWhole(const std::string& path) override;
    bool WriteWhole(const std::string& path, const std::string& bytes) override;
    bool CopyInto(const std::string& from, const std::string& to) override;
    bool MakeWritable(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool MakeLink(const LinkFile& link) override;
};

}  // namespace kvr::setup
