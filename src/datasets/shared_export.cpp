/*
 * Exports chosen kinds of shared data from a data folder to another folder. SharedFilesOf tells
 * for each kind which files are copied whole and which are only extracted, because the code and
 * attribute files hold rows of several kinds. ExportSharedKinds settles all refusals and questions
 * first, then removes old temporaries, and only then writes. The extract functions work on bytes
 * in memory, while the week and day settings and the record counts come from globals.
 */
#include "datasets/shared_export.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/host.h"
#include "construction/board_state.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

constexpr char kCaption[] = "読込/書込";

}  // namespace

// The rows are looked up by kind number, so their order must match the kShared constants. The kind
// is not range-checked here; SharedKindListName does that for its callers.
const SharedKindFiles& SharedFilesOf(int kind) {
    static const SharedKindFiles kinds[kSharedKinds] = {
        {"科目名称", {"KVRLCOB0.DAT"}, {}},
        {"学校情報", {}, {{"KVRATRB0", 'B'}, {"KVRATRB2", 'B'}}},
        {"教科情報", {"KVRSBJB0.DAT"}, {{"KVRCODB0", 'S'}}},
        {"会議情報", {"KVRMEEB0.DAT"}, {{"KVRCODB0", 'M'}, {"KVRATRB0", 'M'}, {"KVRATRB2", 'M'}}},
        {"学年・クラス情報",
         {"KVRGRAB0.DAT", "KVRCLAB0.DAT"},
         {{"KVRCODB0", 'G'},
          {"KVRATRB0", 'G'},
          {"KVRATRB2", 'G'},
          {"KVRCODB0", 'C'},
          {"KVRATRB0", 'C'},
          {"KVRATRB2", 'C'}}},
        {"教室情報", {"KVRROMB0.DAT"}, {{"KVRCODB0", 'R'}, {"KVRATRB0", 'R'}, {"KVRATRB2", 'R'}}},
    };
    return kinds[kind];
}

// Accepts LF and CR LF endings. A newline at the very end adds no empty last line, but empty lines
// in between are kept.
std::vector<std::string> TextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// Every base other than the code file counts as an attribute file, and this decides which of the
// two extract functions runs.
bool IsAttributeExtract(const SharedExtract& e) {
    return std::string_view(e.base) != "KVRCODB0";
}

// The code file's subject extract, for example, is named "KVRCODB0_S.KVRI". The letter keeps
// extracts of one file for different kinds apart.
std::string SharedExtractName(const SharedExtract& e) {
    return std::string(e.base) + "_" + e.letter + ".KVRI";
}

std::string SharedExtractBytes(const SharedExtract& e, std::string_view dataFileBytes) {
    // For B the whole ten-character code must match, so other records starting with B are left
    // out. For the other letters the first character is enough.
    const std::string prefix =
        e.letter == 'B' ? std::string("B0000     ") : std::string(1, e.letter);
    return IsAttributeExtract(e) ? ExtractAttributeRecords(dataFileBytes, prefix)
                                 : ExtractCodeLines(dataFileBytes, e.letter);
}

namespace {

// The second-week extracts exist only for a two-week cycle, and the rooms'
// only for a cycle of ten days or more.
bool Written(int kind, const SharedExtract& e) {
    if (std::string_view(e.base) != "KVRATRB2") return true;
    if (g_weekMode == 0) return false;
    return kind != kSharedRooms || g_daysPerCycleSaved >= 10;
}

}  // namespace

// The cycle the attribute records were made for, in the order week mode, six-day setting, days,
// periods: "1,1,11,6" is a two-week cycle of 11 days with 6 periods.
std::string SharedSettingsLine() {
    return std::to_string(g_weekMode) + "," + std::to_string(g_sixDayWeeks) + "," +
           std::to_string(g_daysPerCycleSaved) + "," + std::to_string(g_periodsPerDay);
}

namespace {

bool IsEmpty(int kind) {
    switch (kind) {
        case kSharedSubjectNames:
            // A single subject name still counts as no data, unlike the other kinds, where one
            // record is enough.
            return g_subjectNameCount <= 1;
        case kSharedSubjectAreas:
            return g_subjectAreaCount == 0;
        case kSharedMeetings:
            return g_meetingCount == 0;
        case kSharedGradesClasses:
            // Grades and classes are exported together, so the kind is empty only when both are
            // missing.
            return g_gradeCount == 0 && g_classCount == 0;
        case kSharedRooms:
            return g_roomCount == 0;
        default:
            return false;
    }
}

}  // namespace

// Appends to the string without clearing it, so callers pass an empty one. After a failed read it
// may hold the part that was read.
bool ReadWholeFile(const std::string& path, std::string* bytes) {
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr) return false;
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes->append(block, got);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    return WriteFileOver(path, bytes);
}

namespace {

// The data folder itself: its files would be written over themselves. A
// folder inside it (an export kept beside the data set) is another folder.
bool IsDataFolder(std::string_view dataFolder, std::string_view target) {
    auto key = [](std::string_view path) {
        std::error_code ec;
        // The weak form also resolves a path whose last parts do not exist yet. Relative parts, a
        // trailing slash and ASCII letter case then no longer make one folder look like two.
        std::filesystem::path p = std::filesystem::weakly_canonical(FsPath(path), ec);
        std::string text = p.generic_string();
        while (!text.empty() && text.back() == '/') text.pop_back();
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    return key(dataFolder) == key(target);
}

// An export ended half way leaves the temporary file of the file it was
// writing beside it: none is ever read as an export file, and each goes
// before the next export writes, whatever kinds it writes.
void RemoveLeftTemporaries(std::string_view target) {
    for (int k = 0; k < kSharedKinds; ++k) {
        std::vector<std::string> names(SharedFilesOf(k).plain.begin(),
                                       SharedFilesOf(k).plain.end());
        for (const SharedExtract& e : SharedFilesOf(k).extracts)
            names.push_back(SharedExtractName(e));
        for (const std::string& name : names) {
            const std::string temporary = TemporaryBeside(JoinFolder(target, name));
            if (PathExists(temporary)) RemoveFile(temporary);
        }
    }
}

}  // namespace

std::string SharedKindLines(const SharedKindChoice& kinds) {
    std::string text;
    for (int k = 0; k < kSharedKinds; ++k)
        if (kinds[k]) text += std::string("\n") + SharedKindListName(k);
    return text;
}

const char* SharedKindListName(int kind) {
    return kind >= 0 && kind < kSharedKinds ? SharedFilesOf(kind).listName : "";
}

// The first line is the file's head and is kept whatever it starts with; an empty file gives an
// empty extract.
std::string ExtractCodeLines(std::string_view bytes, char letter) {
    const std::vector<std::string> lines = TextLines(bytes);
    std::string out;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (n == 0 || (!lines[n].empty() && lines[n][0] == letter)) out += lines[n] + "\r\n";
    return out;
}

// Gives the head line, the settings line and then the matching records. A record is a line that
// does not start with a blank plus the blank-led lines after it, which carry no code of their own.
std::string ExtractAttributeRecords(std::string_view bytes, std::string_view prefix) {
    const std::vector<std::string> lines = TextLines(bytes);
    std::string out;
    if (lines.empty()) return out;
    out += lines[0] + "\r\n" + SharedSettingsLine() + "\r\n";
    bool inRecord = false;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (!line.empty() && line[0] == ' ') {
            if (inRecord) out += line + "\r\n";
            continue;
        }
        // Each new record line decides for the lines that follow it. With prefix "G", a G line and
        // its blank-led lines are kept; the next R line turns copying off until another G line
        // comes.
        inRecord = line.compare(0, prefix.size(), prefix) == 0;
        if (inRecord) out += line + "\r\n";
    }
    return out;
}

// Returns 1 only when the export ran to its end; a refusal, a No from the user and a failed write
// all give 0.
int ExportSharedKinds(std::string_view dataFolder, std::string_view target,
                      const SharedKindChoice& chosen) {
    Host& host = CurrentHost();
    if (target.empty()) {
        host.ShowText("「書出し」対象のディレクトリが指定されていません。", kCaption,
                      MessageIcon::kError);
        return 0;
    }
    bool any = false;
    for (bool k : chosen) any = any || k;
    if (!any) {
        host.ShowText("「書出し」対象のデータが指定されていません。", kCaption,
                      MessageIcon::kError);
        return 0;
    }
    // Written into the data folder, every file would be copied onto itself.
    if (IsDataFolder(dataFolder, target)) {
        host.ShowText("データのフォルダには「書出し」できません。", kCaption, MessageIcon::kError);
        return 0;
    }
    if (!host.AskYesNo("以下の対象データを書出します。よろしいですか？\n" + SharedKindLines(chosen),
                       kCaption))
        return 0;
    SharedKindChoice empty{};
    bool anyEmpty = false;
    for (int k = 0; k < kSharedKinds; ++k) {
        // One chosen kind without data refuses the whole export, even if the others have some.
        empty[k] = chosen[k] && IsEmpty(k);
        anyEmpty = anyEmpty || empty[k];
    }
    if (anyEmpty) {
        std::string text = "以下の情報にデータが存在しませんでした。\n";
        for (int k = 0; k < kSharedKinds; ++k)
            if (empty[k])
                text += std::string("\n") +
                        (k == kSharedSubjectNames ? "科目名称情報" : SharedKindListName(k));
        host.ShowText(text, kCaption, MessageIcon::kError);
        return 0;
    }
    SharedKindChoice present{};
    bool anyPresent = false;
    for (int k = 0; k < kSharedKinds; ++k) {
        if (!chosen[k]) continue;
        for (const char* plain : SharedFilesOf(k).plain)
            present[k] = present[k] || FileExists(JoinFolder(target, plain));
        // Extracts are looked for whether or not the current cycle would write them, so a
        // second-week file from an earlier export also brings up the question.
        for (const SharedExtract& e : SharedFilesOf(k).extracts)
            present[k] = present[k] || FileExists(JoinFolder(target, SharedExtractName(e)));
        anyPresent = anyPresent || present[k];
    }
    if (anyPresent && !host.AskYesNo("指定したフォルダに既にファイルが存在します。\n"
                                     "「書出」を実行してもよろしいですか？\n" +
                                         SharedKindLines(present),
                                     kCaption))
        return 0;
    // Comes after the last question, so answering No leaves the target folder untouched.
    RemoveLeftTemporaries(target);
    bool failed = false;
    for (int k = 0; k < kSharedKinds && !failed; ++k) {
        if (!chosen[k]) continue;
        for (const char* plain : SharedFilesOf(k).plain) {
            std::string bytes;
            const std::string source = JoinFolder(dataFolder, plain);
            // A source file that does not exist is passed over and does not count as a failure.
            if (!FileExists(source)) continue;
            // Once failed is set, the short circuit keeps further files from being read or
            // written. Files already written stay in the target.
            failed = failed || !ReadWholeFile(source, &bytes) ||
                     !WriteWholeFile(JoinFolder(target, plain), bytes);
        }
        for (const SharedExtract& e : SharedFilesOf(k).extracts) {
            if (!Written(k, e)) continue;
            std::string bytes;
            const std::string source = JoinFolder(dataFolder, std::string(e.base) + ".DAT");
            if (!FileExists(source)) continue;
            if (!ReadWholeFile(source, &bytes)) {
                failed = true;
                // Leaves only the loop over extracts; the outer loop ends through its own test of
                // failed.
                break;
            }
            failed = failed || !WriteWholeFile(JoinFolder(target, SharedExtractName(e)),
                                               SharedExtractBytes(e, bytes));
        }
    }
    if (failed) {
        host.ShowText("「書出し」処理に失敗しました。", kCaption, MessageIcon::kWarning);
        return 0;
    }
    host.ShowText("「書出し」が正常に完了しました。", kCaption, MessageIcon::kInformation);
    return 1;
}

}  // namespace kvr
