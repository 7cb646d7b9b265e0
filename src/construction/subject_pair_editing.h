// Editing the inter-subject conditions as their screen does: the rows'
// texts, the level a double click cycles, and the picker that takes subject
// A and then subject B of one condition after another.
#pragma once

#include <string>

namespace kvr {

inline constexpr int kPairColumns = 5;
inline constexpr int kPairLevelColumn = 4;

// The text of column 0-4 of condition n (from 1); names are cut or padded
// to nameLength bytes.
std::string PairConditionCellText(int n, int column, int nameLength);
// The list's heading string.
const char* PairConditionHeadings();

// A condition whose subject B is not chosen yet.
bool IsIncompletePairCondition(int n);

// off, consider, absolute, off again; a level outside 0-2 (a damaged file)
// starts again at off. Marks the rules changed; the boards need nothing.
bool CyclePairConditionLevel(int n);

// Deletes condition n; false when there is none.
bool DeletePairCondition(int n);

// Closing the picker: a last condition with only subject A goes. True when
// one went.
bool DropIncompletePairCondition();

// The subject-name code of row (from 0) of the picker's subject list: the
// names in their order without the reserved "none" name; "" past the end.
std::string PickRowSubjectCode(int row);

enum class PairPick {
    kFirstTaken,  // subject A stored as a new condition
    kPairDone,    // subject B completed the last condition
    kTableFull,   // no room for a new condition: nothing changed
    kNoSubject,   // the row has no subject
};

// The picker's alternation between subject A and subject B.
class SubjectPairPicker {
  public:
    PairPick Pick(const std::string& subjectCode);
    bool WaitingForB() const { return waitingForB_; }

  private:
    bool waitingForB_ = false;
};

}  // namespace kvr
