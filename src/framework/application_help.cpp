/*
 * Finds the help file and opens it at a topic through a replaceable viewer function. A path set by
 * SetApplicationHelpFile wins over the one derived from the program's name. OpenApplicationHelp
 * checks the file first and shows a message box if it is missing or the viewer returns false.
 */
#include "framework/application_help.h"

#include <vector>

#include "framework/message_box.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

bool WinHelpViewer(HWND owner, const std::wstring& file, int topic) {
    return WinHelpW(owner, file.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(topic)) != FALSE;
}

HelpViewer g_viewer = &WinHelpViewer;
std::wstring g_helpFile;

std::wstring ProgramHelpFile() {
    std::vector<wchar_t> path(MAX_PATH * 4, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring file(path.data(), length);
    const std::size_t slash = file.find_last_of(L"\\/");
    const std::size_t dot = file.find_last_of(L'.');
    // Only a dot after the last slash starts an extension. C:\App\tool.exe gives C:\App\tool.HLP,
    // while C:\App.v2\tool keeps its folder's dot and gives C:\App.v2\tool.HLP.
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) file.erase(dot);
    return file + L".HLP";
}

}  // namespace

std::wstring ApplicationHelpFile() {
    return g_helpFile.empty() ? ProgramHelpFile() : g_helpFile;
}

void SetApplicationHelpFile(std::wstring path) {
    g_helpFile = std::move(path);
}

HelpViewer SetHelpViewer(HelpViewer viewer) {
    const HelpViewer previous = g_viewer;
    // The pointer is never null, so OpenApplicationHelp can call it unchecked.
    g_viewer = viewer != nullptr ? viewer : &WinHelpViewer;
    return previous;
}

void OpenApplicationHelp(HWND owner, int topic) {
    const std::wstring file = ApplicationHelpFile();
    const DWORD attributes = GetFileAttributesW(file.c_str());
    const bool found =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (found && g_viewer(owner, file, topic)) return;
    const std::string text =
        found ? "ヘルプを開けませんでした。\n" : "ヘルプファイルが見つかりません。\n";
    MessageBoxSjis(owner, text + ToSjis(file), "ヘルプ", MB_OK | MB_ICONINFORMATION);
}

}  // namespace kvr::fw
