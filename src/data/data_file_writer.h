// The frame of every data-file writer: the temporary file beside the data
// file, lines ended with CR LF, flush and close checked, then the commit.
// Until Commit succeeds nothing but the temporary file has changed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kvr {

enum WriteResult {
    kWritten = 0,
    // Read-only data set, the temporary file could not be opened, or there
    // was nothing to commit.
    kNotWritten = 1,
    // A write, the close or the commit failed: the data file and its backup
    // are as they were and the temporary file is deleted.
    kWriteFailed = 2,
};

class DataFileWriter {
  public:
    DataFileWriter() = default;
    ~DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // Builds the paths of folder\baseName.DAT and opens the temporary file:
    // kWritten, or kNotWritten (read-only mode included).
    int Begin(std::string_view folder, std::string_view baseName);
    // Opens the temporary file of the paths built already; the writer keeps
    // them until it finishes.
    int BeginAtPaths();
    // Writes the header line of the current data version.
    void WriteHeader();
    void WriteLine(std::string_view line);
    // Writes text with no line end after it (a file's last field).
    void WriteText(std::string_view text);
    // Closes and commits: kWritten, kNotWritten or kWriteFailed. Within a
    // kind's part of an open commit batch the commit is queued instead, and
    // kWritten says the temporary file is complete: the batch tells whether
    // it was put in place.
    int Finish();
    // Closes the temporary file and leaves it for the caller to commit with
    // others as one batch: kWritten (the temporary file is complete) or
    // kWriteFailed (it is deleted).
    int FinishUncommitted();

  private:
    void Put(std::string_view text, bool ended);

    std::FILE* file_ = nullptr;
    std::string dataPath_, bakPath_, tmpPath_;
    bool failed_ = false;
    bool capturing_ = false;
};

// While one exists, every writer writes its lines into it instead of a file
// (read-only mode or not) and commits nothing: how the start-up check learns
// what a save of a kind just loaded would write, without writing it.
class LineCapture {
  public:
    LineCapture();
    ~LineCapture();
    LineCapture(const LineCapture&) = delete;
    LineCapture& operator=(const LineCapture&) = delete;

    // Lines written after the header, by every writer begun since.
    int lines = 0;
    bool headerWritten = false;
};
bool IsCapturingLines();

}  // namespace kvr
