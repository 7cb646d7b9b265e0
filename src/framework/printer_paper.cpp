/*
 * Has the printer build its mode with the choice applied, copies those bytes into a movable global
 * block and gives that block to Use, which owns it from then on.
 */
#include "framework/printer_paper.h"

#include <cstring>
#include <string>

namespace kvr::fw {

bool KeepPaperChoice(Printer& printer, const PaperChoice& choice) {
    if (!printer.EnsureDefaults()) return false;
    const std::string bytes = printer.DevModeBytes(choice);
    if (bytes.empty()) return false;
    HGLOBAL mode = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (mode == nullptr) return false;
    void* target = GlobalLock(mode);
    if (target == nullptr) {
        GlobalFree(mode);
        return false;
    }
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(mode);
    // Handing the held names back keeps them; only the old mode is freed.
    printer.Use(printer.Names(), mode);
    return true;
}

}  // namespace kvr::fw
