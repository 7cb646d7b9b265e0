/*
 * Finds a dialog by its owner and reads which item the tree inside it has selected. Both searches
 * hand the enumeration a pointer through LPARAM; the callback fills it and returns FALSE to stop
 * at the first match, so a null handle means nothing matched.
 */
#include "folder_dialog_driver.h"

#include <commctrl.h>

#include <string_view>

#include "framework/sjis_text.h"

namespace kvr::uitest {

namespace {

struct OwnedDialog {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK MatchOwned(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<OwnedDialog*>(param);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (!IsWindowVisible(window) || std::wstring_view(name) != L"#32770" ||
        GetWindow(window, GW_OWNER) != search->owner)
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK MatchTree(HWND window, LPARAM param) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (std::wstring_view(name) != L"SysTreeView32") return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

}  // namespace

HWND FindOwnedDialog(HWND owner) {
    OwnedDialog search{owner};
    // Covers only windows of the calling thread, so this must run on the thread that created the
    // dialog.
    EnumThreadWindows(GetCurrentThreadId(), &MatchOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string SelectedFolderName(HWND dialog) {
    HWND tree = nullptr;
    // The enumeration also descends into nested children, so the tree need not sit directly under
    // the dialog.
    EnumChildWindows(dialog, &MatchTree, reinterpret_cast<LPARAM>(&tree));
    if (tree == nullptr) return {};
    wchar_t text[MAX_PATH] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    // No selection yet and a failed read both give an empty string, as does a missing tree.
    if (item.hItem == nullptr ||
        !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return {};
    return fw::ToSjis(text);
}

}  // namespace kvr::uitest
