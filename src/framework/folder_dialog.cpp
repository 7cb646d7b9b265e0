#include "framework/folder_dialog.h"

#include <shlobj.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// Asked twice: Wine's tree matches each folder on the way by the entry it
// read when it listed the folder's parent, times included, and the first
// walk down is itself what brings a folder's access time up to date when
// nobody has read it since it last changed. That walk stops above the start;
// the second finds every entry as the tree holds it. On Windows the second
// request finds the folder already selected.
int CALLBACK SelectStart(HWND dialog, UINT message, LPARAM, LPARAM start) {
    if (message == BFFM_INITIALIZED && start != 0) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
    }
    return 0;
}

}  // namespace

std::optional<std::string> ChooseFolder(HWND owner, const std::string& prompt,
                                        const std::string& start) {
    const std::wstring title = ToWide(prompt);
    const std::wstring first = ToWide(start);
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = &SelectStart;
    info.lParam = first.empty() ? 0 : reinterpret_cast<LPARAM>(first.c_str());
    // The new dialog style hosts shell views, which want COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::optional<std::string> chosen;
    if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info)) {
        wchar_t path[MAX_PATH] = {};
        if (SHGetPathFromIDListW(list, path)) {
            std::wstring folder = path;
            if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
            chosen = ToSjis(folder);
        }
        CoTaskMemFree(list);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return chosen;
}

}  // namespace kvr::fw
