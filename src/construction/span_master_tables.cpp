#include "construction/span_master_tables.h"

#include <string>

#include "data/code.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kNameCodeLoad = 2;
constexpr int kSubjectLoad = 7;
constexpr int kSpecialSubjectLoad = 8;
constexpr int kPieceLoad = 9;

template <typename Rec>
int FindIn(const std::vector<Rec>& table, const char* code) {
    for (std::size_t n = 0; n < table.size(); ++n) {
        if (CodesEqual(table[n].code, code)) return static_cast<int>(n) + 1;
    }
    return 0;
}

// Points one live table at a buffer of ours for the lifetime of the object
// and puts the live pointer, count and modified flag back afterwards.
template <typename Rec>
class BorrowedTable {
  public:
    BorrowedTable(Rec*& table, int& count, int& modified, std::vector<Rec>& buffer, int capacity)
        : table_(table),
          count_(count),
          modified_(modified),
          buffer_(buffer),
          savedTable_(table),
          savedCount_(count),
          savedModified_(modified) {
        buffer_.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), Rec{});
        table_ = buffer_.empty() ? nullptr : buffer_.data();
        count_ = 0;
    }
    ~BorrowedTable() {
        buffer_.resize(static_cast<std::size_t>(count_ > 0 ? count_ : 0));
        table_ = savedTable_;
        count_ = savedCount_;
        modified_ = savedModified_;
    }
    BorrowedTable(const BorrowedTable&) = delete;
    BorrowedTable& operator=(const BorrowedTable&) = delete;

  private:
    Rec*& table_;
    int& count_;
    int& modified_;
    std::vector<Rec>& buffer_;
    Rec* savedTable_;
    int savedCount_;
    int savedModified_;
};

}  // namespace

int SpanMasterTables::FindPiece(const char* code) const {
    return FindIn(pieces, code);
}

int SpanMasterTables::FindSubject(const char* code) const {
    return FindIn(subjects, code);
}

int SpanMasterTables::FindSpecialSubject(const char* code) const {
    return FindIn(specialSubjects, code);
}

KindsLoad LoadSpanMasterTables(std::string_view folder, SpanMasterTables* tables) {
    // The readers leave the names of the file they opened behind.
    const std::string dataPath = g_dataPath, bakPath = g_bakPath, tmpPath = g_tmpPath;
    const std::string spanDir = g_spanDir;
    KindsLoad load;
    {
        // The piece reader asks the subject tables for each piece's kind, so
        // all four are borrowed until the last file is read.
        BorrowedTable<NameDictEntry> names(g_nameDict, g_nameDictCount, g_nameDictModified,
                                           tables->names, g_maxNameDictEntries);
        BorrowedTable<SubjectRec> subjects(g_subjects, g_subjectCount, g_subjectsModified,
                                           tables->subjects, g_maxSubjects);
        BorrowedTable<SpecialSubjectRec> specials(g_specialSubjects, g_specialSubjectCount,
                                                  g_specialSubjectsModified,
                                                  tables->specialSubjects, g_maxSpecialSubjects);
        BorrowedTable<PieceRec> pieces(g_pieces, g_pieceCount, g_piecesModified, tables->pieces,
                                       g_pieceCapacity);
        // Read as the start reads the kinds: a file there that cannot be
        // read whole is not taken for a span without lessons.
        g_spanDir = std::string(folder);
        load =
            LoadKindsChecked({kNameCodeLoad, kSubjectLoad, kSpecialSubjectLoad, kPieceLoad}, false);
    }
    g_spanDir = spanDir;
    g_dataPath = dataPath;
    g_bakPath = bakPath;
    g_tmpPath = tmpPath;
    return load;
}

}  // namespace kvr
