#include "data/checked_load.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "base/dbcs.h"
#include "base/host.h"
#include "data/attribute_file.h"
#include "data/block_allocator.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_header.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/own_note_file.h"
#include "data/settings.h"
#include "data/staged_files.h"
#include "data/text_file_reader.h"
#include "data/told_steps.h"

namespace kvr {

namespace {

constexpr int kAttributeLoad = 13;

enum class HeadState { kMissing, kEmpty, kNoHeader, kHeader };

// What the first line of a data file is, read without the reader's help.
HeadState ReadHeadState(std::string_view dataPath) {
    const OpenedFile file(dataPath);
    if (file.get() == nullptr) return HeadState::kMissing;
    char head[64] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, file.get());
    if (got == 0) return HeadState::kEmpty;
    const std::string_view text(head, got);
    return text.substr(0, KAVELO_HEADER_PREFIX.size()) == KAVELO_HEADER_PREFIX
               ? HeadState::kHeader
               : HeadState::kNoHeader;
}

bool IsBlankLine(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) > 0x20) return false;
    }
    return true;
}

// A double-byte character whose second byte is missing or cannot be one.
bool HasBrokenText(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsDbcsLeadByte(line[i])) continue;
        if (i + 1 >= line.size()) return true;
        const unsigned char trail = static_cast<unsigned char>(line[i + 1]);
        if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return true;
        ++i;
    }
    return false;
}

struct LineScan {
    int records = 0;        // lines after the header holding anything but blanks
    bool cutShort = false;  // the last of them has no line end
    bool brokenText = false;
    bool readFailed = false;
};

LineScan ScanRecordLines(std::string_view dataPath) {
    LineScan scan;
    char* block = nullptr;
    std::int64_t size = 0;
    const int loaded = LoadWholeFile(dataPath, 1, &block, &size);
    if (loaded == kReadFailed) scan.readFailed = true;
    if (loaded != 0) return scan;
    const std::string_view bytes(block, static_cast<std::size_t>(size));
    std::size_t start = 0;
    bool header = true;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n') continue;
        std::string_view line = bytes.substr(start, i - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!header && !IsBlankLine(line)) {
            ++scan.records;
            // Every writer ends every line: one without its end was cut.
            if (i == bytes.size()) scan.cutShort = true;
            if (HasBrokenText(line)) scan.brokenText = true;
        }
        header = false;
        start = i + 1;
    }
    FreeBlock(block);
    return scan;
}

std::string PathOf(std::string_view folder, std::string_view baseName) {
    MakeDataFilePaths(folder, baseName);
    return g_dataPath;
}

}  // namespace

std::vector<std::string> MasterDataFileNames(int loadNumber) {
    const std::string name = MasterDataBaseName(loadNumber);
    if (name.empty()) return {};
    if (loadNumber == kAttributeLoad && g_weekMode != 0) return {name, SecondWeekBaseName(name)};
    return {name};
}

namespace {

std::string RecoveryNotePath(std::string_view folder) {
    return JoinFolder(folder, kRecoveryNoteName);
}

constexpr char kRecoveryTag[] = "KVRRECOV";
// Every note of the program is told of at the start, under its caption.
constexpr char kStartCaption[] = "時間割作成システム";

// Folders whose note could not be read in this run: it is kept as it is.
std::set<std::string> g_unreadRecoveryNotes;

// The base names of every kind's data file, the second week's attributes
// and the basic settings among them.
std::vector<std::string> KindFileBaseNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n) {
        const std::string name = MasterDataBaseName(n);
        if (name.empty()) continue;
        names.push_back(name);
        if (n == kAttributeLoad) names.push_back(SecondWeekBaseName(name));
    }
    names.push_back(g_basicSettingsName);
    return names;
}

// A line as NoteRecovery writes it: a kind's data file, or its save's
// temporary and the check name it was kept under.
bool IsRecoveryLine(const std::string& line) {
    for (const std::string& base : KindFileBaseNames()) {
        if (line == base + ".DAT") return true;
        const std::string temporary = base + ".$$$" + kKeptNoteMark + base + ".CH";
        if (line.size() == temporary.size() + 1 &&
            line.compare(0, temporary.size(), temporary) == 0 &&
            std::string_view("K123456789").find(line.back()) != std::string_view::npos)
            return true;
    }
    return false;
}

// The note of the folder as it is on the disk: one that cannot be read is
// told once a run and kept (*unread); one not as NoteRecovery writes it for
// this folder is told and moved aside, never believed.
std::vector<std::string> ReadRecoveryNote(std::string_view folder, bool* unread) {
    *unread = false;
    const std::string path = RecoveryNotePath(folder);
    const NoteFile note = ReadNoteFile(path, kRecoveryTag, folder);
    if (note.state == NoteFileState::kMissing) {
        g_unreadRecoveryNotes.erase(path);
        return {};
    }
    Host& host = CurrentHost();
    if (note.state == NoteFileState::kUnreadable) {
        *unread = true;
        if (g_unreadRecoveryNotes.insert(path).second)
            host.ShowText(std::string("前回の起動の記録 ") + kRecoveryNoteName +
                              " を読み込めませんでした。" + UnreadableNoteReason(note) +
                              "\r\nこの記録は消さずに残し、次に起動するときにもう一度読み込み"
                              "ます。",
                          kStartCaption, MessageIcon::kWarning);
        return {};
    }
    g_unreadRecoveryNotes.erase(path);
    bool own = note.state == NoteFileState::kRead;
    for (const std::string& line : note.lines) own = own && IsRecoveryLine(line);
    if (own) return note.lines;
    // Read-only, nothing is moved: it is told and stays.
    const std::string kept =
        g_envUpdate == kReadOnlyUpdate ? std::string() : SetNoteFileAside(path);
    if (g_envUpdate == kReadOnlyUpdate) *unread = true;
    host.ShowText(std::string("前回の起動の記録 ") + kRecoveryNoteName +
                      " は、このデータにこのプログラムが書いたとおりではない（壊れているか、別の"
                      "データのものです）ため、使いませんでした。" +
                      (kept.empty() ? "ファイルはそのまま残してあります。"
                                    : "ファイルは " + kept + " として残しました。") +
                      "\r\n前回の起動でバックアップから元に戻したファイルがあったかどうかは、"
                      "データの内容を確認してください。",
                  kStartCaption, MessageIcon::kWarning);
    return {};
}

// The file's name is noted before it is taken back, so that a start ended
// before it told the user leaves the telling to the next start. A note
// that cannot be read is not written over: this start tells it alone.
void NoteRecovery(std::string_view folder, const std::string& fileName) {
    bool unread = false;
    std::vector<std::string> names = ReadRecoveryNote(folder, &unread);
    if (unread) return;
    for (const std::string& noted : names) {
        if (noted == fileName) return;
    }
    names.push_back(fileName);
    WriteFileOver(RecoveryNotePath(folder), NoteFileText(kRecoveryTag, folder, names));
}

}  // namespace

std::string FreeCheckName(std::string_view folder, const std::string& name) {
    for (const char last : std::string_view("K123456789")) {
        const std::string kept = name + ".CH" + last;
        if (!PathExists(JoinFolder(folder, kept))) return kept;
    }
    return {};
}

std::vector<std::string> NotedRecoveries(std::string_view folder) {
    bool unread = false;
    return ReadRecoveryNote(folder, &unread);
}

void ClearRecoveryNote(std::string_view folder) {
    const std::string path = RecoveryNotePath(folder);
    // One not read is kept for the start that can read it.
    if (g_unreadRecoveryNotes.count(path) != 0) return;
    if (FileExists(path)) RemoveFile(path);
}

void ForgetRecoveryNoteTroubles() {
    g_unreadRecoveryNotes.clear();
}

bool RecoverDataFile(std::string_view folder, std::string_view baseName, CheckedLoad* out) {
    MakeDataFilePaths(folder, baseName);
    const std::string data = g_dataPath;
    const std::string bak = g_bakPath;
    const std::string tmp = g_tmpPath;
    if (PathExists(data)) return true;
    const std::string name(baseName);
    if (FileExists(tmp)) {
        // Noted before it moves, so that a start ended before it told the
        // user leaves the telling to the next one.
        std::string kept = FreeCheckName(folder, name);
        if (!kept.empty()) NoteRecovery(folder, name + ".$$$" + kKeptNoteMark + kept);
        if (!kept.empty() && !RenameFile(tmp, JoinFolder(folder, kept))) kept.clear();
        out->leftoverTemps.push_back(name + ".$$$");
        out->keptTemps.push_back(kept);
        if (kept.empty()) {
            out->notRecovered.push_back(name + ".DAT");
            out->trouble = LoadTrouble::kTempNotKept;
            return false;
        }
    }
    if (!FileExists(bak)) return false;
    NoteRecovery(folder, name + ".DAT");
    const std::string restoring = tmp + "R";
    if (PathExists(restoring)) RemoveFile(restoring);
    if (LinkOrCopyFile(bak, restoring) && RenameFile(restoring, data)) {
        out->recovered.push_back(name + ".DAT");
        return true;
    }
    RemoveFile(restoring);
    out->notRecovered.push_back(name + ".DAT");
    return false;
}

int DropSaveLeftovers(std::string_view folder) {
    // A data set opened read-only is not written, not even to tidy it.
    if (g_envUpdate == kReadOnlyUpdate) return 0;
    const std::string data = g_dataPath, bak = g_bakPath, tmp = g_tmpPath;
    const std::vector<std::string> names = KindFileBaseNames();
    int dropped = 0;
    for (const std::string& name : names) {
        MakeDataFilePaths(folder, name);
        if (!FileExists(g_dataPath)) continue;
        for (const std::string& left : {g_tmpPath, TemporaryBeside(g_bakPath)}) {
            if (FileExists(left) && RemoveFile(left)) ++dropped;
        }
    }
    g_dataPath = data;
    g_bakPath = bak;
    g_tmpPath = tmp;
    return dropped;
}

namespace {

bool EndsWithText(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string UpperText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return upper;
}

// Whether a file's name is one the program writes through a copy beside it
// ("NAME" and "$"): its data files, timetables, sheet-change sets, exam
// timetables, exchange files, backups, the span list's old copy and the
// recovery note. A name of the teacher's own that happens to end in '$' is
// none of these.
bool IsOwnCopiedName(std::string_view name) {
    const std::string upper = UpperText(name);
    if (upper == UpperText(kRecoveryNoteName) || upper == UpperText(kToldStepsNoteName))
        return true;
    const std::size_t dot = upper.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = upper.substr(dot + 1);
    static const char* const kOwn[] = {"DAT", "KVR", "KV2", "KVRI", "BAK",
                                       "SPU", "SPC", "SKN", "SKD",  "OLD"};
    for (const char* own : kOwn) {
        if (extension == own) return true;
    }
    return extension.size() == 3 && extension.compare(0, 2, "SP") == 0 && extension[2] >= '1' &&
           extension[2] <= '9';
}

// The timetable a temporary ("NAME.$$$", "NAME.KV2.$$$") is written for.
std::string TimetableOfTemporary(const std::string& stem) {
    return EndsWithText(UpperText(stem), ".KV2") ? stem : stem + ".KVR";
}

// A file of the folder whose name ends in '$' and is a leftover of a write
// ended half way.
bool IsWriteLeftover(std::string_view folder, const std::string& name) {
    // The board put aside by a step a kill ended: the work copy holds it.
    if (UpperText(name) == kPutAsideBoardName) return true;
    if (name.empty() || name.back() != '$' || EndsWithText(name, ".SK$")) return false;
    if (!EndsWithText(name, ".$$$")) return IsOwnCopiedName(name.substr(0, name.size() - 1));
    const std::string stem = name.substr(0, name.size() - 4);
    // The temporary of a data file is its kind's to tell of, or to remove.
    if (FileExists(JoinFolder(folder, stem + ".DAT"))) return false;
    return FileExists(JoinFolder(folder, TimetableOfTemporary(stem)));
}

std::vector<std::string> FileNamesIn(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder), ec)) {
        if (entry.is_regular_file(ec)) names.push_back(StoredName(entry.path().filename()));
    }
    return names;
}

int DropLeftoversIn(std::string_view folder) {
    int dropped = 0;
    for (const std::string& name : FileNamesIn(folder)) {
        if (IsWriteLeftover(folder, name) && RemoveFile(JoinFolder(folder, name))) ++dropped;
    }
    return dropped;
}

// Whether a file starts as a timetable does: the data-file header, then
// nothing or a placement line ("    ,PIECE     ,DAY,PER,STA,  CLASS").
bool HoldsATimetable(const std::string& path) {
    if (ReadHeadState(path) != HeadState::kHeader) return false;
    CTextFileReader reader;
    std::string line;
    if (reader.Open(path) != 0 || reader.NextLine(&line) != 1) return false;
    if (reader.NextLine(&line) != 1) return true;
    return line.size() > 15 && line[4] == ',' && line[15] == ',';
}

// The spans' folders under the data set's root: named by their start and
// end dates, eight digits.
std::vector<std::string> SpanFoldersUnder(std::string_view root) {
    std::vector<std::string> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(root), ec)) {
        const std::string name = StoredName(entry.path().filename());
        const bool dates =
            name.size() == 8 && name.find_first_not_of("0123456789") == std::string::npos;
        if (dates && entry.is_directory(ec)) folders.push_back(JoinFolder(root, name));
    }
    return folders;
}

}  // namespace

int DropDataSetLeftovers(std::string_view folder) {
    if (g_envUpdate == kReadOnlyUpdate) return 0;
    int dropped = DropLeftoversIn(folder);
    for (const char* work : {kImportWorkFolder, kImportBackupFolder, kImportBackupMakingFolder}) {
        const std::string at = JoinFolder(folder, work);
        if (DirectoryExists(at)) dropped += DropLeftoversIn(at);
    }
    // A span's files are written in its folder as the root's are in the root.
    for (const std::string& span : SpanFoldersUnder(folder))
        dropped += DropLeftoversIn(span) + DropSaveLeftovers(span);
    return dropped;
}

namespace {

std::string KeptTimetableText(const std::string& found, const std::string& kept) {
    return found + " は、" + kept + " として残しました。";
}

std::string StaysTimetableText(const std::string& found) {
    return found +
           " は、確認用の名前 (.CHK、.CH1～.CH9) で残せなかったため、"
           "そのまま残してあります。この時間割を保存すると書き換えられます。";
}

// The text of a noted timetable's save kept, as the program says it, when
// the note says it of a file the folder holds; "" for any other note.
std::string NotedTimetableText(std::string_view folder, const std::string& found,
                               const std::string& message) {
    const std::string end = ".$$$";
    if (found.size() <= end.size() ||
        found.compare(found.size() - end.size(), end.size(), end) != 0)
        return {};
    if (message == StaysTimetableText(found)) return message;
    const std::string head = found + " は、", tail = " として残しました。";
    if (message.size() <= head.size() + tail.size() || message.rfind(head, 0) != 0 ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    const std::string kept =
        message.substr(head.size(), message.size() - head.size() - tail.size());
    const std::string stem = found.substr(0, found.size() - end.size());
    // The check name beside the file found, as FreeCheckName gives it.
    if (kept.size() != stem.size() + 4 || kept.compare(0, stem.size() + 3, stem + ".CH") != 0 ||
        std::string_view("K123456789").find(kept.back()) == std::string_view::npos ||
        !FileExists(JoinFolder(folder, kept)))
        return {};
    return KeptTimetableText(found, kept);
}

}  // namespace

std::vector<std::string> KeepUnfinishedTimetableSaves(std::string_view folder,
                                                      std::vector<std::string>* notedKinds) {
    const bool readOnly = g_envUpdate == kReadOnlyUpdate;
    std::vector<std::string> asFound;
    const auto look = [&](std::string_view at, const std::string& prefix) {
        for (const std::string& name : FileNamesIn(at)) {
            if (!EndsWithText(name, ".$$$") || UpperText(name) == kPutAsideBoardName) continue;
            const std::string stem = name.substr(0, name.size() - 4);
            if (FileExists(JoinFolder(at, stem + ".DAT")) ||
                FileExists(JoinFolder(at, TimetableOfTemporary(stem))))
                continue;
            // Only a timetable's first save leaves a headed file beside no
            // timetable; a data file's is told by its kind's load.
            const std::string upper = UpperText(stem);
            bool kind = upper == UpperText(g_basicSettingsName);
            for (int n = 1; n <= 20 && !kind; ++n) kind = upper == UpperText(MasterDataBaseName(n));
            if (kind || !HoldsATimetable(JoinFolder(at, name))) continue;
            const std::string found = prefix + name;
            if (readOnly) {
                asFound.push_back(found + " は、そのまま残してあります。");
                continue;
            }
            // The next save of that timetable writes through this very name:
            // the file moves out of its way first, noted before it moves.
            std::string kept = FreeCheckName(at, stem);
            const std::string keptText = KeptTimetableText(found, prefix + kept);
            if (!kept.empty() && (!NoteStepToTell(folder, kKeptTimetableSaveKind + found, keptText,
                                                  MessageIcon::kWarning) ||
                                  !RenameFile(JoinFolder(at, name), JoinFolder(at, kept))))
                kept.clear();
            if (kept.empty()) {
                const std::string stays = StaysTimetableText(found);
                // Told by this start alone where not even the note can be written.
                if (!NoteStepToTell(folder, kKeptTimetableSaveKind + found, stays,
                                    MessageIcon::kWarning))
                    asFound.push_back(stays);
            } else {
                SyncFolder(at);
            }
        }
    };
    look(folder, "");
    for (const std::string& span : SpanFoldersUnder(folder))
        look(span, span.substr(span.size() - 8) + "\\");
    if (readOnly) return asFound;
    // Those an earlier start moved and ended before it told of them too.
    // Told in the program's words, of files the folder holds as noted: a
    // note that says anything else is none of the program's.
    std::vector<std::string> lines, kinds;
    for (const NotedStep& step : NotedSteps(folder)) {
        if (step.kind.rfind(kKeptTimetableSaveKind, 0) != 0) continue;
        const std::string found = step.kind.substr(std::strlen(kKeptTimetableSaveKind));
        const std::string text = NotedTimetableText(folder, found, step.message);
        if (text.empty()) {
            SetNotedStepsAside(folder);
            lines.clear();
            kinds.clear();
            break;
        }
        lines.push_back(text);
        kinds.push_back(step.kind);
    }
    if (notedKinds != nullptr) notedKinds->insert(notedKinds->end(), kinds.begin(), kinds.end());
    lines.insert(lines.end(), asFound.begin(), asFound.end());
    return lines;
}

std::string UnfinishedTimetableSaveText(const std::vector<std::string>& lines) {
    std::string text =
        "時間割の保存が途中で終わったファイルが残っていました。\r\n"
        "完全でないおそれがあるため、時間割としては使っていません。\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "内容を確認してください。";
}

std::string EarlierRecoveryText(const std::vector<std::string>& names) {
    std::string recovered, kept;
    for (const std::string& name : names) {
        const std::size_t mark = name.find(kKeptNoteMark);
        if (mark == std::string::npos) {
            recovered += name + "\r\n";
        } else {
            kept += "保存の途中で残ったファイル " + name.substr(0, mark) +
                    " は、完全でないおそれがあるため使わず、" + name.substr(mark + 1) +
                    " として残しました。\r\n";
        }
    }
    std::string text = "前回の起動が途中で終わっていました。";
    if (!recovered.empty())
        text += "その起動では、次のファイルをバックアップから元に戻しました。\r\n" + recovered;
    else
        text += "\r\n";
    return text + kept + "内容を確認してください。";
}

std::string RecoveryText(const CheckedLoad& load) {
    std::string text;
    for (const std::string& name : load.recovered) {
        const std::string stem = name.substr(0, name.rfind('.'));
        text += "前回の保存が途中で終わっていたため、" + name + " をバックアップ " + stem +
                ".BAK から元に戻しました。\r\n";
    }
    for (std::size_t n = 0; n < load.leftoverTemps.size(); ++n) {
        const std::string& kept = n < load.keptTemps.size() ? load.keptTemps[n] : std::string();
        text += "保存の途中で残ったファイル " + load.leftoverTemps[n] +
                (kept.empty() ? " は、完全でないおそれがあるため使っていません。\r\n"
                              : " は、完全でないおそれがあるため使わず、" + kept +
                                    " として残しました。\r\n");
    }
    return text + "内容を確認してください。";
}

CheckedLoad LoadMasterDataChecked(int loadNumber) {
    CheckedLoad out;
    const std::vector<std::string> names = MasterDataFileNames(loadNumber);
    const bool inEdition = loadNumber < 17 || g_schoolKind == kHighSchoolEdition;
    if (names.empty() || loadNumber < 2 || !inEdition) {
        out.result = LoadMasterData(loadNumber);
        return out;
    }
    const std::string folder = g_spanDir;
    // Whether each file is there, as the recovery found it: looking again
    // would cost a listing of the folder for each missing one.
    std::vector<bool> present;
    for (const std::string& name : names) present.push_back(RecoverDataFile(folder, name, &out));
    if (!out.notRecovered.empty()) {
        // Loading the kind as new would let its next save replace the backup.
        out.result = kUnreadableResult;
        if (out.trouble != LoadTrouble::kTempNotKept) out.trouble = LoadTrouble::kNotRecovered;
        return out;
    }
    int fileLines = 0;
    bool anyFile = false, everyFile = true;
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (!present[n]) {
            everyFile = false;
            continue;
        }
        const std::string path = PathOf(folder, names[n]);
        anyFile = true;
        if (!CanOpenForReading(path)) {
            out.result = kUnreadableResult;
            out.trouble = LoadTrouble::kUnreadable;
            return out;
        }
        const LoadTrouble before = out.trouble;
        switch (ReadHeadState(path)) {
            case HeadState::kEmpty:
                out.trouble = LoadTrouble::kEmpty;
                break;
            case HeadState::kNoHeader:
                out.trouble = LoadTrouble::kNoHeader;
                break;
            default:
                break;
        }
        const LineScan scan = ScanRecordLines(path);
        fileLines += scan.records;
        if (out.trouble == LoadTrouble::kNone && scan.readFailed)
            out.trouble = LoadTrouble::kReadFailed;
        if (out.trouble == LoadTrouble::kNone && scan.cutShort)
            out.trouble = LoadTrouble::kCutShort;
        if (out.trouble == LoadTrouble::kNone && scan.brokenText)
            out.trouble = LoadTrouble::kBrokenText;
        if (before == LoadTrouble::kNone && out.trouble != LoadTrouble::kNone)
            out.troubledFile = names[n];
    }

    out.result = LoadMasterData(loadNumber);
    if (out.trouble != LoadTrouble::kNone) return out;
    if (out.result == kReadFailed) {
        // A read that failed while the reader ran, though the scan before it
        // read the whole file: what is in memory is part of the file only.
        out.trouble = LoadTrouble::kReadFailed;
    } else if (out.result == 2) {
        out.trouble = LoadTrouble::kBadVersion;
    } else if (out.result < 0) {
        out.trouble = LoadTrouble::kOverflow;
    } else if (out.result == 1 && everyFile) {
        // The reader found nothing in files that are there. (A second-week
        // attribute file not made yet is a new part of the kind, not this.)
        out.trouble = LoadTrouble::kUnreadable;
    } else if (out.result == 0 && anyFile) {
        // What a save would write now, counted without writing it: fewer
        // lines than the file holds means records were passed over.
        const int saveNumber = SaveNumberOfLoad(loadNumber);
        int* flag = MasterDataModifiedFlag(saveNumber);
        const int modified = flag != nullptr ? *flag : 0;
        LineCapture capture;
        SaveMasterData(saveNumber);
        if (flag != nullptr) *flag = modified;
        if (capture.headerWritten && capture.lines < fileLines)
            out.trouble = LoadTrouble::kLinesNotLoaded;
    }
    return out;
}

namespace {

// A data file whose header, lines and text are whole.
bool IsWholeDataFile(const std::string& path) {
    if (ReadHeadState(path) != HeadState::kHeader) return false;
    const LineScan scan = ScanRecordLines(path);
    return !scan.readFailed && !scan.cutShort && !scan.brokenText;
}

}  // namespace

bool WholeBackupBesideCutFile(const CheckedLoad& load) {
    if (load.troubledFile.empty() ||
        (load.trouble != LoadTrouble::kEmpty && load.trouble != LoadTrouble::kCutShort))
        return false;
    const std::string data = g_dataPath, bak = g_bakPath, tmp = g_tmpPath;
    MakeDataFilePaths(g_spanDir, load.troubledFile);
    const bool whole = FileExists(g_bakPath) && IsWholeDataFile(g_bakPath);
    g_dataPath = data;
    g_bakPath = bak;
    g_tmpPath = tmp;
    return whole;
}

std::string TakeBackupBackOverCutFile(const CheckedLoad& load) {
    const std::string folder = g_spanDir;
    const std::string& name = load.troubledFile;
    const std::string data = PathOf(folder, name), bak = g_bakPath, restoring = g_tmpPath + "R";
    const std::string kept = FreeCheckName(folder, name);
    if (kept.empty() || !FileExists(bak)) return {};
    if (PathExists(restoring)) RemoveFile(restoring);
    // The backup is made whole under a name of its own before the cut file
    // leaves its name, and takes that name in one rename.
    if (!LinkOrCopyFile(bak, restoring)) {
        RemoveFile(restoring);
        return {};
    }
    const std::string keptPath = JoinFolder(folder, kept);
    if (!RenameFile(data, keptPath)) {
        RemoveFile(restoring);
        return {};
    }
    if (!RenameFile(restoring, data)) {
        RenameFile(keptPath, data);
        RemoveFile(restoring);
        return {};
    }
    SyncFolder(folder);
    return kept;
}

const char* LoadTroubleText(LoadTrouble trouble) {
    switch (trouble) {
        case LoadTrouble::kUnreadable:
            return "ファイルを開けません。ほかのプログラムが使用中か、読み取りの権限がありません。";
        case LoadTrouble::kNotRecovered:
            return "ファイルがなく、バックアップから元に戻すこともできませんでした。";
        case LoadTrouble::kTempNotKept:
            return "ファイルがなく、保存の途中で残ったファイルを確認用の名前 (.CHK、.CH1～.CH9) "
                   "で残せなかったため、バックアップから元に戻していません。\r\n"
                   ".CHK から .CH9 のファイルを整理してから、もう一度起動してください。";
        case LoadTrouble::kEmpty:
            return "ファイルが空です。";
        case LoadTrouble::kNoHeader:
            return "ファイルの先頭行がデータファイルの見出しではありません。";
        case LoadTrouble::kBadVersion:
            return "見出しに示されたデータの版が正しくありません。";
        case LoadTrouble::kLinesNotLoaded:
            return "読み込めない行があります。";
        case LoadTrouble::kCutShort:
            return "ファイルが行の途中で終わっています。";
        case LoadTrouble::kReadFailed:
            return "ファイルを読み取る途中でエラーが起きました。";
        case LoadTrouble::kBrokenText:
            return "文字として読めないデータがあります。";
        case LoadTrouble::kOverflow:
            return "データが制限を越えました。";
        case LoadTrouble::kNoMemory:
            return "メモリ不足です";
        case LoadTrouble::kGroupsNotBorneOut:
            return "選択群が、それから作った特別科目とコマに合いません。ファイルの行が欠けている"
                   "おそれがあります。";
        case LoadTrouble::kSpecialSubjectsReadShort:
            return "特別科目に、メンバーの行が足りないものがあります。ファイルの行が欠けている"
                   "おそれがあります。";
        case LoadTrouble::kNone:
            break;
    }
    return "";
}

std::vector<int> KindsNamingRecordsOf(int loadNumber) {
    switch (loadNumber) {
        case 2:  // the dictionary names every coded record
            return {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        case 3:
            return {7, 8, 9};
        case 4:
            return {8, 9, 13, 14};
        case 5:
            return {8, 9, 13, 14, 15, 18, 19};
        case 6:
            return {8, 9, 13};
        case 7:
            return {8, 9, 17, 18, 19, 20};
        case 8:
            return {9, 19, 20};
        case 10:
            return {5, 13, 15, 17};
        case 11:
        case 12:
            return {13};
        case 16:
            return {7};
        // The special subjects and pieces of the elective groups are made
        // anew from the groups, their courses and their students.
        case 17:
            return {18, 8, 9};
        case 18:
            return {8, 9};
        case 19:
            return {20, 8, 9};
        case 20:
            return {19, 8, 9};
        default:
            return {};
    }
}

}  // namespace kvr
