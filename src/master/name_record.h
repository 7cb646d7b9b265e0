// Storing the name and abbreviation typed into the name-record dialog over
// one name-dictionary entry (a student's, from the student subjects screen).
#pragma once

#include <string_view>

namespace kvr {

enum class NameRecordResult {
    kStored,
    kRefused,      // an empty name: told, the dialog stays on its name box
    kRefusedFull,  // an empty name with a full table: told, the dialog closes
};

// position: the entry's 0-based place in the dictionary. The name is cut to
// 10 bytes and the abbreviation to 5, never through a character; a name of
// nothing but blanks (full-width ones too) changes nothing.
NameRecordResult StoreNameRecord(int position, std::string_view name,
                                 std::string_view abbreviation);

}  // namespace kvr
