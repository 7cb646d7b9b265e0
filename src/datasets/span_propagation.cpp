#include "datasets/span_propagation.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/board_checkpoint.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/commit_batch.h"
#include "data/data_paths.h"
#include "data/deletion_cascade.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/rebuild_requests.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/staged_files.h"
#include "data/structure_kinds.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/told_steps.h"
#include "datasets/span_dates.h"
#include "datasets/span_load_text.h"
#include "datasets/span_select.h"

namespace kvr {

void (*g_spansCarried)() = nullptr;

namespace {

constexpr char kProgressText[] = "期間内のデータを更新しています。\nしばらくお待ちください";

bool Holds(const std::vector<std::string>& codes, const char* code) {
    return std::find(codes.begin(), codes.end(), CodeText(code)) != codes.end();
}

// One of the record kinds every span keeps as the whole year has it.
struct SharedKind {
    int loadNumber;  // of its file
    int* count;
    int* modified;
    const char* (*codeAt)(int index);  // 0-based
    int (*remove)(int n);              // 1-based
    int (*clearRefs)(const char* code);
    void (*append)(const char* code);
    void (*afterRefs)();
    void (*afterAppend)();
};

void None() {}

SharedKind KindOf(int screenType) {
    switch (screenType) {
        case SCREEN_TEACHER_INFO:
            return {4,
                    &g_teacherCount,
                    &g_teachersModified,
                    [](int i) -> const char* { return g_teachers[i].code; },
                    DeleteTeacher,
                    DeleteSubjectsOfTeacher,
                    [](const char* code) {
                        TeacherRec rec{};
                        AppendTeacherWithCode(code, &rec);
                    },
                    RequestFullRebuild,
                    RequestRelink};
        case SCREEN_CLASS_INFO:
            return {5,
                    &g_classCount,
                    &g_classesModified,
                    [](int i) -> const char* { return g_classes[i].code; },
                    DeleteClass,
                    DeleteClassRefs,
                    [](const char* code) {
                        SchoolClassRec rec{};
                        AppendClassWithCode(code, &rec);
                    },
                    RequestFullRebuild,
                    [] {
                        RequestRelink();
                        RequestFullRebuild();
                    }};
        case SCREEN_ROOM_INFO:
            return {6,
                    &g_roomCount,
                    &g_roomsModified,
                    [](int i) -> const char* { return g_rooms[i].code; },
                    DeleteRoom,
                    ClearRoomRefs,
                    [](const char* code) {
                        RoomRec rec{};
                        AppendRoomWithCode(code, &rec);
                    },
                    RequestFullRebuild,
                    [] {
                        RequestRelink();
                        RaiseRebuildNeeded(2);
                    }};
        case SCREEN_GRADE_INFO:
            return {10,
                    &g_gradeCount,
                    &g_gradesModified,
                    [](int i) -> const char* { return g_grades[i].code; },
                    DeleteGrade,
                    ClearGradeRefs,
                    [](const char* code) {
                        GradeRec rec{};
                        AppendGradeWithCode(code, &rec);
                    },
                    None,
                    None};
        case SCREEN_MEETING_INFO:
            return {12,
                    &g_meetingCount,
                    &g_meetingsModified,
                    [](int i) -> const char* { return g_meetings[i].code; },
                    DeleteMeeting,
                    ClearMeetingRefs,
                    [](const char* code) {
                        MeetingRec rec{};
                        AppendMeetingWithCode(code, &rec);
                    },
                    None,
                    None};
        default:
            return {};
    }
}

// A record changed in the whole year keeps the span's own values: only
// codes deleted there go, and only codes the span lacks are made.
void UpdateSharedKind(const SharedKind& kind, const std::vector<std::string>& added,
                      const std::vector<std::string>& deleted) {
    for (int n = 1; n <= *kind.count;) {
        if (Holds(deleted, kind.codeAt(n - 1)) && kind.remove(n) == 0) {
            *kind.modified = 1;
            continue;
        }
        ++n;
    }
    for (const std::string& code : deleted) {
        kind.clearRefs(code.c_str());
        kind.afterRefs();
        *kind.modified = 1;
    }
    for (const std::string& code : added) {
        bool present = false;
        for (int i = 0; i < *kind.count && !present; ++i)
            present = CodeText(kind.codeAt(i)) == code;
        if (present || code.size() != static_cast<std::size_t>(kCodeLength)) continue;
        kind.append(code.c_str());
        kind.afterAppend();
        *kind.modified = 1;
    }
}

bool SameText(const char* a, const char* b, std::size_t bytes) {
    return std::memcmp(a, b, bytes) == 0;
}

// Names and abbreviations follow the whole year for every code the span
// keeps; a subject name the whole year deleted goes with its subjects.
void UpdateSubjectNames(const CTableSnapshot& before, const std::vector<std::string>& added,
                        const std::vector<std::string>& deleted) {
    int snapshotCount = 0, snapshotFlag = 0;
    const SubjectNameRec* whole = before.GetSubjectNames(&snapshotCount, &snapshotFlag);
    for (int n = 1; n <= g_subjectNameCount;) {
        SubjectNameRec& rec = g_subjectNames[n - 1];
        if (Holds(deleted, rec.code)) {
            const std::string code(CodeText(rec.code));
            DeleteSubjectsOfSubjectName(code.c_str());
            if (DeleteSubjectName(n) == 0) {
                g_subjectNamesModified = 1;
                continue;
            }
        }
        const int at =
            whole != nullptr ? FindCodeInSubjectNameArray(rec.code, whole, snapshotCount) : -1;
        if (at >= 0) {
            const SubjectNameRec& from = whole[at];
            if (!SameText(rec.name, from.name, sizeof rec.name) ||
                !SameText(rec.abbreviation, from.abbreviation, sizeof rec.abbreviation)) {
                std::memcpy(rec.name, from.name, sizeof rec.name);
                std::memcpy(rec.abbreviation, from.abbreviation, sizeof rec.abbreviation);
                g_subjectNamesModified = 1;
            }
        }
        ++n;
    }
    if (whole == nullptr) return;
    for (const std::string& code : added) {
        if (code.size() != static_cast<std::size_t>(kCodeLength)) continue;
        if (FindSubjectNameByCode(code.c_str(), g_subjectNameCount) > 0) continue;
        const int at = FindCodeInSubjectNameArray(code.c_str(), whole, snapshotCount);
        if (at < 0) continue;
        const SubjectNameRec& from = whole[at];
        if (AppendSubjectName(code.c_str(), std::string_view(from.name, sizeof from.name),
                              std::string_view(from.abbreviation, sizeof from.abbreviation), 1,
                              1) > 0)
            g_subjectNamesModified = 1;
    }
}

// The dictionary entries of the codes a span takes from the whole year: the
// added or changed records' names follow it, the deleted records' go; every
// other entry is the span's own and stays. 0 when the span's dictionary had
// no room for a name.
int UpdateSpanNames(const std::vector<NameDictEntry>& names,
                    const std::vector<std::string>& deleted) {
    for (const std::string& code : deleted) {
        const int at = FindNameDictEntry(code.c_str(), g_nameDictCount);
        if (at >= 0 && DeleteNameDictEntry(at + 1) == 0) g_nameDictModified = 1;
    }
    int result = 1;
    for (const NameDictEntry& entry : names) {
        const std::string_view name(entry.name, sizeof entry.name);
        const std::string_view abbreviation(entry.abbreviation, sizeof entry.abbreviation);
        const int at = FindNameDictEntry(entry.code, g_nameDictCount);
        if (at < 0) {
            if (InsertNameDictEntry(entry.code, name, abbreviation) < 0) result = 0;
            continue;
        }
        const NameDictEntry& own = g_nameDict[at];
        if (!SameText(own.name, entry.name, sizeof entry.name) ||
            !SameText(own.abbreviation, entry.abbreviation, sizeof entry.abbreviation))
            SetNameDictEntry(at + 1, name, abbreviation);
    }
    return result;
}

// The whole year's board and timetable flags: going through the spans loads
// and empties the board of each, and the whole year's is put back after.
class WholeYearBoard {
  public:
    WholeYearBoard()
        : built_(g_timetableBuilt),
          rebuild_(g_rebuildNeeded),
          relink_(g_relinkNeeded),
          unsaved_(g_timetableUnsaved),
          tempSaved_(g_tempTimetableSaved),
          modified_(g_timetableModified),
          compareLoaded_(g_compareLoaded),
          compareName_(g_compareTimetableName) {
        if (g_classGrid != nullptr && g_classCellState != nullptr) checkpoint_.Take();
    }
    void Restore() const {
        if (g_classGrid != nullptr && g_classCellState != nullptr) checkpoint_.Restore();
        g_timetableBuilt = built_;
        g_rebuildNeeded = rebuild_;
        g_relinkNeeded = relink_;
        g_timetableUnsaved = unsaved_;
        g_tempTimetableSaved = tempSaved_;
        g_timetableModified = modified_;
        g_compareLoaded = compareLoaded_;
        g_compareTimetableName = compareName_;
    }

  private:
    BoardCheckpoint checkpoint_;
    int built_, rebuild_, relink_, unsaved_, tempSaved_, modified_, compareLoaded_;
    std::string compareName_;
};

// Whether the whole year's table of the kind holds the code: a note is
// carried only as far as the whole year's tables show it (a run ended
// before the whole year was saved leaves notes its files do not bear out).
bool WholeYearHolds(int screenType, const std::string& code) {
    if (screenType == SCREEN_SUBJECT_NAMES)
        return FindSubjectNameByCode(code.c_str(), g_subjectNameCount) > 0;
    if (screenType == SCREEN_SUBJECT_AREA_INFO) {
        for (int i = 0; i < g_subjectAreaCount; ++i)
            if (CodeText(g_subjectAreas[i].code) == code) return true;
        return false;
    }
    const SharedKind kind = KindOf(screenType);
    for (int i = 0; kind.count != nullptr && i < *kind.count; ++i)
        if (CodeText(kind.codeAt(i)) == code) return true;
    return false;
}

// The notes of the types the whole year's tables bear out. A code noted
// deleted and then added again stands for two records: the one deleted goes
// from the spans with everything naming it, and the new one is made there
// afresh, so that nothing of the one passes to the other.
SpanSyncChanges BorneOut(const std::vector<int>& types) {
    SpanSyncChanges changes;
    for (const int type : types) {
        const auto found = g_spanSyncNotes.find(type);
        if (found == g_spanSyncNotes.end()) continue;
        SpanSyncNotes kept;
        kept.namesChanged = found->second.namesChanged;
        for (const std::string& code : found->second.added)
            if (WholeYearHolds(type, code)) kept.added.push_back(code);
        for (const std::string& code : found->second.deleted)
            if (!WholeYearHolds(type, code) || Holds(kept.added, code.c_str()))
                kept.deleted.push_back(code);
        if (!kept.Empty()) changes[type] = kept;
    }
    return changes;
}

// What the start's carrying of the notes left on disk tells.
constexpr char kCarriedLeftText[] =
    "前回の期間への反映が途中で終わっていたため、最後まで行いました。\r\n"
    "内容を確認してください。";
constexpr char kNotYetCarriedText[] =
    "実施期間情報ファイル(kvrkik00.dat)を起動時に読み込めなかったため、"
    "この変更は各期間にまだ反映していません。\n"
    "次に実施期間情報ファイルを読み込めた起動時に反映します。";
constexpr char kCarriedAfterUnreadText[] =
    "実施期間情報ファイル(kvrkik00.dat)を読み込めなかった起動のときに通年で変更した内容を、"
    "各期間に反映しました。\r\n内容を確認してください。";

constexpr char kNotCarriedText[] =
    "期間内のデータを更新できませんでした。\n"
    "この変更は、次に同じ画面を閉じるときか、次の起動時に期間内に反映します。";

struct Carried {
    bool any = false;  // something was to be carried
    int result = 1;
};

// The whole year current again with its board, the progress gone, and
// every open screen told to show it.
Carried Finished(const Carried& carried, const WholeYearBoard& board, Host& host) {
    SelectSpan(0);
    board.Restore();
    host.EndProgress();
    if (g_spansCarried != nullptr) g_spansCarried();
    return carried;
}

// The notes of the types carried into every span as one step, with the
// notes file of the data set's folder, which loses them only when every
// span took them; the whole year current again after.
Carried CarryNotes(const std::vector<int>& types, const CTableSnapshot& before) {
    Carried carried;
    // A whole year not saved whole (a kind whose save failed) is not left
    // for the spans, whose carrying loads it again from its files: the
    // notes wait until its files bear them out.
    for (int n = 1; n <= 31; ++n) {
        const int* modified = MasterDataModifiedFlag(n);
        if (modified != nullptr && *modified != 0) return carried;
    }
    // Notes a file held that could not be read before go with these.
    TakeUpUnreadSpanSyncNotes(types);
    const SpanSyncChanges changes = BorneOut(types);
    if (changes.empty()) {
        for (const int type : types) ForgetSpanSyncNotes(type);
        return carried;
    }
    carried.any = true;
    const int spans = SpanCount() - 1;
    const WholeYearBoard board;
    const std::vector<NameDictEntry> names = WholeYearNamesOf(changes);
    const std::string root = g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
    Host& host = CurrentHost();
    host.BeginProgress(kProgressText);
    {
        CommitBatch step;
        step.HoldForOneStep();
        bool saveFailed = false;
        for (int n = 1; n <= spans; ++n) {
            if (ApplySpanSyncToSpan(n, changes, before, names, &saveFailed) == 0)
                carried.result = 0;
            host.StepProgress(n, spans);
        }
        if (saveFailed) {
            // A span's files that name each other are not put in place in
            // part: the step is not taken (the batch drops every file), and
            // the notes wait for the next try.
            host.ShowText(kNotCarriedText, "期間", MessageIcon::kWarning);
            carried.result = 0;
            return Finished(carried, board, host);
        }
        // The notes' files go with the step, once every span took them.
        std::vector<FolderStepPart> parts;
        if (carried.result == 1) {
            FolderStepPart notes{root, {}, {}, {}};
            for (const int type : types) {
                // One still unread holds notes not carried: it stays.
                if (FileExists(JoinFolder(root, SpanSyncNotesFile(type))) &&
                    !SpanSyncNotesUnread(type))
                    notes.removed.push_back(SpanSyncNotesFile(type));
            }
            if (!notes.removed.empty()) parts.push_back(std::move(notes));
        }
        const StagedSave saved = step.CommitAsOneStep(root, std::move(parts));
        if (saved == StagedSave::kCommitted) {
            if (carried.result == 1) {
                for (const int type : types) g_spanSyncNotes.erase(type);
            }
        } else {
            carried.result = 0;
            host.ShowText(saved == StagedSave::kUnfinished ? kUnfinishedSaveText : kNotCarriedText,
                          "期間", MessageIcon::kWarning);
        }
    }
    return Finished(carried, board, host);
}

}  // namespace

std::vector<NameDictEntry> WholeYearNamesOf(const SpanSyncChanges& changes) {
    std::vector<NameDictEntry> names;
    for (const auto& [type, notes] : changes) {
        for (const std::string& code : notes.added) {
            if (code.size() != static_cast<std::size_t>(kCodeLength)) continue;
            const int at = FindNameDictEntry(code.c_str(), g_nameDictCount);
            if (at >= 0) names.push_back(g_nameDict[at]);
        }
    }
    return names;
}

int ApplySpanSyncToSpan(int n, const SpanSyncChanges& changes, const CTableSnapshot& before,
                        const std::vector<NameDictEntry>& names, bool* saveFailed) {
    std::string notLoaded;
    if (n < 1 || SelectSpan(n, &notLoaded) == 0) return 0;
    if (!notLoaded.empty()) {
        // Carried into tables that were not read, the edits would be saved
        // over the span's files as if those were empty.
        CurrentHost().ShowText(notLoaded + "\r\nこの期間には、通年での変更を反映していません。",
                               kSpanLoadCaption, MessageIcon::kWarning);
        return 0;
    }
    // The span's deletes move its own board only: everything else that holds
    // rows stands for the whole year and followed the whole year's delete.
    const SpanRowDeletes spanDeletes;
    std::vector<std::string> deleted;
    for (const auto& [type, notes] : changes)
        deleted.insert(deleted.end(), notes.deleted.begin(), notes.deleted.end());
    int result = UpdateSpanNames(names, deleted);
    for (const auto& [type, notes] : changes) {
        if (type == SCREEN_SUBJECT_NAMES) {
            UpdateSubjectNames(before, notes.added, notes.deleted);
        } else if (type == SCREEN_SUBJECT_AREA_INFO) {
            // The subject areas themselves are the data set's, shared by all:
            // the span's file of them follows with the rest of the step.
            for (const std::string& code : notes.deleted) ClearSubjectAreaRefs(code.c_str());
            g_subjectAreasModified = 1;
        } else {
            const SharedKind kind = KindOf(type);
            if (kind.count != nullptr) UpdateSharedKind(kind, notes.added, notes.deleted);
            // A kind the span could not read whole is not written: the span
            // has not taken the notes.
            if (kind.count != nullptr && IsMasterDataSaveBlocked(SaveNumberOfLoad(kind.loadNumber)))
                result = 0;
        }
    }
    if (SaveAllMasterData() != 0) {
        result = 0;
        if (saveFailed != nullptr) *saveFailed = true;
    }
    return result;
}

bool HasSpanSyncChanges(int screenType, const CTableSnapshot& before) {
    if (!ScreenHas(screenType, kSyncedAcrossSpans)) return false;
    const auto found = g_spanSyncNotes.find(screenType);
    if (found != g_spanSyncNotes.end() && !found->second.Empty()) return true;
    if (screenType != SCREEN_SUBJECT_NAMES) return false;
    int count = 0, flag = 0;
    return before.GetSubjectNames(&count, &flag) != nullptr && flag != 0;
}

namespace {

// The spans this run could not read keep their own files: the notes wait on
// disk for a start that reads the list, which carries them and says so.
int KeepForSpansUnread(int screenType, const CTableSnapshot& before) {
    if (g_envUpdate != 1 || !HasSpanSyncChanges(screenType, before)) return 1;
    const std::string root = g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
    KeepSpanSyncNotesOnDisk(screenType);
    NoteStepToTell(root, kCarryUnreadStep, kCarriedAfterUnreadText);
    CurrentHost().ShowText(kNotYetCarriedText, "期間", MessageIcon::kWarning);
    return 1;
}

}  // namespace

int PropagateToSpans(int screenType, const CTableSnapshot& before) {
    // Another screen's notes wait for their own screen to close.
    if (!ScreenHas(screenType, kSyncedAcrossSpans)) return 1;
    if (g_currentSpan != g_spanList) {
        ForgetSpanSyncNotes(screenType);
        return 1;
    }
    if (g_spanListUnread) return KeepForSpansUnread(screenType, before);
    if (SpanCount() - 1 < 1) {
        ForgetSpanSyncNotes(0);
        return 1;
    }
    if (HasSpanSyncChanges(screenType, before) && screenType == SCREEN_SUBJECT_NAMES) {
        int count = 0, flag = 0;
        if (before.GetSubjectNames(&count, &flag) != nullptr && flag != 0)
            NoteSubjectNamesChanged();
    }
    return CarryNotes({screenType}, before).result;
}

int CarryNotesLeftBehind() {
    // Read-only, nothing is written: the notes wait for a start that may.
    if (g_envUpdate != 1 || g_currentSpan != g_spanList) return 1;
    // Without the span list the notes on disk are kept, and this run's
    // added to them, for a start that reads it.
    if (g_spanListUnread) {
        ReadSpanSyncNotesLeftOnDisk();
        return 1;
    }
    if (SpanCount() - 1 < 1) return 1;
    const std::string root = g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
    ReadSpanSyncNotesLeftOnDisk();
    // Notes kept by a run without the span list are no carrying ended half
    // way: they are told for what they are.
    const bool afterUnread = FindNotedStep(root, kCarryUnreadStep);
    int result = 1;
    bool carried = false;
    if (!g_spanSyncNotes.empty()) {
        // Noted before it is done, told once it is: a start ended in
        // between leaves the telling to the next.
        const std::vector<int> types = SpanSyncTypes();
        if (!afterUnread && !BorneOut(types).empty())
            NoteStepToTell(root, kCarryLeftStep, kCarriedLeftText);
        CTableSnapshot before;
        before.TakeSubjectNames();
        const Carried done = CarryNotes(types, before);
        result = done.result;
        carried = done.any;
        if (result != 1) ClearNotedSteps(root, {kCarryLeftStep});
    }
    if (afterUnread && result == 1) {
        if (carried) {
            TellNotedStep(root, kCarryUnreadStep, kCarriedAfterUnreadText, kStartupCaption);
        } else {
            ClearNotedSteps(root, {kCarryUnreadStep});
        }
    }
    TellNotedStep(root, kCarryLeftStep, kCarriedLeftText, kStartupCaption);
    return result;
}

}  // namespace kvr
