/*
 * Lists, offers and renames the dictionary entries whose code starts with 'Z'. OtherNameEntries
 * gives 0-based indexes into g_nameDict, and OfferOtherName and RenameOtherName check the index
 * again, so one that no longer fits gives an empty offer or false. RenameOtherName does not ask
 * MayRenameOtherNames itself: that check is left to the caller.
 */
#include "master/other_names.h"

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "master/span_edit_rules.h"

namespace kvr {

namespace {

bool IsOtherName(int position) {
    return g_nameDict != nullptr && position >= 0 && position < g_nameDictCount &&
           g_nameDict[position].code[0] == 'Z';
}

std::string WithoutTrailingBlanks(std::string_view text) {
    std::string kept(text);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\0')) kept.pop_back();
    return kept;
}

}  // namespace

std::vector<int> OtherNameEntries() {
    std::vector<int> entries;
    for (int i = 0; g_nameDict != nullptr && i < g_nameDictCount; ++i) {
        if (g_nameDict[i].code[0] == 'Z') entries.push_back(i);
    }
    return entries;
}

bool MayRenameOtherNames() {
    if (MayEditInCurrentSpan(SCREEN_OTHER_NAMES, g_currentSpan) != 0) return true;
    CurrentHost().ShowText("期間内では変更できません。通年で変更してください。", "",
                           MessageIcon::kInformation);
    return false;
}

OtherNameOffer OfferOtherName(int position) {
    if (!IsOtherName(position)) return {};
    const NameDictEntry& entry = g_nameDict[position];
    return {WithoutTrailingBlanks(FieldText(entry.name)),
            WithoutTrailingBlanks(FieldText(entry.abbreviation))};
}

bool RenameOtherName(int position, std::string_view name, std::string_view abbreviation) {
    if (!IsOtherName(position)) return false;
    // SetNameDictEntry counts entries from 1, so position 0 goes in as 1. A nonzero result is a
    // failure and returns before the modified flag is set and the labels are synced.
    if (SetNameDictEntry(position + 1, ToField(name, 10), ToField(abbreviation, 5)) != 0)
        return false;
    g_nameDictModified = 1;
    SyncReservedNames();
    return true;
}

}  // namespace kvr
