// Fuzz target: a print template and the template selection files, read as a
// sheet screen opens them; the template is written back and read again.
// Seed files: KVRPRN1-000.DAT KVRPRN5-000.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/sheet_layout_rec.h"
#include "fuzz_model.h"
#include "sheet/print_template_file.h"
#include "sheet/template_selection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("KVRPRN1-000.DAT", data, size);
    for (int n = 1; n <= 17; ++n)
        fuzz::WriteInput("KVRPRN-SEL-" + std::to_string(n) + ".DAT", data, size);
    for (int kind = 0; kind < 1000; ++kind) {
        std::string name;
        ReadSelectedTemplateName(in, kind, &name);
        ChooseSheetTemplate(in, kind);
    }
    SheetLayoutRec layout{};
    PageSetupRec page{};
    if (ReadPrintTemplate(in, "KVRPRN1-000", layout, page) != kTemplateRead) return 0;
    const std::string out = fuzz::OutputFolder(0);
    if (WritePrintTemplate(out, "KVRPRN1-000", layout, page) != 0)
        fuzz::Fail("a template read could not be written");
    SheetLayoutRec again{};
    PageSetupRec againPage{};
    if (ReadPrintTemplate(out, "KVRPRN1-000", again, againPage) != kTemplateRead)
        fuzz::Fail("a written template does not read back");
    if (FormatPrintTemplateLines(again, againPage) != FormatPrintTemplateLines(layout, page))
        fuzz::Fail("a written template reads back other fields");
    return 0;
}
