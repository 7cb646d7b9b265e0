// A copy of record tables taken before all master data are saved, so that
// the carrying of whole-year edits into the spans can compare with what the
// tables held before. Only the subject-name slot (10) is ever filled.
#pragma once

#include <cstddef>

namespace kvr {

struct SubjectNameRec;

class CTableSnapshot {
  public:
    static constexpr int kSlots = 11;
    static constexpr int kSubjectNameSlot = 10;

    CTableSnapshot();
    virtual ~CTableSnapshot();
    CTableSnapshot(const CTableSnapshot&) = delete;
    CTableSnapshot& operator=(const CTableSnapshot&) = delete;

    // Copies the whole subject-name table (every allocated record, used or
    // not) with its count and flag: 1, or 0 without memory (slot left empty).
    int TakeSubjectNames();
    int CopyTableToSnapshotSlot(int slot, const void* table, int count, int flag, int capacity,
                                std::size_t recordSize);
    // The copy in the slot, or nullptr; count and flag are 0 for an empty
    // slot or a slot number outside 0-10.
    const void* GetSlot(int slot, int* count, int* flag) const;
    const SubjectNameRec* GetSubjectNames(int* count, int* flag) const;
    void FreeSlot(int slot);

  private:
    struct Slot {
        void* copy = nullptr;
        int count = 0;
        int flag = 0;
    };
    Slot slots_[kSlots];
};

}  // namespace kvr
