// What installing and uninstalling need of the file system and of the page
// that shows their progress; the program gives the platform's, tests their own.
#pragma once

#include <optional>
#include <string>

namespace kvr::setup {

struct LinkFile {
    std::string path;
    std::string target;
    std::string workingFolder;
    std::string description;
};

class SetupDisk {
  public:
    virtual ~SetupDisk() = default;
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    // One level; a folder that is there already counts as made.
    virtual bool MakeFolder(const std::string& path) = 0;
    // Only an empty folder goes; true when it is gone.
    virtual bool RemoveFolder(const std::string& path) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadWhole(const std::string& path) = 0;
    // Replaces the file whole or leaves it as it was.
    virtual bool WriteWhole(const std::string& path, const std::string& bytes) = 0;
    // Replaces an existing file.
    virtual bool CopyInto(const std::string& from, const std::string& to) = 0;
    // Makes the file writable, its time stamps kept.
    virtual bool MakeWritable(const std::string& path) = 0;
    // True when the file is gone (also when it was not there).
    virtual bool RemoveFile(const std::string& path) = 0;
    // True only when the link file stands there afterwards.
    virtual bool MakeLink(const LinkFile& link) = 0;
};

class SetupProgress {
  public:
    virtual ~SetupProgress() = default;
    virtual void SetRange(int upper) = 0;
    virtual void SetPosition(int position) = 0;
    // The file being worked on ("... をｲﾝｽﾄｰﾙ中です。") under its label.
    virtual void ShowFile(const std::string& text) = 0;
    virtual void PauseAfterFile() = 0;
};

}  // namespace kvr::setup
