// What the screen tests over a sample data set share: the screens
// registered, the model reset, the frame made, a copy of a sample in a
// folder of the test's own, and the screens' questions answered by a
// recording host.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/host.h"
#include "base/screen_types.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "model_fixture.h"

namespace kvr::uitest {

// The files directly in a folder, by name, with their bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder);

// A script step: waits for the subject picker under the caption, keeps how
// many subjects it offers in offered, registers the subject (a record of the
// elective list when elective, else of the whole subject table) and quits.
// Nothing is registered when the picker does not offer it.
ModalScript::Step PickOneSubject(std::string caption, int subject, bool elective, int* offered);

// The subject row (1-based) of the elective subject shown under the name;
// 0 for none.
int ElectiveSubjectNamed(const std::string& name);

// The master-data lists and the detail screens they open.
inline const std::vector<int> kMasterListViews = {
    SCREEN_SUBJECT_NAMES,
    SCREEN_SUBJECT_AREA_INFO,
    SCREEN_DUTY_INFO,
    SCREEN_MEETING_INFO,
    SCREEN_GRADE_INFO,
    SCREEN_CLASS_INFO,
    SCREEN_ROOM_INFO,
    SCREEN_TEACHER_INFO,
    SCREEN_REGULAR_SUBJECT_INFO,
    SCREEN_SPECIAL_SUBJECTS,
    SCREEN_COURSE_INFO,
    SCREEN_STUDENT_INFO,
    SCREEN_ELECTIVE_GROUP_INFO,
    SCREEN_PIECE_PAIR_ATTRIBUTES,
    SCREEN_SPECIAL_SUBJECT_DETAIL,
    SCREEN_COURSE_DETAIL,
    SCREEN_STUDENT_SUBJECTS,
    SCREEN_ELECTIVE_GROUP_DETAIL,
    SCREEN_SELECTION_LIST,
};
// The piece counts and their detail screens.
inline const std::vector<int> kPieceViews = {
    SCREEN_PIECES_BY_TEACHER,        SCREEN_PIECES_BY_CLASS,        SCREEN_PIECES_BY_ROOM,
    SCREEN_PIECES_BY_TEACHER_DETAIL, SCREEN_PIECES_BY_CLASS_DETAIL, SCREEN_PIECES_BY_ROOM_DETAIL,
};

class SampleScreenTest : public FrameTest {
  protected:
    // Registers the views of the kinds, resets the model and makes the frame;
    // the host takes charge once the program's own has come with the
    // application.
    void SetUpFrame(const std::vector<int>& kinds);
    // The junior-high sample copied into the folder, then loaded.
    void CopyJuniorHigh();
    void LoadJuniorHigh();
    // The high-school sample copied into the folder and loaded.
    void LoadHighSchool();
    void TearDown() override;

    template <class View>
    View* ActiveView() {
        app::CChildFrame* screen = Active();
        return screen != nullptr ? dynamic_cast<View*>(screen->View()) : nullptr;
    }
    // 印刷 on the view, its question answered Yes and the print dialog's OK:
    // the PDF that came of it, empty when none did. The question must be
    // the print question under the caption, unless caption is null.
    std::string PrintToPdf(HWND view, const char* caption);
    // Closes the active screen and lets what its closing posts run.
    void CloseActive();

    test::TempFolder folder;
    RecordingHost host;
    std::optional<ScopedHost> scoped;
};

}  // namespace kvr::uitest
