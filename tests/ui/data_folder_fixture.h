// What the tests of the data-set and timetable-file dialogs share: a frame,
// a data folder of their own (empty, or a copy of a sample), the dialog
// windows of the thread, and a step that answers the box a dialog shows.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "modal_script.h"

namespace kvr::uitest {

// The visible dialog-class windows of this thread.
std::vector<HWND> DialogWindows();
// A dialog window that came up since before was taken, nullptr while none.
HWND NewDialogWindow(const std::vector<HWND>& before);
// The text of a list view's cell, and a row of it selected as a click does.
std::string ListCell(HWND list, int row, int column);
void SelectListRow(HWND list, int row);
// The whole bytes of a file.
std::string ReadAll(const std::filesystem::path& path);

// A script step: waits for the box that came up since before, keeps its last
// non-empty text in seen (when given) and answers it with the button.
ModalScript::Step AnswerNewBox(const std::vector<HWND>& before, int button,
                               std::string* seen = nullptr);

class DataFolderTest : public FrameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The sample's files copied into the folder.
    void CopySample(const char* sample);
    // The folder as the program stores paths (Shift-JIS).
    std::string Folder() const;

    std::filesystem::path folder_;
};

}  // namespace kvr::uitest
