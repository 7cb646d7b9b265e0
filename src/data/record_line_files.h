// The frame of the data files that hold one line per record: the readers
// take each line by column from a file image, the writers write a line per
// record through a data-file writer. Each kind gives its tests, its parse
// and its format; the frame owns the counting, the full table and the flag.
#pragma once

#include <string_view>

#include "data/data_file_writer.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/name_dictionary.h"

namespace kvr {

// Parses every line accept(text, version) takes into the next row; a record
// whose code has no name entry is dropped and the next takes its row. The
// open result, else 0, or -1 when the table filled up (the rows read stay).
// An old-layout file leaves the kind modified, to be saved in the current one.
template <class Rec, class Accept, class Parse>
int ReadNamedRecordLines(std::string_view folder, std::string_view baseName, const char* caption,
                         Rec* rows, int& count, int capacity, int& modified, Accept accept,
                         Parse parse) {
    count = 0;
    FileImage image;
    int version = 0;
    int result = OpenDataImage(image, folder, baseName, caption, &version);
    if (result == 0) {
        char line[kImageLineWidth];
        while (image.NextLine(line, kImageLineWidth) != nullptr) {
            const std::string_view text(line, kImageLineWidth);
            if (!accept(text, version)) continue;
            if (rows == nullptr || count >= capacity) {
                result = -1;
                break;
            }
            Rec rec{};
            parse(&rec, text, version);
            if (HasNameEntry(rec.code)) rows[count++] = rec;
        }
    }
    modified = version == kOldLayoutVersion ? 1 : 0;
    return result;
}

// Writes the header and format(rec) for each of the count records that
// keep(rec) takes; the modified flag is cleared once the file is committed.
// kNotWritten when the file cannot be begun (read-only mode included).
template <class Rec, class Keep, class Format>
int WriteRecordLines(std::string_view folder, std::string_view baseName, const Rec* rows, int count,
                     int& modified, Keep keep, Format format) {
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 0; n < count; ++n) {
        if (keep(rows[n])) writer.WriteLine(format(rows[n]));
    }
    const int result = writer.Finish();
    if (result == kWritten) modified = 0;
    return result;
}

// The keep test of the kinds that write exactly the rows whose code begins
// with their letter.
inline auto CodeBeginsWith(char letter) {
    return [letter](const auto& rec) { return rec.code[0] == letter; };
}

}  // namespace kvr
