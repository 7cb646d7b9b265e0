// The questions asked of files that loaded whole and still do not hold what
// the other kinds name, or hold a code twice: the start asks them of the
// data set's files and a switch of span of the span's. Each is told with
// the file's name and asks whether the kinds that would be written from
// what was read stay off the disk; a Yes keeps them off until they are read
// whole again, a No lets them be saved as they stand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/record_references.h"

namespace kvr {

// What the user is told of records missing from a file, or read twice in it.
std::string MissingRecordsText(const MissingRecords& missing);
std::string RepeatedCodesText(const RepeatedCodes& repeated);
// What the user is told of special subjects whose file lacks members their
// heads count: the special subjects and pieces are kept as they are.
std::string SpecialSubjectsReadShortText(const std::vector<std::string>& codes);

struct RecordFaultAsking {
    int lastLoad = 0;  // the kinds up to it are looked at
    const char* caption = "";
    // A kind its load has told of already (its file did not load whole):
    // the records it lacks are no news.
    std::function<bool(int)> told;
    // A kind not to ask of: kept off the disk already, or not read by this
    // load (asked of when it was read).
    std::function<bool(int)> settled;
    // Keeps a kind off the disk on a Yes.
    std::function<void(int)> keepOff;
};

struct RecordFaults {
    std::vector<MissingRecords> found;           // every kind lacking records, asked or not
    std::vector<MissingRecords> missingRecords;  // asked about
    std::vector<RepeatedCodes> repeatedCodes;    // asked about
};

RecordFaults AskOfRecordFaults(const RecordFaultAsking& asking);

}  // namespace kvr
