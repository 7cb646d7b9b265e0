/*
 * Asks GetTempPathW for the temporary folder and SHGetFolderPathW for the others, then sends
 * either answer through one step that trims it and converts it to Shift-JIS.
 */
#include "framework/special_folders.h"

#include <windows.h>

#include <shlobj.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

std::string WithoutClosingSeparator(std::wstring path) {
    // A drive root has just 3 characters and keeps its separator, since "C:" alone means the
    // current folder on that drive.
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return ToSjis(path);
}

int Csidl(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::kDesktop:
            return CSIDL_DESKTOPDIRECTORY;
        case SpecialFolder::kCommonPrograms:
            return CSIDL_COMMON_PROGRAMS;
        case SpecialFolder::kWindows:
            return CSIDL_WINDOWS;
        case SpecialFolder::kProgramFiles:
            return CSIDL_PROGRAM_FILES;
        case SpecialFolder::kProgramFilesX86:
            return CSIDL_PROGRAM_FILESX86;
        case SpecialFolder::kTemporary:
            break;
    }
    // The temporary folder has no CSIDL; SpecialFolderPath deals with it before it would call
    // here.
    return -1;
}

}  // namespace

std::string SpecialFolderPath(SpecialFolder folder) {
    wchar_t path[MAX_PATH + 1] = {};
    if (folder == SpecialFolder::kTemporary) {
        const DWORD length = GetTempPathW(MAX_PATH + 1, path);
        // When the buffer is too short, GetTempPathW returns the size it needs, which is above
        // MAX_PATH, and the buffer holds no usable path.
        return length == 0 || length > MAX_PATH ? std::string() : WithoutClosingSeparator(path);
    }
    if (FAILED(SHGetFolderPathW(nullptr, Csidl(folder), nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return WithoutClosingSeparator(path);
}

}  // namespace kvr::fw
