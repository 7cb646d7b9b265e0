// The shared-entry export: the chosen shareable kinds of the data folder
// written into another folder as copies of their data files and as extracts
// (base_K.KVRI) holding only the records of one kind.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The list names of the chosen kinds, each on a line of its own after a
// line end, as the questions list them.
std::string SharedKindLines(const SharedKindChoice& kinds);

// The files of a kind: its data files copied whole, and its extracts, each
// from a data file (KVRCODB0, KVRATRB0, KVRATRB2) for one letter.
struct SharedExtract {
    const char* base;
    char letter;
};
struct SharedKindFiles {
    const char* listName;
    std::vector<const char*> plain;
    std::vector<SharedExtract> extracts;
};
const SharedKindFiles& SharedFilesOf(int kind);
bool IsAttributeExtract(const SharedExtract& e);
std::string SharedExtractName(const SharedExtract& e);
// The extract of the data file's bytes.
std::string SharedExtractBytes(const SharedExtract& e, std::string_view dataFileBytes);
// "week,saturday,days,periods" of the data set in memory.
std::string SharedSettingsLine();
// The lines of text without their line ends.
std::vector<std::string> TextLines(std::string_view bytes);
bool ReadWholeFile(const std::string& path, std::string* bytes);
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Asks and writes as 書出し does, telling every refusal and the result. 1
// written, 0 refused or failed.
int ExportSharedKinds(std::string_view dataFolder, std::string_view target,
                      const SharedKindChoice& chosen);

}  // namespace kvr
