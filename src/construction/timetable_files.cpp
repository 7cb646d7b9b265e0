/*
 * Writes the board to fixed-column text files, one per pass, and reads such files back onto it. A
 * pass sets the shown day count and the global file paths before it opens its file, so passes run
 * strictly one after another, and the day count goes back to 0 after the last. A write gathers its
 * files and the unsaved master data in one commit batch. A load by name has a fixed order: empty
 * the board and relink, read the lines, rescore, then compare the lines read with what the board
 * still shows.
 */
#include "construction/timetable_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/dbcs.h"
#include "base/host.h"
#include "construction/board_state.h"
#include "construction/piece_order.h"
#include "construction/relink.h"
#include "construction/remaining_counts.h"
#include "construction/rescore.h"
#include "construction/timetable_line.h"
#include "construction/timetable_write_hold.h"
#include "construction/week_cells.h"
#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_header.h"
#include "data/opened_file.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/text_file_reader.h"

namespace kvr {

std::string g_timetableName;
// What RefreshPieceTables returned at the last load by name; a name refused with message 73 or 74
// leaves it unchanged.
int g_relinkErrorCount = 0;
int g_timetableUnsaved = 0;

namespace {

// Null until SetTimetableKindsSaver is called; a write then commits the timetable's files without
// saving master data.
TimetableKindsSaver g_kindsSaver = nullptr;
// The batch part of a timetable's files.
constexpr int kTimetablePart = 100;

constexpr const char* kWriteText = "時間割ファイル書き込み中";
constexpr const char* kWorkCopyText = "時間割テンプファイル保存中";
constexpr const char* kReadText = "時間割ファイル読み込み中";
// Counted in bytes of the stem, without dot and extension: 253 pass, 254 bring message 74.
constexpr int kNameLimit = 253;

int Passes() {
    return g_weekMode == 0 ? 1 : 2;
}

// Days of the grid each file holds.
void DaysOfPass(int pass, int* first, int* last) {
    // With 5 first-week days in a 10-day cycle, week mode 1 gives days 1-5 and then 6-10. Mode 2
    // starts again at day 1 for its second file, while mode 3 takes the five days after the first
    // week. The final clamp keeps a short cycle from sending the loops past its last day.
    if (g_weekMode == 0) {
        *first = 1;
        *last = g_daysPerCycle;
    } else if (pass == 0) {
        *first = 1;
        *last = g_firstWeekDays;
    } else if (g_weekMode == 2) {
        *first = 1;
        *last = 5;
    } else {
        *first = g_firstWeekDays + 1;
        *last = g_weekMode == 1 ? g_daysPerCycle : g_firstWeekDays + 5;
    }
    *last = std::min(*last, g_daysPerCycle);
}

bool SameLetters(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters of b as a has. The
    // casts matter for double-byte text: toupper is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Every class cell the file of the pass holds, in the file's order.
template <class Each>
void ForEachCellOfPass(int pass, Each each) {
    int first = 0, last = 0;
    DaysOfPass(pass, &first, &last);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = first; day <= last; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) each(cls, day, period);
        }
    }
}

// Empty cells give no line but still count as progress. The count is capped because in week mode 2
// both files can cover the same days, so the passes together may visit more cells than the total.
int WritePass(std::string_view folder, std::string_view baseName, int pass, int* done, int total) {
    SetShownDayCount(pass);
    MakeTimetableFilePaths(folder, baseName, pass);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return kNotWritten;
    writer.WriteHeader();
    std::string line;
    ForEachCellOfPass(pass, [&](int cls, int day, int period) {
        if (FormatTimetableLine(cls, day, period, &line) == 0) writer.WriteLine(line);
        *done = std::min(*done + 1, total);
        CurrentHost().StepProgress(*done, total);
    });
    return writer.Finish();
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The first line must pass the header check before anything is placed. Lines go onto the board as
// they are read, so a failure in the second file leaves the first file's pieces there. The report
// adds up over the passes.
int ReadPass(std::string_view folder, std::string_view baseName, int pass, bool progress,
             TimetableReadReport* report, int total) {
    SetShownDayCount(pass);
    MakeTimetableFilePaths(folder, baseName, pass);
    CTextFileReader reader;
    const int opened = reader.Open(g_dataPath);
    if (opened == kReadFailed) return kTimetableReadFailed;
    if (opened != 0) return 1;
    std::string line;
    if (reader.NextLine(&line) == 0) return 1;
    if (CheckDataFileHeader(line) <= 0) return 2;
    while (reader.NextLine(&line) != 0) {
        if (IsBlank(line)) continue;
        // A last line without its line end is still parsed and counted; the flag only records that
        // the file stops there.
        if (!reader.LineEnded()) report->cutShort = true;
        if (ParseTimetableLine(line, pass) != 0) ++report->dropped;
        ++report->lines;
        // Kept even when it placed nothing, since CountLinesOffTheBoard needs the complete set to
        // compare.
        report->passLines[static_cast<std::size_t>(pass)].push_back(line);
        if (progress) CurrentHost().StepProgress(std::min(report->lines / 10, total), total);
    }
    return 0;
}

}  // namespace

// The refusals come before any progress display or file work, and the question about overwriting
// the work copy is asked only when that name is the target.
int WriteTimetableFile(std::string_view folder, std::string_view baseName, int) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    if (TimetableWritesHeld()) {
        TellTimetableWritesHeld(false);
        return kTimetableWriteHeld;
    }
    const bool workCopy = SameLetters(baseName, kWorkTimetableName);
    if (workCopy && !MayWriteOverWorkCopy()) return kTimetableWriteHeld;
    const int total = g_daysPerCycle * g_periodsPerDay * g_classCount;
    CurrentHost().BeginProgress(workCopy ? kWorkCopyText : kWriteText);
    int done = 0;
    int result = kWritten;
    {
        // The two weeks' files and the master data they name go in place as one.
        CommitBatch batch;
        {
            // The part object lives only for the passes, so it is gone before the part is
            // abandoned or the saver adds its own files.
            CommitPart part(kTimetablePart, nullptr);
            for (int pass = 0; pass < Passes() && result == kWritten; ++pass) {
                result = WritePass(folder, baseName, pass, &done, total);
            }
        }
        // A failure in either week abandons the whole part, so a new first-week file is not paired
        // with an old second-week one. The saver is skipped as well.
        if (result != kWritten) batch.Abandon(kTimetablePart);
        if (result == kWritten && g_kindsSaver != nullptr) g_kindsSaver(workCopy);
        batch.CommitQueued();
        // Replacing the files can fail although each was written in full, and that is known only
        // after the commit.
        if (result == kWritten && batch.Failed(kTimetablePart)) result = kWriteFailed;
    }
    CurrentHost().EndProgress();
    SetShownDayCount(0);
    return result;
}

void SetTimetableKindsSaver(TimetableKindsSaver saver) {
    g_kindsSaver = saver;
}

// Does not empty the board; the caller does that first, as OpenTimetableByName does through
// RefreshPieceTables.
int ReadTimetableFile(std::string_view folder, std::string_view baseName, int progress,
                      TimetableReadReport* report) {
    TimetableReadReport local;
    TimetableReadReport& out = report != nullptr ? *report : local;
    out = TimetableReadReport{};
    // One slot per pass, because ReadPass indexes by pass without growing the list.
    out.passLines.resize(static_cast<std::size_t>(Passes()));
    // Progress moves in steps of ten lines: 5 days, 6 periods and 20 classes in one pass give 600
    // cells and a total of 60.
    const int total = g_daysPerCycle * g_periodsPerDay * g_classCount * Passes() / 10;
    if (progress == 1) CurrentHost().BeginProgress(kReadText);
    int result = 0;
    for (int pass = 0; pass < Passes() && result == 0; ++pass) {
        result = ReadPass(folder, baseName, pass, progress == 1, &out, total);
    }
    if (progress == 1) CurrentHost().EndProgress();
    SetShownDayCount(0);
    return result;
}

int TimetablePassCount() {
    return Passes();
}

std::vector<std::string> TimetableLinesOfPass(int pass) {
    std::vector<std::string> lines;
    std::string line;
    ForEachCellOfPass(pass, [&](int cls, int day, int period) {
        if (FormatTimetableLine(cls, day, period, &line) == 0) lines.push_back(line);
    });
    return lines;
}

// Adds to the board as it stands, without clearing it. The lines must come from the same pass
// number, which decides whether week 2 days are shifted back.
int PutTimetableLines(const std::vector<std::string>& lines, int pass) {
    SetShownDayCount(pass);
    int dropped = 0;
    for (const std::string& line : lines) {
        if (ParseTimetableLine(line, pass) != 0) ++dropped;
    }
    SetShownDayCount(0);
    return dropped;
}

int CountLinesOffTheBoard(TimetableReadReport* report) {
    // A line stands for its piece in its cell: the piece code, the day and
    // the period as the file gives them (a piece of several classes has as
    // many such lines as the board has cells).
    const auto key = [](const std::string& line) {
        // Columns 5 to 22 hold piece code, day and period with their commas. State and class lie
        // beyond, so a changed state does not make a line count as missing. A line under 23
        // characters gets an empty key and counts as off the board.
        return line.size() >= 23 ? line.substr(5, 18) : std::string();
    };
    int off = 0;
    for (std::size_t pass = 0; pass < report->passLines.size(); ++pass) {
        std::vector<std::string> shown;
        for (const std::string& line : TimetableLinesOfPass(static_cast<int>(pass)))
            shown.push_back(key(line));
        std::sort(shown.begin(), shown.end());
        for (const std::string& line : report->passLines[pass]) {
            const std::string cell = key(line);
            const auto at = std::lower_bound(shown.begin(), shown.end(), cell);
            if (!cell.empty() && at != shown.end() && *at == cell) {
                // Each board cell answers for one line only: three equal lines against two such
                // cells leave one off the board.
                shown.erase(at);
                continue;
            }
            ++off;
        }
    }
    // The larger number, not the sum, because a line the read dropped is normally found missing
    // here too: 2 dropped and 3 off give 3.
    report->dropped = std::max(report->dropped, off);
    return report->dropped;
}

// Uses report.dropped as it stands, so CountLinesOffTheBoard must run first if pieces lifted by
// the rescore are to be included.
std::string PartPlacedText(std::string_view baseName, const TimetableReadReport& report) {
    return "時間割ファイル \"" + std::string(baseName) + ".KVR\" の " +
           std::to_string(report.dropped) + " 行 (全 " + std::to_string(report.lines) +
           " 行) は、コマやクラス、その科目・先生・教室が見つからないか行が欠けているため、"
           "置けませんでした。" +
           (report.cutShort ? "ファイルは行の途中で終わっています。" : "");
}

// Must run before lines are placed: clearing afterwards would remove them. Week mode 3 has a
// second set of placements and counts, under argument 1, which needs the same treatment.
int RefreshPieceTables() {
    const int missing = RelinkPieces();
    ClearPlacements(0);
    if (g_weekMode == 3) ClearPlacements(1);
    BuildPieceOrder();
    InitRemainingCounts(0);
    if (g_weekMode == 3) InitRemainingCounts(1);
    return missing;
}

int OpenTimetableByName(std::string_view folderName, std::string_view fileName) {
    const std::size_t dot = fileName.find('.');
    const std::string_view stem = fileName.substr(0, dot);
    // The first dot ends the stem, and the three characters after it must be KVR, so "A.B.KVR" is
    // refused. Both name checks precede any change, which leaves the current board untouched on a
    // refusal.
    if (dot == std::string_view::npos || !SameLetters(fileName.substr(dot + 1, 3), "KVR")) {
        CurrentHost().ShowNumberedMessage(73);
        return 0;
    }
    if (stem.size() > kNameLimit) {
        CurrentHost().ShowNumberedMessage(74);
        return 0;
    }
    g_timetableBaseName = std::string(stem);
    g_timetableName = std::string(stem);
    g_relinkErrorCount = RefreshPieceTables();
    const std::string folder = JoinFolder(JoinFolder(g_baseDir, folderName), "");
    TimetableReadReport report;
    const int read = ReadTimetableFile(folder, stem, 0, &report);
    // Runs even after a failed read, and before the comparison below, since it can lift pieces the
    // read has placed.
    RescoreBoard();
    g_timetableBuilt = 2;
    // Reset only now because each line placed calls RaiseRebuildNeeded; an earlier reset would be
    // undone by the load itself.
    g_rebuildNeeded = 0;
    g_timetableUnsaved = 0;
    g_tempTimetableSaved = 1;
    if (read != 0) {
        CurrentHost().ShowText("時間割ファイルを読み込めませんでした。", "時間割作成システム",
                               MessageIcon::kWarning);
        return 0;
    }
    // Compared as the board shows it; the file is not written.
    if (CountLinesOffTheBoard(&report) > 0 || report.cutShort)
        CurrentHost().ShowText(PartPlacedText(stem, report) + kLinesKeptInFileText,
                               "時間割作成システム", MessageIcon::kWarning);
    return 1;
}

}  // namespace kvr
