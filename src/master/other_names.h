// その他名称 (screen 102) and its dialog: the reserved 'Z' entries of the name
// dictionary (weekdays, periods, blocked-time kinds) renamed in place; the
// label tables follow at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The 0-based dictionary positions of the 'Z' entries, in dictionary order.
std::vector<int> OtherNameEntries();

// Whether the entries may be renamed now; the refusal inside a span is shown.
bool MayRenameOtherNames();

struct OtherNameOffer {
    std::string name;          // the whole 10-byte name
    std::string abbreviation;  // the whole 5-byte abbreviation
};
// What the dialog offers for the entry at a dictionary position: every byte
// it holds, trailing blanks left off, so that registering it unchanged keeps
// the entry as it was.
OtherNameOffer OfferOtherName(int position);

// Stores the texts (cut between characters and blank-padded to 10 and 5
// bytes) into the entry and makes the label tables take them. False for a
// position that is no 'Z' entry.
bool RenameOtherName(int position, std::string_view name, std::string_view abbreviation);

}  // namespace kvr
