// Fuzz target: the program's own note files (the told steps, the carrying's
// notes of the teachers, the files taken back from their backups) read as a
// start reads them: a note taken as the program's own is written again and
// reads back the same; one not taken is moved aside, never left where the
// next write would go over it.
// Seed files: KVRSTEPS.TXT, SPANS208.TXT, KVRRECOV.TXT
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/screen_types.h"
#include "data/checked_load.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/own_note_file.h"
#include "data/span_sync.h"
#include "data/told_steps.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    const std::string folder = fuzz::EmptyOutputFolder(0);
    ForgetToldStepsTroubles();
    ForgetRecoveryNoteTroubles();

    // Written by the test's own file calls, which take '/' only.
    fuzz::WriteInputAt(folder + "/" + kToldStepsNoteName, data, size);
    const std::vector<NotedStep> steps = NotedSteps(folder);
    if (steps.empty() && FileExists(JoinFolder(folder, kToldStepsNoteName)))
        fuzz::Fail("a told-steps note not taken was left in its place");
    for (const NotedStep& step : steps) {
        if (!NoteStepToTell(folder, step.kind, step.message, step.icon, step.leaves))
            fuzz::Fail("a told step read could not be noted again");
    }
    const std::vector<NotedStep> again = NotedSteps(folder);
    if (again.size() != steps.size()) fuzz::Fail("the told steps read back differently");
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (again[n].kind != steps[n].kind || again[n].message != steps[n].message ||
            again[n].leaves != steps[n].leaves)
            fuzz::Fail("a told step reads back differently");
    }

    const std::string spans = folder + "/" + SpanSyncNotesFile(SCREEN_TEACHER_INFO);
    fuzz::WriteInputAt(spans, data, size);
    const NoteFile note = ReadNoteFile(spans, "KVRSPANS", std::to_string(SCREEN_TEACHER_INFO));
    SpanSyncNotes notes;
    if (note.state == NoteFileState::kRead &&
        ParseSpanSyncNotes(SCREEN_TEACHER_INFO, note.lines, &notes)) {
        const std::vector<std::string> lines = SpanSyncNotesLines(SCREEN_TEACHER_INFO, notes);
        const std::string text =
            NoteFileText("KVRSPANS", std::to_string(SCREEN_TEACHER_INFO), lines);
        fuzz::WriteInputAt(spans, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        const NoteFile back = ReadNoteFile(spans, "KVRSPANS", std::to_string(SCREEN_TEACHER_INFO));
        SpanSyncNotes read;
        if (back.state != NoteFileState::kRead || !back.headed ||
            !ParseSpanSyncNotes(SCREEN_TEACHER_INFO, back.lines, &read) ||
            read.added != notes.added || read.deleted != notes.deleted)
            fuzz::Fail("the carrying's notes read back differently");
    }

    fuzz::WriteInputAt(folder + "/" + kRecoveryNoteName, data, size);
    const std::vector<std::string> names = NotedRecoveries(folder);
    if (names.empty() && FileExists(JoinFolder(folder, kRecoveryNoteName)))
        fuzz::Fail("a recovery note not taken was left in its place");
    g_baseDir = in;
    return 0;
}
