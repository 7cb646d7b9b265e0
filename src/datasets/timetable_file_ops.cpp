#include "datasets/timetable_file_ops.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app_rules/master_save_guard.h"
#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/kept_placements.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "construction/timetable_write_hold.h"
#include "data/checked_load.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/exam_files.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/text_file_reader.h"
#include "datasets/sheet_change_head.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_file.h"
#include "datasets/timetable_names.h"
#include "datasets/work_copy_guard.h"

namespace kvr {

std::string g_sheetChangeName = "temp9999";
bool (*g_isScreenTypeOpen)(int screenType) = nullptr;

namespace {

constexpr char kWorkSet[] = "temp9999";
bool g_workCopyFailed = false;

// Parses a typed name; a refusal shows its message.
bool Parse(std::string_view name, NamedFileKind kind, std::size_t limit, std::string* base) {
    ParsedFileName parsed = ParseTypedFileName(TrimTypedName(name), kind, limit);
    if (parsed.message == kBadCharacterMessage) {
        CurrentHost().ShowText(kBadCharacterText, "時間割ファイル", MessageIcon::kInformation);
        return false;
    }
    if (parsed.message != 0) {
        CurrentHost().ShowNumberedMessage(parsed.message);
        return false;
    }
    *base = parsed.base;
    return true;
}

// Whether a file opens and starts with a data-file header.
bool HasDataHeader(const std::string& path) {
    CTextFileReader reader;
    if (reader.Open(path) != 0) return false;
    std::string line;
    return reader.NextLine(&line) == 1 && CheckDataFileHeader(line) > 0;
}

bool TimetableFilesReadable(const std::string& folder, const std::string& base) {
    const int weeks = g_weekMode == 0 ? 1 : 2;
    for (int week = 0; week < weeks; ++week) {
        MakeTimetableFilePaths(folder, base, week);
        if (!HasDataHeader(g_dataPath)) return false;
    }
    return true;
}

// The first "*.kvr" of a folder in the order its names sort, "" for none.
std::string FirstTimetableIn(const std::string& folder) {
    std::error_code ec;
    std::string first;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder), ec)) {
        const std::string name = StoredName(entry.path().filename());
        if (name.size() < 4) continue;
        std::string ext = name.substr(name.size() - 4);
        for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (ext != ".KVR" || !entry.is_regular_file(ec)) continue;
        if (first.empty() || name < first) first = name;
    }
    return first.empty() ? first : ListedFileStem(first);
}

constexpr char kCaption[] = "時間割ファイル";
constexpr char kKeptText[] =
    "\r\n時間割ファイルと作業用の時間割 TEMP9999 は、そのまま残してあります。";

// The kinds a timetable names (its pieces and classes) that did not load
// whole or are not there, as the user is told of them; "" when all did.
std::string KindsNotLoadedWhole() {
    struct Kind {
        int saveNumber;
        const char* text;
        const int* count;
    };
    const Kind kinds[] = {{5, "クラス情報", &g_classCount}, {9, "コマ情報", &g_pieceCount}};
    std::string missing;
    for (const Kind& kind : kinds) {
        if (IsMasterDataLoadedWhole(kind.saveNumber) && *kind.count > 0) continue;
        if (!missing.empty()) missing += "と";
        missing += std::string(kind.text) + " (" + MasterDataBaseName(kind.saveNumber) + ".DAT) ";
    }
    return missing;
}

void ClearSheetFlags() {
    for (int i = 1; i <= 9; ++i) g_sheetChanged[i] = 0;
}

// Copies one file of a set line by line into the target's temporary file
// and commits it. 0 copied, 1 no source, 2 failed (nothing half-written
// stays).
int CopySetFile(const std::string& source, int n, const std::string& targetFolder,
                const std::string& base) {
    if (!FileExists(source)) return 1;
    MakeSheetChangePaths(targetFolder, base, n);
    const std::string data = g_dataPath, bak = g_bakPath, tmp = g_tmpPath;
    std::ifstream in(FsPath(source), std::ios::binary);
    std::ofstream out(FsPath(tmp), std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        RemoveFile(tmp);
        return 2;
    }
    out << in.rdbuf();
    out.close();
    if (out.fail() || (in.fail() && !in.eof() && in.gcount() != 0)) {
        RemoveFile(tmp);
        return 2;
    }
    return CommitDataFile(data, bak, tmp) == kCommitted ? 0 : 2;
}

}  // namespace

int RefuseWhileCurriculumOpen() {
    static const char* const kTexts[] = {
        "予実のカリキュラム表示画面を閉じてください。",
        "予実の実績入力画面を閉じてください。",
        "予実のカリキュラム実績表示画面を閉じてください。",
    };
    if (g_isScreenTypeOpen == nullptr) return 0;
    for (int type = SCREEN_CURRICULUM; type <= SCREEN_CURRICULUM_ACTUAL; ++type) {
        if (!g_isScreenTypeOpen(type)) continue;
        CurrentHost().ShowText(kTexts[type - SCREEN_CURRICULUM], "時間割ファイル",
                               MessageIcon::kInformation);
        return type;
    }
    return 0;
}

bool ConfirmUnsavedSheetChanges() {
    if (g_prinaltoMode != 1) return true;
    for (int sheet = 1; sheet <= 9; ++sheet) {
        if (g_sheetChanged[sheet] != 1) continue;
        if (!CurrentHost().AskYesNo("変更データがＳＰＵファイルに保存されていません。時間割を読込ん"
                                    "でもよろしいですか。",
                                    "Prinalto"))
            return false;
    }
    return true;
}

std::string TimetableModeFolder() {
    return SpanFolderPath(g_currentSpan);
}

int CheckTypedName(std::string_view name, int mode) {
    if (name.size() > 256) {
        CurrentHost().ShowNumberedMessage(70);
        return 70;
    }
    if (name.empty() || name[0] == ' ') {
        CurrentHost().ShowNumberedMessage(107);
        return 107;
    }
    if ((mode == kDeleteTimetable || mode == kDeleteSheetChanges) &&
        IsWorkCopyName(TrimTypedName(name))) {
        CurrentHost().ShowNumberedMessage(7);
        return 7;
    }
    return 0;
}

int DeleteTimetable(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kTimetable, 256, &base)) return 0;
    if (IsWorkCopyName(base)) {
        CurrentHost().ShowNumberedMessage(7);
        return 0;
    }
    const std::string folder = TimetableModeFolder();
    for (int week = 0; week < 2; ++week) {
        MakeTimetableFilePaths(folder, base, week);
        RemoveFile(g_dataPath);
    }
    if (g_currentSpan != nullptr &&
        IsSpanTimetableFile(base + ".KVR", SpanTimetableName(*g_currentSpan))) {
        SetSpanTimetableName(*g_currentSpan, FirstTimetableIn(folder));
    }
    // The deleted timetable may have been the only one holding the work
    // copy's work: it is unsaved again, and kept before anything goes over it.
    if (WorkCopyHoldsUnsavedWork()) g_timetableUnsaved = 1;
    return 1;
}

int SaveTimetable(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kTimetable, BaseNameLimit(), &base)) return 0;
    // Its backup would be the data file's.
    if (IsDataFileName(TimetableModeFolder(), base)) {
        CurrentHost().ShowText("「" + base + "」" + kDataFileNameText, kCaption,
                               MessageIcon::kInformation);
        return 0;
    }
    if (TimetableWritesHeld()) {
        TellTimetableWritesHeld(true);
        return 0;
    }
    if (WriteTimetableFile(TimetableModeFolder(), base, 0) != 0) {
        CurrentHost().ShowNumberedMessage(2);
        return 0;
    }
    if (g_currentSpan != nullptr) SetSpanTimetableName(*g_currentSpan, base);
    g_timetableUnsaved = 0;
    return 1;
}

bool LastTimetableLoadWroteNoWorkCopy() {
    return g_workCopyFailed;
}

namespace {

// Places the folder's timetable on the board in place of what it shows and
// makes it the span's. writeWorkCopy: the board is then written as the work
// copy, which is kept under a name first when it holds work of its own;
// otherwise the work copy is left as it is.
int PlaceTimetable(const std::string& folder, const std::string& base, bool writeWorkCopy) {
    const std::string file = "時間割ファイル \"" + base + ".KVR\" ";
    // A file that is not there or is no timetable would leave an empty
    // board that the work copy then overwrites: nothing is touched.
    if (!TimetableFilesReadable(folder, base)) {
        CurrentHost().ShowText(file + "を読み込めませんでした。", kCaption,
                               MessageIcon::kInformation);
        return 0;
    }
    // Placements of pieces or classes that are not all there would be
    // dropped, and the work copy written without them.
    const std::string missing = KindsNotLoadedWhole();
    if (!missing.empty()) {
        HoldTimetableWrites(missing + "が完全には読み込めていません。");
        CurrentHost().ShowText(file + "は読み込みませんでした。\r\n" + missing +
                                   "が完全には読み込めていないため、時間割を正しく置けません。"
                                   "\r\nデータを直してから、もう一度読み込んでください。" +
                                   kKeptText,
                               kCaption, MessageIcon::kWarning);
        return 0;
    }
    // The work copy is written over below: work only it holds is kept
    // first, or nothing is loaded.
    if (writeWorkCopy && !IsWorkCopyName(base) &&
        !KeepUnsavedWork(
            {"時間割「" + base + "」を読み込む前に", "時間割「" + base + "」は読み込まず、"}))
        return 0;
    RefreshPieceTables();
    TimetableReadReport read;
    if (ReadTimetableFile(folder, base, 1, &read) != 0) {
        RefreshPieceTables();
        HoldTimetableWrites(file + "を読み取る途中でエラーが起きました。");
        CurrentHost().ShowText(
            file + "を読み取る途中でエラーが起きたため、読み込みませんでした。" + kKeptText,
            kCaption, MessageIcon::kWarning);
        return 0;
    }
    ReleaseTimetableWrites();
    g_timetableName = base;
    if (g_currentSpan != nullptr) SetSpanTimetableName(*g_currentSpan, base);
    RescoreBoard();
    g_timetableBuilt = 2;
    g_rebuildNeeded = 0;
    g_timetableUnsaved = 0;
    // Counted once the rescore has lifted the pieces whose lesson, teacher,
    // room or class is missing.
    const bool cut = CountLinesOffTheBoard(&read) > 0 || read.cutShort;
    // The work copy placed in part is kept whole under a name of its own
    // before anything writes the board over it; while it cannot be, no
    // write of the board's replaces it.
    std::string keptAs;
    bool keepFailed = false;
    if (cut && IsWorkCopyName(base) && g_prinaltoMode == 0 && g_envUpdate != kReadOnlyUpdate) {
        keptAs = KeepWorkCopyUnderNewName(folder);
        keepFailed = keptAs.empty();
        if (keepFailed)
            HoldTimetableWrites("作業用の時間割 TEMP9999 の置けなかった行を残せていません。");
    }
    // In read-only mode no work copy can be written; the load stands. A
    // load that placed only part of its file is written too: the work copy
    // is what the board shows (it was kept above when it held work of its
    // own, or lines the board lacks). The work copy loaded itself may be
    // kept back as it is.
    bool rewritten = false;
    if (writeWorkCopy && !keepFailed && g_prinaltoMode == 0 && g_envUpdate != kReadOnlyUpdate) {
        g_timetableBaseName = std::string(kWorkTimetableName);
        const int written = WriteTimetableFile(WorkCopyFolder(), kWorkTimetableName, 0);
        rewritten = written == 0;
        if (written != 0 && !(written == kTimetableWriteHeld && IsWorkCopyName(base))) {
            g_workCopyFailed = true;
            CurrentHost().ShowText("TEMP9999が書き込めませんでした。", "終了",
                                   MessageIcon::kInformation);
            return 0;
        }
    }
    if (cut) {
        // What was placed is shown; the timetable file keeps the lines it
        // lacks, or the name it was kept under does.
        std::string where = kLinesKeptInFileText;
        if (!keptAs.empty())
            where = "\r\n置けなかった行を含む元の作業用の時間割 TEMP9999 は、時間割「" + keptAs +
                    "」として残してあります。" +
                    (rewritten ? "TEMP9999 は、置けた分だけで書き直しました。" : "");
        else if (keepFailed)
            where += "\r\n別の名前で残せなかったため、TEMP9999 は書き換えません。";
        CurrentHost().ShowText(PartPlacedText(base, read) + where, kCaption, MessageIcon::kWarning);
    }
    g_tempTimetableSaved = 1;
    return 1;
}

}  // namespace

int LoadTimetable(std::string_view name) {
    g_workCopyFailed = false;
    std::string base;
    if (!Parse(name, NamedFileKind::kTimetable, BaseNameLimit(), &base)) return 0;
    return PlaceTimetable(TimetableModeFolder(), base, true);
}

int ShowKeptBackWorkCopy() {
    g_workCopyFailed = false;
    if (PlaceTimetable(WorkCopyFolder(), std::string(kWorkTimetableName), false) != 1) return 0;
    g_timetableBaseName = std::string(kWorkTimetableName);
    // The board holds what no named timetable holds, as a board handing it
    // on would leave it.
    g_timetableUnsaved = 1;
    return 1;
}

int ShowSpanBoard() {
    g_workCopyFailed = false;
    const std::string folder = WorkCopyFolder();
    const std::string own =
        g_currentSpan != nullptr ? SpanTimetableName(*g_currentSpan) : std::string();
    // No other span's timetable is named as the board's.
    g_timetableName.clear();
    const std::string work(kWorkTimetableName);
    const bool fromWork = TimetableFilesReadable(folder, work);
    const std::string base = fromWork ? work : own;
    g_tempTimetableSaved = fromWork ? 1 : 0;
    if (!fromWork && (own.empty() || !TimetableFilesReadable(folder, own))) {
        // Nothing of this span's to show: its board starts empty, and no
        // other span's hold on writes keeps it from being handed on.
        if (KindsNotLoadedWhole().empty()) ReleaseTimetableWrites();
        return 1;
    }
    if (PlaceTimetable(folder, base, false) != 1) return 0;
    // The board shows the span's work on its own timetable: the span keeps
    // the timetable it names.
    if (g_currentSpan != nullptr) SetSpanTimetableName(*g_currentSpan, own);
    g_timetableName = own.empty() ? base : own;
    g_timetableBaseName = base;
    g_timetableModified = 0;
    g_timetableUnsaved = fromWork && WorkCopyHoldsUnsavedWork() ? 1 : 0;
    return 1;
}

std::string TimetableToMark(int mode) {
    if (g_currentSpan == nullptr) return {};
    // An empty board saved over the span's timetable would replace it with
    // nothing: the name is left for the teacher to choose.
    if (mode == kSaveTimetable && KeptPlacements::Take().empty()) return {};
    return SpanTimetableName(*g_currentSpan);
}

int DeleteSheetChanges(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kSheetChanges, BaseNameLimit(), &base)) return 0;
    if (IsWorkCopyName(base)) {
        CurrentHost().ShowNumberedMessage(7);
        return 0;
    }
    const std::string folder = TimetableModeFolder();
    for (int n = 0; n <= 9; ++n) {
        MakeSheetChangePaths(folder, base, n);
        RemoveFile(g_dataPath);
    }
    return 1;
}

int SaveSheetChanges(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kSheetChanges, BaseNameLimit(), &base)) return 0;
    bool ok = g_envUpdate != kReadOnlyUpdate;
    const std::string folder = TimetableModeFolder();
    for (int n = 0; n <= 9 && ok; ++n) {
        const bool work = n == 0 || g_sheetChanged[n] == 1;
        // The work set and the set last saved or loaded are both the
        // current span's, as the sheets read them.
        MakeSheetChangePaths(work ? WorkCopyFolder() : folder, work ? kWorkSet : g_sheetChangeName,
                             n);
        const std::string source = g_dataPath;
        const int result = CopySetFile(source, n, folder, base);
        if (result == 2) ok = false;
    }
    if (!ok) {
        // The changes stay marked as held in the work set only.
        CurrentHost().ShowText("ＳＰＵファイルが保存できませんでした。", "ＳＰＵファイル保存",
                               MessageIcon::kInformation);
        return 0;
    }
    g_sheetChangeName = base;
    ClearSheetFlags();
    if (g_currentScreenType == -1) {
        // No sheet holds the edits any longer: they are in the saved set.
        g_printContentEditCount = 0;
        g_printContentTextUsed = 0;
        ClearAllSheetCellMarks();
    }
    return 1;
}

int LoadSheetChangeName(std::string_view name) {
    ClearSheetFlags();
    std::string base;
    if (!Parse(name, NamedFileKind::kSheetChanges, BaseNameLimit(), &base)) return 0;
    g_sheetChangeName = base;
    return 1;
}

int DeleteExamTimetable(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kExamTimetable, BaseNameLimit(), &base)) return 0;
    for (int part = 0; part < 2; ++part) {
        MakeExamTimetablePaths(g_dataSetDir, base, part);
        RemoveFile(g_dataPath);
    }
    return 1;
}

int SaveExamTimetable(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kExamTimetable, BaseNameLimit(), &base)) return 0;
    if (WriteExamTimetableFile(g_dataSetDir, base) != 0) {
        CurrentHost().ShowNumberedMessage(2);
        return 0;
    }
    return 1;
}

int LoadExamTimetable(std::string_view name) {
    std::string base;
    if (!Parse(name, NamedFileKind::kExamTimetable, BaseNameLimit(), &base)) return 0;
    for (int part = 0; part < 2; ++part) {
        MakeExamTimetablePaths(g_dataSetDir, base, part);
        if (!HasDataHeader(g_dataPath)) {
            CurrentHost().ShowText("試験時間割ファイル \"" + base + "\" を読み込めませんでした。",
                                   "試験ファイル読込", MessageIcon::kInformation);
            return 0;
        }
    }
    if (ReadExamTimetableFile(g_dataSetDir, base) != 0) {
        CurrentHost().ShowText("試験時間割ファイル \"" + base + "\" を読み込めませんでした。",
                               "試験ファイル読込", MessageIcon::kInformation);
        return 0;
    }
    return 1;
}

int RunTimetableFileOperation(int mode, std::string_view name) {
    switch (mode) {
        case kDeleteTimetable:
            return DeleteTimetable(name);
        case kSaveTimetable:
            return SaveTimetable(name);
        case kLoadTimetable:
            // The sheets' marks belong to the timetable being replaced.
            if (g_currentScreenType != -1) ClearAllSheetCellMarks();
            return LoadTimetable(name);
        case kDeleteSheetChanges:
            return DeleteSheetChanges(name);
        case kSaveSheetChanges:
            return SaveSheetChanges(name);
        case kLoadSheetChanges:
            if (LoadSheetChangeName(name) != 1) return 0;
            // The open printed sheet shows the loaded set at once: the edits
            // the teacher agreed to discard go from memory with its marks.
            if (g_prinaltoMode == 1 && g_currentScreenType != -1)
                OpenSheetChanges(g_currentScreenType, g_sheetChangeName);
            return 1;
        case kDeleteExamTimetable:
            return DeleteExamTimetable(name);
        case kSaveExamTimetable:
            return SaveExamTimetable(name);
        case kLoadExamTimetable:
            return LoadExamTimetable(name);
        default:
            return 0;
    }
}

const char* TimetableModeQuestion(int mode) {
    switch (mode % 3) {
        case 0:
            return "削除してもよろしいですか。";
        case 1:
            return "データの書込をしてもよろしいですか。";
        default:
            return "データの読込をしてもよろしいですか。";
    }
}

const char* TimetableModeCaption(int mode) {
    static const char* const kCaptions[] = {
        "時間割削除",         "時間割保存",         "時間割読込",         "ＳＰＵファイル削除",
        "ＳＰＵファイル保存", "ＳＰＵファイル読込", "試験ファイル削除",   "試験ファイル保存",
        "試験ファイル読込",   "期間時間割対象変更", "期間時間割対象変更",
    };
    return mode >= 0 && mode <= 10 ? kCaptions[mode] : "";
}

const char* TimetableModeTitle(int mode) {
    static const char* const kExamTitles[] = {
        "試験時間割ファイル削除",
        "試験時間割ファイル保存",
        "試験時間割ファイル読込",
    };
    return mode >= kDeleteExamTimetable && mode <= kLoadExamTimetable
               ? kExamTitles[mode - kDeleteExamTimetable]
               : TimetableModeCaption(mode);
}

int CloseTimetableFileManager() {
    CutSpanTimetableNames();
    // A read-only data set keeps its file as it is, and nothing needs telling.
    if (g_envUpdate == kReadOnlyUpdate) return 1;
    return WriteSpanListFile(JoinFolder(g_baseDir, kSpanListFileName));
}

}  // namespace kvr
