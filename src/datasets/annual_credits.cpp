/*
 * Parses comma-separated lines of a code and three figures into records, searched one after
 * another. Load builds the path for Read, which checks the header line, then splits, trims and
 * converts each later line, using Find to drop repeated codes.
 */
#include "datasets/annual_credits.h"

#include <charconv>

#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::int32_t Number(std::string_view text) {
    text = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed field must be a number that fits: "12a" stops at the a and gives 0, as do
    // an empty field and an overflow.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        // With no comma left this takes the rest, so "a,,3" gives three fields, the middle one
        // empty, and an empty line gives one.
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

std::string_view CodeKey(std::string_view code) {
    return code.substr(0, 10);
}

}  // namespace

int CAnnualCreditList::Read(std::string_view path) {
    records_.clear();
    CTextFileReader reader;
    if (reader.Open(path) != 0) return 0;
    std::string line;
    if (reader.NextLine(&line) != 1 || CheckDataFileHeader(line) < 0) return 0;
    while (reader.NextLine(&line) == 1) {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() < 4) continue;
        AnnualCreditRec rec;
        // Copied, since the fields are views into line, which the next NextLine overwrites.
        rec.code = std::string(Trimmed(fields[0]));
        if (Find(rec.code) != nullptr) continue;
        rec.annual = Number(fields[1]);
        rec.low = Number(fields[2]);
        rec.high = Number(fields[3]);
        records_.push_back(std::move(rec));
    }
    return 1;
}

int CAnnualCreditList::Load(std::string_view folder) {
    return Read(JoinFolder(folder, kAnnualCreditFileName));
}

const AnnualCreditRec* CAnnualCreditList::Find(std::string_view code) const {
    for (const AnnualCreditRec& rec : records_)
        if (rec.code == CodeKey(code)) return &rec;
    return nullptr;
}

std::string ReferenceText(const AnnualCreditRec& rec) {
    if (rec.low == rec.high) return std::to_string(rec.low);
    // The figures keep their stored order: low 4 and high 2 give "4-2".
    return std::to_string(rec.low) + "-" + std::to_string(rec.high);
}

}  // namespace kvr
