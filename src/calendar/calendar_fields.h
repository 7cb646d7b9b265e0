// The fixed columns the unit and result files share: three-character
// numbers, blank-padded codes, and the subject field of files written before
// special subjects had codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// A three-character number as the files hold it: blanks, an optional '-',
// digits, blanks. False for anything else (letters, an empty field).
bool ReadFieldNumber(std::string_view field, int* value);

// "%3d" of value.
void WriteFieldNumber(int value, char* field3);

// A subject field that is no 'L' or 'J' code followed by a digit named a
// special subject by the first 8 bytes of its name: the code of the first
// special subject so named replaces it. Nothing changes when none matches.
void ConvertOldSubjectField(char* subjectCode10);

// Copies text into an n-byte field, cut at a character boundary and padded
// with blanks.
void StoreField(char* field, int n, std::string_view text);

// The n-byte field without its trailing blanks.
std::string TrimmedField(const char* field, int n);

// A left-aligned decimal key of 4 characters ("12  "); its value (0 when it
// holds no number).
void StoreSeqNo(char* seqNo4, int value);
int SeqNoValue(const char* seqNo4);

}  // namespace kvr
