/*
 * Writes master data files on request and reports the result. Both functions check the read-only
 * setting before they write anything. The save takes each kind through the block check and the
 * data layer, while the seed copy goes through memory and a temporary file that replaces the
 * target last.
 */
#include "app_rules/master_data_commands.h"

#include <fstream>
#include <iterator>

#include "app_rules/environment_file.h"
#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"

namespace kvr {

namespace {
constexpr char kSaveCaption[] = "基礎データ保存";
}

int SaveBasicMasterData() {
    Host& host = CurrentHost();
    if (!host.AskYesNo("データを保存してもよろしいですか。", kSaveCaption)) return 0;
    if (g_envUpdate == kReadOnlyUpdate) {
        host.ShowText("読み取り専用の設定のため、データは保存されませんでした。", kSaveCaption,
                      MessageIcon::kInformation);
        // Read-only counts as every kind not written: 13 is the number of kinds from 2 to 14.
        return 13;
    }
    host.BeginProgress("データ保存中");
    std::string failed;
    int notWritten = 0;
    for (int n = 2; n <= 14; ++n) {
        const bool blocked = IsMasterDataSaveBlocked(n);
        // A blocked kind is not handed to SaveMasterData, yet it is counted and listed like a
        // failed write, and the loop goes on.
        if (blocked || SaveMasterData(n) != kWritten) {
            ++notWritten;
            failed += std::string(MasterDataBaseName(n)) + ".DAT\r\n";
        }
        host.StepProgress(n - 1, 13);
    }
    host.EndProgress();
    if (notWritten > 0) {
        host.ShowText("次のファイルは保存できませんでした。\r\n" + failed, kSaveCaption,
                      MessageIcon::kWarning);
    }
    return notWritten;
}

int CopySeedFile(std::string_view folder, std::string_view seed, std::string_view target) {
    if (g_envUpdate == kReadOnlyUpdate) return 0;
    std::ifstream in(FsPath(SettingsPath(std::string(seed) + ".DAT")), std::ios::binary);
    if (!in) return 0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return 0;
    MakeDataFilePaths(folder, target);
    const std::string dataPath = g_dataPath, bakPath = g_bakPath, tmpPath = g_tmpPath;
    {
        std::ofstream out(FsPath(tmpPath), std::ios::binary | std::ios::trunc);
        if (!out) return 0;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check flushes the last buffered bytes, so a full disk shows in fail()
        // and the commit is not reached.
        out.close();
        if (out.fail()) {
            RemoveFile(tmpPath);
            return 0;
        }
    }
    return CommitDataFile(dataPath, bakPath, tmpPath) == kCommitted ? 1 : 0;
}

}  // namespace kvr
