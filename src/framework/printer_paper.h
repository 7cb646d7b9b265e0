// Makes a paper and orientation part of the application printer's own
// settings, so that every later job and set-up starts from them.
#pragma once

#include "framework/printer.h"

namespace kvr::fw {

// false when there is no printer; the held settings are then unchanged.
bool KeepPaperChoice(Printer& printer, const PaperChoice& choice);

}  // namespace kvr::fw
