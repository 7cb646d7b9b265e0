/*
 * Parses the copy list line by line, with the latest section heading deciding how a line is read.
 * The first bad line discards everything read so far and returns only an error, so callers must
 * check error before using the names or count.
 */
#include "setup/copy_list.h"

#include "base/dbcs.h"
#include "base/text_lines.h"
#include "setup/setup_case.h"

namespace kvr::setup {

namespace {

enum class Section { kCount, kSize, kNames };

CopyList Refused(std::string message) {
    CopyList list;
    list.error = std::move(message);
    return list;
}

bool SafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A double-byte character is skipped whole, because its second byte may equal a backslash:
        // ソ is 83 5C in Shift-JIS.
        if (IsDbcsLeadByte(name[i])) {
            ++i;
            continue;
        }
        if (name[i] == '\\' || name[i] == '/' || name[i] == ':') return false;
    }
    return true;
}

// Leading blanks and anything after the digits are ignored, so "  12 x" gives 12. Without a digit,
// count is left unchanged.
bool ReadCount(std::string_view line, int& count) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size() || line[i] < '0' || line[i] > '9') return false;
    int value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        // Checked before each further digit, this keeps the value from overflowing: 1000009 is the
        // largest accepted, and 1000010 is refused.
        if (value > 100000) return false;
        value = value * 10 + (line[i] - '0');
    }
    count = value;
    return true;
}

}  // namespace

CopyList ReadCopyList(std::string_view text) {
    CopyList list;
    // Lines ahead of any heading are read as the count.
    Section section = Section::kCount;
    for (const TextLine& line : SplitTextLines(text)) {
        const std::string_view body = line.body;
        if (body.size() > kMaxListLine) {
            return Refused("Copy.iniﾌｧｲﾙの行が長すぎます。");
        }
        // Headings match by their beginning and in either case, so text after the bracket does no
        // harm.
        if (StartsWithNoCase(body, "[FILE_NUM]")) {
            section = Section::kCount;
        } else if (StartsWithNoCase(body, "[FILE_TOTAL_SIZE]")) {
            section = Section::kSize;
        } else if (StartsWithNoCase(body, "[FILE_NAME]")) {
            section = Section::kNames;
        } else if (section == Section::kCount) {
            if (!ReadCount(body, list.count))
                return Refused("Copy.iniﾌｧｲﾙのﾌｧｲﾙ数が正しくありません。");
        } else if (section == Section::kSize) {
            // The size itself is not read; a line in this section only sets the flag.
            list.rangeSet = true;
        } else {
            // Only the part before the first comma is the name: "A.DAT,120" gives "A.DAT". Without
            // a comma the whole line is taken.
            const std::string_view name = body.substr(0, body.find(','));
            if (!SafeName(name)) {
                return Refused("Copy.iniﾌｧｲﾙに正しくないﾌｧｲﾙ名があります。\n" + std::string(body));
            }
            list.names.emplace_back(name);
        }
    }
    return list;
}

}  // namespace kvr::setup
