// The system's file open and save dialogs with Shift-JIS texts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace kvr::fw {

struct FileFilter {
    std::string name;     // "時間割ファイル (*.kvt)"
    std::string pattern;  // "*.kvt"; several as "*.a;*.b"
};

struct FileDialogArgs {
    std::string title;  // empty: the system's own
    std::vector<FileFilter> filters;
    std::string folder;            // where the dialog opens; empty: the current folder
    std::string fileName;          // the name it proposes
    std::string defaultExtension;  // added to a name typed without one, without the dot
};

// The chosen file's full path, or nothing when the user cancelled.
std::optional<std::string> ChooseFileToOpen(HWND owner, const FileDialogArgs& args);
// Asks before a file is replaced.
std::optional<std::string> ChooseFileToSave(HWND owner, const FileDialogArgs& args);

}  // namespace kvr::fw
