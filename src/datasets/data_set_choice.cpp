#include "datasets/data_set_choice.h"

#include "base/dbcs.h"
#include "base/host.h"
#include "construction/timetable_files.h"
#include "data/basic_settings.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "datasets/span_sheet_work.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/timetable_names.h"
#include "datasets/work_copy_guard.h"

namespace kvr {

std::string g_startupTimetableName;

namespace {

// Whether the text ends in a "\" of its own (not the second byte of a
// double-byte character).
bool EndsInSeparator(std::string_view text) {
    if (text.empty() || text.back() != '\\') return false;
    return IsDbcsTrailByte(text, text.size() - 1) == 0;
}

bool IsDriveRoot(std::string_view text) {
    return text.size() == 3 && text[1] == ':' && text[2] == '\\';
}

bool PathTooLong(std::string_view folder) {
    if (folder.size() <= kFolderPathLimit) return false;
    CurrentHost().ShowText("フォルダの名前が長すぎます。256文字以内のフォルダを指定してください。",
                           kDataSetCaption, MessageIcon::kInformation);
    return true;
}

void SetFolders(const std::string& folder) {
    g_baseDir = g_spanDir = g_dataSetDir = folder;
}

std::string CutTitle(std::string_view title) {
    std::string text(title);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    text.resize(DbcsSafeLength(text, kDataSetTitleBytes));
    return text;
}

}  // namespace

std::string DefaultDataSetFolder(std::string_view baseDir, std::string_view programFolder) {
    std::string folder(baseDir.empty() ? programFolder : baseDir);
    if (baseDir.empty() && !EndsInSeparator(folder)) folder += '\\';
    if (!folder.empty() && folder.back() == ':') folder += '\\';
    return folder;
}

std::string FolderLabelText(std::string_view folder) {
    if (IsDriveRoot(folder) || !EndsInSeparator(folder)) return std::string(folder);
    return std::string(folder.substr(0, folder.size() - 1));
}

std::string FolderOfLabel(std::string_view label) {
    std::string folder(label);
    if (folder.size() > 3 && !EndsInSeparator(folder)) folder += '\\';
    return folder;
}

std::string FolderBrowserStart(std::string_view baseDir) {
    std::string start = FolderOfPath(baseDir);
    if (start.empty()) return std::string(baseDir);
    if (start.size() > 3) start.pop_back();
    return start;
}

bool HoldsDataSet(std::string_view folder) {
    return FileExists(JoinFolder(folder, "KVRBAS00.DAT"));
}

std::string DataSetTitleOf(std::string_view folder) {
    std::string title;
    if (ReadDataSetTitle(folder, "KVRBAS00", &title) != 0) return std::string();
    return CutTitle(title);
}

int ChangeDataSetTitle(std::string_view folder, std::string_view title) {
    if (WriteDataSetTitle(folder, "KVRBAS00", CutTitle(title) + "\n") != 0) {
        CurrentHost().ShowText("タイトルを書き込めませんでした。", kDataSetCaption,
                               MessageIcon::kInformation);
        return 0;
    }
    return 1;
}

int AcceptDataSetFolder(std::string_view label) {
    const std::string folder = FolderOfLabel(label);
    if (PathTooLong(folder)) return 0;
    if (!HoldsDataSet(folder)) {
        CurrentHost().ShowText(kNoDataSetText, kDataSetCaption, MessageIcon::kInformation);
        return 0;
    }
    SetFolders(folder);
    return 1;
}

int UseNewDataSetFolder(std::string_view label) {
    const std::string folder = FolderOfLabel(label);
    if (PathTooLong(folder)) return 0;
    SetFolders(folder);
    return 1;
}

int LoadStartupTimetable() {
    ForgetKeptBackWorkCopy();
    ForgetOtherSpansSheetWork();
    // The program may have ended in a span, with work there no name holds.
    KeepSpansUnsavedWorkAtStart();
    // The work copy may hold the last run's work and nothing else does: it
    // is kept under a name before the load writes over it (or nothing
    // loads), and before the first board's closing would. Work that could
    // not be kept is what the board shows, as the teacher is told.
    if (TrimTypedName(g_startupTimetableName).empty()) {
        if (!KeepUnsavedWork({"起動の時に", "", true})) ShowKeptBackWorkCopy();
        return 1;
    }
    const ParsedFileName chosen = ParseTypedFileName(TrimTypedName(g_startupTimetableName),
                                                     NamedFileKind::kTimetable, BaseNameLimit());
    // A name the load refuses is told by the load.
    const bool workCopy = chosen.message == 0 && IsWorkCopyName(chosen.base);
    if (chosen.message == 0 && !workCopy &&
        !KeepUnsavedWork({"時間割「" + chosen.base + "」を読み込む前に",
                          "時間割「" + chosen.base + "」は読み込まず、", true})) {
        ShowKeptBackWorkCopy();
        return 1;
    }
    const int loaded = LoadTimetable(g_startupTimetableName);
    // The work copy itself loaded: the board holds what no named timetable
    // may hold, as a board handing it on would leave it.
    if (loaded == 1 && workCopy && WorkCopyHoldsUnsavedWork()) g_timetableUnsaved = 1;
    if (loaded == 1) return 1;
    // Only a work copy that could not be written ends start-up; the other
    // refusals have told the user and leave the board empty.
    return LastTimetableLoadWroteNoWorkCopy() ? 0 : 1;
}

}  // namespace kvr
