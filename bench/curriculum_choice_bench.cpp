// A subject chosen on the results and curriculum screens: the classes that
// have it with the teacher, the work file written from the live timetable
// and the plan counted over the whole year and two spans with timetables
// of their own. The pair of the generated high school whose subject the
// teacher gives to a number of classes nearest the one asked for is taken.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "calendar/curriculum_choices.h"
#include "calendar/result_input.h"
#include "construction/auto_create.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/rescore.h"
#include "span_school.h"

namespace kvr::bench {
namespace {

struct Pair {
    int teacher = -1;
    int subject = -1;
    std::size_t classes = 0;
};

Pair PairNear(ResultInput& input, std::size_t wanted) {
    Pair best;
    const auto distance = [wanted](std::size_t n) { return n > wanted ? n - wanted : wanted - n; };
    for (int t = 0; t < static_cast<int>(input.Teachers().size()); ++t) {
        if (!input.ChooseTeacher(t)) continue;
        for (int s = 0; s < static_cast<int>(input.Subjects().size()); ++s) {
            const std::size_t classes =
                ChartClasses(input.TeacherRecord(),
                             input.Subjects()[static_cast<std::size_t>(s)].code.data())
                    .size();
            if (best.teacher < 0 || distance(classes) < distance(best.classes) ||
                (distance(classes) == distance(best.classes) && classes > best.classes))
                best = {t, s, classes};
        }
    }
    return best;
}

void BM_CurriculumSubjectChoice(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "kvr_bench_curriculum_choice").string();
    const std::string problem = SetUpSpanSchool(folder);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    // The live timetable the work file is written from.
    SeedCreationRandom(1);
    ResetTimetableBuild();
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
    ResultInput input(1);
    input.Open();
    const Pair pair = PairNear(input, static_cast<std::size_t>(state.range(0)));
    input.ChooseTeacher(pair.teacher);
    int planned = 0;
    for (auto _ : state) {
        input.ChooseSubject(pair.subject);
        planned = 0;
        for (int n = 0; n < static_cast<int>(input.Classes().size()); ++n)
            for (int day = 0; day < 366; ++day) planned += input.Planned(n)[day];
        benchmark::DoNotOptimize(planned);
    }
    state.counters["classes"] = static_cast<double>(input.Classes().size());
    state.counters["spans"] = 3;
    state.counters["planned"] = planned;
    TearDownSpanSchool(folder);
}
BENCHMARK(BM_CurriculumSubjectChoice)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
