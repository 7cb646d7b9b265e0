/*
 * Reads or replaces one key at a time on whole-file text: the file is loaded into memory, searched
 * or changed there, and a changed text goes to a temporary file that CommitDataFile then puts in
 * place. Both functions check their arguments and the settings folder before touching the disk.
 */
#include "app_rules/program_settings_file.h"

#include <fstream>
#include <iterator>

#include "app_rules/environment_file.h"
#include "base/profile_file.h"
#include "base/profile_text.h"
#include "data/file_commit.h"
#include "data/native_path.h"

namespace kvr {

namespace {

bool ReadWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int ReadIniKey(std::string_view key, std::string& value) {
    value.clear();
    if (key.empty()) return 1;
    if (SettingsFolder().empty()) return 2;
    std::string bytes;
    if (!ReadWhole(SettingsPath(kProgramSettingsName), bytes)) return 3;
    const auto found = FindProfileValue(bytes, kProgramSettingsSection, key);
    // A key present with an empty value counts as not read, which matches WriteIniKey refusing to
    // store one; value stays empty on this path.
    if (!found || found->empty()) return 3;
    value = *found;
    return 0;
}

int WriteIniKey(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return 1;
    if (SettingsFolder().empty()) return 2;
    const std::string path = SettingsPath(kProgramSettingsName);
    std::string bytes;
    ReadWhole(path, bytes);  // a missing file is made
    const std::string text = SetProfileValue(bytes, kProgramSettingsSection, key, value);
    const std::string tmpPath = path + ".$$$";
    const std::string bakPath = path + ".BAK";
    {
        std::ofstream out(FsPath(tmpPath), std::ios::binary | std::ios::trunc);
        if (!out) return 3;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed explicitly so that errors from flushing the buffer show in fail(); the destructor
        // would drop them, and a cut-off file could be committed.
        out.close();
        if (out.fail()) {
            RemoveFile(tmpPath);
            return 3;
        }
    }
    if (CommitDataFile(path, bakPath, tmpPath) != kCommitted) return 3;
    RemoveFile(bakPath);
    return 0;
}

}  // namespace kvr
