// The exam screens over 999 teachers: a repaint of the exam timetable in
// teacher rows with 49 slots filled, every row and slot in view, and the
// free-teacher list sorted by self-study count.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/canvas.h"
#include "data/classes.h"
#include "data/data_model.h"
#include "data/exam_timetable.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "exam/exam_board.h"
#include "exam/exam_cells.h"
#include "exam/exam_grid_layout.h"
#include "exam/exam_slots.h"
#include "exam/free_teachers.h"

namespace kvr::bench {
namespace {

constexpr int kTeachers = 999;
constexpr int kClasses = 60;

// Draws nothing: the figure is the grid's own work.
class NullCanvas final : public Canvas {
  public:
    void Line(int, int, int, int, Colour, LineStyle) override {}
    void FillRect(const CanvasRect&, Colour) override {}
    void Text(int, int, std::string_view, Colour) override {}
    FontMetrics Metrics() const override { return {16, 0, 8}; }
};

// Both benchmarks call this, and the static flag keeps the second call from allocating and filling
// the global tables again. The limits are set ahead of AllocDataModel.
void BuildSchool() {
    static bool built = false;
    if (built) return;
    built = true;
    g_maxTeachers = kTeachers;
    g_maxClasses = kClasses;
    // One entry for each teacher and class makes 1,059, which leaves 300 spare.
    g_maxNameDictEntries = kTeachers + kClasses + 300;
    AllocDataModel();
    for (int i = 1; i <= kTeachers; ++i) {
        // Room for the letter, nine digits and the terminating null, as in T000000001.
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i);
        AppendNameDictEntry(code, "先生", "ab");
        TeacherRec rec{};
        // Spreads 0 to 36 out of code order: teachers 1, 2 and 3 get 19, 1 and 20. Each value
        // falls to 27 teachers, so there are many ties.
        rec.supervision[0] = (i * 389) % 37;
        AppendTeacherWithCode(code, &rec);
    }
    for (int c = 1; c <= kClasses; ++c) {
        char code[11];
        std::snprintf(code, sizeof code, "C%09d", c);
        AppendNameDictEntry(code, "組", "ab");
        SchoolClassRec rec{};
        AppendClassWithCode(code, &rec);
    }
    SortNameDict();
    for (int s = 0; s < kMaxExamSlots; ++s) exam::AppendSlot("slot");
    for (int c = 0; c < kClasses; ++c) {
        // Teacher numbers start at 1, hence the added 1: class 0 in slot 1 gets 62. Within a slot
        // the classes are 7 apart and span 413, less than 999, so no teacher has two classes at
        // once.
        for (int s = 0; s < kMaxExamSlots; ++s)
            exam::SupervisorAt(c, s) = 1 + (c * 7 + s * 61) % kTeachers;
    }
}

void BM_ExamRepaintTeacherRows(benchmark::State& state) {
    BuildSchool();
    exam::ExamBoard board;
    board.SetRows(exam::ExamRows::kTeachers);
    exam::ExamGeometry g = exam::ComputeExamGeometry(board, 8, 16, 100000, 100000);
    // The computed counts are overridden so that the whole grid counts as visible. This must come
    // before ScreenBlock and PaintExamGrid, which take the geometry.
    g.visibleSlots = kMaxExamSlots + 1;
    g.visibleRows = kTeachers;
    NullCanvas canvas;
    for (auto _ : state) exam::PaintExamGrid(canvas, g, board, exam::ScreenBlock(g, board));
}
BENCHMARK(BM_ExamRepaintTeacherRows)->Unit(benchmark::kMillisecond);

// The list is built and sorted afresh on each pass. The fill gives only 60 of the 999 teachers a
// class in any one slot.
void BM_FreeTeachersBySelfStudy(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(exam::BuildFreeTeacherList(1, 1, exam::kBySelfStudy));
}
BENCHMARK(BM_FreeTeachersBySelfStudy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
