// The piece screens on a generated school of 999 teachers, 100 classes and
// 9,900 piece rows: opening the teacher counts (relink, recount, every
// row), one teacher's detail list, and the page table of the teacher print.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "construction/piece_lists.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/code_indexes.h"
#include "data/data_model.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/piece_count_pages.h"
#include "master/piece_counts.h"
#include "master/piece_detail.h"

namespace kvr::bench {
namespace {

constexpr int kTeachers = 999;
constexpr int kClasses = 100;
constexpr int kPiecesPerClass = 99;

// The kind letter and nine zero-padded digits make ten characters, so number 7 of kind 'T' becomes
// T000000007 and codes of one kind sort as text in number order.
void Code(char* field, char kind, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%09d", kind, number);
    CopyCode(field, text);
}

// Fills the tables once per process. The three benchmarks share the result, and the first to run
// builds it before its timing loop starts. The maxima have to be set before AllocDataModel, and
// the teachers, classes, room and subjects come before the pieces that refer to them.
void BuildSchool() {
    static bool built = false;
    if (built) return;
    built = true;
    g_maxTeachers = kTeachers;
    g_maxClasses = kClasses;
    g_maxSubjects = kTeachers + 1;
    g_maxRooms = 10;
    g_maxNameDictEntries = 100;
    // 11 days of 9 periods: room for 99 pieces of every class.
    g_weekMode = 1;
    g_daysPerCycle = 11;
    g_periodsPerDay = 9;
    AllocDataModel();
    char code[11];
    for (int t = 1; t <= kTeachers; ++t) {
        TeacherRec rec{};
        Code(code, 'T', t);
        AppendTeacherWithCode(code, &rec);
        // Relies on teacher t having landed at row t, counted from 1.
        g_teachers[t - 1].weeklyLoad = 10;
    }
    for (int c = 1; c <= kClasses; ++c) {
        SchoolClassRec rec{};
        Code(code, 'C', c);
        AppendClassWithCode(code, &rec);
    }
    RoomRec room{};
    AppendRoomWithCode("R000000001", &room);
    for (int s = 1; s <= kTeachers; ++s) {
        SubjectRec rec{};
        // Subject s belongs to teacher s alone, so a teacher's pieces are exactly the pieces of
        // one subject.
        Code(rec.code, 'L', s);
        CopyCode(rec.subjectNameCode, "L000000001");
        SetNoneCode(rec.subjectAreaCode, 'S');
        Code(rec.teacherCode, 'T', s);
        CopyCode(rec.roomCode, "R000000001");
        rec.rowCount = 1;
        rec.classCount = 1;
        rec.consecutiveLength = 1;
        rec.units = 1;
        AppendSubject(rec);
    }
    RefreshCodeIndexes();
    int number = 0;
    for (int c = 1; c <= kClasses; ++c) {
        for (int k = 0; k < kPiecesPerClass; ++k) {
            PieceRec rec{};
            char text[16];
            std::snprintf(text, sizeof text, "P%04d", ++number);
            CopyCode(rec.code, text);
            // Takes the subjects in turn and wraps after 999: class 1 starts at 99 % 999 + 1 =
            // 100, and the 99 pieces of a class all have different teachers. Over the 9,900 pieces
            // each teacher gets nine or ten.
            const int subject = (c * kPiecesPerClass + k) % kTeachers + 1;
            std::memcpy(rec.subjectCode, g_subjects[subject - 1].code, kCodeLength);
            // The index is the subject's 1-based row and must name the same subject as the code
            // copied above. classIndex and classCode pair up in the same way.
            rec.subjectIndex = subject;
            rec.classRows = 1;
            Code(rec.classCode, 'C', c);
            rec.classIndex = c;
            AppendPiece(rec);
        }
    }
}

// PreparePieceCounts is repeated in every iteration, so its cost is timed together with the
// formatting of the rows.
void BM_OpenTeacherCounts(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state) {
        PreparePieceCounts(kPiecesByTeacher);
        for (int t = 1; t <= g_teacherCount; ++t)
            benchmark::DoNotOptimize(FormatPieceCountRow(kPiecesByTeacher, t));
    }
    state.counters["pieceRows"] = g_pieceCount;
}
BENCHMARK(BM_OpenTeacherCounts)->Unit(benchmark::kMillisecond);

void BM_TeacherDetailList(benchmark::State& state) {
    BuildSchool();
    g_pieceDetailRow = 500;
    for (auto _ : state) {
        CollectDetailPieces(kPieceDetailOfTeacher);
        // Bound after the collection, so the row count and the lines below belong to the list just
        // collected.
        const PieceList& list = g_pieceLists[0];
        for (int row = 0; row < PieceDetailRowCount(list, true); ++row) {
            const int index = ListedPieceOfRow(list, row, true);
            benchmark::DoNotOptimize(FormatPieceDetailRow(
                list.pieces[static_cast<std::size_t>(index)], PieceLineOfRow(list, row, true)));
        }
    }
    state.counters["listed"] = g_pieceLists[0].Count();
}
BENCHMARK(BM_TeacherDetailList)->Unit(benchmark::kMillisecond);

void BM_TeacherPrintPageTable(benchmark::State& state) {
    BuildSchool();
    // Declared outside the loop so that the last iteration's page count is still there for the
    // counter.
    std::size_t pages = 0;
    for (auto _ : state) pages = BuildPieceCountPageTable(kPiecesByTeacher, 57).size();
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_TeacherPrintPageTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
