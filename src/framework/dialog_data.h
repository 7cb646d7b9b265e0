// Moving values between a dialog's controls and a record. Each field is bound
// once to a member of the record; Load fills the controls, Save reads every
// control, checks every range, and only when all are good writes the record.
// A value out of range shows its message, puts the focus back on the field
// with its text selected, and leaves the record as it was.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr::fw {

class DialogData {
  public:
    // caption: the title of the message boxes that report a bad value.
    DialogData(HWND dialog, std::string caption) : dialog_(dialog), caption_(std::move(caption)) {}

    // A whole number in an edit; an empty or non-numeric text or one outside
    // lowest..highest shows message.
    void Number(int id, std::int32_t& value, std::int32_t lowest, std::int32_t highest,
                std::string message);
    // A text in an edit, cut to byteLimit Shift-JIS bytes at a character
    // boundary (0 for no limit); when emptyMessage is given, an empty text shows it.
    void Text(int id, std::string& value, std::size_t byteLimit, std::string emptyMessage = {});
    // A check box: 1 checked, 0 not.
    void Check(int id, std::int32_t& value);
    // Radio buttons firstId..lastId: the position of the one that is on.
    void Radio(int firstId, int lastId, std::int32_t& value);
    // The chosen item of a combo box or list box by position, -1 for none.
    void Choice(int id, std::int32_t& value);

    void Load() const;
    // true when every value was good and the record now holds them.
    bool Save();

  private:
    enum class Kind { kNumber, kText, kCheck, kRadio, kChoice };
    struct Field {
        Kind kind = Kind::kNumber;
        int id = 0;
        int lastId = 0;
        std::int32_t* number = nullptr;
        std::string* text = nullptr;
        std::int32_t lowest = 0;
        std::int32_t highest = 0;
        std::size_t byteLimit = 0;
        std::string message;
        // What Save read, written to the record only when all are good.
        std::int32_t pendingNumber = 0;
        std::string pendingText;
    };

    Field& Add(Kind kind, int id, std::int32_t* number);
    bool Read(Field& field) const;
    void Refuse(const Field& field) const;

    HWND dialog_;
    std::string caption_;
    std::vector<Field> fields_;
};

}  // namespace kvr::fw
