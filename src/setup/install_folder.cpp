/*
 * Decides which folder texts the installer accepts and builds the ones it offers. The functions
 * work on the text alone and never ask the disk. Separators are found through LastSeparator, which
 * steps over double-byte characters, because the second byte of one may have the value of a
 * backslash, as in 表 (95 5C).
 */
#include "setup/install_folder.h"

#include "base/dbcs.h"
#include "setup/setup_case.h"

namespace kvr::setup {

namespace {

// The last separator that is not the second byte of a double-byte character.
std::size_t LastSeparator(std::string_view text) {
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDbcsLeadByte(text[i])) {
            ++i;
        } else if (text[i] == '\\') {
            last = i;
        }
    }
    return last;
}

bool EndsWithSeparator(std::string_view text) {
    // The empty test is needed: for empty text size() - 1 wraps round to npos, which is also what
    // LastSeparator returns.
    return !text.empty() && LastSeparator(text) == text.size() - 1;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool InPlatformFolder(std::string_view folder, const PlatformFolders& platform) {
    const std::string chosen = LowerAscii(folder);
    std::string programFiles = LowerAscii(platform.programFiles);
    if (!platform.programFilesX86.empty()) {
        // "c:\program files (x86)" stands for both program folders.
        const std::size_t bracket = programFiles.find(" (");
        // "c:\program files (x86)" is cut to "c:\program files", which is found in paths below
        // either folder.
        if (bracket != std::string::npos) programFiles.resize(bracket);
    }
    for (const std::string& refused :
         {programFiles, LowerAscii(platform.programFilesX86), LowerAscii(platform.windows)}) {
        // An empty name is skipped because find would match it at position 0 and refuse every
        // folder.
        if (!refused.empty() && chosen.find(refused) != std::string::npos) return true;
    }
    return false;
}

std::string AcceptedFolder(std::string_view typed, const PlatformFolders& platform) {
    std::string folder(typed);
    while (folder.size() > 3 && EndsWithSeparator(folder)) folder.pop_back();
    // The length test comes first, so indexes 0 to 3 exist. "C:\" stops at three characters and
    // fails, "C:\a" is the shortest text that passes, and "\\server\share" fails on its first
    // character.
    const bool rooted = folder.size() > 3 && IsLetter(folder[0]) && folder[1] == ':' &&
                        folder[2] == '\\' && folder[3] != '\\';
    if (!rooted || InPlatformFolder(folder, platform)) return {};
    return folder;
}

std::string FolderInside(std::string_view chosen, std::string_view editionName) {
    std::string folder(chosen);
    // A drive's root such as "D:\" already ends in a separator and gets no second one.
    if (!EndsWithSeparator(folder)) folder += '\\';
    return folder.append(editionName);
}

std::string DefaultFolder(std::string_view windowsFolder, std::string_view editionName) {
    const std::size_t cut = LastSeparator(windowsFolder);
    // "C:\WINDOWS" is cut at index 2 to "C:", and the separator is added again below.
    std::string folder(windowsFolder.substr(0, cut == std::string_view::npos ? 0 : cut));
    return folder.append("\\").append(editionName);
}

std::string BrowseStart(std::string_view folder) {
    const std::size_t cut = LastSeparator(folder);
    // "D:\Apps\Kavelo" gives "D:\Apps"; text without a separator is returned whole.
    return std::string(folder.substr(0, cut == std::string_view::npos ? folder.size() : cut));
}

}  // namespace kvr::setup
