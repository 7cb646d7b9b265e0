// The detail dialogs of the piece checks: the pieces with broken links
// (191, which may delete them), the teachers' free cells against their
// lessons (193), and the free teachers of each class and day (197).
#pragma once

#include <windows.h>

#include <vector>

#include "construction/piece_checks.h"
#include "construction/ui/check_list_dlg.h"

namespace kvr::ui {

class CPieceConsistencyCheckDlg final : public CCheckListDlg {
  public:
    CPieceConsistencyCheckDlg();

  protected:
    void SetUpColumns(CListTable& list) override;
    int Rows() const override { return static_cast<int>(rows_.size()); }
    void Cell(int row, int column, std::string* text, Colour* colour) const override;
    void PlaceButtons() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void DeleteAll();

    std::vector<int> rows_;
};

class CTeacherHoursCheckDlg final : public CCheckListDlg {
  public:
    CTeacherHoursCheckDlg();

  protected:
    void SetUpColumns(CListTable& list) override;
    int Rows() const override;
    void Cell(int row, int column, std::string* text, Colour* colour) const override;
};

class CClassDayTeacherCountCheckDlg final : public CCheckListDlg {
  public:
    CClassDayTeacherCountCheckDlg();

  protected:
    void SetUpColumns(CListTable& list) override;
    int Rows() const override;
    void Cell(int row, int column, std::string* text, Colour* colour) const override;

  private:
    ClassDayCheck check_;
};

}  // namespace kvr::ui
