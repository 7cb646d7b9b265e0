/*
 * Both choosers run one routine that widens the Shift-JIS arguments, points the system's dialog
 * structure at those local strings and turns the chosen path back into Shift-JIS. The save flag
 * picks the dialog and what it checks about an existing file.
 */
#include "framework/file_dialog.h"

#include <commdlg.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// Long enough for any path the program writes; the dialog refuses longer ones.
constexpr std::size_t kPathBuffer = 1024;

std::optional<std::string> RunFileDialog(HWND owner, const FileDialogArgs& args, bool save) {
    // Name and pattern pairs, each ending in a zero, the list ending in two.
    std::wstring filter;
    // A filter "Text" with "*.txt" becomes Text, zero, *.txt, zero; the zero added after the loop
    // ends the list.
    for (const FileFilter& entry : args.filters) {
        filter += ToWide(entry.name);
        filter += L'\0';
        filter += ToWide(entry.pattern);
        filter += L'\0';
    }
    filter += L'\0';
    const std::wstring title = ToWide(args.title);
    const std::wstring folder = ToWide(args.folder);
    const std::wstring extension = ToWide(args.defaultExtension);
    std::wstring path = ToWide(args.fileName);
    // The dialog reads the proposed name from this buffer and writes the chosen path over it.
    path.resize(kPathBuffer, L'\0');

    OPENFILENAMEW data{};
    data.lStructSize = sizeof(data);
    data.hwndOwner = owner;
    data.lpstrFilter = args.filters.empty() ? nullptr : filter.c_str();
    data.nFilterIndex = 1;
    data.lpstrFile = path.data();
    data.nMaxFile = static_cast<DWORD>(path.size());
    data.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    data.lpstrTitle = title.empty() ? nullptr : title.c_str();
    data.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    data.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&data) : GetOpenFileNameW(&data);
    // A dialog error, such as a path too long for the buffer, ends here as well and looks like a
    // cancel.
    if (!chosen) return std::nullopt;
    // c_str() ends the text at its first zero; path itself is still 1024 units long.
    return ToSjis(path.c_str());
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(HWND owner, const FileDialogArgs& args) {
    return RunFileDialog(owner, args, false);
}

std::optional<std::string> ChooseFileToSave(HWND owner, const FileDialogArgs& args) {
    return RunFileDialog(owner, args, true);
}

}  // namespace kvr::fw
