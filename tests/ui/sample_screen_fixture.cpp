/*
 * Prepares a sample data set and a frame for screen tests, then drives the screens by window
 * messages. A test calls SetUpFrame with the screens it needs and loads a sample into its own
 * folder, and TearDown undoes this in reverse. Dialogs are answered by script steps, while the
 * core's questions take their answers from the recording host, which also keeps the text shown for
 * checking.
 */
#include "sample_screen_fixture.h"

#include <filesystem>
#include <utility>

#include "app/screen_views.h"
#include "construction/kept_placements.h"
#include "data/default_names.h"
#include "data/span_list.h"
#include "high_school_builder.h"
#include "master/elective_subject_cells.h"
#include "master/ui/pick_subject_dlg.h"
#include "master_model_builder.h"
#include "print_pdf.h"
#include "special_subjects_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {

std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    // Subfolders are skipped, so two of these maps compare equal when the files directly in the
    // folder match in name and content.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
    }
    return files;
}

ModalScript::Step PickOneSubject(std::string caption, int subject, bool elective, int* offered) {
    // The step runs later, from the script, so the caption is moved into it, and offered must
    // still point to a live int then.
    return [caption = std::move(caption), subject, elective, offered] {
        HWND box = FindDialog(caption);
        if (box == nullptr) return false;
        auto* picker = dynamic_cast<master_ui::CPickSubjectDlg*>(fw::Window::FromHandle(box));
        if (picker == nullptr) return false;
        CSubjectPickListTable& list = picker->Table();
        *offered = list.rowCount;
        int row = -1;
        for (int r = 0; r < list.rowCount; ++r)
            if (list.RecordOfRow(r, elective) == subject) row = r;
        if (row < 0) return true;
        // Scrolling comes first so that the row is in view, and list.firstRow is read only
        // afterwards, when it reflects the new position.
        SendMessageW(box, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, row),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDC_PICK_SUBJECT_BAR)));
        // The first visible row starts two line heights below list.top. With firstRow 5, row 7 and
        // lineHeight 20, the click lands (7 - 5 + 2) * 20 + 10 = 90 below it, in the middle of the
        // row.
        Click(box, list.left + 4,
              list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2);
        ClickButton(GetDlgItem(box, IDC_PICK_SUBJECT_REGISTER));
        ClickButton(GetDlgItem(box, IDC_PICK_SUBJECT_QUIT));
        return true;
    };
}

int ElectiveSubjectNamed(const std::string& name) {
    for (int row : ElectiveSubjectRows())
        if (MakeElectiveSubjectCells(row)[0] == name) return row;
    return 0;
}

void SampleScreenTest::SetUpFrame(const std::vector<int>& kinds) {
    app::RegisterScreenViews(kinds);
    test::ResetModelSettings();
    SetDefaultNames();
    FrameTest::SetUp();
    scoped.emplace(host);
}

void SampleScreenTest::CopyJuniorHigh() {
    test::CopySampleTo(folder.path());
}

void SampleScreenTest::LoadJuniorHigh() {
    CopyJuniorHigh();
    // A failed ASSERT leaves only this function, so a test that must stop as well has to check for
    // the fatal failure itself.
    ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
    // As the program's start-up does where it makes the grids.
    KeepBoardAcrossRowDeletes();
}

void SampleScreenTest::LoadHighSchool() {
    namespace fs = std::filesystem;
    fs::copy(test::HighSchoolSampleFolder(), folder.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    KeepBoardAcrossRowDeletes();
}

void SampleScreenTest::TearDown() {
    g_spanList = nullptr;
    g_currentSpan = nullptr;
    // The recording host steps down before the frame goes, the reverse of the order in SetUpFrame.
    scoped.reset();
    FrameTest::TearDown();
}

std::string SampleScreenTest::PrintToPdf(HWND view, const char* caption) {
    // Queued before the command, since the question is asked while the command runs.
    host.answers.push_back(true);
    {
        // The script must exist before the command is sent, because the modal print dialog holds
        // up the code that opened it.
        ModalScript script({AnswerPrintDialog});
        SendCommand(view, ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    if (caption != nullptr) {
        EXPECT_FALSE(host.shown.empty());
        // EXPECT_FALSE does not stop the function, and back() on an empty vector is undefined,
        // hence the separate return.
        if (host.shown.empty()) return {};
        EXPECT_EQ(host.shown.back().text, "印字してもよろしいですか。");
        EXPECT_EQ(host.shown.back().caption, caption);
    }
    return WaitForPdf();
}

void SampleScreenTest::CloseActive() {
    // Needs an active screen, as the result of Active() is used directly.
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
}

}  // namespace kvr::uitest
