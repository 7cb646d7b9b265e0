/*
 * Brings a data folder's print layouts to the standard template files in three passes. The first
 * copies each old layout to the templates made from it, the second removes old files whose
 * templates all exist, and the third fills in templates shipped in the program folder. The order
 * matters: a user's old layout takes precedence over a shipped one, and an old file must outlive
 * all its copies. Existing templates are left alone, so a repeated run does only what is still
 * undone.
 */
#include "sheet/layout_upgrade.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "sheet/template_kinds.h"

namespace kvr {

namespace {

// Old layout file and the standard template it becomes, in this order.
constexpr std::array<std::pair<const char*, int>, 17> kRenames = {{
    {"KVRPRN1C", 1},
    {"KVRPRN2C", 2},
    {"KVRPRN1T", 3},
    {"KVRPRN2T", 4},
    {"KVRPRN1R", 5},
    {"KVRPRN2R", 6},
    {"KVRPRN1S", 7},
    {"KVRPRN2S", 8},
    {"KVRPRN1C", 9},
    {"KVRPRN1C", 10},
    {"KVRPRN2C", 11},
    {"KVRPRN1T", 12},
    {"KVRPRN1T", 13},
    {"KVRPRN2T", 14},
    {"KVRPRN1R", 15},
    {"KVRPRN1R", 16},
    {"KVRPRN2R", 17},
}};

// Appends to bytes, so the caller passes an empty string. An empty file counts as read; a read
// error returns false, though bytes may then hold a part.
bool ReadBytes(std::string_view storedPath, std::string* bytes) {
    std::FILE* file = OpenFile(storedPath, "rb");
    if (file == nullptr) return false;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, n);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Writes bytes as folder\baseName.DAT through its temporary file.
bool WriteCommitted(std::string_view folder, const std::string& baseName,
                    const std::string& bytes) {
    // Sets the shared path globals that the rest of this function works with.
    MakeDataFilePaths(folder, baseName);
    if (FileExists(g_tmpPath)) RemoveFile(g_tmpPath);
    std::FILE* file = OpenFile(g_tmpPath, "wb");
    if (file == nullptr) return false;
    // The flush brings out errors of buffered data, such as a full disk, while the file can still
    // be given up.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && std::ferror(file) == 0;
    // Closed even after a failed write, so that the temporary file is no longer open when it is
    // removed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        RemoveFile(g_tmpPath);
        return false;
    }
    // The data file is replaced only now, once the temporary one is complete.
    return CommitDataFile(g_dataPath, g_bakPath, g_tmpPath) == kCommitted;
}

bool EqualsNoCase(char a, char b) {
    // Folds the letters A to Z only, independent of the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(a) == lower(b);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!EqualsNoCase(a[i], b[i])) return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (!EqualsNoCase(text[i], prefix[i])) return false;
    return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// "KVRPRN*-*.DAT.ORG".
bool IsShippedTemplateName(std::string_view name) {
    if (!StartsWithNoCase(name, "KVRPRN") || !EndsWithNoCase(name, ".DAT.ORG")) return false;
    // The length cannot go below zero: the suffix begins with a dot and the prefix has none, so
    // the two never overlap and the name has at least 14 characters. KVRPRN1-2.DAT.ORG leaves
    // "1-2".
    const std::string_view middle = name.substr(6, name.size() - 6 - 8);
    return middle.find('-') != std::string_view::npos;
}

}  // namespace

void UpgradeLayoutFiles(std::string_view dataFolder, std::string_view programFolder) {
    // One old file can serve several templates, as KVRPRN1C does for 1, 9 and 10, so nothing is
    // removed in this pass.
    for (const auto& [oldName, group] : kRenames) {
        const std::string oldPath = JoinFolder(dataFolder, std::string(oldName) + ".DAT");
        const std::string target = StandardTemplateBaseName(group);
        if (!FileExists(oldPath) || FileExists(JoinFolder(dataFolder, target + ".DAT"))) continue;
        std::string bytes;
        if (!ReadBytes(oldPath, &bytes)) continue;
        // An unfinished last line is closed first, or the title entry would run on behind it.
        if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
        bytes += "title " + std::string(kStandardTemplateTitle) + "\r\ntype 0\r\n";
        // The result is not needed: the next pass looks for the template file itself.
        WriteCommitted(dataFolder, target, bytes);
    }
    for (const auto& [oldName, group] : kRenames) {
        (void)group;
        bool allMade = true;
        for (const auto& [otherName, otherGroup] : kRenames)
            if (std::string_view(otherName) == oldName &&
                !FileExists(JoinFolder(dataFolder, StandardTemplateBaseName(otherGroup) + ".DAT")))
                allMade = false;
        const std::string oldPath = JoinFolder(dataFolder, std::string(oldName) + ".DAT");
        // An old file with a template still missing stays, with its backup, for a later run to try
        // again.
        if (!allMade && FileExists(oldPath)) continue;
        RemoveFile(oldPath);
        const std::string bakPath = JoinFolder(dataFolder, std::string(oldName) + ".BAK");
        if (FileExists(bakPath)) RemoveFile(bakPath);
    }
    std::vector<std::string> shipped;
    std::error_code ec;
    const std::filesystem::path where =
        programFolder.empty() ? std::filesystem::path(".") : FsPath(programFolder);
    // Errors go to ec instead of being thrown; a folder that cannot be read just ends the walk.
    for (std::filesystem::directory_iterator it(where, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = StoredName(it->path().filename());
        if (IsShippedTemplateName(name)) shipped.push_back(name);
    }
    // Directory order differs between systems; the copies do not depend on
    // it, but a stable order keeps failures reproducible.
    for (std::size_t i = 1; i < shipped.size(); ++i)
        for (std::size_t j = i; j > 0 && shipped[j] < shipped[j - 1]; --j)
            std::swap(shipped[j], shipped[j - 1]);
    for (const std::string& name : shipped) {
        // Drops ".ORG", so KVRPRN1-2.DAT.ORG is to become KVRPRN1-2.DAT.
        const std::string fileName = name.substr(0, name.size() - 4);
        if (FileExists(JoinFolder(dataFolder, fileName))) continue;
        // The old layout still waiting for this template comes first.
        bool waiting = false;
        // An old file still present here means its conversion failed. Copying the shipped template
        // now would make the first pass skip that conversion on every later run.
        for (const auto& [oldName, group] : kRenames)
            if (EqualsNoCase(fileName, StandardTemplateBaseName(group) + ".DAT") &&
                FileExists(JoinFolder(dataFolder, std::string(oldName) + ".DAT")))
                waiting = true;
        if (waiting) continue;
        std::string bytes;
        if (!ReadBytes(JoinFolder(programFolder, name), &bytes)) continue;
        // WriteCommitted takes the name without ".DAT".
        WriteCommitted(dataFolder, fileName.substr(0, fileName.size() - 4), bytes);
    }
}

}  // namespace kvr
