// The name codes, subjects, special subjects and pieces of one span, read
// from the span's folder into tables of their own. The live tables stay as
// they are: the hours of the other spans are counted without disturbing
// what the user is editing.
#pragma once

#include <string_view>
#include <vector>

#include "data/kinds_load.h"
#include "data/name_dict_entry.h"
#include "data/piece_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"

namespace kvr {

struct SpanMasterTables {
    std::vector<NameDictEntry> names;
    std::vector<SubjectRec> subjects;
    std::vector<SpecialSubjectRec> specialSubjects;
    std::vector<PieceRec> pieces;

    // 1-based rows as in the live tables; 0 when the code is not there.
    int FindPiece(const char* code) const;
    int FindSubject(const char* code) const;
    int FindSpecialSubject(const char* code) const;
};

// Reads the four kinds of folder as the start reads its kinds, each into
// its table of tables (sized as the live ones), in the order name codes,
// subjects, special subjects, pieces: what did not load whole, the readers'
// results, and the files taken back from their backup. The live tables, counts,
// modified flags, save blocks and file paths are left exactly as they were.
KindsLoad LoadSpanMasterTables(std::string_view folder, SpanMasterTables* tables);

}  // namespace kvr
