// The shared-entry export: the chosen shareable kinds of the data folder
// written into another folder as copies of their data files and as extracts
// (base_K.KVRI) holding only the records of one kind.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvr {

enum SharedKind {
    kSharedSubjectNames,
    kSharedSchool,
    kSharedSubjectAreas,
    kSharedMeetings,
    kSharedGradesClasses,
    kSharedRooms,
    kSharedKinds,
};
using SharedKindChoice = std::array<bool, kSharedKinds>;

// The kind's name in the program's lists ("会議情報").
const char* SharedKindListName(int kind);

// The extract of a data file's bytes: its header line, for an attribute
// file the settings line "week,saturday,days,periods", then every record of
// the kind (code lines beginning with letter; attribute records beginning
// with prefix, each with its continuation lines). CR LF line ends.
std::string ExtractCodeLines(std::string_view bytes, char letter);
std::string ExtractAttributeRecords(std::string_view bytes, std::string_view prefix);

// Asks and writes as 書出し does, telling every refusal and the result. 1
// written, 0 refused or failed.
int ExportSharedKinds(std::string_view dataFolder, std::string_view target,
                      const SharedKindChoice& chosen);

}  // namespace kvr
