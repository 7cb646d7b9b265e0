/*
 * Saves the class grid to a single text file and loads it back. The file has two head lines, the
 * time stamp and the span, followed by one line per occupied cell. Writing goes through
 * SnapshotWriter, which builds a temporary file and swaps it in only after each write, the flush
 * and the close have succeeded. Reading skips the head lines and places the rest on the grid as it
 * stands, without clearing it.
 */
#include "construction/timetable_snapshot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/host.h"
#include "construction/board_state.h"
#include "construction/timetable_line.h"
#include "construction/week_cells.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

constexpr const char* kTimetableSnapshotWriteText = "時間割ファイル書き込み中";
constexpr const char* kTimetableSnapshotReadText = "時間割ファイル読み込み中";

std::string TwoDigits(int value) {
    char text[3];
    // Keeps the result within two digits, so it fits the buffer even for a negative value: a
    // tm_year of 124 gives "24", and -1 gives "99".
    std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
    return text;
}

std::string HeadLine(const std::tm& when) {
    return std::string(8, ' ') + "," + TwoDigits(when.tm_year) + TwoDigits(when.tm_mon + 1) +
           TwoDigits(when.tm_mday) + "," + TwoDigits(when.tm_hour) + TwoDigits(when.tm_min) +
           TwoDigits(when.tm_sec) + ",   , ";
}

std::string SpanLine() {
    if (g_currentSpan == nullptr) return std::string(8, ' ');
    // The lengths are given explicitly, so the span's dates need no terminator. Without a span the
    // line is eight blanks, which keeps the head at two lines.
    return std::string(g_currentSpan->start, 4) + std::string(g_currentSpan->end, 4);
}

// Days of the body: the whole two-week cycle in the two-week modes.
int BodyDays() {
    if (g_weekMode == 0) return g_daysPerCycle;
    // Ten days, or eleven with six-day weeks, but never more than the cycle has: a cycle of 8
    // gives 8.
    return std::min(g_sixDayWeeks != 0 ? 11 : 10, g_daysPerCycle);
}

// The file is written beside its place and put there only when it is
// whole; the one it replaces is kept as the backup.
class SnapshotWriter {
  public:
    explicit SnapshotWriter(std::string_view path)
        : path_(path), tmp_(std::string(path) + ".TMP"), bak_(std::string(path) + ".BAK") {
        // Clears a temporary file left behind by an interrupted write.
        if (FileExists(tmp_)) RemoveFile(tmp_);
        file_ = OpenFile(tmp_, "wb");
    }
    // Finish sets file_ to null, so this cleans up only when the writer is dropped before it.
    ~SnapshotWriter() {
        if (file_ != nullptr) {
            std::fclose(file_);
            RemoveFile(tmp_);
        }
    }
    bool IsOpen() const { return file_ != nullptr; }
    void Line(const std::string& text) {
        if (file_ == nullptr || failed_) return;
        // The file is open in binary mode, so the line end is written out in full. After a first
        // failure later lines are ignored and Finish reports it.
        failed_ = std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
                  std::fputs("\r\n", file_) == EOF;
    }
    // Call once, and only when IsOpen is true, because the stream is used without a check.
    bool Finish() {
        // Buffered data may reach the disk only here, so a full disk can first show up in the
        // flush or the close.
        const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (failed_ || !flushed || !closed) {
            RemoveFile(tmp_);
            return false;
        }
        return CommitDataFile(path_, bak_, tmp_) == kCommitted;
    }

  private:
    std::string path_, tmp_, bak_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace

int WriteTimetableSaveFile(int, int, std::string_view path, int progress) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    std::tm when{};
    // Copied because localtime returns a shared buffer. If it fails, the zeroed time still gives a
    // stamp of the right width.
    if (local != nullptr) when = *local;
    return WriteTimetableSaveFileAt(path, progress, when);
}

int WriteTimetableSaveFileAt(std::string_view path, int progress, const std::tm& when) {
    // A read-only data set touches no file, its snapshot included.
    if (g_envUpdate == kReadOnlyUpdate) return 1;
    SnapshotWriter writer(path);
    if (!writer.IsOpen()) return -2;
    writer.Line(HeadLine(when));
    writer.Line(SpanLine());
    // The days keep their grid numbers, so one file holds both weeks and reading needs no offset.
    const int days = BodyDays();
    const int total = days * g_periodsPerDay * g_classCount;
    if (progress == 1) CurrentHost().BeginProgress(kTimetableSnapshotWriteText);
    int done = 0;
    std::string line;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= days; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (FormatSaveFileLine(cls, day, period, &line) == 0) writer.Line(line);
                if (progress == 1) CurrentHost().StepProgress(++done, total);
            }
        }
    }
    if (progress == 1) CurrentHost().EndProgress();
    return writer.Finish() ? 0 : -2;
}

std::string SnapshotPath(std::string_view folder) {
    return folder.empty() ? std::string() : JoinFolder(folder, kSnapshotName);
}

int ReadTimetableSaveFile(int, std::string_view name, int progress) {
    return ReadTimetableSaveFileAt(JoinFolder(g_baseDir, name), progress);
}

int ReadTimetableSaveFileAt(std::string_view path, int progress) {
    CTextFileReader reader;
    if (reader.Open(path) != 0) return 1;
    if (progress == 1) CurrentHost().BeginProgress(kTimetableSnapshotReadText);
    const int total = g_daysPerCycle * g_periodsPerDay * g_classCount / 10;
    std::string line;
    int lines = 0;
    // The head lines are passed over unchecked; a file with fewer than two lines simply places
    // nothing.
    for (int skip = 0; skip < 2 && reader.NextLine(&line) != 0; ++skip) {
    }
    while (reader.NextLine(&line) != 0) {
        // Lines are taken as the fixed 256-byte records they were written as.
        if (line.size() > 254) line.resize(254);
        // The result is ignored: a line whose piece is no longer known is skipped and the load
        // still returns 0.
        ParseSaveFileLine(line);
        if (progress == 1) CurrentHost().StepProgress(std::min(++lines / 10, total), total);
    }
    if (progress == 1) CurrentHost().EndProgress();
    return 0;
}

}  // namespace kvr
