// What the unit screen decides: the teacher and subject chosen, the rows of
// their run with running totals, and the registering, changing, colouring,
// deleting and dragging of units, all on the unit list.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/pair_choice.h"
#include "calendar/unit_list.h"

namespace kvr {

class Host;

class UnitInput : public PairChoice {
  public:
    void Open();
    // The pair's choice; the list starts at its first row.
    bool ChooseTeacher(int index);
    bool ChooseSubject(int index);

    int Rows() const;
    // Ｎｏ, 単元名, 略号, 時間, 累計時数 of a row.
    std::array<std::string, 5> RowTexts(int row) const;
    // The unit of a row (the run's own node).
    UnitNode* Unit(int row);

    int currentRow = 0;

    // 登 録 of the unit dialog in new mode: false, after the message, when
    // the hours are not 1-999.
    bool Register(std::string_view name, std::string_view abbrev, std::string_view hours,
                  Host& host);
    // 登 録 in change mode.
    bool Change(int row, std::string_view name, std::string_view abbrev, std::string_view hours,
                Host& host);
    void SetColour(int row, int red, int green, int blue);
    // 削除 after its question: the current row's unit.
    bool Delete(Host& host);
    // A drag from source let go on target.
    bool Drop(int source, int target);
    // Closing: the units file written (told when it could not be).
    bool Close(Host& host);
};

}  // namespace kvr
