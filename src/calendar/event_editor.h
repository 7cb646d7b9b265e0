// The events screen's state and rules: the month shown with its day marks,
// the panel of one event, and the edit of the event table through 新規,
// 変更, 登録, 取消 and 削除. The table and its modified flag change here
// only, and only when a 登録 or 削除 passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

class Host;

inline constexpr char kEventScreenCaption[] = "行事情報設定";
inline constexpr char kEventChangedQuestion[] = "行事が変更されています";

enum EventEditMode { kEventView = 0, kEventNew = 1, kEventChange = 2 };
enum EventTargetKind { kTargetNone = 0, kTargetSchool = 1, kTargetGrades = 2, kTargetClasses = 3 };
// The field boxes of the panel.
enum EventBox { kNoBox = -1, kNameBox = 0, kStartMonthBox, kStartDayBox, kEndMonthBox, kEndDayBox };

struct EventPanel {
    std::string name;  // at most 20 bytes
    // 0 shows a blank box.
    int startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
    int target = kTargetNone;
    std::int32_t gradeMask = 0;
    std::uint32_t classMasks[2] = {0, 0};
    bool periods[9] = {};
    bool longBreak = false;
};

// What a click on a day asks of the view.
enum class DayClick {
    kDone,    // nothing more to do
    kChoose,  // several events cover the day: let the user choose one to load
};

class EventEditor {
  public:
    // April of the school year, day 1 selected, view mode, no event.
    void Open();

    // "%4d 年 %2d 月".
    std::string Caption() const;
    // "%2d" and "*" when an event covers the day (0-based).
    std::string DayText(int day) const;
    int DaysShown() const;
    // Weekday column of the 1st.
    int FirstColumn() const;
    // Previous (-1) or next (+1) month, not before April nor after March.
    // False when the month stays. Outside a new event the 1st becomes the
    // selected day and its events are offered as by a click.
    bool MoveMonth(int delta);
    DayClick AfterMonthMove();

    // The day cell clicked (0-based): the date goes into the active date
    // boxes, or, after the pending-edit question, the day's events are loaded.
    DayClick ClickDay(int day, Host& host);
    // Events covering the selected day, in table order (for the list).
    std::vector<int> EventsOnSelectedDay() const;
    // Every event, for 参照.
    std::vector<int> AllEvents() const;
    // Loads the event at table index into the panel; negative clears it.
    void Load(int index);

    void ActivateBox(int box);
    // Tab from the active box to the next.
    void NextBox();
    // The text typed into a box: the name, or a number (blank or not a
    // number gives 0).
    void SetBoxText(int box, const std::string& text);
    std::string BoxText(int box) const;

    void ToggleLongBreak();
    void SetWholeSchool();
    // The target dialogs: opening either clears the long break; OK gives
    // the masks.
    void TargetDialogOpened();
    void SetGrades(std::int32_t mask);
    void SetClasses(std::uint32_t first, std::uint32_t second);
    void TogglePeriod(int period);

    // 新規: false when the table is full (message 97 shown).
    bool NewEvent(Host& host);
    // 変更 of the loaded event.
    bool ChangeEvent();
    // 登録: checks the boxes and stores the event; false with the message
    // shown and the box to correct active.
    bool Register(Host& host);
    // 取消.
    void CancelEdit();
    // 削除 after the question; false when there was nothing to delete or
    // the answer was no.
    bool Delete(Host& host);
    // The question of 削除.
    std::string DeleteQuestion() const;

    // Enable state of 削除 and 変更: an event covers the selected day.
    bool DayHasEvent() const;
    bool EditPending() const { return mode != kEventView && changed; }
    bool CanRefer() const;

    int year = 0, month = 4, selectedDay = 0;
    int marks[31] = {};
    int mode = kEventView;
    int current = -1;
    int activeBox = kNoBox;
    bool changed = false;
    EventPanel panel;

  private:
    void RebuildMarks();
    void ClearPanel();
    void ClearAfterDelete();
    DayClick OfferDay();
    void SetPending();

    int savedIndex_ = -1;
};

}  // namespace kvr
