/*
 * Edits the six term dates, which g_termDates holds as 24 characters of MMDD text, and writes them
 * to gakibo.dat. Open reads the file and takes a snapshot, so it has to come before Cancel, which
 * copies that snapshot back. Pick changes the shared text in place and undoes itself when the
 * dates clash; Register writes whatever the shared text holds by then.
 */
#include "calendar/term_settings.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "app_rules/calendar_data.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/settings.h"

namespace kvr {

namespace {

// Needs two ASCII digits at text and no terminator: in "0401" offset 0 gives 4 and offset 2 gives
// 1.
int TwoDigits(const char* text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

std::string TermDateText(const char* dates, int slot) {
    char text[32];
    std::snprintf(text, sizeof text, "%2d月%2d日  ", TwoDigits(dates + slot * 4),
                  TwoDigits(dates + slot * 4 + 2));
    return text;
}

bool WriteTermDates(std::string_view folder, const char* dates, Host& host) {
    const std::string path = JoinFolder(folder, "gakibo.dat");
    const std::string tmp = JoinFolder(folder, "gakibo.$$$");
    bool written = false;
    {
        std::ofstream out(FsPath(tmp), std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(dates, 24);
            // Closing flushes the buffered bytes, so a full disk may show only here; fail() is
            // asked afterwards.
            out.close();
            written = !out.fail();
        }
    }
    if (written) {
        const bool synced = SyncFile(tmp);
        written =
            CommitFlushedFile(path, JoinFolder(folder, "gakibo.bak"), tmp, synced) == kCommitted;
    } else {
        RemoveFile(tmp);
    }
    if (!written) {
        host.ShowText("学期ファイル（" + path + "）が\n 作成できませんでした。", kTermInputCaption,
                      MessageIcon::kInformation);
    }
    return written;
}

void TermSettings::Open() {
    ReadTermDates();
    std::memcpy(opened_, g_termDates, sizeof opened_);
}

int TermSettings::Month(int slot) const {
    return slot >= 0 && slot < 6 ? TwoDigits(g_termDates + slot * 4) : 0;
}

int TermSettings::Day(int slot) const {
    return slot >= 0 && slot < 6 ? TwoDigits(g_termDates + slot * 4 + 2) : 0;
}

bool TermSettings::Pick(int slot, int month, int day, Host& host) {
    if (slot < 0 || slot >= 6) return false;
    char kept[4];
    std::memcpy(kept, g_termDates + slot * 4, 4);
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d", month % 100, day % 100);
    // Exactly four characters are copied, without the terminator, which would overwrite the next
    // slot: 9/1 in slot 2 puts "0901" into bytes 8 to 11.
    std::memcpy(g_termDates + slot * 4, text, 4);
    if (TermDatesConsistent(std::string_view(g_termDates, sizeof g_termDates))) return true;
    host.ShowText(kTermDateError, kTermInputCaption, MessageIcon::kInformation);
    std::memcpy(g_termDates + slot * 4, kept, 4);
    return false;
}

bool TermSettings::Register(Host& host) const {
    return WriteTermDates(g_baseDir, g_termDates, host);
}

void TermSettings::Cancel() const {
    std::memcpy(g_termDates, opened_, sizeof opened_);
}

}  // namespace kvr
