/*
 * Builds the texts about span files that did not load whole, and shows the notice of recovered
 * ones. The text builders just return strings; TellRecoveries alone shows a message and touches
 * the folder's note.
 */
#include "datasets/span_load_text.h"

#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "data/master_data_files.h"
#include "datasets/span_dates.h"

namespace kvr {

std::string SpanFilesLead(const SpanNode* node) {
    // The list's head node stands for the whole year, and null is treated like it.
    return node != nullptr && node != g_spanList ? "実施期間" + SpanTitleSuffix(node) + " の " : "";
}

std::string KindsNotLoadedText(const SpanNode* node, const KindsLoad& load) {
    const std::string lead = SpanFilesLead(node);
    std::string text;
    for (const KindNotLoaded& kind : load.notLoaded) {
        if (!text.empty()) text += "\r\n";
        // The lead's closing blank is one byte, so cutting it leaves の whole.
        if (kind.trouble == LoadTrouble::kOverflow) {
            // The kind's own message begins with its name, not a file's.
            text += (lead.empty() ? "" : lead.substr(0, lead.size() - 1)) +
                    OverflowMessage(kind.loadNumber);
        } else {
            text += lead + MasterDataBaseName(kind.loadNumber) + ".DAT を読み込めませんでした。" +
                    LoadTroubleText(kind.trouble);
        }
    }
    return text;
}

std::string KeptOffText(const KindsLoad& load) {
    // Two kinds with namingKept set give "これらの情報と、これを参照する情報は".
    return std::string("ファイルを失わないよう、") +
           (load.notLoaded.size() > 1 ? "これらの情報" : "この情報") +
           (load.namingKept ? "と、これを参照する情報" : "") + "はファイルに保存しません。";
}

void TellRecoveries(const KindsLoad& load, std::string_view folder) {
    if (!load.Recovered()) return;
    CurrentHost().ShowText(RecoveryText(load.recoveries), kSpanLoadCaption,
                           MessageIcon::kInformation);
    // Cleared after the message, so a run ended before then keeps the note.
    ClearRecoveryNote(folder);
}

}  // namespace kvr
