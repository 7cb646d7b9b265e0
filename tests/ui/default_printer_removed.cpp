/*
 * Takes the user's default-printer value out of the registry on construction and writes it back on
 * destruction. The program's printer is cleared around both, so it has to look again.
 */
#include "default_printer_removed.h"

#include <cwchar>

#include "framework/printer.h"

namespace kvr::uitest {

namespace {

constexpr const wchar_t* kWindowsKey = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";

}  // namespace

DefaultPrinterRemoved::DefaultPrinterRemoved() {
    // Without the key both ends skip the registry, and gone_ still reports what the printer search
    // finds.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kWindowsKey, 0, KEY_ALL_ACCESS, &key_) != ERROR_SUCCESS)
        key_ = nullptr;
    if (key_ != nullptr) {
        DWORD size = sizeof device_;
        hadDevice_ = RegQueryValueExW(key_, L"Device", nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(device_), &size) == ERROR_SUCCESS;
        RegDeleteValueW(key_, L"Device");
    }
    fw::ApplicationPrinter().Clear();
    // The search itself may fill the printer's settings, hence the second clearing.
    gone_ = !fw::ApplicationPrinter().EnsureDefaults();
    fw::ApplicationPrinter().Clear();
}

DefaultPrinterRemoved::~DefaultPrinterRemoved() {
    if (key_ != nullptr) {
        // A value that was not read is not written. The size counts bytes and includes the closing
        // null, as REG_SZ requires.
        if (hadDevice_)
            RegSetValueExW(key_, L"Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device_),
                           static_cast<DWORD>((std::wcslen(device_) + 1) * sizeof(wchar_t)));
        RegCloseKey(key_);
    }
    fw::ApplicationPrinter().Clear();
}

}  // namespace kvr::uitest
