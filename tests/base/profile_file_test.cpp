// Setting one key of a profile file leaves every other byte alone.
#include "base/profile_file.h"

#include <gtest/gtest.h>

#include "base/profile_text.h"

namespace kvr {
namespace {

TEST(ProfileFile, SetsOneKeyAndKeepsTheRest) {
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        // Replaced in place; the school's name stays byte for byte.
        {"[Kavelo]\r\nCompany=表計算高校\r\nMode=0\r\n", "Mode", "1",
         "[Kavelo]\r\nCompany=表計算高校\r\nMode=1\r\n"},
        {"[kavelo]\nmode = 0\nCompany=ソ\n", "Mode", "1", "[kavelo]\nMode=1\nCompany=ソ\n"},
        // Added at the end of its section, before the next one.
        {"[Kavelo]\r\nCompany=A\r\n\r\n[Other]\r\nMode=5\r\n", "Mode", "1",
         "[Kavelo]\r\nCompany=A\r\nMode=1\r\n\r\n[Other]\r\nMode=5\r\n"},
        {"[Kavelo]\r\nCompany=A", "Mode", "1", "[Kavelo]\r\nCompany=A\r\nMode=1\r\n"},
        // The section is made when missing, and so is the file's text.
        {"[Other]\r\nX=1", "Mode", "1", "[Other]\r\nX=1\r\n[Kavelo]\r\nMode=1\r\n"},
        {"", "Mode", "0", "[Kavelo]\r\nMode=0\r\n"},
        // A commented key is not the key.
        {"[Kavelo]\r\n;Mode=1\r\n", "Mode", "0", "[Kavelo]\r\n;Mode=1\r\nMode=0\r\n"},
    };
    for (const Case& c : cases) {
        const std::string after = SetProfileValue(c.before, "Kavelo", c.key, c.value);
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(FindProfileValue(after, "Kavelo", c.key).value_or("?"), c.value) << c.before;
    }
}

}  // namespace
}  // namespace kvr
