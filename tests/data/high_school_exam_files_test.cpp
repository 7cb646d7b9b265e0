// Exam-timetable files: slots and cells come back as they were written, the
// slots live in the dictionary only while loaded, and damaged files never
// write outside the cells of their slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/code.h"
#include "data/data_model.h"
#include "data/exam_files.h"
#include "data/exam_timetable.h"
#include "data/name_code_file.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "failing_operation.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

const std::string kHeader = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";

// An exam timetable is a pair of files, EXAM.SKD for the slots and EXAM.SKN for the cells. In
// memory a slot is a name-dictionary entry whose code starts with D, and a cell is a subject and a
// supervisor for one class in one slot. The cells hold 1-based table rows, 0 for empty, while the
// files hold codes; SetUp therefore adds classes, teachers and subjects for the codes to be found
// in.
class ExamFiles : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (const char* c : {"C000000001", "C000000002", "C000000003", "C000000004"}) AddClass(c);
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AppendSubjectName("L000000001", "kokugo", "koku", 1, 1);
        AppendSubjectName("L000000002", "sugaku", "su", 1, 1);
        AddName("C000000001");
        EnsureNoneNameEntries();
        SortNameDict();
        g_nameDictModified = 0;
        g_examSlotCount = 0;
        // Set to 1 so that a successful write or read shows by bringing it to 0, and a refused one
        // by leaving it.
        g_examModified = 1;
    }
    void TearDown() override {
        // The slot count and the mark are globals, so they are cleared here lest the next test
        // begin with the slots of this one.
        g_examSlotCount = 0;
        g_examModified = 0;
        ModelTest::TearDown();
    }

    // Three slots in the dictionary, as the exam screen makes them.
    void AddSlots(int n = 3) {
        for (int s = 1; s <= n; ++s) {
            char code[12];  // room for a sign the format cannot rule out
            std::snprintf(code, sizeof code, "D%09d", s);
            InsertNameDictEntry(code, "slot", "s");
        }
        // The count is set by hand, as inserting dictionary entries does not make them slots of
        // the timetable. The dictionary mark is cleared after the insertions because slots are not
        // edits to be saved with the dictionary.
        g_examSlotCount = n;
        g_nameDictModified = 0;
    }
    // Class and slot are both 0-based. A reference is returned, so that tests fill a cell and
    // check it through the same call.
    static int& Subject(int cls, int slot) { return g_examSubjects[ExamCellIndex(cls, slot)]; }
    static int& Supervisor(int cls, int slot) {
        return g_examSupervisors[ExamCellIndex(cls, slot)];
    }
    static int DictEntriesOfKind(char kind) {
        int n = 0;
        for (int i = 0; i < g_nameDictCount; ++i) n += g_nameDict[i].code[0] == kind ? 1 : 0;
        return n;
    }
};

TEST_F(ExamFiles, WrittenAndReadBackRestoresSlotsAndCells) {
    AddSlots();
    Subject(0, 0) = 1;
    Supervisor(0, 0) = 2;
    Supervisor(3, 2) = 1;  // a supervisor without a subject
    TempFolder folder;
    ASSERT_EQ(WriteExamTimetableFile(folder.path(), "EXAM"), 0);
    EXPECT_EQ(g_examModified, 0);
    // A cell line holds slot, class, subject and supervisor, with ten spaces for a value that is
    // missing. The second slot has no filled cell and so no line.
    EXPECT_EQ(ReadBytes(folder.File("EXAM.SKN")),
              kHeader + "D000000001,C000000001,L000000001,T000000002\r\n" +
                  "D000000003,C000000004,          ,T000000001\r\n");

    // Clears the cells and takes the slots out of the dictionary, so what is found after the read
    // can only come from the files.
    ClearExamTimetable();
    EXPECT_EQ(DictEntriesOfKind('D'), 0);
    g_examModified = 1;
    ASSERT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
    // The second slot comes back although no cell line names it, because the slots are read from
    // EXAM.SKD.
    EXPECT_EQ(g_examSlotCount, 3);
    EXPECT_EQ(DictEntriesOfKind('D'), 3);
    EXPECT_EQ(CodeText(ExamSlotCode(2)), "D000000003");
    EXPECT_EQ(Subject(0, 0), 1);
    EXPECT_EQ(Supervisor(0, 0), 2);
    EXPECT_EQ(Subject(3, 2), 0);
    EXPECT_EQ(Supervisor(3, 2), 1);
    EXPECT_EQ(g_examModified, 0);
    // Reading puts three entries into the dictionary and must not mark it as changed for that.
    EXPECT_EQ(g_nameDictModified, 0);

    // The dictionary file never holds the slots.
    ASSERT_EQ(WriteNameCodeFile(folder.path(), "KVRCODB0"), 0);
    EXPECT_EQ(ReadBytes(folder.File("KVRCODB0.DAT")).find("D0000"), std::string::npos);
}

TEST_F(ExamFiles, ReadingKeepsUnsavedDictionaryEdits) {
    TempFolder folder;
    WriteBytes(folder.File("EXAM.SKD"), kHeader + "D000000001,slot      ,s    \r\n");
    WriteBytes(folder.File("EXAM.SKN"), kHeader);
    // Clearing the mark after a read would lose the user's edits, and setting it would ask for a
    // needless save, so both starting values are tried.
    for (int before : {0, 1}) {
        g_nameDictModified = before;
        ASSERT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
        EXPECT_EQ(g_nameDictModified, before);
    }
}

TEST_F(ExamFiles, ALineOfAnUnknownSlotIsSkipped) {
    TempFolder folder;
    WriteBytes(folder.File("EXAM.SKD"), kHeader + "D000000001,slot      ,s    \r\n");
    // The first line is good, the second names a slot missing from EXAM.SKD and the third an
    // unknown class. Had either of the last two been stored in the first cell, it would hold 2
    // instead of 1.
    WriteBytes(folder.File("EXAM.SKN"), kHeader +
                                            "D000000001,C000000001,L000000001,T000000001\r\n"
                                            "D000000009,C000000001,L000000002,T000000002\r\n"
                                            "D000000001,C000000009,L000000002,T000000002\r\n");
    ASSERT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
    EXPECT_EQ(Subject(0, 0), 1);
    EXPECT_EQ(Supervisor(0, 0), 1);
    // The line of the unknown slot is told; that of the unknown class names
    // a slot of the pair and is not.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("EXAM.SKN"), std::string::npos);
    EXPECT_NE(host.shown[0].text.find("1行"), std::string::npos);
}

// The pair is one timetable: a write killed or failing at any of its file
// operations leaves, once the pair is next read, the old pair or the new
// one, never the slots of one beside the cells of the other.
TEST_F(ExamFiles, AWriteKilledOrFailingAnywhereLeavesTheOldPairOrTheNew) {
    TempFolder folder;
    auto skd = [&] { return ReadBytes(folder.File("EXAM.SKD")); };
    auto skn = [&] { return ReadBytes(folder.File("EXAM.SKN")); };
    AddSlots(2);
    Subject(0, 0) = 1;
    ASSERT_EQ(WriteExamTimetableFile(folder.path(), "EXAM"), 0);
    const std::string oldSkd = skd(), oldSkn = skn();
    // The new pair differs from the old in both files, with three slots for two and other cells.
    // Otherwise a mix of the two could not be told from a whole pair.
    auto makeNew = [&] {
        ClearExamTimetable();
        AddSlots(3);
        Subject(1, 2) = 2;
        Supervisor(2, 1) = 1;
    };
    makeNew();
    auto write = [&] { WriteExamTimetableFile(folder.path(), "EXAM"); };
    // The counting run carries the write out in full, so the new contents can be read from the
    // folder right after it.
    const int operations = CountFileOperations(write);
    ASSERT_GT(operations, 4);
    const std::string newSkd = skd(), newSkn = skn();
    // Each part keeps its own backup.
    EXPECT_EQ(ReadBytes(folder.File("EXAM.SKD.BAK")), oldSkd);
    EXPECT_EQ(ReadBytes(folder.File("EXAM.SKN.BAK")), oldSkn);
    ASSERT_NE(newSkd, oldSkd);
    ASSERT_NE(newSkn, oldSkn);
    int newPairs = 0, oldPairs = 0;
    // Each operation is tried twice: once with the write cut off there, once with that operation
    // failing and the code running on.
    for (const bool kill : {true, false}) {
        for (int n = 1; n <= operations; ++n) {
            SCOPED_TRACE(std::string(kill ? "killed" : "failing") + " at " + std::to_string(n));
            // Each round starts from the old pair on disk and the new timetable in memory. Both
            // must be set up again, as the last round may have changed the files and its read
            // replaced the timetable.
            WriteBytes(folder.File("EXAM.SKD"), oldSkd);
            WriteBytes(folder.File("EXAM.SKN"), oldSkn);
            makeNew();
            EXPECT_TRUE(RunFailingAt(n, kill, write));
            host.shown.clear();
            // The files are compared only after this read, for it is the read that settles an
            // unfinished write. Between the two the folder may hold a mix, and the settling must
            // show the user no message.
            ASSERT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
            EXPECT_TRUE(host.shown.empty());
            const bool isNew = skd() == newSkd && skn() == newSkn;
            const bool isOld = skd() == oldSkd && skn() == oldSkn;
            EXPECT_TRUE(isNew || isOld);
            newPairs += isNew ? 1 : 0;
            oldPairs += isOld ? 1 : 0;
            // Once the pair has been read, no file with a '$' in its name may be left in the
            // folder.
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                const std::string name = entry.path().filename().string();
                EXPECT_EQ(name.find('$'), std::string::npos) << name;
            }
        }
    }
    // Both outcomes must occur. If all rounds ended with the old pair, for example, the loop would
    // say nothing about a write stopped after the new pair had taken hold.
    EXPECT_GT(newPairs, 0);
    EXPECT_GT(oldPairs, 0);
}

TEST_F(ExamFiles, SlotsBeyondTheRowAreDropped) {
    // The default dictionary may be too small for the slots, so its limit is raised before the
    // model is allocated again. That empties the tables, and the classes and the teacher are added
    // anew.
    g_maxNameDictEntries = 80;
    FreeDataModel();
    ASSERT_EQ(AllocDataModel(), 0);
    AddClass("C000000001");
    AddClass("C000000002");
    AddTeacher("T000000001");
    std::string slots, cells;
    // All 52 slots get a supervisor for class 1, so each slot that is dropped also has a cell line
    // that must go with it.
    for (int s = 1; s <= 52; ++s) {
        // Ten characters of code and the terminator.
        char code[11];
        std::snprintf(code, sizeof code, "D%09d", s);
        slots += std::string(code) + ",slot      ,s    \r\n";
        cells += std::string(code) + ",C000000001,          ,T000000001\r\n";
    }
    TempFolder folder;
    WriteBytes(folder.File("EXAM.SKD"), kHeader + slots);
    WriteBytes(folder.File("EXAM.SKN"), kHeader + cells);
    // Dropping slots is no error: the read still returns 0.
    ASSERT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
    EXPECT_EQ(g_examSlotCount, kMaxExamSlots);
    EXPECT_EQ(DictEntriesOfKind('D'), kMaxExamSlots);
    EXPECT_EQ(Supervisor(0, kMaxExamSlots - 1), 1);
    // Nothing of class 1 reached the row of class 2.
    for (int s = 0; s < kExamSlotsPerRow; ++s) {
        // The cells of the second class follow those of the first, so a slot number past the end
        // of a row would show up here.
        EXPECT_EQ(Subject(1, s), 0);
        EXPECT_EQ(Supervisor(1, s), 0);
    }
}

TEST_F(ExamFiles, OnlyFilledCellsAreWritten) {
    AddSlots();
    // One value is enough for a line: this test has a cell with a subject alone and one with a
    // supervisor alone. The third slot, with neither, gets no line.
    Subject(1, 0) = 2;
    Supervisor(2, 1) = 1;
    TempFolder folder;
    ASSERT_EQ(WriteExamTimetableFile(folder.path(), "EXAM"), 0);
    const std::string skn = ReadBytes(folder.File("EXAM.SKN"));
    EXPECT_EQ(skn, kHeader + "D000000001,C000000002,L000000002,          \r\n" +
                       "D000000002,C000000003,          ,T000000001\r\n");
}

TEST_F(ExamFiles, DamagedOrMissingFilesAreReported) {
    struct Case {
        const char* name;
        const char* skd;  // nullptr: no file
        const char* skn;
        int result;
    };
    // A missing or empty file gives 1 and a wrong header 2, whichever of the two files it is. The
    // cell file counts only once the slot file has passed.
    const Case cases[] = {
        {"no slot file", nullptr, "", 1},
        {"empty slot file", "", "", 1},
        {"bad slot header", "* KAVELO/2-DATA-FILE-TYPE=Z\r\n", "", 2},
        {"no cell file", "* KAVELO/2-DATA-FILE-TYPE=G\r\n", nullptr, 1},
        {"bad cell header", "* KAVELO/2-DATA-FILE-TYPE=G\r\n", "* KAVELO/2-DATA-FILE-TYPE=Z\r\n",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.skd != nullptr) WriteBytes(folder.File("EXAM.SKD"), c.skd);
        if (c.skn != nullptr) WriteBytes(folder.File("EXAM.SKN"), c.skn);
        g_examModified = 1;
        EXPECT_EQ(ReadExamTimetableFile(folder.path(), "EXAM"), c.result);
        // A failed read must not pass the timetable in memory off as saved.
        EXPECT_EQ(g_examModified, 1);
    }
}

TEST_F(ExamFiles, ADamagedFileLeavesTheTimetableAsItWas) {
    AddSlots();
    Subject(1, 2) = 2;
    Supervisor(3, 0) = 1;
    // The cast gives both list elements the same type; a bare nullptr beside a string literal
    // would leave the type of the list undecided.
    for (const char* skn : {static_cast<const char*>(nullptr), "* KAVELO/2-DATA-FILE-TYPE=Z\r\n"}) {
        SCOPED_TRACE(skn == nullptr ? "no cell file" : "bad cell header");
        TempFolder folder;
        // This header is good and the trouble lies in the cell file, which is read second. The
        // slots in memory must therefore not be replaced until both files have been accepted.
        WriteBytes(folder.File("EXAM.SKD"), kHeader + "D000000009 other     o    \r\n");
        if (skn != nullptr) WriteBytes(folder.File("EXAM.SKN"), skn);
        EXPECT_NE(ReadExamTimetableFile(folder.path(), "EXAM"), 0);
        EXPECT_EQ(g_examSlotCount, 3);
        EXPECT_EQ(DictEntriesOfKind('D'), 3);
        EXPECT_EQ(std::string(ExamSlotCode(2), 10), "D000000003");
        // The old cells must survive along with the old slots, since a cell has its meaning only
        // through its slot.
        EXPECT_EQ(Subject(1, 2), 2);
        EXPECT_EQ(Supervisor(3, 0), 1);
        EXPECT_EQ(g_nameDictModified, 0);
    }
}

TEST_F(ExamFiles, ReadOnlyWritesNothing) {
    AddSlots();
    g_envUpdate = kReadOnlyUpdate;
    TempFolder folder;
    EXPECT_EQ(WriteExamTimetableFile(folder.path(), "EXAM"), 1);
    EXPECT_FALSE(Exists(folder.File("EXAM.SKD")));
    // Nothing was saved, so the mark from SetUp has to stay.
    EXPECT_EQ(g_examModified, 1);
}

}  // namespace
}  // namespace kvr::test
