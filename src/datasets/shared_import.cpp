#include "datasets/shared_import.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/staged_files.h"
#include "data/tables.h"
#include "datasets/folder_work.h"
#include "datasets/work_copy_guard.h"

namespace kvr {

namespace {

namespace fs = std::filesystem;

constexpr char kSharedImportCaption[] = "読込/書込";

enum Action { kDelete = 1, kExtract = 2, kKeep = 3, kFilter = 4 };

struct Entry {
    const char* pattern;
    Action action;
};

// The data folder is worked through in this order.
const std::vector<Entry>& ActionTable() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t = {
            {"gakibo.dat", kDelete},    {"jiseki.dat", kDelete},    {"KVRAFFB0.DAT", kDelete},
            {"KVRATRB0.DAT", kExtract}, {"KVRATRB2.DAT", kExtract}, {"KVRBAS00.DAT", kKeep},
            {"KVRCLAB0.DAT", kExtract}, {"KVRCODB0.DAT", kExtract}, {"KVRCRSB0.DAT", kDelete},
            {"KVREVTB0.DAT", kFilter},  {"KVRGRAB0.DAT", kExtract}, {"kvrkik00.dat", kKeep},
            {"KVRLCOB0.DAT", kExtract}, {"KVRLESB0.DAT", kDelete},  {"KVRMEEB0.DAT", kExtract},
            {"KVRPIEB0.DAT", kDelete},  {"KVRPRN1-000.DAT", kKeep},
        };
        static const std::vector<std::string> selections = [] {
            std::vector<std::string> names;
            for (int n = 1; n <= 17; ++n)
                names.push_back("KVRPRN-SEL-" + std::to_string(n) + ".DAT");
            return names;
        }();
        for (const std::string& name : selections) t.push_back({name.c_str(), kKeep});
        const std::vector<Entry> rest = {
            {"KVRROMB0.DAT", kExtract}, {"KVRRULB0.DAT", kFilter}, {"KVRSBJB0.DAT", kExtract},
            {"KVRSLCB0.DAT", kDelete},  {"KVRSLLB0.DAT", kDelete}, {"KVRSPEB0.DAT", kDelete},
            {"KVRSTDB0.DAT", kDelete},  {"KVRTEAB0.DAT", kDelete}, {"KVRTEAB0.DAT", kDelete},
            {"*.SP?", kDelete},         {"*.KV?", kDelete},        {"*.SKD", kDelete},
            {"*.SKN", kDelete},         {"*.BAK", kDelete},        {"*.$$$", kDelete},
            {"tangen.dat", kDelete},
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Case-insensitive, '*' any run and '?' any one character.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(pattern.substr(1), name.substr(skip))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern[0] != '?' && Upper(pattern[0]) != Upper(name[0])) return false;
    return Matches(pattern.substr(1), name.substr(1));
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FsPath(folder), ec))
        if (entry.is_regular_file(ec)) names.push_back(StoredName(entry.path().filename()));
    return names;
}

bool CopyAllFiles(const std::string& from, const std::string& to) {
    for (const std::string& name : FilesIn(from))
        if (!CopyFileReplacing(JoinFolder(from, name), JoinFolder(to, name))) return false;
    return true;
}

bool EmptyFolder(const std::string& folder) {
    for (const std::string& name : FilesIn(folder))
        if (!RemoveFile(JoinFolder(folder, name))) return false;
    return true;
}

// Keeps line 1 and the lines keep says.
bool Filter(const std::string& path, bool (*keep)(const std::string& line)) {
    std::string bytes;
    if (!FileExists(path)) return true;
    if (!ReadWholeFile(path, &bytes)) return false;
    const std::vector<std::string> lines = TextLines(bytes);
    std::string out;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (n == 0 || keep(lines[n])) out += lines[n] + "\r\n";
    const std::string temp = JoinFolder(FolderOfPath(path), "tempFile.DAT");
    return WriteWholeFile(temp, out) && RemoveFile(path) && RenameFile(temp, path);
}

// The current data of all six kinds into the import folder.
bool ExtractCurrent(const std::string& data, const std::string& import, const std::string& name) {
    const std::string path = JoinFolder(data, name);
    if (!FileExists(path)) return true;
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return false;
    const std::string base = name.substr(0, name.find('.'));
    if (base == "KVRATRB0" || base == "KVRATRB2" || base == "KVRCODB0") {
        const char* letters = base == "KVRCODB0" ? "SMRGC" : "BMRGC";
        for (const char* l = letters; *l != '\0'; ++l) {
            const SharedExtract e{base == "KVRATRB0"   ? "KVRATRB0"
                                  : base == "KVRATRB2" ? "KVRATRB2"
                                                       : "KVRCODB0",
                                  *l};
            if (!WriteWholeFile(JoinFolder(import, SharedExtractName(e)),
                                SharedExtractBytes(e, bytes)))
                return false;
        }
    } else if (!WriteWholeFile(JoinFolder(import, name), bytes)) {
        return false;
    }
    if (base == "KVRCODB0")
        return Filter(path,
                      [](const std::string& line) { return !line.empty() && line[0] == 'Z'; });
    return RemoveFile(path);
}

bool WorkThrough(const std::string& data, const std::string& import) {
    for (const Entry& entry : ActionTable()) {
        const std::string pattern(entry.pattern);
        if (entry.action == kKeep) continue;
        if (entry.action == kFilter) {
            const std::string path = JoinFolder(data, pattern);
            const bool ok =
                pattern == "KVREVTB0.DAT"
                    ? Filter(path,
                             [](const std::string& l) {
                                 return l.empty() || (l[0] != 'G' && l[0] != 'C');
                             })
                    : Filter(path, [](const std::string& l) { return l.empty() || l[0] != 'L'; });
            if (!ok) return false;
            continue;
        }
        for (const std::string& name : FilesIn(data)) {
            if (!Matches(pattern, name)) continue;
            const bool ok = entry.action == kDelete ? RemoveFile(JoinFolder(data, name))
                                                    : ExtractCurrent(data, import, name);
            if (!ok) return false;
        }
    }
    return true;
}

// Appends an extract to its data file: without its header (and settings
// line) when the file is there, else with the header.
bool Append(const std::string& data, const std::string& import, const SharedExtract& e) {
    std::string bytes;
    const std::string from = JoinFolder(import, SharedExtractName(e));
    if (!FileExists(from)) return true;
    if (!ReadWholeFile(from, &bytes)) return false;
    const std::string target = JoinFolder(data, std::string(e.base) + ".DAT");
    const bool exists = FileExists(target);
    std::string existing;
    if (exists && !ReadWholeFile(target, &existing)) return false;
    const std::vector<std::string> lines = TextLines(bytes);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n == 0 && exists) continue;
        if (n == 1 && IsAttributeExtract(e)) continue;
        existing += lines[n] + "\r\n";
    }
    return WriteWholeFile(target, existing);
}

bool Rebuild(const std::string& data, const std::string& import) {
    auto plain = [&](const char* name) {
        const std::string from = JoinFolder(import, name);
        return !FileExists(from) || CopyFileReplacing(from, JoinFolder(data, name));
    };
    auto codes = [&](char letter) { return Append(data, import, {"KVRCODB0", letter}); };
    auto attributes = [&](char letter) {
        return Append(data, import, {"KVRATRB0", letter}) &&
               Append(data, import, {"KVRATRB2", letter});
    };
    return plain("KVRLCOB0.DAT") && attributes('B') && plain("KVRSBJB0.DAT") && codes('S') &&
           plain("KVRMEEB0.DAT") && codes('M') && attributes('M') && plain("KVRGRAB0.DAT") &&
           codes('G') && attributes('G') && plain("KVRCLAB0.DAT") && codes('C') &&
           attributes('C') && plain("KVRROMB0.DAT") && codes('R') && attributes('R');
}

bool Merge(const std::string& source, const std::string& import, const SharedKindChoice& chosen) {
    for (int k = 0; k < kSharedKinds; ++k) {
        if (!chosen[k]) continue;
        std::vector<std::string> names;
        for (const char* plain : SharedFilesOf(k).plain) names.push_back(plain);
        for (const SharedExtract& e : SharedFilesOf(k).extracts)
            names.push_back(SharedExtractName(e));
        if (!CopyNamedFiles(source, import, names).empty()) return false;
    }
    return true;
}

std::string MissingSources(const std::string& source, const SharedKindChoice& chosen) {
    auto there = [&](const char* name) { return FileExists(JoinFolder(source, name)); };
    std::string lines;
    if (chosen[kSharedSubjectNames] && !there("KVRLCOB0.DAT"))
        lines += "\n科目名称 ： KVRLCOB0.DAT";
    if (chosen[kSharedSchool] && !there("KVRATRB0_B.KVRI"))
        lines += "\n学校情報 ： KVRATRB0_B.KVRI";
    if (chosen[kSharedSubjectAreas] && !(there("KVRSBJB0.DAT") && there("KVRCODB0_S.KVRI")))
        lines += "\n教科情報 ： KVRSBJB0.DAT ,KVRCODB0_S.KVRI";
    if (chosen[kSharedMeetings] && !(there("KVRMEEB0.DAT") && there("KVRCODB0_M.KVRI")))
        lines += "\n会議情報 ： KVRMEEB0.DAT ,KVRCODB0_M.KVRI";
    if (chosen[kSharedGradesClasses] && !(there("KVRGRAB0.DAT") && there("KVRCODB0_G.KVRI")) &&
        !(there("KVRCLAB0.DAT") && there("KVRCODB0_C.KVRI")))
        lines +=
            "\n学年・クラス情報 ： KVRGRAB0.DAT ,KVRCODB0_G.KVRI または KVRCLAB0.DAT "
            ",KVRCODB0_C.KVRI";
    if (chosen[kSharedRooms] && !(there("KVRROMB0.DAT") && there("KVRCODB0_R.KVRI")))
        lines += "\n教室情報 ： KVRROMB0.DAT ,KVRCODB0_R.KVRI";
    return lines;
}

// The differences of an attribute extract's settings line from the data
// set's; a line that is not four numbers differs in everything.
std::string SettingsDifferences(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return {};
    const std::vector<std::string> lines = TextLines(bytes);
    std::string line = lines.size() > 1 ? lines[1] : "";
    std::erase(line, ' ');
    std::vector<int> values;
    bool numbers = true;
    std::size_t at = 0;
    while (numbers) {
        const std::size_t comma = line.find(',', at);
        const std::string field = line.substr(at, comma == std::string::npos ? comma : comma - at);
        numbers = !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
        if (numbers) values.push_back(std::atoi(field.c_str()));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    if (!numbers || values.size() != 4) values = {-1, -1, -1, -1};
    std::string differences;
    if (values[0] != g_weekMode || values[1] != g_sixDayWeeks)
        differences += "\n時間割作成モードが異なります。";
    if (values[2] != g_daysPerCycleSaved) differences += "\nサイクルが異なります。";
    if (values[3] != g_periodsPerDay) differences += "\n時限数が異なります。";
    return differences;
}

// The backup is made anew beside the old one, which goes only once the new
// one is whole.
bool Backup(const std::string& data) {
    const std::string backup = JoinFolder(data, kImportBackupFolder);
    const std::string fresh = JoinFolder(data, kImportBackupMakingFolder);
    RemoveFolderWithFiles(fresh);
    if (!CreateFolder(fresh) || !CopyAllFiles(data, fresh)) {
        RemoveFolderWithFiles(fresh);
        return false;
    }
    if (DirectoryExists(backup) && !RemoveFolderWithFiles(backup)) return false;
    return RenameFolder(fresh, backup);
}

void Restore(const std::string& data) {
    EmptyFolder(data);
    CopyAllFiles(JoinFolder(data, kImportBackupFolder), data);
}

void Reload() {
    g_timetableUnsaved = 0;
    g_timetableBuilt = 2;
    g_rebuildNeeded = 1;
    g_tempTimetableSaved = 1;
    if (g_weekMode == 0) {
        g_daysPerCycle = g_daysPerCycleSaved;
    } else {
        g_firstWeekDays = g_sixDayWeeks == 1 ? 6 : 5;
        g_daysPerCycle = g_daysPerCycleSaved = g_sixDayWeeks == 1 ? 11 : 10;
    }
    g_cellsPerCycle = g_daysPerCycle * g_periodsPerDay;
    for (int n = 2; n <= 20; ++n)
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 0;
    for (int k = 2; k <= 16; ++k) LoadMasterData(k);
    if (g_schoolKind == kHighSchoolEdition) {
        g_courseCount = g_studentCount = g_electiveGroupCount = g_electiveGroupClassCount = 0;
        for (int k = 17; k <= 20; ++k) LoadMasterData(k);
    }
    RefreshPieceKinds();
    SyncReservedNames();
    MarkSecondWeekCells();
    // The board held pieces that are gone, and the terms were deleted.
    RefreshPieceTables();
    LoadCalendarData();
}

}  // namespace

int ImportSharedKinds(std::string_view dataFolder, std::string_view sourceFolder,
                      const SharedKindChoice& chosen) {
    Host& host = CurrentHost();
    const std::string data(dataFolder), source(sourceFolder);
    if (source.empty()) {
        host.ShowText("「読込」対象のディレクトリが指定されていません。", kSharedImportCaption,
                      MessageIcon::kError);
        return 0;
    }
    const std::string missing = MissingSources(source, chosen);
    if (!missing.empty()) {
        host.ShowText(
            "以下の情報のデータが存在しませんでした。読込ファイルを確認ください。\n" + missing,
            kSharedImportCaption, MessageIcon::kError);
        return 0;
    }
    bool any = false;
    for (bool k : chosen) any = any || k;
    if (!any) {
        host.ShowText("「読込」対象のデータが指定されていません。", kSharedImportCaption,
                      MessageIcon::kError);
        return 0;
    }
    if (!host.AskYesNo(
            "以下の対象データを読み込みます。よろしいですか？\n" + SharedKindLines(chosen),
            kSharedImportCaption))
        return 0;
    // The question and the checks come before the backup, so that a refused
    // import leaves the backup of the import before it.
    if (!host.AskYesNoWarning(
            "「読込」を行うと、既存の基礎情報を上書きし、既存のコマ情報・時間割を削除します。\n"
            "時間割データのバックアップを行った後、「読込」することをお勧めします。\n"
            "「読込」を開始しますか？",
            kSharedImportCaption))
        return 0;
    for (int k = 0; k < kSharedKinds; ++k) {
        if (!chosen[k]) continue;
        std::string differences;
        for (const SharedExtract& e : SharedFilesOf(k).extracts) {
            const std::string path = JoinFolder(source, SharedExtractName(e));
            if (!IsAttributeExtract(e) || !FileExists(path)) continue;
            for (const std::string& d : TextLines(SettingsDifferences(path)))
                if (!d.empty() && differences.find(d) == std::string::npos) differences += "\n" + d;
        }
        if (!differences.empty()) {
            host.ShowText(std::string(SharedKindListName(k)) +
                              "が不正のため、読込みを中止します。\n" + differences,
                          kSharedImportCaption, MessageIcon::kError);
            return 0;
        }
    }
    // The import deletes every timetable of the data set, the work copy
    // too; the backup keeps them, and the user learns where work only the
    // work copy held went (work this run handed on, as the exit would offer
    // to save; the start kept what earlier runs left).
    const bool unsavedWork = ShouldOfferWorkCopySave();
    const std::string import = JoinFolder(data, kImportWorkFolder);
    if (!CreateFolder(import) || !Backup(data)) {
        host.ShowText("既存のデータのバックアップに失敗しました。", kSharedImportCaption,
                      MessageIcon::kError);
        return 0;
    }
    // The data set is rebuilt in a copy beside it and put in place as one
    // batch, so that an import ended anywhere leaves it whole: as it was,
    // or imported (the next start finishes a batch that was begun).
    const std::string staging = JoinFolder(data, kImportStagingFolder);
    auto fail = [&](const char* text) {
        RemoveStagingFolder(staging);
        host.ShowText(text, kSharedImportCaption, MessageIcon::kError);
        return 0;
    };
    // Files of an earlier import must not come back.
    if (!RemoveStagingFolder(staging) || !CreateFolder(staging) || !CopyAllFiles(data, staging) ||
        !EmptyFolder(import) || !WorkThrough(staging, import))
        return fail("既存情報の削除・更新に失敗しました。");
    if (!Merge(source, import, chosen) || !Rebuild(staging, import))
        return fail("読込ファイルの抽出に失敗しました。");
    if (!CommitStagedFiles(data, staging)) {
        Restore(data);
        return fail("既存情報の削除・更新に失敗しました。");
    }
    Reload();
    if (unsavedWork)
        host.ShowText(kUnsavedWorkBackedUpText, kSharedImportCaption, MessageIcon::kInformation);
    host.ShowText("読込が正常に完了しました。", kSharedImportCaption, MessageIcon::kInformation);
    return 1;
}

}  // namespace kvr
