#include "app_rules/startup_loader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "app_rules/record_faults.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/school_calendar.h"
#include "base/host.h"
#include "construction/board_state.h"
#include "construction/kept_placements.h"
#include "construction/special_subject_pieces.h"
#include "construction/timetable_files.h"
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
#include "data/record_references.h"
#include "data/rooms.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/staged_files.h"
#include "data/structure_kinds.h"
#include "data/subject_files.h"
#include "data/tables.h"
#include "data/teachers.h"
#include "data/told_steps.h"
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

// A step of several files ended half way, as a start finds it.
struct InterruptedStep {
    const char* kind;    // as its note of a step to tell names it
    const char* name;    // 「読込」, 通年のサイクルの変更, 保存
    const char* before;  // what the data are as before: 「読込」, 変更, 保存
    const char* kept;    // where the files of after are when it cannot be finished
    bool* finished;
    bool* dropped;
};

// What the folder holds once the step is done, file by file: the files its
// staging folders hold where the step is put in place, else the folder's
// own files of their names. The carrying's staging lies in each folder it
// writes, the data set's own and its spans'.
std::vector<std::string> StepLeaves(const std::string& folder, const InterruptedStep& step,
                                    const std::string& staging, bool putInPlace) {
    std::vector<std::pair<std::string, std::string>> stagings;  // folder in folder, staging
    if (std::string_view(step.kind) == kCarryStep) {
        stagings.push_back({"", JoinFolder(folder, kFolderStepStagingFolder)});
        for (const std::string& span : SpanFoldersIn(folder))
            stagings.push_back(
                {span, JoinFolder(JoinFolder(folder, span), kFolderStepStagingFolder)});
    } else {
        stagings.push_back({"", staging});
    }
    std::vector<std::string> leaves;
    for (const auto& [in, from] : stagings) {
        for (const std::string& name : StagedFileNames(from)) {
            const std::string file = in.empty() ? name : JoinFolder(in, name);
            const std::string leaf =
                putInPlace ? FileStampIn(from, name, file) : FileStampIn(folder, file);
            if (!leaf.empty()) leaves.push_back(leaf);
        }
    }
    return leaves;
}

// Finishes or drops what the step left in the folder (span: "" for the
// data set's own folder, else the span folder's name) and says which; one
// that can be neither leaves the data set unloaded, so that no save writes
// it. In read-only mode nothing is written: a step that was ready to be put
// in place leaves the data set unloaded, one never begun is passed over.
// What the start is to say is noted in the folder before it does it, and
// the note goes once it was said: a start ended in between leaves it to
// the next start, which says it once, though it finds the step done.
bool FinishInterrupted(const InterruptedStep& step,
                       StagedBatch (*finish)(std::string_view, std::string_view),
                       const std::string& folder, const std::string& staging,
                       const std::string& span, StartupLoadReport* out) {
    Host& host = CurrentHost();
    const std::string where = span.empty() ? "" : "期間のフォルダ " + span + " の";
    const std::string name = "前回の" + where + step.name;
    if (g_envUpdate == kReadOnlyUpdate) {
        if (!IsStagedBatchMarked(staging)) return true;
        out->problem = name +
                       "が途中で終わっています。読み取り専用のため、最後まで行うことが"
                       "できません。\r\n書き込みのできる状態で起動してください。";
        host.ShowText(out->problem, kStartupCaption, MessageIcon::kError);
        return false;
    }
    const std::string finishedText = name +
                                     "が途中で終わっていたため、最後まで行いました。\r\n"
                                     "内容を確認してください。";
    const std::string droppedText = name +
                                    "が途中で終わっていたため、取り消しました。\r\nデータは" +
                                    step.before + "の前のままです。";
    if (IsStagedBatchMarked(staging))
        NoteStepToTell(folder, step.kind, finishedText, MessageIcon::kInformation,
                       StepLeaves(folder, step, staging, true));
    else if (DirectoryExists(staging))
        NoteStepToTell(folder, step.kind, droppedText, MessageIcon::kInformation,
                       StepLeaves(folder, step, staging, false));
    const StagedBatch result = finish(folder, staging);
    if (result != StagedBatch::kFailed) {
        // Told from the note; said at once where the note could not be
        // written. A note that says what this start would not, or whose
        // step the folder does not bear out, is none of this data set's.
        NotedStep noted;
        bool wasNoted = FindNotedStep(folder, step.kind, &noted);
        if (wasNoted && ((noted.message != finishedText && noted.message != droppedText) ||
                         !NotedStepBorneOut(folder, noted))) {
            SetNotedStepsAside(folder);
            wasNoted = false;
        }
        const std::string text = wasNoted                           ? noted.message
                                 : result == StagedBatch::kFinished ? finishedText
                                 : result == StagedBatch::kDropped  ? droppedText
                                                                    : std::string();
        if (text == finishedText) *step.finished = true;
        if (text == droppedText) *step.dropped = true;
        if (!text.empty()) host.ShowText(text, kStartupCaption, MessageIcon::kInformation);
        if (wasNoted) ClearNotedSteps(folder, {step.kind});
        return true;
    }
    out->problem = name +
                   "が途中で終わっていて、最後まで行うことができませんでした。\r\n"
                   "データフォルダの " +
                   (span.empty() ? "" : span + "\\") + step.kept;
    host.ShowText(out->problem, kStartupCaption, MessageIcon::kError);
    // The next start notes it anew as it finds it.
    ClearNotedSteps(folder, {step.kind});
    return false;
}

// An import of shared entries, a change of the whole year's week cycle and
// a save of several files ended half way are finished or undone before
// anything is read.
bool FinishInterruptedSteps(StartupLoadReport* out) {
    const std::string base = g_baseDir;
    const std::string importKept =
        std::string(" に「読込」の前のデータがあります。").insert(0, kImportBackupFolder);
    const std::string cycleKept =
        std::string(kCycleStagingFolder) + " に変更の後のファイルがあります。";
    const std::string saveKept =
        std::string(kSaveStagingFolder) + " に保存の後のファイルがあります。";
    const InterruptedStep import{kImportStep,        "「読込」",           "「読込」",
                                 importKept.c_str(), &out->importFinished, &out->importDropped};
    const InterruptedStep cycle{
        kCycleStep,        "通年のサイクルの変更",    "変更",
        cycleKept.c_str(), &out->cycleChangeFinished, &out->cycleChangeDropped};
    const InterruptedStep save{kSaveStep,          "保存",           "保存", saveKept.c_str(),
                               &out->saveFinished, &out->saveDropped};
    const std::string carryKept = std::string("各期間のフォルダの ") + kFolderStepStagingFolder +
                                  " に期間への反映の後のファイルがあります。";
    bool carryDropped = false;
    const InterruptedStep carry{kCarryStep,        "期間への反映",      "反映",
                                carryKept.c_str(), &out->carryFinished, &carryDropped};
    // The carrying into the spans first: its folders' own staging is its.
    // One never marked is dropped without a word: the notes it was to
    // carry are still on disk, and the start carries them once the span
    // list is read, and tells of it then.
    auto finishCarry = [](std::string_view folder, std::string_view) {
        const StagedBatch batch = FinishFolderStep(folder);
        return batch == StagedBatch::kDropped ? StagedBatch::kNone : batch;
    };
    // Its mark lies where the notes it carries are kept: the data set's root.
    const std::string root = g_dataSetDir.empty() ? base : g_dataSetDir;
    if (!FinishInterrupted(carry, finishCarry, root, JoinFolder(root, kFolderStepFolder), "", out))
        return false;
    if (!FinishInterrupted(import, FinishStagedFiles, base, JoinFolder(base, kImportStagingFolder),
                           "", out) ||
        !FinishInterrupted(cycle, FinishStagedDataFiles, base,
                           JoinFolder(base, kCycleStagingFolder), "", out) ||
        !FinishInterrupted(save, FinishStagedDataFiles, base, JoinFolder(base, kSaveStagingFolder),
                           "", out))
        return false;
    // Each span's folder keeps its own master data, saved while it is current.
    for (const std::string& span : SpanFoldersIn(base)) {
        const std::string folder = JoinFolder(base, span);
        if (!FinishInterrupted(save, FinishStagedDataFiles, folder,
                               JoinFolder(folder, kSaveStagingFolder), span, out))
            return false;
        // Only its saves are noted there: what else is noted stays no longer.
        for (const NotedStep& step : NotedSteps(folder)) {
            if (step.kind == kSaveStep) continue;
            SetNotedStepsAside(folder);
            break;
        }
    }
    return true;
}

}  // namespace

namespace {

// The elective groups read without fault and still not making the special
// subjects and pieces made from them (a group file cut at a line end): told,
// and neither the groups nor the kinds made from them are written until the
// files read whole, for a save would make those kinds anew from what is
// left of the groups.
template <typename Block>
void KeepGroupsNotBorneOutOffTheDisk(int last, const StartupLoadReport& out, Block& block) {
    constexpr int kSpecialSubjects = 8, kPieces = 9, kGroups = 19, kGroupClasses = 20;
    if (last < kGroupClasses) return;
    for (const int n : {kSpecialSubjects, kPieces, kGroups, kGroupClasses})
        if (out.saveBlocked[n]) return;
    const std::vector<std::string> codes = SubjectsTheGroupsDoNotBearOut();
    if (codes.empty()) return;
    auto file = [](int n) { return std::string(MasterDataBaseName(n)) + ".DAT"; };
    std::string named;
    for (std::size_t i = 0; i < codes.size() && i < 3; ++i)
        named += (i == 0 ? "" : ", ") + codes[i];
    if (codes.size() > 3) named += " ほか";
    CurrentHost().ShowText(
        file(kGroups) + " と " + file(kGroupClasses) + " の選択群が、" + file(kSpecialSubjects) +
            " と " + file(kPieces) + " にある選択群の特別科目とコマに合いません (" + named +
            ")。\r\nファイルの行が欠けているおそれがあります。\r\nファイルを失わないよう、選択群"
            "の情報と、選択群から作る特別科目とコマの情報はファイルに保存しません。",
        kStartupCaption, MessageIcon::kWarning);
    for (const int n : {kGroups, kGroupClasses, kSpecialSubjects, kPieces}) block(n);
}

// A special-subject file read without fault whose heads count members it
// does not hold (cut at a line end inside a block): told, and neither the
// special subjects nor the pieces are written until the file reads whole,
// for a save would write the pieces' kinds anew from the members left.
template <typename Block>
void KeepShortSpecialSubjectsOffTheDisk(const StartupLoadReport& out, Block& block) {
    constexpr int kSpecialSubjects = 8, kPieces = 9;
    if (out.saveBlocked[kSpecialSubjects] && out.saveBlocked[kPieces]) return;
    if (out.trouble[kSpecialSubjects] != LoadTrouble::kNone ||
        out.trouble[kPieces] != LoadTrouble::kNone)
        return;
    const std::vector<std::string>& codes = SpecialSubjectsReadShort();
    if (codes.empty()) return;
    CurrentHost().ShowText(SpecialSubjectsReadShortText(codes), kStartupCaption,
                           MessageIcon::kWarning);
    for (const int n : {kSpecialSubjects, kPieces}) block(n);
}

}  // namespace

int LoadStartupDataSet(StartupLoadReport* report) {
    StartupLoadReport local;
    StartupLoadReport& out = report != nullptr ? *report : local;
    out = StartupLoadReport{};
    Host& host = CurrentHost();
    g_startupDone = 0;
    ClearMasterDataSaveBlocks();
    ForgetUnreadSpanSyncNotes();
    ForgetToldStepsTroubles();
    ForgetRecoveryNoteTroubles();
    ReleaseFoldersHeldByBatches();
    SetTimetableKindsSaver(SaveKindsWithTimetable);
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
    if (!FinishInterruptedSteps(&out)) return 0;
    const std::string root = g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
    DropDataSetLeftovers(root);
    std::vector<std::string> keptKinds;
    const std::vector<std::string> kept = KeepUnfinishedTimetableSaves(root, &keptKinds);
    if (!kept.empty()) {
        host.ShowText(UnfinishedTimetableSaveText(kept), kStartupCaption, MessageIcon::kWarning);
        ClearNotedSteps(root, keptKinds);
    }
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
    // byChoice: the file loaded whole and the user chose to keep it as it is.
    auto block = [&](int n, bool byChoice = false) {
        if (out.saveBlocked[n]) return;
        out.saveBlocked[n] = true;
        if (byChoice)
            KeepMasterDataOffDisk(SaveNumberOfLoad(n));
        else
            BlockMasterDataSave(SaveNumberOfLoad(n));
        for (const CodeOwner& owner : kCodeOwners) {
            if (owner.loadNumber == n) skipKind[static_cast<unsigned char>(owner.letter)] = true;
        }
    };
    for (int n = kFirstStartupLoad; n <= last; ++n) {
        CheckedLoad load = LoadMasterDataChecked(n);
        // An empty or cut file beside a whole backup: a copy or a write that
        // ended early put it there. The user may take the backup back; the
        // cut file stays beside it under a name of its own.
        bool offered = false;
        if (g_envUpdate != kReadOnlyUpdate && WholeBackupBesideCutFile(load)) {
            offered = true;
            const std::string file = load.troubledFile + ".DAT";
            const std::string bak = load.troubledFile + ".BAK";
            if (host.AskYesNo(file + " を読み込めませんでした。" + LoadTroubleText(load.trouble) +
                                  "\r\nバックアップ " + bak +
                                  " は完全なファイルです。バックアップから元に戻しますか？\r\n"
                                  "「いいえ」のときは、ファイルを失わないよう、この情報はファイル"
                                  "に保存しません。",
                              kStartupCaption)) {
                const std::string kept = TakeBackupBackOverCutFile(load);
                if (kept.empty()) {
                    host.ShowText(
                        file + " をバックアップ " + bak + " から元に戻すことができませんでした。",
                        kStartupCaption, MessageIcon::kWarning);
                    offered = false;
                } else {
                    host.ShowText(file + " をバックアップ " + bak + " から元に戻しました。\r\n" +
                                      "読み込めなかったファイルは " + kept +
                                      " として残しました。内容を確認してください。",
                                  kStartupCaption, MessageIcon::kInformation);
                    load = LoadMasterDataChecked(n);
                    offered = false;
                }
            }
        }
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
            } else if (!consequence && !offered) {
                host.ShowText(std::string(MasterDataBaseName(n)) + ".DAT を読み込めませんでした。" +
                                  LoadTroubleText(load.trouble) + kept,
                              kStartupCaption, MessageIcon::kWarning);
            }
        }
        host.StepProgress(n - 1, steps);
    }
    // Well-formed files that still do not hold what the other kinds name,
    // or hold a record twice: told, and their rows written only when the
    // user says so. A name whose record is missing is no unregistered code.
    RecordFaultAsking asking;
    asking.lastLoad = last;
    asking.caption = kStartupCaption;
    // A file that did not load whole has been told of already.
    asking.told = [&](int n) { return out.trouble[n] != LoadTrouble::kNone; };
    asking.settled = [&](int n) { return out.saveBlocked[n]; };
    asking.keepOff = [&](int n) { block(n, true); };
    RecordFaults faults = AskOfRecordFaults(asking);
    for (const MissingRecords& missing : faults.found) {
        for (const CodeOwner& owner : kCodeOwners) {
            if (owner.loadNumber == missing.loadNumber)
                skipKind[static_cast<unsigned char>(owner.letter)] = true;
        }
    }
    out.missingRecords = std::move(faults.missingRecords);
    out.repeatedCodes = std::move(faults.repeatedCodes);
    // The special-subject file's own shortfall first: the groups would not
    // make what it lost either, and would be blamed for it.
    KeepShortSpecialSubjectsOffTheDisk(out, block);
    KeepGroupsNotBorneOutOffTheDisk(last, out, block);
    RefreshPieceKinds();
    SyncReservedNames();
    ConvertDutiesToMeetings();
    // No screen of a carried kind closed: nothing is carried.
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
