// Stored paths name folders and files in any case and with either
// separator: each is found as the name it has on disk, looked up the quick
// way or one folder at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::TempFolder;
using test::WriteBytes;

#ifndef _WIN32
TEST(NativePathTest, EachNameIsTheOneOnDiskWhateverCaseItIsStoredIn) {
    TempFolder root;
    std::filesystem::create_directories(root.File("Data/Span"));
    WriteBytes(root.File("Data/Span/kvrcodb0.dat"), "x");
    WriteBytes(root.File("Data/KVRTEAB0.DAT"), "x");
    const std::string base = root.path();
    struct Case {
        const char* stored;  // below the scratch folder
        const char* native;
    };
    const Case cases[] = {
        {"\\Data\\KVRTEAB0.DAT", "/Data/KVRTEAB0.DAT"},  // as on disk
        {"\\DATA\\kvrteab0.dat", "/Data/KVRTEAB0.DAT"},  // folder and file in other case
        {"\\Data\\Span\\KVRCODB0.DAT", "/Data/Span/kvrcodb0.dat"},
        {"\\Data\\KVRTEAB0.$$$", "/Data/KVRTEAB0.$$$"},  // a new file in a folder as spelt
        {"\\data\\SPAN\\KVRNEW00.DAT", "/Data/Span/KVRNEW00.DAT"},  // in a folder in other case
        {"/Data//Span/", "/Data/Span/"},
        {"\\Missing\\KVRTEAB0.DAT", "/Missing/KVRTEAB0.DAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NativePath(base + c.stored), base + c.native) << c.stored;
    }
    EXPECT_TRUE(FileExists(base + "\\DATA\\SPAN\\KVRCODB0.DAT"));
    EXPECT_FALSE(FileExists(base + "\\Data\\Span"));
}
#endif

}  // namespace
}  // namespace kvr
