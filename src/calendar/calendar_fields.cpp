/*
 * Converts between values and the fixed-width, blank-padded fields of the calendar files, which
 * have no terminating null. Numbers are formatted in a local buffer and only the field's own bytes
 * copied, so that the null does not overwrite the neighbouring field. ConvertOldSubjectField
 * searches the special subject table, which must be filled beforehand.
 */
#include "calendar/calendar_fields.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "data/special_subject_rec.h"
#include "data/tables.h"

namespace kvr {

bool ReadFieldNumber(std::string_view field, int* value) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && field[i] == '-') {
        negative = true;
        ++i;
    }
    int number = 0, digits = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
        number = number * 10 + (field[i] - '0');
        ++digits;
        ++i;
    }
    while (i < field.size() && field[i] == ' ') ++i;
    // A blank field or anything after the number fails, and value then keeps what it held.
    if (digits == 0 || i != field.size()) return false;
    *value = negative ? -number : number;
    return true;
}

void WriteFieldNumber(int value, char* field3) {
    char text[16];
    // Values from -99 to 999 fit the three characters.
    std::snprintf(text, sizeof text, "%3d", value);
    std::memcpy(field3, text, 3);
}

void ConvertOldSubjectField(char* subjectCode10) {
    const char kind = subjectCode10[0];
    // A letter L or J with a digit after it is already a code.
    if ((kind == 'L' || kind == 'J') && subjectCode10[1] >= '0' && subjectCode10[1] <= '9') return;
    // A blank field could otherwise match a row with a blank name.
    if (std::string_view(subjectCode10, 8).find_first_not_of(' ') == std::string_view::npos) return;
    for (int n = 0; n < g_specialSubjectCount; ++n) {
        const SpecialSubjectRec& rec = g_specialSubjects[n];
        // Member rows carry no name of their own.
        if (rec.code[0] != 'J' || rec.code[1] < '0' || rec.code[1] > '9') continue;
        if (std::memcmp(rec.name, subjectCode10, sizeof rec.name) != 0) continue;
        std::memcpy(subjectCode10, rec.code, 10);
        return;
    }
}

void StoreField(char* field, int n, std::string_view text) {
    CopyTextDbcsSafe(field, text, n);
}

std::string TrimmedField(const char* field, int n) {
    std::string text(field, static_cast<std::size_t>(n));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void StoreSeqNo(char* seqNo4, int value) {
    char text[16];
    // Left-aligned, 7 becomes "7" and three blanks; SeqNoValue stops at the first blank, so a
    // leading one gives 0.
    std::snprintf(text, sizeof text, "%-4d", value);
    std::memcpy(seqNo4, text, 4);
}

int SeqNoValue(const char* seqNo4) {
    int value = 0;
    for (int i = 0; i < 4 && seqNo4[i] >= '0' && seqNo4[i] <= '9'; ++i)
        value = value * 10 + (seqNo4[i] - '0');
    return value;
}

}  // namespace kvr
