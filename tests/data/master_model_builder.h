// Small models built record by record for the tests of the master kinds.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace kvr::test {

// Each returns the 1-based row of the record (for blocks, of the head).
int AddName(const char* code, const char* name = "name", const char* abbreviation = "ab");
int AddGrade(const char* code);
int AddMeeting(const char* code);
int AddDuty(const char* code);
int AddClass(const char* code, const char* grade = "G999999999");
int AddTeacher(const char* code);
int AddRoom(const char* code, int capacity = 1);
// One row per teacher, each with its room.
int AddSubject(const char* code, std::initializer_list<std::pair<const char*, const char*>> rows,
               int length = 1, int units = 1);
int AddSpecialSubject(const char* code, std::initializer_list<const char*> members, int length = 1,
                      int hours = 1);
int AddPiece(const char* code, const char* subject, std::initializer_list<const char*> classes);

// The sample data set's folder, and a copy of it in a scratch folder.
std::string SampleFolder();
void CopySampleTo(const std::string& folder);
// Loads a data set as the program starts on it: the basic settings, the
// model sized by them, then every master-data kind of the junior-high
// edition in load order. Returns the number of kinds that did not load.
int LoadDataSet(const std::string& folder);
// Loads a data-set file as one of its kind: the header and the lines given.
void WriteDataFile(const std::string& path, const std::string& lines, char version = 'G');

// Whether the code stands in any field of any table.
bool IsReferencedAnywhere(const char* code);

}  // namespace kvr::test
