/*
 * Reads and rewrites the environment text line by line, using one key table for both directions.
 * ParseEnvironment matches a line to a key, cuts out the value and lets Store convert it into the
 * right field. RewriteEnvironment matches lines the same way, but takes new values from
 * StoredValue and copies lines it does not own. A new key therefore needs a table row and a branch
 * in Store, plus one in StoredValue if it is written back.
 */
#include "base/env_file.h"

#include <cstdlib>

#include "base/dbcs.h"
#include "base/text_lines.h"

namespace kvr {

namespace {

// Written out because std::toupper depends on the locale and must not be given a negative char,
// which Shift-JIS bytes can be.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (UpperAscii(text[i]) != UpperAscii(prefix[i])) return false;
    }
    return true;
}

// The value begins after the bracketed key and the one character that
// follows it (the "=").
std::string_view ValueOf(std::string_view line, std::string_view key) {
    // In "[SLEN]=8" the key takes 6 bytes, so the value starts at offset 7. A line that ends at
    // the key or at the "=" yields an empty value.
    const std::size_t start = key.size() + 1;
    return start < line.size() ? line.substr(start) : std::string_view{};
}

int ToInt(std::string_view value) {
    // strtol needs a terminated string, which a view does not promise. An empty or non-numeric
    // value comes out as 0.
    const std::string copy(value);
    return static_cast<int>(std::strtol(copy.c_str(), nullptr, 10));
}

// The limit is odd, so a name of fifteen two-byte characters (30 bytes) is cut to 28 bytes, not
// 29.
std::string CutName(std::string_view value) {
    return std::string(value.substr(0, DbcsSafeLength(value, kEnvFontNameLimit)));
}

// Only the start of the value is compared, so anything may follow the word, and case does not
// matter.
int UpdateMode(std::string_view value) {
    if (StartsWithNoCase(value, "TRUE")) return 1;
    if (StartsWithNoCase(value, "FALSE")) return 0;
    return kEnvReadOnly;
}

// The third character alone decides. A shorter value or another character leaves version as the
// caller had it.
void ReadDataVersion(std::string_view value, int& version) {
    if (value.size() < 3) return;
    switch (value[2]) {
        case '4':
            version = 4;
            break;
        case '5':
            version = 5;
            break;
        case '8':
            version = 8;
            break;
        case 'C':
            version = 12;
            break;
        case 'E':
            version = 14;
            break;
        case 'F':
            version = 15;
            break;
        case 'G':
            version = 16;
            break;
        default:
            break;
    }
}

// kNo marks keys that are read but whose lines are never rewritten. The rewrite tests only for
// kNo; the output format comes from StoredValue.
enum class Stored { kNo, kText, kNumber };

struct Key {
    const char* name;
    Stored stored;
};

// The keys in the order lines are tested against them.
constexpr Key kKeys[] = {
    {"[PATH]", Stored::kText},
    {"[FONTNAME]", Stored::kNo},
    {"[FONTSIZE]", Stored::kNo},
    {"[UPDATE]", Stored::kNo},
    {"[MODE]", Stored::kNo},
    {"[PFONT]", Stored::kNumber},
    {"[PSIZE]", Stored::kNumber},
    {"[PCOLOR]", Stored::kNumber},
    {"[SLEN]", Stored::kNumber},
    {"[SEX]", Stored::kNumber},
    {"[DISPFONTMODE]", Stored::kNumber},
    {"[FONTNAMECHG]", Stored::kText},
    {"[FONTSIZECHG]", Stored::kNumber},
    {"[SEQENTIAL]", Stored::kNumber},
    {"[WIZARD]", Stored::kNumber},
};

// The closing bracket is part of the name, so "[FONTNAMECHG]" is not mistaken for "[FONTNAME]". A
// key must stand at the very start of the line.
const Key* MatchKey(std::string_view line) {
    for (const Key& key : kKeys) {
        if (StartsWithNoCase(line, key.name)) return &key;
    }
    return nullptr;
}

// The key is the table's own spelling, not the line's, so exact comparison is enough here.
void Store(std::string_view key, std::string_view value, EnvironmentValues& v) {
    if (key == "[PATH]")
        v.path = value;
    else if (key == "[FONTNAME]")
        v.fontName = CutName(value);
    else if (key == "[FONTSIZE]")
        v.fontSize = ToInt(value);
    else if (key == "[UPDATE]")
        v.update = UpdateMode(value);
    else if (key == "[MODE]")
        ReadDataVersion(value, v.dataVersion);
    else if (key == "[PFONT]")
        v.printFontIndex = ToInt(value);
    else if (key == "[PSIZE]")
        v.printFontSizeIndex = ToInt(value);
    else if (key == "[PCOLOR]")
        v.printColorMode = ToInt(value);
    else if (key == "[SLEN]")
        v.nameDisplayLength = ToInt(value);
    else if (key == "[SEX]")
        v.defaultStudentSex = ToInt(value);
    else if (key == "[DISPFONTMODE]")
        v.dispFontMode = ToInt(value);
    else if (key == "[FONTNAMECHG]")
        v.fontNameChg = CutName(value);
    else if (key == "[FONTSIZECHG]")
        v.fontSizeChg = ToInt(value);
    else if (key == "[SEQENTIAL]")
        v.wizardStep = ToInt(value);
    else if (key == "[WIZARD]")
        v.wizardAtStartup = ToInt(value);
}

std::string StoredValue(std::string_view key, const EnvironmentValues& v) {
    if (key == "[PATH]") return v.path;
    if (key == "[FONTNAMECHG]") return v.fontNameChg;
    if (key == "[PFONT]") return std::to_string(v.printFontIndex);
    if (key == "[PSIZE]") return std::to_string(v.printFontSizeIndex);
    if (key == "[PCOLOR]") return std::to_string(v.printColorMode);
    if (key == "[SLEN]") return std::to_string(v.nameDisplayLength);
    if (key == "[SEX]") return std::to_string(v.defaultStudentSex);
    if (key == "[DISPFONTMODE]") return std::to_string(v.dispFontMode);
    if (key == "[FONTSIZECHG]") return std::to_string(v.fontSizeChg);
    if (key == "[SEQENTIAL]") return std::to_string(v.wizardStep);
    // Reached for "[WIZARD]". Any stored key without a branch above would also be written with
    // this value.
    return std::to_string(v.wizardAtStartup);
}

}  // namespace

std::vector<std::string> ParseEnvironment(std::string_view text, EnvironmentValues& values) {
    std::vector<std::string> found;
    for (const TextLine& line : SplitTextLines(text)) {
        const Key* key = MatchKey(line.body);
        if (key == nullptr) continue;
        // When a key occurs twice, the later line wins, and its name is listed twice in the
        // result.
        Store(key->name, ValueOf(line.body, key->name), values);
        found.emplace_back(key->name);
    }
    return found;
}

EnvironmentRewrite RewriteEnvironment(std::string_view text, const EnvironmentValues& values) {
    EnvironmentRewrite out;
    std::vector<std::string_view> seen;
    for (const TextLine& line : SplitTextLines(text)) {
        const Key* key = MatchKey(line.body);
        if (key == nullptr || key->stored == Stored::kNo) {
            out.text.append(line.body).append(line.end);
            continue;
        }
        seen.push_back(key->name);
        // The key keeps the case it was written in.
        const std::size_t keyLength = std::string_view(key->name).size();
        // With nameDisplayLength 10, a last line "[slen]=8" becomes "[slen]=10" plus CR LF. The
        // "=" is written whatever character stood there before.
        out.text.append(line.body.substr(0, keyLength)).append("=");
        out.text.append(StoredValue(key->name, values));
        out.text.append(line.end.empty() ? std::string_view("\r\n") : line.end);
    }
    for (const Key& key : kKeys) {
        if (key.stored == Stored::kNo) continue;
        bool found = false;
        // The names in seen point at the table's literals, so they stay valid and match exactly
        // even if the file used lower case.
        for (std::string_view name : seen) found = found || name == key.name;
        if (!found) out.missingKeys.push_back(key.name);
    }
    return out;
}

}  // namespace kvr
