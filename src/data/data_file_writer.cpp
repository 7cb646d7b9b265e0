/*
 * Writes a data file under a temporary name and replaces the real one only once everything has
 * been written and closed. Begin or BeginAtPaths opens it, the write calls all end in Put, which
 * remembers a failure instead of reporting it, and Finish reports the outcome and queues or
 * commits the file. If a LineCapture exists when the writer begins, lines are only counted and no
 * file is touched.
 */
#include "data/data_file_writer.h"

#include "data/commit_batch.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/staged_files.h"

namespace kvr {

namespace {
LineCapture* g_capture = nullptr;
}  // namespace

LineCapture::LineCapture() {
    g_capture = this;
}

LineCapture::~LineCapture() {
    g_capture = nullptr;
}

bool IsCapturingLines() {
    return g_capture != nullptr;
}

// file_ is still set only when the writer was dropped before finishing; the incomplete temporary
// file then goes with it.
DataFileWriter::~DataFileWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
        RemoveFile(tmpPath_);
    }
}

int DataFileWriter::Begin(std::string_view folder, std::string_view baseName) {
    // Tested before the paths are built, so a refused call leaves the shared paths as they were.
    if (g_envUpdate == kReadOnlyUpdate && g_capture == nullptr) return kNotWritten;
    MakeDataFilePaths(folder, baseName);
    return BeginAtPaths();
}

int DataFileWriter::BeginAtPaths() {
    failed_ = false;
    if (g_capture != nullptr) {
        capturing_ = true;
        return kWritten;
    }
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    // The paths are this writer's from here on: whatever runs while it
    // writes (a progress window lets messages through) may make others.
    dataPath_ = g_dataPath;
    bakPath_ = g_bakPath;
    tmpPath_ = g_tmpPath;
    // Must come before the removal below: a file queued earlier under the same temporary name
    // would be lost with it.
    CommitIfQueued(tmpPath_);
    // A batch still to be put in place by the next start would go over it.
    if (IsFolderHeldByUnfinishedBatch(FolderOfPath(dataPath_))) return kNotWritten;
    if (FileExists(tmpPath_)) RemoveFile(tmpPath_);
    if (!AllowFileOp(FileOp::kOpenWrite, tmpPath_)) return kNotWritten;
    file_ = OpenFile(tmpPath_, "wb");
    return file_ != nullptr ? kWritten : kNotWritten;
}

void DataFileWriter::WriteHeader() {
    if (capturing_) {
        // The capture may end before the writer does; the writer then drops its lines rather than
        // turning to a file.
        if (g_capture != nullptr) g_capture->headerWritten = true;
        return;
    }
    WriteLine(MakeDataFileHeader());
}

void DataFileWriter::WriteLine(std::string_view line) {
    Put(line, true);
}

void DataFileWriter::WriteText(std::string_view text) {
    Put(text, false);
}

void DataFileWriter::Put(std::string_view text, bool ended) {
    if (capturing_) {
        if (g_capture != nullptr) ++g_capture->lines;
        return;
    }
    // After the first failure nothing more is written; the caller learns of it from Finish.
    if (file_ == nullptr || failed_) return;
    if (!AllowFileOp(FileOp::kWrite, tmpPath_) ||
        std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        (ended && std::fputs("\r\n", file_) == EOF)) {
        failed_ = true;
    }
}

int DataFileWriter::FinishUncommitted() {
    if (capturing_) {
        capturing_ = false;
        return kWritten;
    }
    if (file_ == nullptr) return kNotWritten;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closeAllowed = AllowFileOp(FileOp::kClose, tmpPath_);
    // fclose stands first so that the stream is closed even when the operation was not allowed.
    const bool closed = std::fclose(file_) == 0 && closeAllowed;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        RemoveFile(tmpPath_);
        return kWriteFailed;
    }
    return kWritten;
}

int DataFileWriter::Finish() {
    // Taken before FinishUncommitted resets the flag; otherwise a captured save would go on to
    // commit with no file behind it.
    const bool capturing = capturing_;
    const int closed = FinishUncommitted();
    if (closed != kWritten || capturing) return closed;
    // Within a save of many kinds the file waits to be flushed with the others.
    if (QueueCommit(dataPath_, bakPath_, tmpPath_)) return kWritten;
    switch (CommitDataFile(dataPath_, bakPath_, tmpPath_)) {
        case kCommitted:
            return kWritten;
        case kNothingToCommit:
            return kWriteFailed;
        default:
            return kWriteFailed;
    }
}

}  // namespace kvr
