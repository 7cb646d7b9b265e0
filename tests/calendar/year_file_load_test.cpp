// The units' and the results' files that cannot be opened or read, hold
// lines that name no entry or end inside their last line: told at start-up
// by name, and never written over unless the user agrees to lose what was
// not read.
#include <gtest/gtest.h>

#include <string>

#include "calendar/actual_results.h"
#include "calendar/unit_list.h"
#include "calendar/year_file_read.h"
#include "calendar/year_lists.h"
#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

constexpr char kUnits[] =
    "$$$$%%%%__,$$$$%%%%__,1   ,$$$$%%%%__temp                ,$#,  1,  0,  0,  0,\r\n"
    "T000000001,L000000001,1   ,one                           ,on,  3,  1,  2,  3,\r\n"
    "T000000001,L000000001,2   ,two                           ,tw,  4,  1,  2,  3,\r\n";
constexpr char kResults[] =
    "$$$$%%%%__,$$$$%%%%__,$$$$%%%%__,1   , -1,  1,\r\n"
    "T000000001,L000000001,1A        ,1   ,  3,  2,\r\n"
    "T000000001,L000000001,1A        ,2   ,  4,  1,\r\n";

enum class Trouble { kCannotOpen, kReadFails, kDamagedLine, kCutLastLine };

std::string g_file;
Trouble g_trouble = Trouble::kCannotOpen;
bool Refuse(FileOp op, std::string_view path) {
    if (path.size() < g_file.size() || path.substr(path.size() - g_file.size()) != g_file)
        return true;
    return op != (g_trouble == Trouble::kCannotOpen ? FileOp::kOpenRead : FileOp::kRead);
}

class YearFileLoads : public ModelTest {
  protected:
    void TearDown() override {
        SetFileOpHook(nullptr);
        ModelTest::TearDown();
    }
    TempFolder folder;
};

TEST_F(YearFileLoads, AFileThatLoadedShortIsToldAndWrittenOverOnlyWithTheUsersYes) {
    struct File {
        const char* name;
        const char* bytes;
        bool (*write)(const std::string& folder, Host& host);
    };
    const File files[] = {
        {"tangen.dat", kUnits, [](const std::string& f, Host& h) { return WriteUnitFile(f, h); }},
        {"jiseki.dat", kResults,
         [](const std::string& f, Host& h) { return WriteActualFile(f, h); }},
    };
    for (const File& file : files) {
        for (const Trouble trouble : {Trouble::kCannotOpen, Trouble::kReadFails,
                                      Trouble::kDamagedLine, Trouble::kCutLastLine}) {
            SCOPED_TRACE(std::string(file.name) + " " + std::to_string(static_cast<int>(trouble)));
            std::string bytes = file.bytes;
            if (trouble == Trouble::kDamagedLine) bytes += "T000000001,L0000\r\n";
            // Cut inside the last line's numbers: its hours and colour, or
            // its week and hours, would read as other numbers.
            if (trouble == Trouble::kCutLastLine) bytes.resize(bytes.size() - 12);
            WriteBytes(folder.File("tangen.dat"), kUnits);
            WriteBytes(folder.File("jiseki.dat"), kResults);
            WriteBytes(folder.File(file.name), bytes);
            g_file = file.name;
            g_trouble = trouble;
            host.shown.clear();
            const bool hooked = trouble == Trouble::kCannotOpen || trouble == Trouble::kReadFails;
            if (hooked) SetFileOpHook(Refuse);
            ReadYearLists(folder.path());
            SetFileOpHook(nullptr);
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_NE(host.shown[0].text.find(file.name), std::string::npos);
            const char* told = trouble == Trouble::kDamagedLine ? "読めない行が1行"
                               : trouble == Trouble::kCutLastLine ? "行の途中で終わっています"
                                                                  : "読み込めません";
            EXPECT_NE(host.shown[0].text.find(told), std::string::npos) << host.shown[0].text;

            // No: the file stays as it was.
            host.shown.clear();
            host.answers.push_back(false);
            EXPECT_FALSE(file.write(folder.path(), host));
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].kind, RecordingHost::Shown::Kind::kQuestion);
            EXPECT_EQ(ReadBytes(folder.File(file.name)), bytes);
            // Yes: written, and no longer asked.
            host.answers.push_back(true);
            EXPECT_TRUE(file.write(folder.path(), host));
            EXPECT_TRUE(file.write(folder.path(), host));
            EXPECT_EQ(host.shown.size(), 2u);
        }
    }
    // Both files read whole: nothing told, nothing asked.
    WriteBytes(folder.File("tangen.dat"), kUnits);
    WriteBytes(folder.File("jiseki.dat"), kResults);
    host.shown.clear();
    ReadYearLists(folder.path());
    EXPECT_TRUE(WriteUnitFile(folder.path(), host));
    EXPECT_TRUE(WriteActualFile(folder.path(), host));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(ReadBytes(folder.File("tangen.dat")), kUnits);
    EXPECT_EQ(ReadBytes(folder.File("jiseki.dat")), kResults);
}

}  // namespace
}  // namespace kvr::test
