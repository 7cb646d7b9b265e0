/*
 * Finds the settings file, brings its bytes to Shift-JIS and fills two globals from it.
 * ResolveSettingsFolder has to run before ProgramSettingsPath, which otherwise falls back to the
 * working folder of the moment.
 */
#include "app/program_settings.h"

#include <windows.h>

#include <cstdlib>

#include "app_rules/environment_file.h"
#include "app_rules/program_settings_file.h"
#include "base/dbcs.h"
#include "base/profile_text.h"
#include "framework/file_bytes.h"
#include "framework/sjis_text.h"

namespace kvr::app {

std::string g_companyName;
int g_detailMode = 0;

namespace {

// The file as Shift-JIS bytes: as written, or converted when it was saved as
// UTF-16 with its byte-order mark. A settings file is small; more is not read.
std::string ReadSettingsBytes(const std::wstring& path) {
    constexpr std::size_t kLimit = 64 * 1024;
    std::string bytes = fw::ReadFileBytes(path, kLimit);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        // Joins byte pairs low byte first, after the two mark bytes: FF FE 4B 00 gives one
        // character, 0x004B or \"K\". An odd last byte is dropped.
        std::wstring wide((bytes.size() - 2) / 2, L'\0');
        for (std::size_t i = 0; i < wide.size(); ++i)
            wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                           static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        return fw::ToSjis(wide);
    }
    return bytes;
}

}  // namespace

void ReadProgramSettings(const std::wstring& path) {
    const std::string bytes = ReadSettingsBytes(path);
    std::string name = FindProfileValue(bytes, "Kavelo", "Company").value_or("");
    // Cuts at a character boundary, so a two-byte character is not split at the limit.
    name.resize(DbcsSafeLength(name, kCompanyNameLimit));
    g_companyName = name;
    const std::string mode = FindProfileValue(bytes, "Kavelo", "Mode").value_or("");
    // strtol stops at the first non-digit: \"1x\" gives 1 and turns the mode on, \"12\" or an
    // empty value turns it off.
    g_detailMode = std::strtol(mode.c_str(), nullptr, 10) == 1 ? 1 : 0;
}

std::wstring ProgramSettingsPath() {
    // Resolved once at start: the working folder may change later.
    if (!SettingsFolder().empty()) return fw::ToWide(SettingsPath(kProgramSettingsName));
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    // A folder too long for the buffer returns a length of MAX_PATH or more and leaves the
    // relative \".\".
    std::wstring path = length > 0 && length < MAX_PATH ? std::wstring(folder, length) : L".";
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path + L"Kavelo.ini";
}

void ResolveSettingsFolder() {
    // The first call counts the terminator, the second does not: 5, then 4 for \"C:\\K\". A result
    // not below needed means failure or a folder grown meanwhile, and gives an empty name.
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(needed, L'\0');
    const DWORD length = needed > 0 ? GetCurrentDirectoryW(needed, folder.data()) : 0;
    folder.resize(length < needed ? length : 0);
    SetSettingsFolder(fw::ToSjis(folder));
}

}  // namespace kvr::app
