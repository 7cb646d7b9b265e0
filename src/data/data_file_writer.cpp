#include "data/data_file_writer.h"

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/native_path.h"
#include "data/settings.h"

namespace kvr {

DataFileWriter::~DataFileWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
        RemoveFile(g_tmpPath);
    }
}

int DataFileWriter::Begin(std::string_view folder, std::string_view baseName) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    MakeDataFilePaths(folder, baseName);
    return BeginAtPaths();
}

int DataFileWriter::BeginAtPaths() {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    if (FileExists(g_tmpPath)) RemoveFile(g_tmpPath);
    failed_ = false;
    file_ = std::fopen(NativePath(g_tmpPath).c_str(), "wb");
    return file_ != nullptr ? kWritten : kNotWritten;
}

void DataFileWriter::WriteHeader() {
    WriteLine(MakeDataFileHeader());
}

void DataFileWriter::WriteLine(std::string_view line) {
    if (file_ == nullptr || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputs("\r\n", file_) == EOF) {
        failed_ = true;
    }
}

int DataFileWriter::Finish() {
    if (file_ == nullptr) return kNotWritten;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        RemoveFile(g_tmpPath);
        return kWriteFailed;
    }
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
