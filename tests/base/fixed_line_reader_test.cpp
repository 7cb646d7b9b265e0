/*
 * Checks that lines of a file come back as fields of exactly n bytes, padded with blanks and
 * without a terminator. Line ends and tabs turn into blanks, and the last two bytes stay blank, so
 * at most n - 2 bytes of text are kept. Each call consumes one whole line, and null ends the loop.
 */
#include "base/fixed_line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kvr {
namespace {

// Reads every line of content through a real file, as the data-file readers do.
std::vector<std::string> ReadAll(const std::string& content, int n) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::rewind(file);
    std::vector<std::string> lines;
    // The extra byte keeps its '#' as long as the reader stays within n bytes.
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1, '#');
    while (ReadFixedLine(buffer.data(), n, file) != nullptr) {
        EXPECT_EQ(buffer[n], '#') << "wrote past the buffer";
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(n));
    }
    std::fclose(file);
    return lines;
}

TEST(ReadFixedLine, PadsAndBlanksControlBytes) {
    struct Case {
        const char* name;
        std::string content;
        int n;
        std::vector<std::string> expected;
    } cases[] = {
        {"LF", "ab\ncd\n", 6, {"ab    ", "cd    "}},
        {"CR LF", "ab\r\ncd\r\n", 6, {"ab    ", "cd    "}},
        {"exactly n-2", "abcd\r\nef\n", 6, {"abcd  ", "ef    "}},
        {"tab inside", "a\tb\n", 5, {"a b  "}},
        {"no final newline", "ab\ncd", 5, {"ab   ", "cd   "}},
        {"empty line", "\n\r\nx\n", 3, {"   ", "   ", "x  "}},
        {"empty file", "", 4, {}},
        {"Japanese", "漢字\r\n", 6, {"漢字  "}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.content, c.n), c.expected) << c.name;
}

// With n = 6 only "abcd" fits. The rest of the line must be skipped up to its end, or "efgh" would
// come back as a line of its own.
TEST(ReadFixedLine, LongLineIsCutNotCarriedIntoTheNextOne) {
    EXPECT_EQ(ReadAll("abcdefgh\r\nxy\r\n", 6), (std::vector<std::string>{"abcd  ", "xy    "}));
    // A two-byte character cut in half by the limit is left out whole.
    EXPECT_EQ(ReadAll("abc漢字\n", 6), (std::vector<std::string>{"abc   "}));
}

TEST(ReadFixedLine, RefusesBadArguments) {
    char buffer[4];
    EXPECT_EQ(ReadFixedLine(buffer, 4, nullptr), nullptr);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // A width of 1 has no room for the two bytes at the end.
    EXPECT_EQ(ReadFixedLine(buffer, 1, file), nullptr);
    std::fclose(file);
}

}  // namespace
}  // namespace kvr
