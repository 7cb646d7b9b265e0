// Building and reading the fixed-column lines of the data files: fields
// stand at fixed columns, separated by ',' at fixed columns.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "data/code.h"
#include "data/file_header.h"

namespace kvr {

class FixedLine {
  public:
    explicit FixedLine(int length = 0) : text_(static_cast<std::size_t>(length), ' ') {}

    // The first width bytes of the code (5 in the old layout).
    FixedLine& Code(int column, const char* code, int width) {
        Put(column, std::string_view(code, static_cast<std::size_t>(width)));
        return *this;
    }
    FixedLine& Number(int column, int value, int width) {
        char field[16];
        IntToFixed(value, width, field);
        Put(column, std::string_view(field, static_cast<std::size_t>(width)));
        return *this;
    }
    FixedLine& Text(int column, std::string_view text, int width) {
        Put(column, ToField(text, width));
        return *this;
    }
    FixedLine& Comma(int column) {
        Put(column, ",");
        return *this;
    }
    const std::string& str() const { return text_; }

  private:
    void Put(int column, std::string_view field) {
        const std::size_t end = static_cast<std::size_t>(column) + field.size();
        if (text_.size() < end) text_.resize(end, ' ');
        text_.replace(static_cast<std::size_t>(column), field.size(), field);
    }

    std::string text_;
};

// Reading a blank-padded line image by column: never past its end.
class LineFields {
  public:
    explicit LineFields(std::string_view line) : line_(line) {}

    char At(int column) const {
        return column >= 0 && static_cast<std::size_t>(column) < line_.size() ? line_[column] : ' ';
    }
    std::string_view Slice(int column, int width) const {
        // Empty but never null: callers copy the field with memcpy, which
        // takes no null pointer even for no bytes.
        if (column < 0 || static_cast<std::size_t>(column) >= line_.size()) {
            return line_.substr(line_.size());
        }
        return line_.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width));
    }
    int Number(int column, int width) const { return ParseFixedInt(Slice(column, width), width); }
    // A code field: ten characters, or in the old layout five widened. A
    // double-byte character the field's end cuts is left out: written back
    // alone, its first byte would take the separator after it for its second.
    void Code(char* code, int column, bool old) const {
        const std::string_view field = Whole(Slice(column, old ? 5 : kCodeLength));
        if (old && field.find_first_not_of(' ') == std::string_view::npos) {
            // A blank field names nothing; it is not widened into a code.
            std::memset(code, ' ', kCodeLength);
        } else if (old) {
            WidenOldCode(code, field);
        } else {
            std::memset(code, ' ', kCodeLength);
            std::memcpy(code, field.data(), field.size());
        }
    }
    std::string_view Line() const { return line_; }

  private:
    static std::string_view Whole(std::string_view field) {
        return field.substr(0, DbcsSafeLength(field, field.size()));
    }

    std::string_view line_;
};

// An image line of blanks only: the one a file ending in a line end gives
// after its last line. Within a block it is passed over, so that a block
// cut by the end of the file is still seen as cut.
inline bool IsBlankImageLine(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace kvr
