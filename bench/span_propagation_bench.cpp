// A teacher added in the whole year of the large generated school carried
// into ten spans: each span's tables read, the teacher made, its files
// written, and the whole year read again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app_rules/save_all_master_data.h"
#include "base/screen_types.h"
#include "data/code_indexes.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "datasets/span_dates.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_propagation.h"
#include "school_generator.h"
#include "span_school.h"

namespace kvr::bench {
namespace {

namespace fs = std::filesystem;

// The caller owns the new node until it is linked into g_spanList, from where FreeSpanList deletes
// it. Exactly two and four bytes are copied, without a terminator, so n must stay below 100 and
// each date must hold at least four characters.
SpanNode* NewSpan(int n, const std::string& start, const std::string& end) {
    SpanNode* node = new SpanNode{};
    char number[3];
    std::snprintf(number, sizeof number, "%02d", n);
    std::memcpy(node->number, number, 2);
    std::memcpy(node->start, start.data(), 4);
    std::memcpy(node->end, end.data(), 4);
    node->weekMode = static_cast<std::uint8_t>(g_weekMode);
    node->alternateSaturday = static_cast<std::uint8_t>(g_sixDayWeeks);
    node->daysPerWeek = static_cast<std::uint8_t>(g_daysPerCycle);
    return node;
}

void Propagate(int screenType, const CTableSnapshot& before) {
    PropagateToSpans(screenType, before);
}

void BM_AddedTeacherIntoTenSpans(benchmark::State& state) {
    const std::string folder = (fs::temp_directory_path() / "kvr_bench_span_propagation").string();
    fs::remove_all(folder);
    BuildSchool(LargeHighSchool());
    RefreshCodeIndexes();
    const std::string problem = WriteSchool(folder);
    // SkipWithError does not leave the function: control goes on through the setup below, and the
    // timed loop then runs no iteration.
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    g_dataSetDir = g_baseDir = g_spanDir = folder;
    g_envUpdate = 1;
    g_spanList = NewSpan(1, "0401", "0331");
    SpanNode* last = g_spanList;
    // Ten spans of one month each, April to January.
    for (int m = 0; m < 10; ++m) {
        // Wraps past December: m = 8 gives 11 % 12 + 1 = 12 and m = 9 gives 12 % 12 + 1 = 1. Day
        // 28 exists in every month, so April becomes 04010428.
        const int month = (4 + m - 1) % 12 + 1;
        char dates[16];
        std::snprintf(dates, sizeof dates, "%02d01%02d28", month, month);
        last->next = NewSpan(m + 2, std::string(dates, 4), std::string(dates + 4, 4));
        last = last->next;
        const std::string span = SpanFolderPath(last);
        fs::create_directories(FsPath(span));
        // Copies the top level only, passing over subfolders. copy_file without options fails on
        // an existing target, so the span folder must not hold these names yet.
        for (const auto& entry : fs::directory_iterator(FsPath(folder)))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), fs::path(FsPath(span)) / entry.path().filename());
    }
    g_currentSpan = g_spanList;
    SetSpanPropagator(&Propagate);
    int added = 0;
    for (auto _ : state) {
        char code[16];
        // Ten characters, T990000001 first; the counter outlives the iteration, so no two added
        // teachers share a code.
        std::snprintf(code, sizeof code, "T99%07d", ++added);
        g_currentScreenType = SCREEN_TEACHER_INFO;
        TeacherRec rec{};
        AppendTeacherWithCode(code, &rec);
        InsertNameDictEntry(code, "新任", "新");
        g_teachersModified = g_nameDictModified = 1;
        NoteSpanSyncAdded(code);
        SaveOnScreenClosed(SCREEN_TEACHER_INFO);
    }
    state.counters["spans"] = 10;
    state.counters["teachers"] = g_teacherCount;
    // Withdrawn before the span list and the tables are freed, so that no later save reaches
    // Propagate without them.
    SetSpanPropagator(nullptr);
    FreeSpanList();
    FreeDataModel();
    fs::remove_all(folder);
}
// Added teachers stay in the school, so each iteration starts with one more than the last; the
// fixed count bounds that growth.
BENCHMARK(BM_AddedTeacherIntoTenSpans)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kvr::bench
