// The annual-credit list kvrylnb0.dat: per subject name its annual figure
// and the range of reference figures, which the span division proposes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

inline constexpr char kAnnualCreditFileName[] = "kvrylnb0.dat";

struct AnnualCreditRec {
    std::string code;
    std::int32_t annual = 0;
    std::int32_t low = 0;
    std::int32_t high = 0;
};

class CAnnualCreditList {
  public:
    // The records of the file, a code at most once (the first is kept), a
    // line of fewer than four fields passed over, a field that is no number
    // read as 0. 1 read; 0 when the file is missing, empty or its header
    // fails (the list is then empty).
    int Read(std::string_view path);
    // Reads kvrylnb0.dat of the folder.
    int Load(std::string_view folder);
    // The record of the code (compared on its first 10 characters), or
    // nullptr.
    const AnnualCreditRec* Find(std::string_view code) const;
    const std::vector<AnnualCreditRec>& Records() const { return records_; }

  private:
    std::vector<AnnualCreditRec> records_;
};

// The reference figures as column 1 of the division grid shows them: "2"
// when both are equal, else "2-4".
std::string ReferenceText(const AnnualCreditRec& rec);

}  // namespace kvr
