// What the files of a span's folder must hold after a span is made, given
// new dates or a new week, or the year is divided: the copies every record
// of their source, the files the week shapes the same records with only
// what the week cannot hold taken out. Worked out from the source files'
// text alone, so that a step that loses records cannot agree with itself.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kvr::test {

// A folder's files by upper-case name with their bytes.
using FolderBytes = std::map<std::string, std::string>;

// The regular files of a folder, backups (".BAK") aside.
FolderBytes ReadFolderBytes(const std::string& folder);
// Only the named files of a folder's bytes (any case).
FolderBytes OnlyFiles(const FolderBytes& files, const std::vector<std::string>& names);

// The files a new span takes from the current span's folder.
const std::vector<std::string>& SpanAddFiles();
// The files a divided span takes from the data set besides its subject
// names: the spans keep the data set's week, its second week too.
const std::vector<std::string>& DivisionFiles();

struct WeekCycle {
    int weekMode = 0;
    int sixDayWeeks = 1;
    int daysPerWeek = 5;
    // The folder is the current span's (or the current whole year's): its
    // lessons read again in a cycle without a second week lose the extra
    // hours of the second week.
    bool current = false;
};

// The files as fitting them to the cycle leaves them: in the subject and
// special-subject files the attributes of times the cycle does not have
// cleared, every attribute block given the cycle's days and periods (the
// second week's file gone in a weekly cycle), the basic settings with the
// cycle's days, week mode and six-day flag. Every other file as it was.
FolderBytes FittedToCycle(FolderBytes files, const WeekCycle& cycle, int periods);
// The subject file's (special false) or special-subject file's bytes with
// the first head line given that many extra hours of the second week.
std::string WithWeekTwoHours(const std::string& bytes, bool special, int hours);
// The basic-settings bytes with the cycle's lines.
std::string WithCycleLines(const std::string& basicSettings, const WeekCycle& cycle);

// The subject-name file's bytes with each listed code's units (columns
// 36-38) set as the map gives them.
std::string WithSubjectUnits(const std::string& subjectNames,
                             const std::map<std::string, int>& unitsByCode);

// Each file's records (its lines after the first) compared: a line for every
// file missing or left over and for every record a file lacks or has that
// it should not. Empty when every file holds what it should.
std::vector<std::string> RecordFaults(const FolderBytes& expected, const FolderBytes& actual,
                                      const std::string& where);

// The number of records (lines after the header) of a file's bytes.
int RecordCount(const std::string& bytes);

}  // namespace kvr::test
