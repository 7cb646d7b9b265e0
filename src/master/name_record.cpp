/*
 * Cuts the typed name and abbreviation to their field widths, refuses a name that says nothing,
 * and otherwise writes both over the dictionary entry. The test runs on the cut name, so five
 * full-width blanks followed by a letter are refused: the ten bytes kept hold blanks alone.
 */
#include "master/name_record.h"

#include <string>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/host.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {
namespace {

// What is left of a name after every full-width blank and the leading white
// space go: empty means the name says nothing.
bool SaysNothing(std::string_view name) {
    std::string left;
    for (std::size_t i = 0; i < name.size();) {
        // Steps by whole characters so that a trail byte is not taken for a character. A lead byte
        // at the very end gives a one-byte piece, and the loop still ends.
        const std::size_t n = IsDbcsLeadByte(static_cast<unsigned char>(name[i])) ? 2 : 1;
        const std::string_view ch = name.substr(i, n);
        if (ch != "　") left += ch;
        i += n;
    }
    const std::size_t start = left.find_first_not_of(" \t\r\n");
    return start == std::string::npos;
}

}  // namespace

NameRecordResult StoreNameRecord(int position, std::string_view name,
                                 std::string_view abbreviation) {
    const std::string cutName = ToField(name, 10);
    const std::string cutAbbreviation = ToField(abbreviation, 5);
    if (SaysNothing(cutName)) {
        CurrentHost().ShowText("名称の作成に失敗しました。", "Kavelo", MessageIcon::kError);
        if (g_nameDictCount >= g_maxNameDictEntries || g_studentCount >= g_maxStudents) {
            CurrentHost().ShowNumberedMessage(97);
            return NameRecordResult::kRefusedFull;
        }
        return NameRecordResult::kRefused;
    }
    // The dictionary call counts from 1, so position 0 writes entry 1.
    SetNameDictEntry(position + 1, cutName, cutAbbreviation);
    return NameRecordResult::kStored;
}

}  // namespace kvr
