// Reading and writing back the environment file's text.
#include "base/env_file.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// The order and the CRLF line ends matter to the write tests: [PATH] must stay the first line,
// because one test replaces everything up to the first CRLF, and the note line has no key, so it
// shows whether unknown lines survive a rewrite.
constexpr char kShipped[] =
    "[PATH]=C:\\KVR\\DATA\r\n"
    "[FONTNAME]=ＭＳ ゴシック\r\n"
    "[FONTSIZE]=9\r\n"
    "[UPDATE]=TRUE\r\n"
    "[MODE]=KVG\r\n"
    "; a note kept as it is\r\n"
    "[PFONT]=1\r\n"
    "[PSIZE]=4\r\n"
    "[PCOLOR]=1\r\n"
    "[SLEN]=12\r\n"
    "[SEX]=1\r\n"
    "[DISPFONTMODE]=1\r\n"
    "[FONTNAMECHG]=ＭＳ 明朝\r\n"
    "[FONTSIZECHG]=11\r\n"
    "[SEQENTIAL]=3\r\n"
    "[WIZARD]=0\r\n";

// Each value lands in its own member. Two are less direct: [MODE]=KVG becomes the number 16 in
// dataVersion, and [SEQENTIAL] is read into wizardStep while [WIZARD] is read into
// wizardAtStartup.
TEST(EnvironmentRead, EveryKeyOfTheShippedFile) {
    EnvironmentValues v;
    ParseEnvironment(kShipped, v);
    EXPECT_EQ(v.path, "C:\\KVR\\DATA");
    EXPECT_EQ(v.fontName, "ＭＳ ゴシック");
    EXPECT_EQ(v.fontSize, 9);
    EXPECT_EQ(v.update, 1);
    EXPECT_EQ(v.dataVersion, 16);
    EXPECT_EQ(v.printFontIndex, 1);
    EXPECT_EQ(v.printFontSizeIndex, 4);
    EXPECT_EQ(v.printColorMode, 1);
    EXPECT_EQ(v.nameDisplayLength, 12);
    EXPECT_EQ(v.defaultStudentSex, 1);
    EXPECT_EQ(v.dispFontMode, 1);
    EXPECT_EQ(v.fontNameChg, "ＭＳ 明朝");
    EXPECT_EQ(v.fontSizeChg, 11);
    EXPECT_EQ(v.wizardStep, 3);
    EXPECT_EQ(v.wizardAtStartup, 0);
}

// TRUEISH counts as true, so only the start of the word is compared, and case does not matter. A
// present but empty or unknown [UPDATE] gives kEnvReadOnly, while a text without that key leaves
// 1. For the mode, KVC gives 12 and KV4 gives 4; KV7 and the too short K leave 0.
TEST(EnvironmentRead, UpdateAndModeValues) {
    struct Case {
        const char* text;
        int update;
        int version;
    };
    const Case cases[] = {
        {"[update]=true\n", 1, 0},
        {"[UPDATE]=TRUEISH\n", 1, 0},
        {"[UPDATE]=False\n", 0, 0},
        {"[UPDATE]=\n", kEnvReadOnly, 0},
        {"[UPDATE]=NO\n", kEnvReadOnly, 0},
        {"[MODE]=KV7\n", 1, 0},
        {"[MODE]=KVG\n", 1, 16},
        {"[MODE]=KVC\n", 1, 12},
        {"[MODE]=KV4", 1, 4},
        {"[MODE]=K\n", 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh object for each row, because a key that is not in the text keeps the value
        // already there; a shared one would carry the [UPDATE] results into the [MODE] rows.
        EnvironmentValues v;
        ParseEnvironment(c.text, v);
        EXPECT_EQ(v.update, c.update) << c.text;
        EXPECT_EQ(v.dataVersion, c.version) << c.text;
    }
}

TEST(EnvironmentRead, OnlyTheLineEndIsTakenOffAndLongLinesStayWhole) {
    EnvironmentValues v;
    // The path is 403 bytes long. If it were read in pieces, the rest could be taken for another
    // line and [WIZARD] after it could be lost.
    const std::string longPath = "D:\\" + std::string(400, 'x');
    ParseEnvironment("[SLEN]=15\n[PATH]=" + longPath + "\r\n[WIZARD]=0", v);
    EXPECT_EQ(v.nameDisplayLength, 15);
    EXPECT_EQ(v.path, longPath);
    // The last line without a line end keeps its last character.
    EXPECT_EQ(v.wizardAtStartup, 0);

    EnvironmentValues last;
    ParseEnvironment("[PATH]=C:\\DATA", last);
    EXPECT_EQ(last.path, "C:\\DATA");
}

TEST(EnvironmentRead, MissingKeysKeepTheirValuesAndNamesAreCutWhole) {
    EnvironmentValues v;
    // [FONTSIZE] is present but holds no number, which gives 0. The four values checked first have
    // no line here, so they show the defaults.
    ParseEnvironment("[FONTSIZE]=x\n[FONTNAMECHG]=" + std::string(28, 'a') + "明朝\n", v);
    EXPECT_EQ(v.wizardAtStartup, 1);
    EXPECT_EQ(v.wizardStep, -1);
    EXPECT_EQ(v.printFontSizeIndex, 3);
    EXPECT_EQ(v.nameDisplayLength, 8);
    EXPECT_EQ(v.fontSize, 0);
    // 28 bytes and the first double-byte character would make 30.
    EXPECT_EQ(v.fontNameChg, std::string(28, 'a'));
}

TEST(EnvironmentWrite, ChangingOneValueChangesOnlyItsLine) {
    EnvironmentValues v;
    ParseEnvironment(kShipped, v);
    // Writing back unchanged values must reproduce the text byte for byte.
    EXPECT_EQ(RewriteEnvironment(kShipped, v).text, kShipped);
    EXPECT_TRUE(RewriteEnvironment(kShipped, v).missingKeys.empty());

    v.nameDisplayLength = 20;
    std::string expected = kShipped;
    expected.replace(expected.find("[SLEN]=12"), 9, "[SLEN]=20");
    EXPECT_EQ(RewriteEnvironment(kShipped, v).text, expected);

    v.path = "E:\\学校";
    // The range ends before the first CRLF, so the line end stays. The [SLEN] change made above is
    // still in the expected text, so both changes must appear together.
    expected.replace(0, expected.find("\r\n"), "[PATH]=E:\\学校");
    EXPECT_EQ(RewriteEnvironment(kShipped, v).text, expected);
}

TEST(EnvironmentWrite, KeepsLineEndsAndCaseAndReportsMissingKeys) {
    const std::string text = "[path]=C:\\A\n[Slen]=9\nother\n[FONTSIZE]=10";
    EnvironmentValues v;
    ParseEnvironment(text, v);
    v.nameDisplayLength = 10;
    const EnvironmentRewrite out = RewriteEnvironment(text, v);
    EXPECT_EQ(out.text, "[path]=C:\\A\n[Slen]=10\nother\n[FONTSIZE]=10");
    // A key without a line is not added, and the caller learns of it.
    EXPECT_EQ(out.text.find("[WIZARD]"), std::string::npos);
    ASSERT_FALSE(out.missingKeys.empty());
    EXPECT_NE(std::find(out.missingKeys.begin(), out.missingKeys.end(), "[WIZARD]"),
              out.missingKeys.end());
    // The text spells this key [Slen], so it is found only if case is ignored; the list of missing
    // keys itself uses capitals.
    EXPECT_EQ(std::find(out.missingKeys.begin(), out.missingKeys.end(), "[SLEN]"),
              out.missingKeys.end());

    // A replaced last line without a line end gets one.
    EXPECT_EQ(RewriteEnvironment("[SEX]=0", v).text, "[SEX]=0\r\n");
}

}  // namespace
}  // namespace kvr
