/*
 * Keeps a printer as two global memory handles, a DEVNAMES block and a DEVMODEW block, and builds
 * from them what a job needs. The handles come in through Use, from the system's dialog or from a
 * caller, and leave through Clear, which frees them, or Detach, which does not. CreateDc unpacks
 * the names, takes the mode from DevModeBytes and opens the device context. A PaperChoice is
 * applied to a copy of the mode, so one job's paper does not alter the held settings.
 */
#include "framework/printer.h"

#include <commdlg.h>
#include <winspool.h>

#include <cstring>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// Copies of the three names, so that they stay valid after the DEVNAMES block is unlocked.
struct DeviceNames {
    std::wstring driver;
    std::wstring device;
    std::wstring output;
};

bool ReadNames(HGLOBAL handle, DeviceNames* out) {
    if (handle == nullptr) return false;
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(handle));
    if (names == nullptr) return false;
    const auto* base = reinterpret_cast<const wchar_t*>(names);
    // DEVNAMES offsets count characters from the start of the block, not bytes, hence the wchar_t
    // base.
    out->driver = base + names->wDriverOffset;
    out->device = base + names->wDeviceOffset;
    out->output = base + names->wOutputOffset;
    GlobalUnlock(handle);
    return !out->device.empty();
}

// A driver heeds a member only when its bit in dmFields is set, so value and bit are set together.
// A zero in the choice leaves both as the printer had them.
void ApplyChoice(DEVMODEW* mode, const PaperChoice& choice) {
    if (choice.orientation != 0) {
        mode->dmOrientation = choice.orientation;
        mode->dmFields |= DM_ORIENTATION;
    }
    if (choice.paperSize != 0) {
        mode->dmPaperSize = choice.paperSize;
        mode->dmFields |= DM_PAPERSIZE;
        // Width and length count only with the user-defined size; 1000 by 1500 means 100 by 150
        // mm.
        if (choice.paperSize == DMPAPER_USER) {
            mode->dmPaperWidth = choice.paperWidth;
            mode->dmPaperLength = choice.paperLength;
            mode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        }
    }
}

}  // namespace

Printer::~Printer() {
    Clear();
}

void Printer::Clear() {
    if (names_ != nullptr) GlobalFree(names_);
    if (mode_ != nullptr) GlobalFree(mode_);
    names_ = nullptr;
    mode_ = nullptr;
}

void Printer::Detach(HGLOBAL* names, HGLOBAL* mode) {
    *names = names_;
    *mode = mode_;
    names_ = nullptr;
    mode_ = nullptr;
}

bool Printer::EnsureDefaults() {
    // A held printer is kept; the system is asked only while there are no names, at first or after
    // Clear or Detach.
    if (names_ != nullptr) return true;
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    // With this flag PrintDlgW shows nothing and returns the default printer's handles; it
    // requires both handles to be null on entry.
    dialog.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgW(&dialog)) return false;
    Use(dialog.hDevNames, dialog.hDevMode);
    return names_ != nullptr;
}

bool Printer::Setup(HWND owner) {
    // The result is not needed: with null handles the dialog starts from the default printer
    // itself.
    EnsureDefaults();
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevNames = names_;
    dialog.hDevMode = mode_;
    dialog.Flags = PD_PRINTSETUP;
    const bool ok = PrintDlgW(&dialog) != 0;
    // The dialog may have replaced either handle, on OK or Cancel alike.
    Use(dialog.hDevNames, dialog.hDevMode);
    return ok;
}

void Printer::Use(HGLOBAL names, HGLOBAL mode) {
    // The comparison lets a caller hand a held handle back, as Setup and KeepPaperChoice do,
    // without it being freed while still in use.
    if (names_ != nullptr && names_ != names) GlobalFree(names_);
    if (mode_ != nullptr && mode_ != mode) GlobalFree(mode_);
    names_ = names;
    mode_ = mode;
}

std::string Printer::DeviceName() const {
    DeviceNames names;
    if (!ReadNames(names_, &names)) return {};
    return ToSjis(names.device);
}

std::string Printer::DevModeBytes(const PaperChoice& choice) const {
    std::string bytes;
    if (mode_ != nullptr) {
        const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(mode_));
        if (mode != nullptr) {
            // The driver's private data follows the public structure and must be copied with it:
            // dmSize 220 and dmDriverExtra 1000 make 1220 bytes.
            bytes.assign(reinterpret_cast<const char*>(mode),
                         std::size_t{mode->dmSize} + mode->dmDriverExtra);
            GlobalUnlock(mode_);
        }
    }
    // With no usable held mode the driver is asked for the queue's own.
    if (bytes.empty()) {
        DeviceNames names;
        if (!ReadNames(names_, &names)) return {};
        HANDLE queue = nullptr;
        if (!OpenPrinterW(names.device.data(), &queue, nullptr)) return {};
        // Called with size 0 it returns the bytes needed, driver data included; the second call
        // fills them in.
        const LONG size =
            DocumentPropertiesW(nullptr, queue, names.device.data(), nullptr, nullptr, 0);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (DocumentPropertiesW(nullptr, queue, names.device.data(),
                                    reinterpret_cast<DEVMODEW*>(bytes.data()), nullptr,
                                    DM_OUT_BUFFER) != IDOK) {
                bytes.clear();
            }
        }
        ClosePrinter(queue);
        if (bytes.empty()) return {};
    }
    ApplyChoice(reinterpret_cast<DEVMODEW*>(bytes.data()), choice);
    return bytes;
}

HDC Printer::CreateDc(const PaperChoice& choice) const {
    DeviceNames names;
    if (!ReadNames(names_, &names)) return nullptr;
    std::string mode = DevModeBytes(choice);
    return CreateDCW(names.driver.empty() ? nullptr : names.driver.c_str(), names.device.c_str(),
                     nullptr,
                     mode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(mode.data()));
}

// Built at the first call and destroyed at program exit, which frees the handles still held.
Printer& ApplicationPrinter() {
    static Printer printer;
    return printer;
}

}  // namespace kvr::fw
