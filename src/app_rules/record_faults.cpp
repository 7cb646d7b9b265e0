#include "app_rules/record_faults.h"

#include <string>
#include <vector>

#include "base/host.h"
#include "data/master_data_files.h"

namespace kvr {

namespace {

// The files of kinds by load number, as the user knows them: "A.DAT・B.DAT".
std::string FileNames(const std::vector<int>& loadNumbers) {
    std::string names;
    for (const int n : loadNumbers) {
        if (!names.empty()) names += "・";
        names += std::string(MasterDataBaseName(n)) + ".DAT";
    }
    return names;
}

// The codes a message names: the first, and how many there are.
std::string CodesNamed(const std::vector<std::string>& codes) {
    if (codes.size() == 1) return codes.front();
    return codes.front() + " など " + std::to_string(codes.size()) + " 件";
}

// A file that loaded without error and still lacks what the data need: the
// kinds keptOff are written from what was read only when the user says so.
bool AskToKeepOff(const std::string& found, const std::vector<int>& keptOff, const char* caption) {
    const std::string files = FileNames(keptOff);
    return CurrentHost().AskYesNo(found + "\r\nファイルを失わないよう、" + files +
                                      " をファイルに保存しないでおきますか。\r\n"
                                      "（いいえの場合は、" +
                                      files + " を今の内容のまま保存します。）",
                                  caption);
}

}  // namespace

std::string MissingRecordsText(const MissingRecords& missing) {
    return std::string(MasterDataBaseName(missing.loadNumber)) + ".DAT に、" +
           FileNames(missing.namedBy) + " が使うレコードがありません (" +
           CodesNamed(missing.codes) + ")。\r\nファイルの行が欠けているおそれがあります。";
}

std::string RepeatedCodesText(const RepeatedCodes& repeated) {
    return std::string(MasterDataBaseName(repeated.loadNumber)) +
           ".DAT に、同じコードの行が二度以上あります (" + CodesNamed(repeated.codes) + ")。";
}

std::string SpecialSubjectsReadShortText(const std::vector<std::string>& codes) {
    constexpr int kSpecialSubjects = 8;
    return FileNames({kSpecialSubjects}) + " の特別科目に、メンバーの行が足りないものがあります (" +
           CodesNamed(codes) +
           ")。\r\nファイルの行が欠けているおそれがあります。\r\nファイルを失わないよう、特別科目"
           "とコマの情報はファイルに保存しません。";
}

RecordFaults AskOfRecordFaults(const RecordFaultAsking& asking) {
    RecordFaults faults;
    faults.found = FindMissingRecords(asking.lastLoad);
    for (const MissingRecords& missing : faults.found) {
        if (asking.told(missing.loadNumber)) continue;
        std::vector<int> keptOff;
        for (const int n : missing.namedBy)
            if (!asking.settled(n)) keptOff.push_back(n);
        if (keptOff.empty()) continue;
        faults.missingRecords.push_back(missing);
        if (AskToKeepOff(MissingRecordsText(missing), keptOff, asking.caption))
            for (const int n : keptOff) asking.keepOff(n);
    }
    for (const RepeatedCodes& repeated : FindRepeatedCodes(asking.lastLoad)) {
        if (asking.settled(repeated.loadNumber)) continue;
        faults.repeatedCodes.push_back(repeated);
        if (AskToKeepOff(RepeatedCodesText(repeated), {repeated.loadNumber}, asking.caption))
            asking.keepOff(repeated.loadNumber);
    }
    return faults;
}

}  // namespace kvr
