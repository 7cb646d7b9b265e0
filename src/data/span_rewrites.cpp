/*
 * Fits a span's data files to a changed week by converting them line by line. Each public rewrite
 * hands a converter to Rewrite, which opens the old file, begins a writer on the same name and
 * calls the converter for each line, then once more with version -1. What a converter does not
 * write is gone from the new file. MakeDataFilePaths and g_dataPath are shared state, so the path
 * has to be set again before each use.
 */
#include "data/span_rewrites.h"

#include <string>

#include "base/cycle_days.h"
#include "data/attribute_file.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_files.h"
#include "data/subject_rec.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

// Reads the old file whole; 0 with its version, 1 missing, 3 empty or a bad
// header.
int OpenOld(CTextFileReader& reader, std::string_view folder, std::string_view baseName,
            int* version) {
    MakeDataFilePaths(folder, baseName);
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string header;
    if (reader.NextLine(&header) == 0) return kBadSpanFile;
    *version = CheckDataFileHeader(header);
    // A negative version marks a bad header, so the callers see only versions of 0 or more after a
    // result of 0.
    return *version < 0 ? kBadSpanFile : 0;
}

// Runs the rewrite of one file: the old lines are read first, then each is
// turned into the lines written (none to drop it).
template <class Convert>
int Rewrite(std::string_view folder, std::string_view baseName, Convert convert) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    CTextFileReader reader;
    int version = 0;
    const int opened = OpenOld(reader, folder, baseName, &version);
    // Leaving before writer.Begin keeps a missing or bad file as it is, since no output has been
    // started yet.
    if (opened != 0) return opened;
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    std::string line;
    while (reader.NextLine(&line) != 0) convert(writer, line, version);
    // No real line carries version -1, because OpenOld refuses negative versions; a converter can
    // thus tell the end from an empty line.
    convert(writer, std::string(), -1);  // the end of the file
    reader.Free();
    return writer.Finish();
}

// The length a subject line needs before it is parsed: 82 characters from version 5 on, 57 in the
// old layout. Other versions below 5 get false.
bool IsLongEnough(std::string_view line, int version) {
    return version >= 5 ? line.size() > 81 : version == kOldLayoutVersion && line.size() > 56;
}

// The highest time number an attribute may name: 8 only when the week mode is not 0 and there is
// no alternate Saturday, otherwise 10.
int SubjectAttributeLimit(int weekMode, int alternateSaturday) {
    if (weekMode == 0) return 10;
    return alternateSaturday != 0 ? 10 : 8;
}

bool IsAttributeCodeLine(std::string_view line) {
    if (line.empty()) return false;
    const char c = line[0];
    return c == 'A' || c == 'C' || c == 'G' || c == 'M' || c == 'R' || c == 'T' ||
           line.substr(0, 5) == "B0000";
}

// Days of a block in the file of the pass.
int BlockDays(int weekMode, int daysPerWeek, int alternateSaturday, int pass) {
    // Pass 0 is the first file and pass 1 its twin for the second week, which has 5 days whatever
    // alternateSaturday says. Week mode 0 ignores the pass.
    if (weekMode == 0) return daysPerWeek;
    if (pass == 1) return 5;
    return WeekDayCount(alternateSaturday);
}

// The counter written and the flag inBlock are captured by reference and so live across converter
// calls. A short block can therefore be filled only when the next code line or the end arrives.
// With 6 days, 7 periods and a block of 5 day lines, one line of a blank and seven dots is added
// then.
int RewriteAttributeFile(std::string_view folder, std::string_view baseName, int days,
                         int periods) {
    const std::string blankDay = " " + std::string(static_cast<std::size_t>(periods), '.');
    int written = 0;
    bool inBlock = false;
    return Rewrite(folder, baseName,
                   [&](DataFileWriter& writer, const std::string& line, int version) {
                       const bool end = version < 0;
                       if (end || IsAttributeCodeLine(line)) {
                           // The block before is completed with days without marks.
                           for (; inBlock && written < days; ++written) writer.WriteLine(blankDay);
                           if (end) return;
                           writer.WriteLine(line);
                           inBlock = true;
                           written = 0;
                           return;
                       }
                       // Drops lines before the first code line, lines that do not start with a
                       // blank, and days beyond the week's count.
                       if (!inBlock || line.empty() || line[0] != ' ' || written >= days) return;
                       std::string day = line.substr(0, 1 + static_cast<std::size_t>(periods));
                       // substr cuts a long day and resize fills a short one: with 7 periods, 9
                       // marks lose two and 6 marks gain one dot.
                       day.resize(1 + static_cast<std::size_t>(periods), '.');
                       writer.WriteLine(day);
                       ++written;
                   });
}

}  // namespace

int AttributeForWeek(int attribute, int weekMode, int alternateSaturday) {
    // Values from 20 up are tested with 20 taken off. At a limit of 8, both 9 and 29 give 0, while
    // 28 is returned unchanged.
    const int time = attribute >= 20 ? attribute - 20 : attribute;
    return time > SubjectAttributeLimit(weekMode, alternateSaturday) ? 0 : attribute;
}

int RewriteSpanSubjectFileAt(std::string_view folder, std::string_view baseName, int weekMode,
                             int alternateSaturday, bool dropWeekTwoHours) {
    return Rewrite(folder, baseName, [&](DataFileWriter& writer, const std::string& line, int v) {
        if (v < 0) return;
        SubjectRec rec;
        if (line.substr(0, 5) == "LCONT") {
            // Further teacher rows move to the current layout with their head.
            ParseSubjectContLine(&rec, line, v);
            writer.WriteLine(FormatSubjectLine(rec));
            return;
        }
        // Only heads that are long enough reach the parser; other lines are not written back.
        if (!IsLongEnough(line, v) || !IsSubjectHeadLine(line, v)) return;
        ParseSubjectLine(&rec, line, v);
        rec.attribute = AttributeForWeek(rec.attribute, weekMode, alternateSaturday);
        if (dropWeekTwoHours) rec.extraWeek2Hours = 0;
        writer.WriteLine(FormatSubjectLine(rec));
    });
}

int RewriteSpanSpecialSubjectFileAt(std::string_view folder, std::string_view baseName,
                                    int weekMode, int alternateSaturday, bool dropWeekTwoHours) {
    return Rewrite(folder, baseName, [&](DataFileWriter& writer, const std::string& line, int v) {
        if (v < 0 || line.size() <= 1) return;
        SpecialSubjectRec rec;
        // Has to come before the test for a plain J, because a member row starts with J too and
        // would be parsed as a head.
        if (line.substr(0, 2) == "JC") {
            ParseSpecialSubjectContLine(&rec, line);
            writer.WriteLine(FormatSpecialSubjectLine(rec));
            return;
        }
        // Lines of other kinds pass through unchanged here, while the subject converter drops
        // them.
        if (line[0] != 'J') {
            writer.WriteLine(line);
            return;
        }
        // Nothing but the attribute is fitted unless asked: the extra hours
        // of the second week stay as the file holds them, for the reader of
        // the span's cycle to take or pass over, whatever the current cycle is.
        ParseSpecialSubjectLineOfWeek(&rec, line, v, dropWeekTwoHours ? weekMode : 3);
        rec.attribute = AttributeForWeek(rec.attribute, weekMode, alternateSaturday);
        writer.WriteLine(FormatSpecialSubjectLine(rec));
    });
}

int RewriteSpanAttributeFilesAt(std::string_view folder, std::string_view baseName, int weekMode,
                                int alternateSaturday, int daysPerWeek, int periods) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    const int first = RewriteAttributeFile(
        folder, baseName, BlockDays(weekMode, daysPerWeek, alternateSaturday, 0), periods);
    // The twin is touched only after the first file is written, so a failure up to here leaves it
    // as it was.
    if (first != kWritten) return first;
    const std::string second = SecondWeekBaseName(baseName);
    // The rewrite above set the path to the first file, so it is set to the twin before the test
    // and the removal.
    MakeDataFilePaths(folder, second);
    const bool twin = FileExists(g_dataPath);
    // A twin that is not there counts as success in week mode 0; one that cannot be removed gives
    // kWriteFailed.
    if (weekMode == 0) return !twin || RemoveFile(g_dataPath) ? kWritten : kWriteFailed;
    if (!twin) return kWritten;
    return RewriteAttributeFile(folder, second,
                                BlockDays(weekMode, daysPerWeek, alternateSaturday, 1), periods);
}

}  // namespace kvr
