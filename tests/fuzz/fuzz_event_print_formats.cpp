// Fuzz target: the event print formats, the annual calendar's (KVRPRNEY) and
// the monthly list's (KVRPRNEM), read over the defaults, written into a
// folder apart and read back; a record read keeps every field the format
// dialog's limits and the printing divide by in its range.
// Seed files: KVRPRNEY.DAT KVRPRNEM.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/event_print_format.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    const EventFormatFont body{"face", -12};
    for (const bool annual : {true, false}) {
        const char* name = annual ? "KVRPRNEY" : "KVRPRNEM";
        fuzz::WriteInput(std::string(name) + ".DAT", data, size);
        EventPrintFormatRec rec = DefaultEventFormat(annual, body);
        if (ReadEventPrintFormat(in, name, rec, annual) != 0) continue;
        if (rec.title.size() > kFormatTitleBytes || rec.body.face.size() > kFormatFaceBytes ||
            rec.heading.face.size() > kFormatFaceBytes)
            fuzz::Fail("a text of the format is longer than its field");
        const FormatPrinter printer{600, 600, 100, 50, 120};
        ComputeEventFormatLimits(rec, annual, printer);
        const std::string out = fuzz::OutputFolder(0);
        if (WriteEventPrintFormat(out, name, rec, annual) != 0)
            fuzz::Fail("a format read could not be written");
        EventPrintFormatRec again = DefaultEventFormat(annual, body);
        if (ReadEventPrintFormat(out, name, again, annual) != 0)
            fuzz::Fail("a written format does not read back");
    }
    return 0;
}
