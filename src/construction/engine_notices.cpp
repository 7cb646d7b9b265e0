/*
 * Remembers in one flag whether the message was shown.
 */
#include "construction/engine_notices.h"

#include "base/host.h"

namespace kvr {

namespace {
bool g_pieceWithoutSubjectShown = false;
}  // namespace

void ReportPieceWithoutSubject() {
    if (g_pieceWithoutSubjectShown) return;
    // Set before showing, so a call made while the message is open returns at once.
    g_pieceWithoutSubjectShown = true;
    CurrentHost().ShowText("ERROR!", "", MessageIcon::kError);
}

bool PieceWithoutSubjectReported() {
    return g_pieceWithoutSubjectShown;
}

void ResetEngineNotices() {
    g_pieceWithoutSubjectShown = false;
}

}  // namespace kvr
