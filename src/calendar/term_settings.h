// The term dates as the term dialog changes them: a pick is taken only when
// the six dates stay consistent, 取消 gives back the dates the dialog opened
// with, and 登録 puts the file in place whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

class Host;

inline constexpr char kTermInputCaption[] = "学期入力";
inline constexpr char kTermDateError[] = "日付の入力にエラーがあります。";

// " 4月 1日  " for the MMDD text at dates + slot * 4.
std::string TermDateText(const char* dates, int slot);

// Writes the 24 bytes to folder\gakibo.dat through a temporary file and the
// commit; on failure the old file stays and the message names the path.
bool WriteTermDates(std::string_view folder, const char* dates, Host& host);

class TermSettings {
  public:
    // Reads the file into g_termDates and keeps what it read for 取消.
    void Open();
    // The slot's month and day; 0 when the slot is not 0-5.
    int Month(int slot) const;
    int Day(int slot) const;
    // Puts month and day into the slot of g_termDates; when the dates are no
    // longer consistent the message is shown, the old date comes back and
    // the result is false.
    bool Pick(int slot, int month, int day, Host& host);
    // Writes g_termDates; false (message shown) when the file could not be
    // put in place.
    bool Register(Host& host) const;
    // g_termDates as the dialog found it.
    void Cancel() const;

  private:
    char opened_[24] = {};
};

}  // namespace kvr
