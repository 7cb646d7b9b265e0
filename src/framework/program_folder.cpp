/*
 * Takes the running executable's full path and cuts it before the last backslash, so
 * C:\App\run.exe gives C:\App.
 */
#include "framework/program_folder.h"

#include <windows.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

std::string ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path);
    const std::size_t cut = text.find_last_of(L'\\');
    return ToSjis(cut == std::wstring::npos ? text : text.substr(0, cut));
}

}  // namespace kvr::fw
