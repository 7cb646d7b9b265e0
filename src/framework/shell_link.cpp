/*
 * Writes and reads link files through the shell's COM objects: an IShellLinkW holds the fields,
 * and its IPersistFile side moves them to or from the file. Each call opens its own COM scope and
 * gives up when a step it needs fails, while the scope objects release what was gained so far.
 * Texts change between Shift-JIS and UTF-16 on the way in and out.
 */
#include "framework/shell_link.h"

#include <windows.h>

#include <objidl.h>
#include <shlobj.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// The component library for one call, on this thread.
class ComScope {
  public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        // A successful CoInitializeEx, including S_FALSE on a thread already initialised, needs
        // its own CoUninitialize. RPC_E_CHANGED_MODE added no count, so undoing it would take away
        // someone else's.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    // Also when another part of the program initialised it differently.
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

  private:
    HRESULT result_;
};

// Owns one interface reference and releases it at the end of its scope. out() hands over the bare
// slot without releasing what is there, so use it only while the holder is empty.
template <typename T>
class ComRef {
  public:
    ~ComRef() {
        if (p_ != nullptr) p_->Release();
    }
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    T* p_ = nullptr;
};

}  // namespace

bool SaveShellLink(const std::string& linkPath, const ShellLinkFields& fields) {
    // Declared before the interface holders so that it is destroyed after them: their Release
    // calls must come before CoUninitialize.
    ComScope com;
    if (!com.usable()) return false;
    ComRef<IShellLinkW> link;
    if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                         reinterpret_cast<void**>(link.out())) != S_OK)
        return false;
    // S_FALSE from SetPath: the target is not there.
    if (link->SetPath(ToWide(fields.target).c_str()) != S_OK) return false;
    if (FAILED(link->SetWorkingDirectory(ToWide(fields.workingFolder).c_str()))) return false;
    if (FAILED(link->SetDescription(ToWide(fields.description).c_str()))) return false;
    ComRef<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.out()))))
        return false;
    const std::wstring path = ToWide(linkPath);
    if (FAILED(file->Save(path.c_str(), TRUE))) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<ShellLinkFields> ReadShellLink(const std::string& linkPath) {
    ComScope com;
    if (!com.usable()) return std::nullopt;
    ComRef<IShellLinkW> link;
    if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                         reinterpret_cast<void**>(link.out())) != S_OK)
        return std::nullopt;
    ComRef<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.out()))) ||
        FAILED(file->Load(ToWide(linkPath).c_str(), STGM_READ)))
        return std::nullopt;
    wchar_t text[MAX_PATH * 2] = {};
    ShellLinkFields fields;
    // The item list keeps the target's name in UTF-16; the stored path text
    // may have gone through the system's ANSI code page.
    PIDLIST_ABSOLUTE items = nullptr;
    if (SUCCEEDED(link->GetIDList(&items)) && items != nullptr) {
        // An item outside the file system has no path and fails here; the emptied text then leads
        // to GetPath below.
        if (!SHGetPathFromIDListW(items, text)) text[0] = 0;
        // The list from GetIDList belongs to the caller and came from COM's task allocator.
        CoTaskMemFree(items);
    }
    // SLGP_RAWPATH leaves environment variables unexpanded. S_FALSE, for a link without a path, is
    // no failure and gives an empty target.
    if (text[0] == 0 && FAILED(link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH)))
        return std::nullopt;
    fields.target = ToSjis(text);
    // One buffer serves all three fields; emptying it keeps the previous text from showing up in
    // the next field.
    text[0] = 0;
    if (FAILED(link->GetWorkingDirectory(text, MAX_PATH * 2))) return std::nullopt;
    fields.workingFolder = ToSjis(text);
    text[0] = 0;
    if (FAILED(link->GetDescription(text, MAX_PATH * 2))) return std::nullopt;
    fields.description = ToSjis(text);
    return fields;
}

}  // namespace kvr::fw
