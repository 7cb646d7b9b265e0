/*
 * Keeps the process-wide hold on timetable writes and the optional question before the work copy
 * is overwritten. It only answers and informs; the writing code must ask TimetableWritesHeld and
 * MayWriteOverWorkCopy itself.
 */
#include "construction/timetable_write_hold.h"

#include "base/host.h"

namespace kvr {

namespace {

bool g_held = false;
bool g_told = false;
std::string g_reason;
WorkCopyOverwriteCheck g_overwriteCheck = nullptr;

}  // namespace

void HoldTimetableWrites(std::string_view reason) {
    g_held = true;
    // A new hold may have a new reason, so the user is told again even if an earlier hold was
    // already announced.
    g_told = false;
    g_reason = std::string(reason);
}

void ReleaseTimetableWrites() {
    g_held = false;
    g_told = false;
    g_reason.clear();
}

bool TimetableWritesHeld() {
    return g_held;
}

void TellTimetableWritesHeld(bool always) {
    if (!g_held || (g_told && !always)) return;
    g_told = true;
    CurrentHost().ShowText(
        g_reason +
            "\r\nデータを直して読み込み直すまで、時間割は書き込みません。"
            "\r\n時間割ファイルと作業用の時間割 TEMP9999 は、そのまま残してあります。",
        "時間割ファイル", MessageIcon::kWarning);
}

void SetWorkCopyOverwriteCheck(WorkCopyOverwriteCheck check) {
    g_overwriteCheck = check;
}

bool MayWriteOverWorkCopy() {
    return g_overwriteCheck == nullptr || g_overwriteCheck();
}

}  // namespace kvr
