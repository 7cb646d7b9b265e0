// Where the installation may go: never into the system's own program or
// Windows folders, never a relative path or a whole drive.
#pragma once

#include <string>
#include <string_view>

namespace kvr::setup {

inline constexpr char kFolderRefused[] = "指定されたﾌｫﾙﾀﾞにはｲﾝｽﾄｰﾙできません。";
inline constexpr char kFolderChoiceCaption[] = "ﾌｫﾙﾀﾞ選択";

// The platform's folders the installation keeps out of; programFilesX86 is
// empty on systems without it.
struct PlatformFolders {
    std::string programFiles;
    std::string programFilesX86;
    std::string windows;
};

// True when folder lies in (or names) one of the platform's folders.
bool InPlatformFolder(std::string_view folder, const PlatformFolders& platform);

// The folder the installation goes to, or empty when the user's text names
// none it may go to: empty, relative, a drive's root or a platform folder.
std::string AcceptedFolder(std::string_view typed, const PlatformFolders& platform);

// A folder chosen by browsing: the edition's own folder inside it.
std::string FolderInside(std::string_view chosen, std::string_view editionName);

// The folder offered first: the edition's folder on the Windows folder's drive.
std::string DefaultFolder(std::string_view windowsFolder, std::string_view editionName);

// The folder a browse starts from: the parent of the current text.
std::string BrowseStart(std::string_view folder);

}  // namespace kvr::setup
