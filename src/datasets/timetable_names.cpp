/*
 * Cuts names, held as bytes of double-byte text, into base names and compares them with reserved
 * ones. The dot searches step over double-byte characters whole, and both the parser and the
 * listing helper build on them. ParseTypedFileName applies the extension rule of the kind, then
 * the length limit, then the character check; the first failure sets the message and leaves the
 * base empty. It does not trim, so TrimTypedName has to run before it where stray blanks matter.
 */
#include "datasets/timetable_names.h"

#include "base/dbcs.h"
#include "data/attribute_file.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/native_path.h"

namespace kvr {

namespace {

// Folds a to z only, whatever the locale.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names of different length never match, so a caller that wants a prefix test cuts the name first,
// as IsWorkCopyName does.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

// The position of the last "." that is a character of its own.
std::size_t LastDot(std::string_view name) {
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Skipping both bytes keeps the scan in step with the characters. A lead byte at the very
        // end has no partner and is looked at alone.
        if (IsDbcsLeadByte(name[i]) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (name[i] == '.') dot = i;
    }
    return dot;
}

std::size_t FirstDot(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsDbcsLeadByte(name[i]) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (name[i] == '.') return i;
    }
    return std::string_view::npos;
}

}  // namespace

// "plan a .k vr" becomes "plan a .kvr": blanks before the dot stay. Without a dot, "plan a"
// becomes "plan". The search starts at position 1, so a leading blank survives for a later check
// to refuse.
std::string TrimTypedName(std::string_view name) {
    const std::size_t dot = LastDot(name);
    if (dot == std::string_view::npos) {
        const std::size_t blank = name.find(' ', 1);
        return std::string(name.substr(0, blank));
    }
    std::string text(name.substr(0, dot));
    for (char c : name.substr(dot))
        if (c != ' ') text += c;
    return text;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty()) return false;
    bool onlyDots = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up do not turn negative and fail the control character
        // test below.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (IsDbcsLeadByte(c)) {
            // A lead byte without its second byte is broken text.
            if (i + 1 >= name.size()) return false;
            ++i;
            onlyDots = false;
            continue;
        }
        if (c < 0x20 || c == 0x7F) return false;
        switch (c) {
            case '\\':
            case '/':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                return false;
            default:
                break;
        }
        if (c != '.') onlyDots = false;
    }
    // "." and ".." name folders on Windows, so a name of dots alone is refused.
    return !onlyDots;
}

ParsedFileName ParseTypedFileName(std::string_view name, NamedFileKind kind, std::size_t limit) {
    ParsedFileName parsed;
    std::string_view base = name;
    if (kind == NamedFileKind::kSheetChanges) {
        // The first dot decides here: "a.b.spu" leaves "b.spu" as its extension and gets 116.
        const std::size_t dot = FirstDot(name);
        if (dot != std::string_view::npos) {
            if (!SameLetters(name.substr(dot + 1), "SPU")) {
                parsed.message = 116;
                return parsed;
            }
            base = name.substr(0, dot);
        }
    } else {
        const std::size_t dot = LastDot(name);
        // "plan.kvr" has its dot at 4 and size 8, so 4 + 4 >= 8 and "kvr" is the extension. In
        // "1.term" 1 + 4 is below 6, so the whole name is base.
        if (dot != std::string_view::npos && dot + 4 >= name.size()) {
            const char* extension = kind == NamedFileKind::kTimetable ? "KVR" : "SKN";
            if (!SameLetters(name.substr(dot + 1), extension)) {
                parsed.message = kind == NamedFileKind::kTimetable ? 69 : 117;
                return parsed;
            }
            base = name.substr(0, dot);
        }
    }
    // Sizes are bytes, so a double-byte character counts as two. An empty base, as from ".kvr",
    // passes this test and is refused by the next.
    if (base.size() > limit) {
        parsed.message = 70;
        return parsed;
    }
    if (!IsPlainFileName(base)) {
        parsed.message = kBadCharacterMessage;
        return parsed;
    }
    parsed.base = std::string(base);
    return parsed;
}

std::size_t BaseNameLimit() {
    // The sizes are unsigned: without the test a root longer than 252 would wrap round to a huge
    // limit. A root of 30 bytes leaves 222.
    return g_dataSetDir.size() >= 252 ? 0 : 252 - g_dataSetDir.size();
}

bool IsWorkCopyName(std::string_view base) {
    return base.size() >= 8 && SameLetters(base.substr(0, 8), "TEMP9999");
}

bool IsDataFileName(std::string_view folder, std::string_view base) {
    if (FileExists(JoinFolder(folder, std::string(base) + ".DAT"))) return true;
    for (const std::string& name : g_kindBaseNames) {
        // Empty kind names are passed over, so they can't match an empty base.
        if (!name.empty() &&
            (SameLetters(base, name) || SameLetters(base, SecondWeekBaseName(name))))
            return true;
    }
    for (const char* name : kOtherDataFileNames) {
        if (SameLetters(base, name)) return true;
    }
    // The array size includes the closing zero, hence the less one.
    return base.size() >= std::size(kPrintFileNamePrefix) - 1 &&
           SameLetters(base.substr(0, std::size(kPrintFileNamePrefix) - 1), kPrintFileNamePrefix);
}

std::string ListedFileStem(std::string_view fileName) {
    const std::size_t dot = LastDot(fileName);
    if (dot != std::string_view::npos && dot + 4 >= fileName.size())
        return std::string(fileName.substr(0, dot));
    return std::string(fileName);
}

bool IsSpanTimetableFile(std::string_view fileName, std::string_view spanTimetable) {
    // With no span timetable set, a file called ".kvr" would otherwise match by its empty stem.
    return !spanTimetable.empty() && SameLetters(ListedFileStem(fileName), spanTimetable);
}

}  // namespace kvr
