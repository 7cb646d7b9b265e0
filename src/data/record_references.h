// What the loaded tables say of their files beyond what each reader sees:
// records that one kind names by code and whose own file lacks them (a line
// cut from a well-formed file), and codes read twice in a file where each
// must be unique. Saving the kinds then would write the naming rows without
// what they name, or the repeated rows as rows of their own.
#pragma once

#include <string>
#include <vector>

namespace kvr {

struct MissingRecords {
    int loadNumber = 0;              // the kind whose file lacks the records
    std::vector<int> namedBy;        // load numbers of the kinds naming them, in load order
    std::vector<std::string> codes;  // the codes named and absent, each once, as read
};

// By load number of the lacking kind (teachers, rooms, subjects, special
// subjects), among the kinds up to lastLoad; "none" codes are never missing.
std::vector<MissingRecords> FindMissingRecords(int lastLoad);

struct RepeatedCodes {
    int loadNumber = 0;
    std::vector<std::string> codes;  // each code read more than once, once
};

// Kinds up to lastLoad whose table holds a record code twice (continuation
// rows have no code of their own).
std::vector<RepeatedCodes> FindRepeatedCodes(int lastLoad);

}  // namespace kvr
