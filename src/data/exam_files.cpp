#include "data/exam_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_line_reader.h"
#include "base/host.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/exam_timetable.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/fixed_line.h"
#include "data/name_code_file.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

struct ExamTimetableCopy {
    std::vector<int> subjects;
    std::vector<int> supervisors;
    std::vector<NameDictEntry> slots;
    int slotCount = 0;
    int dictionaryModified = 0;
};

ExamTimetableCopy CopyExamTimetable() {
    ExamTimetableCopy copy;
    const std::size_t cells = static_cast<std::size_t>(g_maxClasses) * (kExamSlotsPerRow + 1);
    if (g_examSubjects != nullptr) copy.subjects.assign(g_examSubjects, g_examSubjects + cells);
    if (g_examSupervisors != nullptr)
        copy.supervisors.assign(g_examSupervisors, g_examSupervisors + cells);
    for (int n = 0; n < g_nameDictCount; ++n)
        if (g_nameDict[n].code[0] == 'D') copy.slots.push_back(g_nameDict[n]);
    copy.slotCount = g_examSlotCount;
    copy.dictionaryModified = g_nameDictModified;
    return copy;
}

void RestoreExamTimetable(const ExamTimetableCopy& copy) {
    ClearExamTimetable();
    std::copy(copy.subjects.begin(), copy.subjects.end(), g_examSubjects);
    std::copy(copy.supervisors.begin(), copy.supervisors.end(), g_examSupervisors);
    for (const NameDictEntry& slot : copy.slots) {
        const std::string code(slot.code, 10);
        InsertNameDictEntry(code.c_str(), std::string_view(slot.name, 10),
                            std::string_view(slot.abbreviation, 5));
    }
    g_examSlotCount = copy.slotCount;
    g_nameDictModified = copy.dictionaryModified;
}

constexpr int kTimetablePart = 0;  // .SKN
constexpr int kNamePart = 1;       // .SKD
constexpr int kLineWidth = 256;
constexpr int kExamClass = 11, kExamSubject = 22, kExamTeacher = 33;
constexpr const char* kReadText = "時間割ファイル読み込み中";
constexpr const char* kWriteText = "時間割ファイル書き込み中";

// A text file of the exam pair, closed on every path.
class TextFile {
  public:
    explicit TextFile(const std::string& path) : file_(path) {}

    // 0 with the header read, 1 missing or empty, 2 bad header.
    int OpenHeader() {
        if (file_.get() == nullptr || Next() == nullptr) return 1;
        return CheckDataFileHeader(std::string_view(line_, kLineWidth)) < 0 ? 2 : 0;
    }
    const char* Next() {
        return file_.get() != nullptr ? ReadFixedLine(line_, kLineWidth, file_.get()) : nullptr;
    }
    std::string_view Line() const { return {line_, kLineWidth}; }

  private:
    OpenedFile file_;
    char line_[kLineWidth];
};

bool IsBlankCode(const char* code) {
    return std::memcmp(code, "          ", kCodeLength) == 0;
}

// 1-based positions, 0 for a blank or unknown code.
int SubjectNamePosition(const char* code) {
    if (IsBlankCode(code)) return 0;
    const int n = FindSubjectNameByCode(code, g_subjectNameCount);
    return n > 0 ? n : 0;
}

int TeacherPosition(const char* code) {
    if (IsBlankCode(code)) return 0;
    const int n = FindTeacherByCode(code);
    return n > 0 ? n : 0;
}

// The code of the row at a 1-based position, blank when there is no such row.
template <class Rec>
void CodeAt(char* code, const Rec* rows, int count, int position) {
    if (rows != nullptr && position >= 1 && position <= count) {
        std::memcpy(code, rows[position - 1].code, kCodeLength);
    } else {
        std::memset(code, ' ', kCodeLength);
    }
}

int Total() {
    return g_examSlotCount * g_classCount + 1;
}

int ReadCells(std::string_view folder, std::string_view name) {
    if (g_examSubjects == nullptr || g_examSupervisors == nullptr) return 1;
    MakeExamTimetablePaths(folder, name, kTimetablePart);
    TextFile file(g_dataPath);
    const int opened = file.OpenHeader();
    if (opened != 0) return opened;
    int done = 0, unknownSlots = 0;
    while (file.Next() != nullptr) {
        const LineFields f(file.Line());
        char slotCode[kCodeLength], classCode[kCodeLength], subject[kCodeLength],
            teacher[kCodeLength];
        f.Code(slotCode, 0, false);
        f.Code(classCode, kExamClass, false);
        f.Code(subject, kExamSubject, false);
        f.Code(teacher, kExamTeacher, false);
        CurrentHost().StepProgress(++done < Total() ? done : Total(), Total());
        // A line of a slot the name file does not hold has no cell to go to.
        const int slot = FindExamSlot(slotCode);
        const int cls = FindClassByCode(classCode);
        if (slot < 0) ++unknownSlots;
        if (slot < 0 || cls < 1) continue;
        const int cell = ExamCellIndex(cls - 1, slot);
        g_examSubjects[cell] = SubjectNamePosition(subject);
        g_examSupervisors[cell] = TeacherPosition(teacher);
    }
    if (unknownSlots > 0) {
        CurrentHost().ShowText("試験時間割ファイル(" + std::string(name) + ".SKN)に、" +
                                   std::string(name) + ".SKD にない試験時間の行が" +
                                   std::to_string(unknownSlots) +
                                   "行ありました。この行は使用しません。",
                               "試験ファイル読込", MessageIcon::kWarning);
    }
    return 0;
}

// The mark of a pair whose two temporary files are complete and are put in
// place together: while it is there, the pair on disk may be part old, part
// new, and the next read finishes the commit first.
std::string PairMark(std::string_view folder, std::string_view name) {
    return JoinFolder(folder, name) + ".SK$";
}

// Puts one part in place, its data file becoming the backup; every step can
// be made again, and a failed one keeps the temporary file for the retry.
bool CommitPart(const std::string& data, const std::string& bak, const std::string& tmp) {
    if (!FileExists(tmp)) return true;
    if (PathExists(data) && !LinkOrCopyFileOver(data, bak)) return false;
    return RenameFile(tmp, data);
}

// Commits each temporary file of the pair still there; the mark goes last.
bool CommitMarkedPair(std::string_view folder, std::string_view name) {
    for (const int part : {kNamePart, kTimetablePart}) {
        MakeExamTimetablePaths(folder, name, part);
        if (!CommitPart(g_dataPath, g_bakPath, g_tmpPath)) return false;
    }
    return SyncFolder(folder) && RemoveFile(PairMark(folder, name));
}

// What an interrupted write of the pair left: a marked pair is finished,
// temporary files without the mark (a pair never complete) are removed.
void FinishPair(std::string_view folder, std::string_view name) {
    // A mark never made whole (its own temporary file) marks nothing.
    const std::string markMaking = PairMark(folder, name) + "$";
    if (FileExists(markMaking)) RemoveFile(markMaking);
    // A new backup that had yet to move over the old one: the old one stands.
    for (const int part : {kNamePart, kTimetablePart}) {
        MakeExamTimetablePaths(folder, name, part);
        const std::string backupMaking = TemporaryBeside(g_bakPath);
        if (FileExists(backupMaking)) RemoveFile(backupMaking);
    }
    if (FileExists(PairMark(folder, name))) {
        CommitMarkedPair(folder, name);
        return;
    }
    for (const int part : {kNamePart, kTimetablePart}) {
        MakeExamTimetablePaths(folder, name, part);
        if (FileExists(g_tmpPath)) RemoveFile(g_tmpPath);
    }
}

int WriteCells(std::string_view folder, std::string_view name, bool commit) {
    if (g_examSubjects == nullptr || g_examSupervisors == nullptr) return kNotWritten;
    MakeExamTimetablePaths(folder, name, kTimetablePart);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int s = 0; s < g_examSlotCount; ++s) {
        const char* slotCode = ExamSlotCode(s);
        for (int c = 0; c < g_classCount && slotCode != nullptr; ++c) {
            const int cell = ExamCellIndex(c, s);
            const int subject = g_examSubjects[cell];
            const int teacher = g_examSupervisors[cell];
            CurrentHost().StepProgress(c + g_classCount * s, Total());
            if (subject == 0 && teacher == 0) continue;
            char subjectCode[kCodeLength], teacherCode[kCodeLength];
            CodeAt(subjectCode, g_subjectNames, g_subjectNameCount, subject);
            CodeAt(teacherCode, g_teachers, g_teacherCount, teacher);
            writer.WriteLine(
                FormatExamCellLine(slotCode, g_classes[c].code, subjectCode, teacherCode));
        }
    }
    return commit ? writer.Finish() : writer.FinishUncommitted();
}

}  // namespace

std::string FormatExamCellLine(const char* slotCode, const char* classCode,
                               const char* subjectNameCode, const char* teacherCode) {
    FixedLine line;
    line.Code(0, slotCode, kCodeLength);
    line.Comma(kExamClass - 1).Code(kExamClass, classCode, kCodeLength);
    line.Comma(kExamSubject - 1).Code(kExamSubject, subjectNameCode, kCodeLength);
    line.Comma(kExamTeacher - 1).Code(kExamTeacher, teacherCode, kCodeLength);
    return line.str();
}

int WriteExamNameFile(std::string_view folder, std::string_view name, bool commit) {
    MakeExamTimetablePaths(folder, name, kNamePart);
    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int n = 0; n < g_nameDictCount; ++n) {
        if (g_nameDict[n].code[0] == 'D') writer.WriteLine(FormatNameCodeLine(g_nameDict[n]));
    }
    return commit ? writer.Finish() : writer.FinishUncommitted();
}

int WriteExamTimetableFile(std::string_view folder, std::string_view name) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    FinishPair(folder, name);
    CurrentHost().BeginProgress(kWriteText);
    // The two files are one timetable: both are written whole first, and
    // only then, marked as a pair, put in place.
    int result = WriteExamNameFile(folder, name, false);
    if (result == kWritten) result = WriteCells(folder, name, false);
    if (result == kWritten) {
        std::vector<std::string> temps;
        for (const int part : {kNamePart, kTimetablePart}) {
            MakeExamTimetablePaths(folder, name, part);
            temps.push_back(g_tmpPath);
        }
        const std::vector<bool> synced = SyncFiles(temps);
        const bool marked = synced[0] && synced[1] && WriteFileOver(PairMark(folder, name), "") &&
                            SyncFolder(folder);
        if (!marked) result = kWriteFailed;
        // A marked pair that could not be put in place is tried once more.
        if (marked && !CommitMarkedPair(folder, name)) FinishPair(folder, name);
        if (FileExists(PairMark(folder, name))) result = kWriteFailed;
    }
    // A pair never marked is no pair: its temporary files go.
    FinishPair(folder, name);
    CurrentHost().EndProgress();
    if (result == kWritten) g_examModified = 0;
    return result;
}

int ReadExamNameFile(std::string_view folder, std::string_view name) {
    MakeExamTimetablePaths(folder, name, kNamePart);
    TextFile file(g_dataPath);
    const int opened = file.OpenHeader();
    if (opened != 0) return opened;
    // The slots never reach the dictionary file: loading them must not lose
    // nor invent a pending save of the user's own names.
    const int modified = g_nameDictModified;
    bool oldLine = false;
    int result = 0;
    while (file.Next() != nullptr) {
        const std::string_view line = file.Line();
        if (line[0] == ' ') continue;
        NameDictEntry entry;
        const bool old = ParseNameCodeLine(&entry, line) == 1;
        if (entry.code[0] != 'D' || FindNameDictEntry(entry.code, g_nameDictCount) >= 0) continue;
        // A row of cells has room for kMaxExamSlots slots; further ones are dropped.
        if (g_examSlotCount >= kMaxExamSlots) break;
        if (AppendNameDictEntry(entry.code, std::string_view(entry.name, sizeof entry.name),
                                std::string_view(entry.abbreviation, sizeof entry.abbreviation)) <
            0) {
            result = -1;
            break;
        }
        ++g_examSlotCount;
        oldLine = oldLine || old;
    }
    const int before = g_nameDictCount;
    EnsureNoneNameEntries();
    const bool added = g_nameDictCount != before;
    SortNameDict();
    g_nameDictModified = modified != 0 || oldLine || added ? 1 : 0;
    return result;
}

int ReadExamTimetableFile(std::string_view folder, std::string_view name) {
    FinishPair(folder, name);
    // A file that cannot be read leaves the timetable in memory as it was.
    const ExamTimetableCopy before = CopyExamTimetable();
    ClearExamTimetable();
    int result = ReadExamNameFile(folder, name);
    if (result == 0) {
        CurrentHost().BeginProgress(kReadText);
        result = ReadCells(folder, name);
        CurrentHost().EndProgress();
    }
    if (result == 0) {
        g_examModified = 0;
    } else {
        RestoreExamTimetable(before);
    }
    return result;
}

}  // namespace kvr
