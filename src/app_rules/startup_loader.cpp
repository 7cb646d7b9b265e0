#include "app_rules/startup_loader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/school_calendar.h"
#include "base/host.h"
#include "construction/board_state.h"
#include "construction/kept_placements.h"
#include "construction/timetable_write_hold.h"
#include "data/basic_settings.h"
#include "data/checked_load.h"
#include "data/classes.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/duty_conversion.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/pieces.h"
#include "data/rooms.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/staged_files.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "data/teachers.h"
#include "labels/engine_settings.h"

namespace kvr {

int g_startupDone = 0;

namespace {

constexpr const char* kOverflowMessages[kLastStartupLoad + 1] = {
    nullptr,
    nullptr,
    "名称データが制限を越えました。",
    "科目コードデータが制限を越えました。",
    "先生情報が制限を越えました。",
    "クラス情報が制限を越えました。",
    "教室情報が制限を越えました。",
    "科目情報が制限を越えました。",
    "特別科目情報が制限を越えました。",
    "コマ情報が制限を越えました。",
    "学年情報が制限を越えました。",
    "校務情報が制限を越えました。",
    "会議情報が制限を越えました。",
    "属性情報が制限を越えました。",
    "作成条件が制限を越えました。",
    "行事情報が制限を越えました。",
    "教科情報が制限を越えました。",
    "コース情報が制限を越えました。",
    "生徒情報が制限を越えました。",
    "選択群情報が制限を越えました。",
    "選択群情報が制限を越えました。",
};

// The record kind whose records own the dictionary codes of a letter, by
// load number.
struct CodeOwner {
    char letter;
    int loadNumber;
    int (*isUsed)(const char* code);
};
constexpr CodeOwner kCodeOwners[] = {
    {'A', 11, IsDutyCodeUsed},    {'C', 5, IsClassCodeUsed}, {'G', 10, IsGradeCodeUsed},
    {'M', 12, IsMeetingCodeUsed}, {'R', 6, IsRoomCodeUsed},  {'S', 16, IsSubjectAreaCodeUsed},
    {'T', 4, IsTeacherCodeUsed},
};

void ClearMasterModifiedFlags() {
    for (int n = 2; n <= kLastStartupLoad; ++n) {
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 0;
    }
    g_eventsReloadPending = 0;
}

bool IsUnregistered(const NameDictEntry& entry, const bool skipKind[128]) {
    if (std::strncmp(entry.code + 1, "9999", 4) == 0) return false;
    const unsigned char letter = static_cast<unsigned char>(entry.code[0]);
    if (letter >= 128 || skipKind[letter]) return false;
    for (const CodeOwner& owner : kCodeOwners) {
        if (owner.letter == entry.code[0]) return owner.isUsed(entry.code) == 0;
    }
    return false;
}

}  // namespace

int LastStartupLoadNumber(int schoolKind) {
    return schoolKind == kHighSchoolEdition ? 20 : 16;
}

const char* OverflowMessage(int loadNumber) {
    if (loadNumber < kFirstStartupLoad || loadNumber > kLastStartupLoad) return "";
    return kOverflowMessages[loadNumber];
}

void ApplyCycleDays() {
    if (g_weekMode == 0) {
        // As the switch into the whole year sets them: a weekly data set's
        // cycle is its week, whatever span the program was in before.
        g_daysPerCycleSaved = g_daysPerCycle;
        g_firstWeekDays = g_sixDayWeeks == 1 ? 6 : 5;
        return;
    }
    g_daysPerCycle = g_sixDayWeeks == 1 ? 11 : 10;
    g_daysPerCycleSaved = g_daysPerCycle;
    g_firstWeekDays = g_sixDayWeeks == 1 ? 6 : 5;
}

int MarkSecondWeekCells() {
    if (g_weekMode != 2) return 0;
    int marked = 0;
    for (int p = 0; p < g_periodsPerDay && p < g_periodsLimit; ++p) {
        const int v = g_periodWeekValues[p];
        if (v <= 0) continue;
        const int day = v / 10;
        const int period = v % 10;
        // A value from a damaged file may name a cell the grid does not have.
        if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) continue;
        if (SetSchoolCellAttr(day, period, -90) == 0) ++marked;
    }
    return marked;
}

int DeleteUnregisteredCodes(const bool skipKind[128]) {
    bool any = false;
    for (int n = 0; n < g_nameDictCount && !any; ++n) any = IsUnregistered(g_nameDict[n], skipKind);
    if (!any) return 0;
    if (!CurrentHost().AskYesNo("基礎情報に登録されていないコードを削除しますか。",
                                kStartupCaption))
        return 0;
    int deleted = 0;
    for (int n = g_nameDictCount; n >= 1; --n) {
        if (!IsUnregistered(g_nameDict[n - 1], skipKind)) continue;
        if (DeleteNameDictEntry(n) == 0) ++deleted;
    }
    return deleted;
}

namespace {

// An import of shared entries that was ended before it had put its data set
// in place is finished or dropped before anything is read; a data set left
// part old, part new is not loaded, so that no save writes it.
bool FinishInterruptedImport(StartupLoadReport* out) {
    Host& host = CurrentHost();
    switch (FinishStagedFiles(g_baseDir, JoinFolder(g_baseDir, kImportStagingFolder))) {
        case StagedBatch::kNone:
            return true;
        case StagedBatch::kFinished:
            out->importFinished = true;
            host.ShowText(
                "前回の「読込」が途中で終わっていたため、最後まで行いました。\r\n"
                "内容を確認してください。",
                kStartupCaption, MessageIcon::kInformation);
            return true;
        case StagedBatch::kDropped:
            out->importDropped = true;
            host.ShowText(
                "前回の「読込」が途中で終わっていたため、取り消しました。\r\n"
                "データは「読込」の前のままです。",
                kStartupCaption, MessageIcon::kInformation);
            return true;
        case StagedBatch::kFailed:
            break;
    }
    out->problem =
        "前回の「読込」が途中で終わっていて、最後まで行うことができませんでした。\r\n"
        "データフォルダの import_backup に「読込」の前のデータがあります。";
    host.ShowText(out->problem, kStartupCaption, MessageIcon::kError);
    return false;
}

// A change of the whole year's week cycle ended half way is finished or
// undone before the basic settings are read; one that can be neither
// leaves the data set unloaded, so that no save writes it.
bool FinishInterruptedCycleChange(StartupLoadReport* out) {
    Host& host = CurrentHost();
    switch (FinishStagedDataFiles(g_baseDir, JoinFolder(g_baseDir, kCycleStagingFolder))) {
        case StagedBatch::kNone:
            return true;
        case StagedBatch::kFinished:
            out->cycleChangeFinished = true;
            host.ShowText(
                "前回の通年のサイクルの変更が途中で終わっていたため、最後まで行いました。\r\n"
                "内容を確認してください。",
                kStartupCaption, MessageIcon::kInformation);
            return true;
        case StagedBatch::kDropped:
            out->cycleChangeDropped = true;
            host.ShowText(
                "前回の通年のサイクルの変更が途中で終わっていたため、取り消しました。\r\n"
                "データは変更の前のままです。",
                kStartupCaption, MessageIcon::kInformation);
            return true;
        case StagedBatch::kFailed:
            break;
    }
    out->problem = std::string(
                       "前回の通年のサイクルの変更が途中で終わっていて、最後まで行うことができませ"
                       "んでした。\r\nデータフォルダの ") +
                   kCycleStagingFolder + " に変更の後のファイルがあります。";
    host.ShowText(out->problem, kStartupCaption, MessageIcon::kError);
    return false;
}

}  // namespace

int LoadStartupDataSet(StartupLoadReport* report) {
    StartupLoadReport local;
    StartupLoadReport& out = report != nullptr ? *report : local;
    out = StartupLoadReport{};
    Host& host = CurrentHost();
    g_startupDone = 0;
    ClearMasterDataSaveBlocks();
    ReleaseTimetableWrites();

    SetDefaultNames();
    ResetConditionSettings();
    BindConditionSettings();

    if (g_baseDir.empty() || !DirectoryExists(g_baseDir)) {
        out.problem = "データフォルダ \"" + g_baseDir +
                      "\" が見つかりません。\r\n環境ファイルの[PATH]を確認してください。";
        host.ShowText(out.problem, kStartupCaption, MessageIcon::kError);
        return 0;
    }
    if (!FinishInterruptedImport(&out) || !FinishInterruptedCycleChange(&out)) return 0;
    const std::string root = g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
    DropDataSetLeftovers(root);
    const std::vector<std::string> unfinished = UnfinishedTimetableSaves(root);
    if (!unfinished.empty())
        host.ShowText(UnfinishedTimetableSaveText(unfinished), kStartupCaption,
                      MessageIcon::kWarning);
    const std::vector<std::string> noted = NotedRecoveries(g_spanDir);
    ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
    if (LastBasicSettingsDamage().Any()) {
        out.basicSettingsDamaged = true;
        host.ShowText(BasicSettingsDamageText(g_basicSettingsName), kStartupCaption,
                      MessageIcon::kWarning);
    }
    ApplyCycleDays();
    SetMonthStartDays(g_schoolYear);
    SetMonthDays(g_schoolYear);

    const int last = LastStartupLoadNumber(g_schoolKind);
    const int steps = last == 20 ? 20 : 16;
    host.BeginProgress("データ読込中");

    // The day tables are made for a whole two-week cycle, whatever the mode,
    // so that a change of mode later needs no new allocation.
    const int days = g_daysPerCycle;
    const int daysSaved = g_daysPerCycleSaved;
    g_daysPerCycle = g_daysPerCycleSaved = g_sixDayWeeks == 1 ? 11 : 10;
    const int allocated = AllocDataModel();
    // The board's grids are born here: from now on every delete keeps the
    // placements of a built board.
    KeepBoardAcrossRowDeletes();
    g_daysPerCycle = days;
    g_daysPerCycleSaved = daysSaved;
    g_cellsPerCycle = g_daysPerCycle * g_periodsPerDay;
    if (allocated != 0) {
        // The memory message has been shown; loading into missing tables
        // would lose the files at the next save, so nothing is read.
        host.EndProgress();
        out.problem = "メモリ不足です";
        return 0;
    }
    ClearMasterModifiedFlags();

    bool skipKind[128] = {};
    auto block = [&](int n) {
        if (out.saveBlocked[n]) return;
        out.saveBlocked[n] = true;
        BlockMasterDataSave(SaveNumberOfLoad(n));
        for (const CodeOwner& owner : kCodeOwners) {
            if (owner.loadNumber == n) skipKind[static_cast<unsigned char>(owner.letter)] = true;
        }
    };
    for (int n = kFirstStartupLoad; n <= last; ++n) {
        const CheckedLoad load = LoadMasterDataChecked(n);
        out.results[n] = load.result;
        out.trouble[n] = load.trouble;
        out.recovered.insert(out.recovered.end(), load.recovered.begin(), load.recovered.end());
        out.leftoverTemps.insert(out.leftoverTemps.end(), load.leftoverTemps.begin(),
                                 load.leftoverTemps.end());
        for (std::size_t t = 0; t < load.keptTemps.size(); ++t) {
            if (!load.keptTemps[t].empty())
                out.keptNotes.push_back(load.leftoverTemps[t] + kKeptNoteMark + load.keptTemps[t]);
        }
        if (!load.recovered.empty() || !load.leftoverTemps.empty())
            host.ShowText(RecoveryText(load), kStartupCaption, MessageIcon::kInformation);
        if (load.trouble != LoadTrouble::kNone) {
            // Records a kind could not take back are named by the kinds
            // that refer to them: those stay off the disk as well.
            const bool consequence =
                out.saveBlocked[n] && load.trouble == LoadTrouble::kLinesNotLoaded;
            block(n);
            bool namedBlocked = false;
            for (const int other : KindsNamingRecordsOf(n)) {
                if (other > last) continue;
                namedBlocked = true;
                block(other);
            }
            const std::string kept = std::string("\r\nファイルを失わないよう、この情報") +
                                     (namedBlocked ? "と、これを参照する情報" : "") +
                                     "はファイルに保存しません。";
            if (load.trouble == LoadTrouble::kOverflow) {
                host.ShowText(std::string(OverflowMessage(n)) + kept, kStartupCaption,
                              MessageIcon::kInformation);
            } else if (!consequence) {
                host.ShowText(std::string(MasterDataBaseName(n)) + ".DAT を読み込めませんでした。" +
                                  LoadTroubleText(load.trouble) + kept,
                              kStartupCaption, MessageIcon::kWarning);
            }
        }
        host.StepProgress(n - 1, steps);
    }
    RefreshPieceKinds();
    SyncReservedNames();
    ConvertDutiesToMeetings();
    // No screen is open yet: nothing is carried, the notes are only emptied.
    CarryEditsIntoSpans(g_currentScreenType);
    out.deletedCodes = DeleteUnregisteredCodes(skipKind);
    MarkSecondWeekCells();

    host.EndProgress();
    // Files an earlier start took back and may have ended before telling.
    for (const std::string& name : noted) {
        const std::vector<std::string>& told =
            name.find(kKeptNoteMark) == std::string::npos ? out.recovered : out.keptNotes;
        if (std::find(told.begin(), told.end(), name) == told.end())
            out.earlierRecovered.push_back(name);
    }
    if (!out.earlierRecovered.empty())
        host.ShowText(EarlierRecoveryText(out.earlierRecovered), kStartupCaption,
                      MessageIcon::kInformation);
    ClearRecoveryNote(g_spanDir);
    g_startupDone = 1;
    return 1;
}

}  // namespace kvr
