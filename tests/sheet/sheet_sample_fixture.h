// The junior-high sample with its timetable placed, and the sheet drawing
// state a screen would set, for tests of what sheets draw and export.
#pragma once

#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "construction/engine_fixture.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

class SheetSampleTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void LoadSample(const std::string& sample);

    // Compares lines with tests/sheet/golden/<name>.txt; with
    // KVR_UPDATE_GOLDEN set in the environment the file is written instead.
    void ExpectGolden(const std::string& name, const std::vector<std::string>& lines);
    void ExpectGolden(const std::string& name, const std::string& text);

    // Where the test draws: a window of no particular screen unless a test
    // says otherwise.
    SheetDrawContext ctx;
};

}  // namespace kvr
