/*
 * Replaces three lines of a settings file while leaving the other bytes alone. The whole file is
 * read as bytes, rebuilt line by line in memory, written to a temporary file and then handed to
 * CommitDataFile together with a backup name. A failure to read, write or commit ends in a message
 * and the result 0.
 */
#include "datasets/span_basic_settings.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "base/host.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/settings.h"

namespace kvr {

namespace {

constexpr char kSpanSettingsCaption[] = "期間";

// Pads with blanks on the left: 6 gives three blanks and "6".
std::string FourWide(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%4d", value);
    return text;
}

}  // namespace

int RewriteSpanBasicSettings(std::string_view folder, int daysPerWeek, int weekMode,
                             int sixDayWeeks) {
    Host& host = CurrentHost();
    const std::string path = JoinFolder(folder, "KVRBAS00.DAT");
    std::string bytes;
    {
        // The stream has a block of its own, so the file is closed again before the commit works
        // on the same path.
        std::ifstream in(FsPath(path), std::ios::binary);
        if (!in) {
            host.ShowText("期間ファイルを読み込みことができません。", kSpanSettingsCaption,
                          MessageIcon::kInformation);
            return 0;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string out;
    out.reserve(bytes.size() + 16);
    int lineNumber = 1;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        const bool cr = end > pos && bytes[end - 1] == '\r';
        // Keeps the line's own ending. For three blanks, "6", CR and LF at pos 0, end is 5 and
        // next is 6, so the two bytes from 4 are kept. A last line without an ending gets none.
        const std::string ending = bytes.substr(cr ? end - 1 : end, next - (cr ? end - 1 : end));
        if (lineNumber == 8 || lineNumber == 20 || lineNumber == 27) {
            const int value = lineNumber == 8    ? daysPerWeek
                              : lineNumber == 20 ? weekMode
                                                 : sixDayWeeks;
            out += FourWide(value);
            out += ending;
        } else {
            out.append(bytes, pos, next - pos);
        }
        pos = next;
        ++lineNumber;
    }
    const std::string tmp = JoinFolder(folder, "KVRBAS00.$$$");
    // In read-only mode not even the temporary file is made, and the user sees the same message as
    // for a failed write.
    bool written = g_envUpdate != kReadOnlyUpdate;
    if (written) {
        std::ofstream file(FsPath(tmp), std::ios::binary | std::ios::trunc);
        written = static_cast<bool>(file);
        if (written) {
            file << out;
            // Closing flushes the buffer, so an error in the last bytes shows in fail() only after
            // it.
            file.close();
            written = !file.fail();
        }
        if (written)
            written = CommitDataFile(path, JoinFolder(folder, "KVRBAS00.BAK"), tmp) == kCommitted;
        if (!written) RemoveFile(tmp);
    }
    if (!written) {
        host.ShowText("期間ファイルは作成できません。", kSpanSettingsCaption,
                      MessageIcon::kInformation);
        return 0;
    }
    return 1;
}

}  // namespace kvr
