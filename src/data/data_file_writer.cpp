#include "data/data_file_writer.h"

#include "data/commit_batch.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/native_path.h"
#include "data/settings.h"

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

DataFileWriter::~DataFileWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
        RemoveFile(g_tmpPath);
    }
}

int DataFileWriter::Begin(std::string_view folder, std::string_view baseName) {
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
    CommitIfQueued(g_tmpPath);
    if (FileExists(g_tmpPath)) RemoveFile(g_tmpPath);
    if (!AllowFileOp(FileOp::kOpenWrite, g_tmpPath)) return kNotWritten;
    file_ = OpenFile(g_tmpPath, "wb");
    return file_ != nullptr ? kWritten : kNotWritten;
}

void DataFileWriter::WriteHeader() {
    if (capturing_) {
        if (g_capture != nullptr) g_capture->headerWritten = true;
        return;
    }
    WriteLine(MakeDataFileHeader());
}

void DataFileWriter::WriteLine(std::string_view line) {
    if (capturing_) {
        if (g_capture != nullptr) ++g_capture->lines;
        return;
    }
    if (file_ == nullptr || failed_) return;
    if (!AllowFileOp(FileOp::kWrite, g_tmpPath) ||
        std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputs("\r\n", file_) == EOF) {
        failed_ = true;
    }
}

int DataFileWriter::Finish() {
    if (capturing_) {
        capturing_ = false;
        return kWritten;
    }
    if (file_ == nullptr) return kNotWritten;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closeAllowed = AllowFileOp(FileOp::kClose, g_tmpPath);
    const bool closed = std::fclose(file_) == 0 && closeAllowed;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        RemoveFile(g_tmpPath);
        return kWriteFailed;
    }
    // Within a save of many kinds the file waits to be flushed with the others.
    if (QueueCommit(g_dataPath, g_bakPath, g_tmpPath)) return kWritten;
    switch (CommitDataFile(g_dataPath, g_bakPath, g_tmpPath)) {
        case kCommitted:
            return kWritten;
        case kNothingToCommit:
            return kWriteFailed;
        default:
            return kWriteFailed;
    }
}

}  // namespace kvr
