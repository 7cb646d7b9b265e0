/*
 * Trades names between a name file and the tables behind a screen. An import reads the whole file
 * first, then passes each line through ImportName, which does the shared checks and leaves the new
 * code and the table insertion to a callback for subject names or dictionary names. An export
 * collects fixed-width names with ExportNames and hands them to WriteNameCsvFile. Subject names
 * have a table of their own; the other kinds need both a dictionary entry and a record under the
 * same code.
 */
#include "master/name_csv_commands.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "master/master_record_code.h"
#include "master/name_csv.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"

namespace kvr {

namespace {

constexpr const char* kImportCaption = "名称読込";
constexpr const char* kExportCaption = "名称書出";
constexpr const char* kNoneSubjectName = "L999999999";

void Info(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kInformation);
}

// Skips the letter, so one test serves the none code of whichever kind is listed.
bool IsNoneCode(const char* code) {
    return std::memcmp(code + 1, "999999999", kCodeLength - 1) == 0;
}

// A name as a line shows it: a field zero-filled by an older version of the
// program holds blanks there instead.
std::string StoredName(const char* name, std::size_t length) {
    // The explicit length keeps the bytes after a NUL too, so the text has its full width before
    // the NULs become blanks.
    std::string text(name, length);
    for (char& c : text) {
        if (c == '\0') c = ' ';
    }
    return text;
}

// Gathers the names in table order. HasNamesToExport and ExportNameCsv both use this list, so the
// check before the save dialog follows the same filter as the file.
std::vector<std::string> ExportNames(int screenType) {
    std::vector<std::string> names;
    if (screenType == SCREEN_SUBJECT_NAMES) {
        for (int i = 0; g_subjectNames != nullptr && i < g_subjectNameCount; ++i) {
            const char* code = g_subjectNames[i].code;
            // The none entry is dropped here even when it has a name, unlike in the dictionary
            // kinds below.
            if (code[0] != 'L' || std::memcmp(code, kNoneSubjectName, kCodeLength) == 0) continue;
            // Zeroed because StoredName reads a fixed 20 bytes: those the lookup leaves untouched
            // come out as blanks.
            char name[21] = {};
            GetNameByCode(code, name);
            names.push_back(StoredName(name, 20));
        }
        return names;
    }
    // Only the kinds whose names live in the dictionary write theirs.
    if (NamedKindLetter(screenType) == '\0') return names;
    // The record count is not known here; the first position without a code ends the walk.
    for (int n = 1;; ++n) {
        const char* code = MasterRecordCode(screenType, n);
        if (code == nullptr) break;
        // A student's chosen subjects follow its head as rows of their own.
        if (screenType == SCREEN_STUDENT_INFO && std::memcmp(code, "ECONT", 5) == 0) continue;
        // A none record is written only if the user has given it a name entry.
        if (IsNoneCode(code) && !HasNameEntry(code)) continue;
        char name[21] = {};
        GetNameByCode(code, name);
        names.push_back(StoredName(name, 10));
    }
    return names;
}

// One line of a name file; false stops the import. enter takes a code of
// the kind's letter, makes it free and enters the name under it, false when
// it cannot.
bool ImportName(const std::string& line, bool full, std::string (*nameOf)(std::string_view),
                char letter,
                const std::function<bool(char* code, const std::string& name)>& enter) {
    // Tested before the line is looked at, so a full table reports the limit even when the line
    // itself is unusable.
    if (full) {
        Info("登録数の制限を越えました。これ以上の登録は出来ません。", kImportCaption);
        return false;
    }
    std::string field;
    // An empty line or one of commas alone has no field and ends the import; it is not skipped.
    if (!CsvFirstField(line, &field)) {
        Info("名称データの読込に失敗しました。", kImportCaption);
        return false;
    }
    const std::string name = nameOf(field);
    // A quoted empty field passes the step above, but its name is nothing but padding and is
    // refused here.
    if (name.find_first_not_of(' ') == std::string::npos) {
        Info("名称データの登録に失敗しました。", kImportCaption);
        return false;
    }
    // The callback gets the kind's letter followed by blanks, with a NUL after the code, and fills
    // in the rest.
    char code[kCodeLength + 1] = {};
    std::memset(code, ' ', kCodeLength);
    code[0] = letter;
    if (!enter(code, name)) {
        Info("名称データの登録に失敗しました。", kImportCaption);
        return false;
    }
    return true;
}

bool ImportSubjectName(const std::string& line) {
    return ImportName(line, g_subjectNameCount >= g_maxSubjectNames, CsvSubjectName, 'L',
                      [](char* code, const std::string& name) {
                          // The order matters: the code is made, then checked against the table,
                          // then used. A failure at one step skips those after it, so the modified
                          // flag and the span note follow a successful append only.
                          if (MakeNewSubjectNameCode(code, g_subjectNameCount) != 0 ||
                              FindSubjectNameByCode(code, g_subjectNameCount) >= 0 ||
                              AppendSubjectName(code, name, CsvSubjectAbbreviation(name), 1, 1) < 0)
                              return false;
                          g_subjectNamesModified = 1;
                          NoteSpanSyncAdded(code);
                          return true;
                      });
}

bool ImportDictionaryName(int screenType, const std::string& line) {
    // Each import fills a place in the dictionary and one in the kind's own table, so either being
    // full stops it. This is worked out anew for each line, as the line before may have taken the
    // last place.
    const bool full = g_nameDictCount >= g_maxNameDictEntries || IsNamedKindFull(screenType);
    return ImportName(line, full, CsvDictionaryName, NamedKindLetter(screenType),
                      [screenType](char* code, const std::string& name) {
                          if (MakeNewCode(code, g_nameDictCount) != 0 ||
                              FindNameDictEntry(code, g_nameDictCount) >= 0 ||
                              InsertNameDictEntry(code, name, CsvDictionaryAbbreviation(name)) < 0)
                              return false;
                          // The name entry is already in the dictionary when the record that
                          // refers to it is appended.
                          AppendNamedRecord(screenType, code);
                          return true;
                      });
}

}  // namespace

bool HasNameCsvCommands(int screenType) {
    return screenType == SCREEN_SUBJECT_NAMES || NamedKindLetter(screenType) != '\0';
}

bool MayImportNameCsv(int screenType) {
    if (MayEditInCurrentSpan(screenType, g_currentSpan) != 0) return true;
    CurrentHost().ShowText("期間内では追加できません。通年で追加してください。", "",
                           MessageIcon::kInformation);
    return false;
}

bool MayExportNameCsv(int screenType) {
    if (MayEditInCurrentSpan(screenType, g_currentSpan) != 0) return true;
    CurrentHost().ShowText(screenType == SCREEN_SUBJECT_NAMES
                               ? "期間内では追加できません。通年で追加してください。"
                               : "期間内では出力できません。通年で追加してください。",
                           "", MessageIcon::kInformation);
    return false;
}

// Builds the complete list just to see whether it is empty.
bool HasNamesToExport(int screenType) {
    if (!ExportNames(screenType).empty()) return true;
    Info("データが登録されていません。", kExportCaption);
    return false;
}

int ImportNameCsv(int screenType, std::string_view path) {
    if (!HasNameCsvCommands(screenType)) return 0;
    std::vector<std::string> lines;
    // The file is read and checked as a whole before the first record is made, so a refused file
    // creates nothing.
    if (ReadNameCsvFile(path, &lines) != NameCsvRead::kRead) {
        CurrentHost().ShowText(
            "不正なファイルが選択されました。", kImportCaption,
            screenType == SCREEN_SUBJECT_NAMES ? MessageIcon::kInformation : MessageIcon::kError);
        return 0;
    }
    Host& host = CurrentHost();
    const int total = static_cast<int>(lines.size());
    host.BeginProgress("");
    int made = 0;
    for (const std::string& line : lines) {
        const bool ok = screenType == SCREEN_SUBJECT_NAMES ? ImportSubjectName(line)
                                                           : ImportDictionaryName(screenType, line);
        // Leaves the loop instead of returning, so EndProgress still runs. With five lines of
        // which the third is blank, two records are made and 2 is returned.
        if (!ok) break;
        ++made;
        host.StepProgress(made, total);
    }
    host.EndProgress();
    return made;
}

bool ExportNameCsv(int screenType, std::string_view path) {
    const std::vector<std::string> names = ExportNames(screenType);
    Host& host = CurrentHost();
    host.BeginProgress("");
    const bool written = WriteNameCsvFile(path, names);
    // The file is written in one call, so progress goes straight to its end, and only on success.
    if (written) host.StepProgress(static_cast<int>(names.size()), static_cast<int>(names.size()));
    host.EndProgress();
    if (!written) Info("名称データの書出に失敗しました。", kExportCaption);
    return written;
}

}  // namespace kvr
