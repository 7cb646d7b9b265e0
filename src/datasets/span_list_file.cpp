/*
 * Turns the span list in memory into text and puts it on disk by way of a temporary file.
 * WriteSpanListFile formats the list and hands it to WriteSpanListBytes, which also takes
 * ready-made bytes and holds the checks that refuse a write. Each refusal or failure there shows a
 * message and returns 0.
 */
#include "datasets/span_list_file.h"

#include <cstring>
#include <fstream>

#include "base/host.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"

namespace kvr {

namespace {

void TellNotWritten() {
    CurrentHost().ShowText("実施期間情報ファイルは 作成できませんでした。", "実施期間情報",
                           MessageIcon::kInformation);
}

}  // namespace

// A node 01 from 0401 to 0731 named A gives "01,0401,0731,A" and a line end; the lengths are
// explicit, so no terminating zero is relied on.
std::string FormatSpanList() {
    std::string text;
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next) {
        text.append(node->number, 2).append(",");
        text.append(node->start, 4).append(",");
        text.append(node->end, 4).append(",");
        text += SpanTimetableName(*node);
        text += "\r\n";
    }
    return text;
}

int WriteSpanListFile(std::string_view path) {
    // No list counts as done, and the file stays untouched.
    if (g_spanList == nullptr) return 1;
    return WriteSpanListBytes(path, FormatSpanList());
}

int WriteSpanListBytes(std::string_view path, std::string_view bytes) {
    if (g_envUpdate == kReadOnlyUpdate) {
        TellNotWritten();
        return 0;
    }
    if (g_spanListUnread) {
        CurrentHost().ShowText(
            "実施期間情報ファイル(kvrkik00.dat)は起動時に読み込めなかったため、"
            "ファイルを失わないよう書き込みません。",
            "実施期間情報", MessageIcon::kWarning);
        return 0;
    }
    const std::string stored(path);
    const std::size_t dot = stored.rfind('.');
    // "kvrkik00.dat" gives "kvrkik00.$$$" and "kvrkik00.bak" in the same folder.
    const std::string stem = dot == std::string::npos ? stored : stored.substr(0, dot);
    const std::string tmp = stem + ".$$$";
    const std::string bak = stem + ".bak";
    {
        std::ofstream out(FsPath(tmp), std::ios::binary | std::ios::trunc);
        if (!out) {
            TellNotWritten();
            return 0;
        }
        out << bytes;
        // Closing flushes the buffer, so a full disk may show only here; fail() is asked
        // afterwards, before the old file is touched.
        out.close();
        if (out.fail()) {
            RemoveFile(tmp);
            TellNotWritten();
            return 0;
        }
    }
    if (CommitDataFile(stored, bak, tmp) != kCommitted) {
        TellNotWritten();
        return 0;
    }
    return 1;
}

void CutSpanTimetableNames() {
    for (SpanNode* node = g_spanList; node != nullptr; node = node->next) {
        const std::string name = SpanTimetableName(*node);
        SetSpanTimetableName(*node, name);
    }
}

}  // namespace kvr
