/*
 * Holds a year's division into spans in memory and turns it into span folders on disk. Load fills
 * the subject rows and the annual column as entry 0, the editing methods then change the entries,
 * and Write makes a folder for each span and commits them together with the list file. Rows,
 * credits and the values of each entry share one row index and must stay equally long. The loader
 * and the writer of subject names work on the program's globals, so both are run with a table of
 * their own put in place of the program's.
 */
#include "datasets/span_division.h"

#include <algorithm>
#include <cstdio>

#include "base/host.h"
#include "data/data_paths.h"
#include "data/kinds_load.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/subject_name_file.h"
#include "data/tables.h"
#include "datasets/folder_work.h"
#include "datasets/span_dates.h"
#include "datasets/span_folder_swap.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"
#include "datasets/span_load_text.h"

namespace kvr {

namespace {

constexpr char kSubjectNameFileBase[] = "KVRLCOB0";
constexpr int kSubjectNameLoad = 3;

// Puts a table of its own in place of the program's subject names for the
// life of a scope, and the program's back after.
class SubjectNameStandIn {
  public:
    // The old globals are saved before the body replaces them. The table must outlive this object
    // and must not be resized meanwhile, since its raw data pointer is in use.
    explicit SubjectNameStandIn(std::vector<SubjectNameRec>& table)
        : names_(g_subjectNames),
          count_(g_subjectNameCount),
          capacity_(g_maxSubjectNames),
          modified_(g_subjectNamesModified) {
        g_subjectNames = table.data();
        g_maxSubjectNames = static_cast<int>(table.size());
        // The table starts out as empty; Write sets the count itself after this.
        g_subjectNameCount = 0;
    }
    ~SubjectNameStandIn() {
        g_subjectNames = names_;
        g_subjectNameCount = count_;
        g_maxSubjectNames = capacity_;
        g_subjectNamesModified = modified_;
    }
    // A copy's destructor would put the saved globals back a second time, at the wrong moment.
    SubjectNameStandIn(const SubjectNameStandIn&) = delete;
    SubjectNameStandIn& operator=(const SubjectNameStandIn&) = delete;

  private:
    SubjectNameRec* names_;
    int count_, capacity_, modified_;
};

// Looks at the tenth character of the code: '1' to '3' give 0 to 2. Rows with another ending give
// -1 and so appear in none of the groups, though Write still includes them.
int GroupOfCode(const SubjectNameRec& rec) {
    const char last = rec.code[9];
    return last >= '1' && last <= '3' ? last - '1' : -1;
}

int Value(std::string_view mmdd) {
    return SpanDateValue(mmdd);
}

void TellDivision(std::string_view text, std::string_view caption,
                  MessageIcon icon = MessageIcon::kInformation) {
    CurrentHost().ShowText(text, caption, icon);
}

}  // namespace

const std::vector<std::string>& DivisionFolderFiles() {
    // The spans keep the data set's week: a two-week one's second week of
    // attributes goes with the first.
    static const std::vector<std::string> files = {
        "kvrbas00.dat", "kvrcodb0.dat", "kvrmeeb0.dat", "kvraffb0.dat",
        "kvratrb0.dat", "kvratrb2.dat", "kvrgrab0.dat", "kvrclab0.dat",
        "kvrromb0.dat", "kvrteab0.dat", "kvrrulb0.dat", "kvrsbjb0.dat",
    };
    return files;
}

// Everything from an earlier Load is dropped first, the spans included. Entry 0 is added even when
// the names could not be read, so the methods that index it still find it.
bool SpanDivision::Load(std::string_view folder) {
    rows_.clear();
    credits_.clear();
    entries_.clear();
    notRead_.clear();
    const int codes = CountSubjectNameCodes(folder, kSubjectNameFileBase);
    // Room for every code the count found, and for as many as the program
    // holds should the count itself not have read the file.
    std::vector<SubjectNameRec> table(
        static_cast<std::size_t>(std::max({codes, g_maxSubjectNames, 0})) + 2);
    KindsLoad load;
    {
        SubjectNameStandIn standIn(table);
        const std::string spanDir = g_spanDir;
        // The loader is pointed at the given folder through g_spanDir, which gets its old value
        // back straight after the call.
        g_spanDir = std::string(folder);
        load = LoadKindsChecked({kSubjectNameLoad}, false);
        g_spanDir = spanDir;
        // The rows must be copied inside this block, as afterwards the globals name the program's
        // own table again. A whole load with a result other than 0 leaves the rows empty, yet is
        // not reported as a failure.
        if (load.Whole() && load.results.front() == 0)
            rows_.assign(g_subjectNames, g_subjectNames + g_subjectNameCount);
    }
    TellRecoveries(load, folder);
    if (!load.Whole()) {
        // Spans made from no subject names would be given subject-name
        // files without any.
        notRead_ = KindsNotLoadedText(nullptr, load) + "\r\n期間分割は行いません。";
        TellDivision(notRead_, "期間分割", MessageIcon::kWarning);
    }
    CAnnualCreditList credits;
    credits.Load(folder);
    SpanDivisionEntry annual;
    for (const SubjectNameRec& row : rows_) {
        const AnnualCreditRec* found = credits.Find(std::string_view(row.code, 10));
        // A row without a credit record gets a default one, so that credits_ and the annual values
        // keep step with rows_.
        credits_.push_back(found != nullptr ? *found : AnnualCreditRec{});
        annual.values.push_back(credits_.back().annual);
    }
    entries_.push_back(std::move(annual));
    return notRead_.empty();
}

// The results are indexes into rows_, not positions within the group.
std::vector<int> SpanDivision::GroupRows(int group) const {
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row)
        if (GroupOfCode(rows_[row]) == group) rows.push_back(row);
    return rows;
}

// Adds the plain figures of one column, not multiplied by weeks; entry 0 works too.
std::int32_t SpanDivision::GroupSum(int entry, int group) const {
    std::int32_t sum = 0;
    for (int row : GroupRows(group)) sum += entries_[entry].values[row];
    return sum;
}

std::int32_t SpanDivision::Total(int row) const {
    std::int32_t total = 0;
    // Starts at 1 to leave out the annual column. 4 hours over 10 weeks and 3 hours over 20 weeks
    // give 40 + 60 = 100.
    for (std::size_t e = 1; e < entries_.size(); ++e)
        total += entries_[e].values[row] * entries_[e].weeks;
    return total;
}

// Without spans the total is 0, so a row with a positive annual figure counts as below it.
int SpanDivision::RowState(int row) const {
    const std::int32_t total = Total(row), annual = entries_[0].values[row];
    return total == annual ? 0 : total > annual ? 1 : -1;
}

// except is the entry being moved, which must not be held against its own old dates; -1 leaves out
// none.
bool SpanDivision::Conflicts(std::string_view start, std::string_view end, int except) const {
    for (int e = 1; e < EntryCount(); ++e) {
        if (e == except) continue;
        if (SpanRangesConflict(Value(start), Value(end), Value(entries_[e].start),
                               Value(entries_[e].end)))
            return true;
    }
    return false;
}

// The search begins at 1, so the annual column stays in front. The order matches SortSpanList:
// with 0401-0531 and 0901-1220 present, 0701-0731 stops at the second span and becomes entry 2.
int SpanDivision::Insert(SpanDivisionEntry entry) {
    const int start = Value(entry.start), end = Value(entry.end);
    int at = 1;
    while (at < EntryCount()) {
        const int s = Value(entries_[at].start), e = Value(entries_[at].end);
        if (start < s || (start == s && end > e)) break;
        ++at;
    }
    entries_.insert(entries_.begin() + at, std::move(entry));
    return at;
}

int SpanDivision::AddSpan(std::string_view start, std::string_view end) {
    // The annual entry is counted too, so 36 entries mean 35 spans.
    if (EntryCount() >= kMaxSpans) {
        TellDivision("これ以上期間を追加できません。", "期間追加");
        return -1;
    }
    if (Conflicts(start, end, -1)) {
        TellDivision("この期間は他の期間と重複しています。", "実施期間入力");
        return -1;
    }
    SpanDivisionEntry entry;
    // One zero per row, as the sums index values by row without a check.
    entry.values.assign(rows_.size(), 0);
    entry.start = std::string(start.substr(0, 4));
    entry.end = std::string(end.substr(0, 4));
    return Insert(std::move(entry));
}

int SpanDivision::MoveSpan(int entry, std::string_view start, std::string_view end) {
    if (entry < 1 || entry >= EntryCount()) return -1;
    // Checked before anything is taken out, so a refused move leaves the division as it was.
    if (Conflicts(start, end, entry)) {
        TellDivision("この期間は他の期間と重複しています。", "実施期間入力");
        return -1;
    }
    // The entry is taken out and inserted anew, which carries its weeks and hours along but may
    // change its index. Callers must go on with the index returned.
    SpanDivisionEntry moved = std::move(entries_[entry]);
    entries_.erase(entries_.begin() + entry);
    moved.start = std::string(start.substr(0, 4));
    moved.end = std::string(end.substr(0, 4));
    return Insert(std::move(moved));
}

void SpanDivision::RemoveSpan(int entry) {
    if (entry >= 1 && entry < EntryCount()) entries_.erase(entries_.begin() + entry);
}

bool SpanDivision::SetWeeks(int entry, int keypad) {
    if (entry < 1 || entry >= EntryCount() || keypad == kKeypadCancelled || keypad < 0 ||
        keypad > 99)
        return false;
    // Weeks are a factor in Total, so 0 would wipe out the span's hours; it is stored as 1.
    entries_[entry].weeks = keypad == 0 ? 1 : keypad;
    return true;
}

bool SpanDivision::SetValue(int entry, int row, int keypad) {
    // Annual figures may have three digits, weekly hours two. Changing entry 0 leaves the record
    // in credits_ as it was read.
    const int limit = entry == 0 ? 999 : 99;
    if (entry < 0 || entry >= EntryCount() || row < 0 || row >= RowCount() ||
        keypad == kKeypadCancelled || keypad < 0 || keypad > limit)
        return false;
    entries_[entry].values[row] = keypad;
    return true;
}

std::string SpanDivision::SpanLines() const {
    std::string text;
    for (int e = 1; e < EntryCount(); ++e) {
        if (!text.empty()) text += "\r\n";
        text += SpanMonthDay(entries_[e].start) + "-" + SpanMonthDay(entries_[e].end);
    }
    return text;
}

int SpanDivision::Write(std::string_view folder) const {
    if (!notRead_.empty()) {
        TellDivision(notRead_, "期間分割", MessageIcon::kWarning);
        return 0;
    }
    // Each span folder is made whole under a working name; all of them take
    // their names in the same step as the list names the spans, so that a
    // division ended anywhere is done or not begun. A folder of a span's
    // name already there keeps its other files, as the copies went over it.
    std::vector<SpanFolderSwap> swaps;
    bool ok = true;
    for (int e = 1; e < EntryCount() && ok; ++e) {
        const std::string span = JoinFolder(folder, entries_[e].start + entries_[e].end);
        const std::string existing = DirectoryExists(span) ? span : std::string();
        // Recorded before any work on the folder, so that DropSpanFolders is also given the span
        // at which the loop fails.
        swaps.push_back({existing, span});
        const std::string making = MakingFolderOf(span);
        // An empty result from the copy counts as success. The subject-name file is not among the
        // copied files, because it is written below with the span's own hours.
        ok = BeginSpanFolder(span, existing) &&
             CopyNamedFiles(folder, making, DivisionFolderFiles()).empty();
        if (!ok) break;
        std::vector<SubjectNameRec> table(rows_.begin(), rows_.end());
        // Only this copy gets the span's hours as units; rows_ stays unchanged for the next span.
        for (std::size_t row = 0; row < table.size(); ++row)
            table[row].units = entries_[e].values[row];
        table.resize(table.size() + 1);
        SubjectNameStandIn standIn(table);
        g_subjectNameCount = RowCount();
        g_subjectNamesModified = 1;
        ok = WriteSubjectNameFile(making, kSubjectNameFileBase) == 0;
    }
    // Tells the two kinds of failure apart: it turns false only when the list could not be
    // written, and the folder message below is then left out.
    bool listWritten = true;
    if (ok) {
        std::string list = "01,0401,0331\r\n";
        for (int e = 1; e < EntryCount(); ++e) {
            char line[32];
            std::snprintf(line, sizeof line, "%02d,%s,%s,\r\n", e + 1, entries_[e].start.c_str(),
                          entries_[e].end.c_str());
            list += line;
        }
        // The list file tells of its own failure.
        ok = CommitSpanFolders(swaps, [&] {
            listWritten = WriteSpanListBytes(JoinFolder(folder, kSpanListFileName), list) != 0;
            return listWritten;
        });
        if (ok) return 1;
    }
    DropSpanFolders(swaps);
    if (listWritten)
        TellDivision("期間のフォルダを作成できませんでした。", "期間分割", MessageIcon::kWarning);
    return 0;
}

}  // namespace kvr
