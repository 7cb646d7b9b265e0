#include "datasets/work_copy_guard.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/relink.h"
#include "construction/span_master_tables.h"
#include "construction/timetable_files.h"
#include "construction/timetable_write_hold.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/text_file_reader.h"
#include "datasets/named_file_list.h"
#include "datasets/span_dates.h"
#include "datasets/timetable_names.h"

namespace kvr {

namespace {

constexpr char kKeptPrefix[] = "未保存作業";
constexpr int kKeptNames = 99;

// Where a timetable line holds its piece and the state of its class cell.
constexpr std::size_t kPieceColumn = 5;
constexpr std::size_t kStateColumn = 24;
constexpr std::size_t kStateWidth = 3;

// The pieces a span's timetables are loaded against: the live tables for
// the current span, else the span's own piece table read from its folder
// (null when it could not be read whole).
struct SpanPieces {
    bool live = true;
    const SpanMasterTables* own = nullptr;
};

// Whether a line places its piece when the file is loaded: a line naming a
// piece deleted since, or cut too short, places nothing, so a timetable
// loaded in part and the work copy written from it hold the same work.
// With the piece table not read whole every line counts.
bool PlacesAPiece(const std::string& line, const SpanPieces& pieces) {
    if (pieces.live ? g_pieceCount <= 0 || !IsMasterDataLoadedWhole(9)
                    : pieces.own == nullptr || pieces.own->pieces.empty())
        return true;
    if (line.size() < kStateColumn + kStateWidth) return false;
    const char* code = line.data() + kPieceColumn;
    return (pieces.live ? FindPiecePosition(code) : pieces.own->FindPiece(code)) != 0;
}

// The placements of one week's file, sorted, so that a class order of
// another day compares equal; a placed piece's score becomes 0.
using Placements = std::vector<std::string>;

std::string TimetablePath(std::string_view folder, std::string_view base, int week) {
    MakeTimetableFilePaths(folder, base, week);
    return g_dataPath;
}

// A line as the comparison takes it: no line end or trailing blanks, the
// score of a placed piece 0. False for a line that places nothing.
bool ComparedPlacement(std::string* line, const SpanPieces& pieces) {
    while (!line->empty() && (line->back() == ' ' || line->back() == '\r')) line->pop_back();
    if (line->empty() || !PlacesAPiece(*line, pieces)) return false;
    if (line->size() >= kStateColumn + kStateWidth) {
        int state = 0;
        const std::string field = line->substr(kStateColumn, kStateWidth);
        if (std::sscanf(field.c_str(), "%d", &state) == 1 && state >= 0)
            line->replace(kStateColumn, kStateWidth, "  0");
    }
    return true;
}

Placements Compared(std::vector<std::string> lines, const SpanPieces& pieces) {
    Placements placements;
    for (std::string& line : lines)
        if (ComparedPlacement(&line, pieces)) placements.push_back(std::move(line));
    std::sort(placements.begin(), placements.end());
    return placements;
}

std::optional<Placements> ReadPlacements(const std::string& path, const SpanPieces& pieces) {
    CTextFileReader reader;
    if (reader.Open(path) != 0) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    bool header = true;
    while (reader.NextLine(&line) == 1) {
        if (header) {
            header = false;
            continue;
        }
        lines.push_back(line);
    }
    return Compared(std::move(lines), pieces);
}

// Both weeks; a missing second week holds nothing.
struct Timetable {
    std::array<Placements, 2> weeks;
};

std::optional<Timetable> ReadTimetable(std::string_view folder, std::string_view base,
                                       const SpanPieces& pieces) {
    Timetable timetable;
    for (int week = 0; week < 2; ++week) {
        std::optional<Placements> read = ReadPlacements(TimetablePath(folder, base, week), pieces);
        if (!read && week == 0) return std::nullopt;
        if (read) timetable.weeks[static_cast<std::size_t>(week)] = std::move(*read);
    }
    return timetable;
}

std::vector<std::string> TimetableFolders() {
    std::vector<std::string> folders{SpanWorkFolder(nullptr)};
    if (g_spanList != nullptr)
        for (const SpanNode* node = g_spanList->next; node != nullptr; node = node->next)
            folders.push_back(SpanWorkFolder(node));
    return folders;
}

bool CanWriteWorkCopy() {
    return g_prinaltoMode == 0 && g_envUpdate != kReadOnlyUpdate;
}

constexpr char kWorkCopyCaption[] = "時間割作成システム";
constexpr char kWorkCopyUnsavedText[] =
    "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更がありました。\r\n";

// The work folder whose work copy is kept back; "" for none.
std::string g_keptBackFolder;

// "09/01-12/31", or "通年" for the whole year.
std::string SpanDates(const SpanNode* span) {
    const std::string suffix = SpanTitleSuffix(span);
    const std::string text = suffix.front() == ' ' ? suffix.substr(1) : suffix;
    return text.size() > 2 && text.front() == '(' ? text.substr(1, text.size() - 2) : text;
}

// Tells where the work copy of span keptIn was kept, as the timetable load
// lists it after the step; next is the span current then (null: the
// current one).
void TellKept(const std::string& before, const std::string& kept, const std::string& folder,
              const SpanNode* next, const SpanNode* keptIn) {
    std::string where = "時間割読込で読み込めます。";
    if (SpanWorkFolder(next != nullptr ? next : g_currentSpan) != folder) {
        // After the step 時間割読込 lists another span's folder.
        where = "実施期間を「" + SpanDates(keptIn) + "」に切り替えると、" + where;
    } else if (keptIn != nullptr && keptIn != g_spanList) {
        where = "実施期間" + SpanTitleSuffix(keptIn) + " の" + where;
    }
    CurrentHost().ShowText(kWorkCopyUnsavedText + before + "、この変更を時間割「" + kept +
                               "」として保存しました。\r\n" + where,
                           kWorkCopyCaption, MessageIcon::kInformation);
}

bool MayWriteOverKeptBackWorkCopy() {
    // Another span's work copy is not the one kept back.
    if (!WorkCopyKeptBack()) return true;
    if (!WorkCopyHoldsUnsavedWork()) {
        ForgetKeptBackWorkCopy();
        return true;
    }
    // The folder may take the copy by now: a name freed, room made.
    const std::string folder = WorkCopyFolder();
    const std::string kept = KeepWorkCopyUnderNewName(folder);
    if (!kept.empty()) {
        ForgetKeptBackWorkCopy();
        TellKept("書き換える前に", kept, folder, nullptr, g_currentSpan);
        return true;
    }
    if (!CurrentHost().AskYesNoWarning(kKeptBackQuestion, kWorkCopyCaption)) return false;
    ForgetKeptBackWorkCopy();
    return true;
}

}  // namespace

bool WorkCopyKeptBack() {
    return !g_keptBackFolder.empty() && g_keptBackFolder == WorkCopyFolder();
}

void ForgetKeptBackWorkCopy() {
    g_keptBackFolder.clear();
    SetWorkCopyOverwriteCheck(nullptr);
}

namespace {

bool HoldsUnsavedWork(std::string_view workFolder, const SpanPieces& pieces) {
    const std::optional<Timetable> work = ReadTimetable(workFolder, kWorkTimetableName, pieces);
    if (!work || (work->weeks[0].empty() && work->weeks[1].empty())) return false;
    for (const std::string& folder : TimetableFolders()) {
        for (const NamedFileRow& row : ListNamedFiles(folder, "kvr")) {
            const std::string base = ListedFileStem(row.fileName);
            if (IsWorkCopyName(base)) continue;
            const std::optional<Timetable> named = ReadTimetable(folder, base, pieces);
            if (named && named->weeks == work->weeks) return false;
        }
    }
    return true;
}

// Copies the work copy of workFolder (both weeks) into folder under a free
// name; "" when none is free or a copy failed.
std::string KeepWorkUnderNewName(std::string_view workFolder, std::string_view folder) {
    for (int n = 1; n <= kKeptNames; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        const std::string base = kKeptPrefix + std::string(number);
        if (FileExists(TimetablePath(folder, base, 0)) ||
            FileExists(TimetablePath(folder, base, 1)))
            continue;
        std::vector<std::string> written;
        bool ok = true;
        for (int week = 0; week < 2 && ok; ++week) {
            const std::string from = TimetablePath(workFolder, kWorkTimetableName, week);
            if (!FileExists(from)) continue;
            const std::string to = TimetablePath(folder, base, week);
            ok = CopyFileOver(from, to);
            if (ok) written.push_back(to);
        }
        if (ok) return base;
        for (const std::string& path : written) RemoveFile(path);
        return std::string();
    }
    return std::string();
}

}  // namespace

bool WorkCopyHoldsUnsavedWork() {
    return HoldsUnsavedWork(WorkCopyFolder(), SpanPieces{});
}

std::string KeepWorkCopyUnderNewName(std::string_view folder) {
    return KeepWorkUnderNewName(WorkCopyFolder(), folder);
}

bool LeaveSpanBoard() {
    if (!CanWriteWorkCopy()) return true;
    const int written = WriteBoardAsWorkCopy(WorkCopyFolder(), "実施期間");
    if (written != 0) return written == kTimetableWriteHeld;
    g_timetableModified = 0;
    g_tempTimetableSaved = 1;
    return true;
}

bool KeepUnsavedWork(const WorkCopyStep& step) {
    if (!CanWriteWorkCopy()) return true;
    // Changes the open console or board holds and has not handed on yet are
    // work as well. Without such a screen the board holds no work of the
    // user's (a start, or a load that placed only part of its file).
    if (ScreenHas(g_currentScreenType, kNeedsTimetable) && !SaveWorkCopyOnLeave(WorkCopyFolder()))
        return false;
    // In a run the work copy holds no unsaved work until a board hands
    // changes on to it: the start kept what earlier runs left, unless it
    // could not.
    if (!step.atStart && !WorkCopyKeptBack() && g_timetableUnsaved != 1) return true;
    if (!WorkCopyHoldsUnsavedWork()) {
        ForgetKeptBackWorkCopy();
        return true;
    }
    // The span's own timetable load lists the folder it is kept in.
    const std::string folder = WorkCopyFolder();
    const std::string kept = KeepWorkCopyUnderNewName(folder);
    if (kept.empty()) {
        g_keptBackFolder = WorkCopyFolder();
        SetWorkCopyOverwriteCheck(&MayWriteOverKeptBackWorkCopy);
        CurrentHost().ShowText(
            kWorkCopyUnsavedText + std::string("別の名前で保存できなかったため、") + step.notDone +
                "作業中の時間割をそのまま残しました。" +
                (step.atStart ? "\r\n画面には作業中の時間割 TEMP9999 を出します。"
                                "時間割保存で名前を付けて保存してください。"
                              : ""),
            kWorkCopyCaption, MessageIcon::kWarning);
        return false;
    }
    ForgetKeptBackWorkCopy();
    TellKept(step.before, kept, folder, step.next, g_currentSpan);
    return true;
}

void KeepSpansUnsavedWorkAtStart() {
    if (!CanWriteWorkCopy() || g_spanList == nullptr) return;
    for (const SpanNode* span = g_spanList->next; span != nullptr; span = span->next) {
        const std::string folder = SpanWorkFolder(span);
        if (span == g_currentSpan || !DirectoryExists(folder)) continue;
        // The span's work copy names the span's own pieces.
        SpanMasterTables tables;
        const bool read = LoadSpanMasterTables(folder, &tables).Whole();
        if (!HoldsUnsavedWork(folder, SpanPieces{false, read ? &tables : nullptr})) continue;
        const std::string kept = KeepWorkUnderNewName(folder, folder);
        if (!kept.empty()) {
            TellKept("起動の時に", kept, folder, nullptr, span);
            continue;
        }
        // Its switch shows it as the work it is, and tries the keep again
        // when the span is left; so does the next start.
        CurrentHost().ShowText(kWorkCopyUnsavedText +
                                   std::string("別の名前で保存できなかったため、作業中の時間割を"
                                               "そのまま残しました。\r\n実施期間を「") +
                                   SpanDates(span) +
                                   "」に切り替えると、画面に出します。"
                                   "時間割保存で名前を付けて保存してください。",
                               kWorkCopyCaption, MessageIcon::kWarning);
    }
}

bool ShouldOfferWorkCopySave() {
    return g_timetableUnsaved == 1 && CanWriteWorkCopy() && WorkCopyHoldsUnsavedWork();
}

namespace {

// Whether the board places the pieces otherwise than the work copy does.
bool BoardDiffersFromWorkCopy() {
    const std::optional<Timetable> work =
        ReadTimetable(WorkCopyFolder(), kWorkTimetableName, SpanPieces{});
    if (!work) return true;
    for (int pass = 0; pass < TimetablePassCount() && pass < 2; ++pass)
        if (Compared(TimetableLinesOfPass(pass), SpanPieces{}) !=
            work->weeks[static_cast<std::size_t>(pass)])
            return true;
    return false;
}

}  // namespace

std::string WorkCopySaveQuestion() {
    const bool keptBack = WorkCopyKeptBack();
    // Held writes keep the modified flag up, as no board handed them on; a
    // board kept off a work copy kept back shows in its placements alone.
    const bool boardLost = (TimetableWritesHeld() && g_timetableModified == 1) ||
                           (keptBack && BoardDiffersFromWorkCopy());
    return std::string(
               "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
               "時間割保存で名前を付けて保存しますか。\r\n"
               "（保存しない場合は、") +
           (boardLost ? "画面の時間割は失われます。" : "") +
           (boardLost || keptBack ? "TEMP9999 をそのまま残し、" : "") +
           (keptBack ? "次の起動時にもう一度別の名前で残すことを試みます。"
                     : "次の起動時に別の名前で残します。") +
           "）";
}

}  // namespace kvr
