/*
 * Looks up keys in an in-memory profile text and checks that the value comes from the named
 * section, whatever the case of the names.
 */
#include "base/profile_text.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(ProfileText, FindsTheKeyOfItsSectionOnly) {
    // The same keys stand in the sections before and after, so a search that ignored section
    // bounds would return "wrong" or 7.
    const std::string file =
        "; written at installation\r\n"
        "[Other]\r\n"
        "Company=wrong\r\n"
        "[kavelo]\r\n"
        "  company = 市立ソ表中学校  \r\n"
        "Mode=1\n"
        "Quoted=\" a b \"\r\n"
        "Empty=\r\n"
        "[Next]\r\n"
        "Mode=7\r\n";
    struct Case {
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Company", "市立ソ表中学校"},  // trail bytes 0x5C stay
        {"MODE", "1"},
        {"Quoted", " a b "},
        {"Empty", ""},
        {"Missing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindProfileValue(file, "Kavelo", c.key), c.value) << c.key;
    EXPECT_EQ(FindProfileValue(file, "Absent", "Mode"), std::nullopt);
    EXPECT_EQ(FindProfileValue("", "Kavelo", "Mode"), std::nullopt);
    // An unclosed bracket opens no section; an empty value, by contrast, is found as "".
    EXPECT_EQ(FindProfileValue("[Kavelo", "Kavelo", "Mode"), std::nullopt);
    EXPECT_EQ(FindProfileValue("[Kavelo]\nMode=2", "Kavelo", "Mode"), "2") << "no final line end";
}

}  // namespace
}  // namespace kvr
