/*
 * Installs the listed files, the settings, the list itself and the links, and takes them away
 * again. Both directions are driven by Copy.ini, EditionLinks and the same path helpers, so the
 * uninstaller looks for links where the installer put them. Installing stops at the first failure
 * and leaves what was done so far; uninstalling goes on within a stage and collects the names that
 * stayed. The steps reach the system only through SetupDisk and SetupProgress.
 */
#include "setup/setup_run.h"

#include "setup/copy_list.h"
#include "setup/setup_case.h"
#include "setup/setup_settings.h"

namespace kvr::setup {

namespace {

constexpr char kSettingsName[] = "Kavelo.ini";
constexpr char kListName[] = "Copy.ini";

std::string In(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

SetupOutcome Failed(std::string message) {
    return {false, std::move(message)};
}

void StartRange(const CopyList& list, SetupProgress& progress) {
    // Without a range in the list, the progress display keeps the one it has.
    if (list.rangeSet) progress.SetRange(list.count + 1);
}

// One file of the installation: copied whole and left writable.
std::string InstallFile(const std::string& from, const std::string& to, SetupDisk& disk) {
    if (!disk.CopyInto(from, to)) return kCopyFailed;
    if (!disk.MakeWritable(to)) return "ﾌｧｲﾙの属性変更に失敗しました。";
    return {};
}

// Used by both directions, so that a link is removed from the same folder it was made in.
std::string LinkFolder(const SetupPlaces& places, SetupEdition edition, LinkPlace place) {
    return place == LinkPlace::kDesktop ? places.desktop : GroupFolder(places, edition);
}

}  // namespace

std::string GroupFolder(const SetupPlaces& places, SetupEdition edition) {
    return In(places.commonPrograms, EditionName(edition));
}

SetupOutcome RunInstall(const InstallRequest& request, SetupDisk& disk, SetupProgress& progress) {
    // The list is read whole first: one bad name and nothing is made or copied.
    const std::optional<std::string> listText = disk.ReadWhole(In(request.medium, kListName));
    if (!listText) return Failed(kListUnreadable);
    const CopyList list = ReadCopyList(*listText);
    if (!list.error.empty()) return Failed(list.error);

    const std::string oldSettings = In(request.folder, kSettingsName);
    // Asked before MakeFolder, which also succeeds for a folder that is already there and so
    // cannot tell the two cases apart.
    const bool existed = disk.FolderExists(request.folder);
    if (!disk.MakeFolder(request.folder)) return Failed("ｲﾝｽﾄｰﾙﾃﾞｨﾚｸﾄﾘの作成に失敗しました。");
    // Installing again keeps what the first installation knew of the folder.
    bool made = !existed;
    // The old settings must be read before they are overwritten further down. With "Made=1" in
    // them the folder still counts as the installer's; a folder that exists without a Kavelo.ini
    // counts as the user's own, and the uninstaller is not told to remove it.
    if (existed) {
        if (const auto text = disk.ReadWhole(oldSettings))
            made = ReadSetupSettings(*text).folderMadeByInstall;
    }

    StartRange(list, progress);
    int copied = 0;
    for (const std::string& name : list.names) {
        progress.ShowFile(name + "をｲﾝｽﾄｰﾙ中です。");
        const std::string fault =
            InstallFile(In(In(request.medium, "files"), name), In(request.folder, name), disk);
        if (!fault.empty()) return Failed(fault);
        progress.SetPosition(++copied);
        progress.PauseAfterFile();
    }

    progress.ShowFile(std::string(kSettingsName) + "をｲﾝｽﾄｰﾙ中です。");
    // The settings are not copied like the other files: the installed text gains the "Dir=" line
    // that puts the program beside it into uninstall mode.
    const std::optional<std::string> medium = disk.ReadWhole(In(request.medium, kSettingsName));
    if (!medium) return Failed(kSettingsUnreadable);
    if (!disk.WriteWhole(oldSettings,
                         InstalledSettingsText(*medium, request.school, request.folder, made)))
        return Failed(kCopyFailed);
    // With three listed files, these take positions 1 to 3, the settings 4 and the list 5.
    progress.SetPosition(copied + 1);

    progress.ShowFile(std::string(kListName) + "をｲﾝｽﾄｰﾙ中です。");
    // The uninstaller reads this copy to know which files to remove, as the medium may be gone by
    // then.
    const std::string fault =
        InstallFile(In(request.medium, kListName), In(request.folder, kListName), disk);
    if (!fault.empty()) return Failed(fault);
    progress.SetPosition(copied + 2);

    const std::string group = GroupFolder(request.places, request.edition);
    bool groupMade = false;
    for (const LinkEntry& entry : EditionLinks(request.edition)) {
        const std::string target = In(request.folder, entry.target);
        // An optional target that was not copied gets no link, which would point to nothing.
        if (entry.onlyWhenInstalled && !disk.FileExists(target)) continue;
        // The group folder is made once, just before the first link that goes into it.
        if (entry.place == LinkPlace::kGroup && !groupMade) {
            if (!disk.MakeFolder(group)) return Failed("ﾌﾟﾛｸﾞﾗﾑﾌｫﾙﾀﾞの作成に失敗しました。");
            groupMade = true;
        }
        const LinkFile link{
            In(LinkFolder(request.places, request.edition, entry.place), entry.fileName), target,
            request.folder, entry.description};
        if (!disk.MakeLink(link)) {
            return Failed((entry.place == LinkPlace::kDesktop
                               ? "ｼｰﾄｶｯﾄの作成に失敗しました。\n"
                               : "ﾌﾟﾛｸﾞﾗﾑへの追加に失敗しました。\n") +
                          link.path);
        }
    }
    return {true, kInstallDone};
}

SetupOutcome RunUninstall(const UninstallRequest& request, SetupDisk& disk,
                          SetupProgress& progress) {
    // Read from the installation folder, not from a medium. Nothing has been removed yet when the
    // list proves unreadable or faulty.
    const std::optional<std::string> listText = disk.ReadWhole(In(request.folder, kListName));
    if (!listText) return Failed(kListUnreadable);
    const CopyList list = ReadCopyList(*listText);
    if (!list.error.empty()) return Failed(list.error);

    StartRange(list, progress);
    // Gathers what could not be removed, one name to a line, ready to follow the failure message.
    std::string stayed;
    int handled = 0;
    for (const std::string& name : list.names) {
        progress.ShowFile(name + "をｱﾝｲﾝｽﾄｰﾙ中です。");
        // The running uninstaller goes last, once it has ended.
        if (LowerAscii(name) != LowerAscii(request.uninstaller) &&
            !disk.RemoveFile(In(request.folder, name)))
            stayed += "\n" + name;
        // Counts skipped and failed files too, so the position follows the list.
        progress.SetPosition(++handled);
        progress.PauseAfterFile();
    }
    // The settings and the list stay while anything listed does, so that the
    // uninstallation can be run again.
    if (!stayed.empty()) return Failed("ｱﾝｲﾝｽﾄｰﾙに失敗しました。" + stayed);

    for (const char* own : {kSettingsName, kListName}) {
        progress.ShowFile(std::string(own) + "をｱﾝｲﾝｽﾄｰﾙ中です。");
        if (!disk.RemoveFile(In(request.folder, own))) stayed += "\n" + std::string(own);
        progress.SetPosition(++handled);
    }
    // Optional links are tried as well, whether they were made or not; RemoveFile reports success
    // for one that is missing.
    for (const LinkEntry& entry : EditionLinks(request.edition)) {
        const std::string link =
            In(LinkFolder(request.places, request.edition, entry.place), entry.fileName);
        if (!disk.RemoveFile(link)) stayed += "\n" + link;
    }
    const std::string group = GroupFolder(request.places, request.edition);
    // Must follow the links, since only an empty folder can be removed.
    if (!disk.RemoveFolder(group)) stayed += "\n" + group;
    if (!stayed.empty()) return Failed("ｱﾝｲﾝｽﾄｰﾙに失敗しました。" + stayed);
    // The installation folder and the uninstaller's own file are still there; they are left to the
    // self-deletion.
    progress.SetPosition(handled + 1);
    return {true, kUninstallDone};
}

}  // namespace kvr::setup
