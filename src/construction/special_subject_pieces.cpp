/*
 * Turns the elective groups into special subject rows and piece rows appended to the live tables,
 * and can check later that those rows still match the groups. PlanGroup works out what one group
 * stands for; the expansion and the check both use it, so they agree on what a group makes. A
 * record is a head row followed by continuation rows marked XCONT, JCONT or CONT, and row numbers
 * count from 1. The expansion makes sure of the room, appends a special subject, then the piece
 * that refers to its row, and marks the group expanded so that it is not made twice. Saving comes
 * last, in one batch.
 */
#include "construction/special_subject_pieces.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/dbcs.h"
#include "base/host.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/master_data_files.h"
#include "data/piece_rec.h"
#include "data/rebuild_requests.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr const char* kCaption = "Kavelo高等学校";

// One special subject to make: the subject codes of a run of frames.
struct PlannedSpecial {
    // Points at the member codes in the rows of g_electiveGroups, so a plan must not outlive a
    // change to that table. The expansion appends only to the special subject and piece tables
    // while it uses its plans.
    std::vector<const char*> subjects;
    // Counts from 0 and supplies the last two digits of the made codes.
    int firstFrame = 0;
    int frames = 0;
    // Equals frames when the run is planned; each later single frame with the same subjects adds
    // one.
    int hours = 0;
};

// The bit number wraps at 32, which keeps the shift within the width of the mask: bit 33 reads the
// same bit as bit 1.
bool TestBit(int mask, int bit) {
    return ((static_cast<unsigned>(mask) >> (bit % 32)) & 1u) != 0;
}

// Order does not matter. Sets built by AddUnique hold no code twice, so equal sizes and finding
// each code of one in the other make them equal.
bool SameSet(const std::vector<const char*>& a, const std::vector<const char*>& b) {
    if (a.size() != b.size()) return false;
    for (const char* code : a) {
        if (std::none_of(b.begin(), b.end(), [&](const char* c) { return CodesEqual(c, code); })) {
            return false;
        }
    }
    return true;
}

// Keeps the order in which the codes are first met, which becomes the order of the JCONT rows.
void AddUnique(std::vector<const char*>& set, const char* code) {
    if (std::none_of(set.begin(), set.end(), [&](const char* c) { return CodesEqual(c, code); })) {
        set.push_back(code);
    }
}

// Takes the 1-based row of a group's head and cuts its frames into runs. With 4 frames and only
// bit 1 set in the head's mask, the runs are frame 0, frames 1-2 and frame 3. If frames 0 and 3
// offer the same subjects, two plans result: first frame 0 with 1 frame and 2 hours, and first
// frame 1 with 2 frames and 2 hours.
std::vector<PlannedSpecial> PlanGroup(int head) {
    const ElectiveGroupRec& group = g_electiveGroups[head - 1];
    std::vector<PlannedSpecial> planned;
    for (int f = 0; f < group.frames; ++f) {
        PlannedSpecial run;
        run.firstFrame = f;
        for (;;) {
            // The members are the XCONT rows right after the head, so the first other row ends the
            // group. The scan is repeated for each frame of the run, and the run gathers the
            // subjects of all its frames.
            for (int m = head + 1; m <= g_electiveGroupCount; ++m) {
                const ElectiveGroupRec& member = g_electiveGroups[m - 1];
                if (!HasMarker(member.code, "XCONT")) break;
                if (TestBit(member.frameMask, f)) AddUnique(run.subjects, member.memberSubjectCode);
            }
            ++run.frames;
            // A frame marked in the head's own mask runs on into the next one.
            if (!TestBit(group.frameMask, f) || f + 1 >= group.frames) break;
            // Moves the outer loop's own counter, so a frame taken into this run does not start
            // another one.
            ++f;
        }
        // A run without subjects makes nothing, but the frames after it keep their numbers, and so
        // their codes.
        if (run.subjects.empty()) continue;
        // Only a single frame is folded into an earlier plan; a longer run gets a plan of its own
        // even when its subjects repeat. The search compares subjects alone, so a single frame may
        // also join an earlier run of 2 frames, which then has 3 hours.
        if (run.frames == 1) {
            auto same = std::find_if(planned.begin(), planned.end(), [&](const PlannedSpecial& p) {
                return SameSet(p.subjects, run.subjects);
            });
            if (same != planned.end()) {
                ++same->hours;
                continue;
            }
        }
        run.hours = run.frames;
        planned.push_back(run);
    }
    return planned;
}

// The text fields are fixed in width and padded with spaces, whereas a fresh record is filled with
// zero bytes.
void Blank(char* field, int width) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
}

// Appends the head and one JCONT row for each subject, and returns the head's row. The code is J,
// characters 1 to 7 of the group's code and the first frame in two digits: X000012 with first
// frame 3 gives JX00001203. HasRoomFor must have passed before.
int AppendSpecialSubject(const ElectiveGroupRec& group, const PlannedSpecial& plan,
                         int classCount) {
    SpecialSubjectRec head{};
    Blank(head.code, kCodeLength);
    head.code[0] = 'J';
    std::memcpy(head.code + 1, group.code + 1, 7);
    // Frame 7 gives 107 % 100 = 7, written as 0 and 7. Two digits keep frames 0 to 99 apart.
    const int suffix = (100 + plan.firstFrame) % 100;
    head.code[8] = static_cast<char>('0' + suffix / 10);
    head.code[9] = static_cast<char>('0' + suffix % 10);
    Blank(head.name, sizeof head.name);
    const std::string_view name(group.name, sizeof group.name);
    const std::size_t cut = DbcsSafeLength(name, sizeof head.name);
    // Only the cut length is copied; the bytes after it keep the blanks set above.
    std::memcpy(head.name, group.name, cut);
    Blank(head.abbreviation, sizeof head.abbreviation);
    const std::string_view mark = "選";
    std::memcpy(head.abbreviation, mark.data(), std::min(mark.size(), sizeof head.abbreviation));
    Blank(head.memberSubjectCode, kCodeLength);
    head.classCount = classCount;
    head.memberCount = static_cast<int>(plan.subjects.size());
    head.consecutiveLength = plan.frames;
    head.hours = plan.hours;
    TableAppend(SpecialSubjectTable(), head);
    // Read before the members are appended, while the count is still the head's row.
    const int headRow = g_specialSubjectCount;
    for (const char* code : plan.subjects) {
        SpecialSubjectRec member{};
        CopyCode(member.code, "JCONT");
        Blank(member.name, sizeof member.name);
        Blank(member.abbreviation, sizeof member.abbreviation);
        std::memcpy(member.memberSubjectCode, code, kCodeLength);
        member.memberSubject = FindSubjectPosition(code);
        TableAppend(SpecialSubjectTable(), member);
    }
    return headRow;
}

// A subject that is found counts for at least one row, even with a rowCount of 0; an unknown code
// counts for none.
int SubjectRowsOf(const char* code) {
    const int row = FindSubjectPosition(code);
    return row > 0 ? std::max(g_subjects[row - 1].rowCount, 1) : 0;
}

// Appends one row for each class: the first is the head with the code and the totals, the others
// are CONT rows. Three classes give a head with classRows 3 and two CONT rows. The reference to
// the special subject stays good because only the piece table grows here.
void AppendPieceOf(int specialRow, const PlannedSpecial& plan, int firstListRow, int classes) {
    const SpecialSubjectRec& special = g_specialSubjects[specialRow - 1];
    for (int n = 0; n < classes; ++n) {
        const ElectiveGroupClassRec& listed = g_electiveGroupClasses[firstListRow - 1 + n];
        PieceRec row{};
        if (n == 0) {
            row.code[0] = 'P';
            std::memcpy(row.code + 1, special.code + 1, kCodeLength - 1);
            std::memcpy(row.subjectCode, special.code, kCodeLength);
            row.kind = 8;
            // For these pieces the index is a row of the special subject table, which is why the
            // special subject has to be appended first.
            row.subjectIndex = specialRow;
            row.classRows = classes;
            // Subjects with a rowCount of 2 and 0 add 2 + 1 = 3.
            for (const char* code : plan.subjects) row.teacherCount += SubjectRowsOf(code);
        } else {
            CopyCode(row.code, "CONT");
            Blank(row.subjectCode, kCodeLength);
        }
        std::memcpy(row.classCode, listed.classCode, kCodeLength);
        row.classIndex = FindClassPosition(listed.classCode);
        TableAppend(PieceTable(), row);
    }
}

// The group's rows of the class list (sorted by group code): the first
// row, and the number of rows in *count.
int FindGroupClasses(const char* groupCode, int* count) {
    *count = 0;
    // Every matching row is counted, while the callers read that many rows on from the first, so
    // they depend on the rows of a group standing together. Without a match both the result and
    // the count are 0.
    int first = 0;
    for (int row = 1; row <= g_electiveGroupClassCount; ++row) {
        if (!CodesEqual(g_electiveGroupClasses[row - 1].groupCode, groupCode)) continue;
        if (first == 0) first = row;
        ++*count;
    }
    return first;
}

// false when the tables have no room for the group; the user is told.
bool HasRoomFor(const ElectiveGroupRec& group, const std::vector<PlannedSpecial>& planned,
                int classes) {
    // Each plan needs a head and one row per subject: plans with 2 and 3 subjects take 3 + 4 = 7
    // rows.
    int specialRows = 0;
    for (const PlannedSpecial& plan : planned) {
        specialRows += 1 + static_cast<int>(plan.subjects.size());
    }
    const int freeSpecial = g_maxSpecialSubjects - g_specialSubjectCount;
    // Two separate limits: the frames plus one must stay below the free rows, and the rows really
    // needed must fit. With 6 frames and 7 free rows the group is refused, however few rows it
    // needs.
    if (group.frames + 1 >= freeSpecial || specialRows > freeSpecial) {
        CurrentHost().ShowText(
            "特別科目情報の制限を越えます\nシステムを再起動し\n学校情報の特別科目数を大きくしてくだ"
            "さい",
            kCaption, MessageIcon::kInformation);
        return false;
    }
    // Every plan becomes one piece with a row for each class, so 3 plans and 4 classes need 12
    // rows; a group without classes needs none.
    const int pieceRows = static_cast<int>(planned.size()) * classes;
    if (pieceRows > g_pieceCapacity - g_pieceCount) {
        CurrentHost().ShowText(
            "コマ情報の制限を越えます\nシステムを再起動し\n学校情報のコマ数を大きくしてください",
            kCaption, MessageIcon::kInformation);
        return false;
    }
    return true;
}

// Governs the saving in BuildSpecialSubjectPieces only; the expansion in memory takes place either
// way.
bool g_saveExpandedGroups = true;

// The kinds an expansion changes, by save number.
constexpr int kExpandedKinds[] = {8, 9, 18, 19};

}  // namespace

namespace {

// Stores a copy of the text, so the list stays good when the tables change later.
void AddCode(std::vector<std::string>* codes, const char* code) {
    const std::string text(CodeText(code));
    if (std::find(codes->begin(), codes->end(), text) == codes->end()) codes->push_back(text);
}

// Whether the special subject at the row is the one the plan makes.
bool SpecialAsPlanned(int row, const PlannedSpecial& plan) {
    const SpecialSubjectRec& head = g_specialSubjects[row - 1];
    if (head.memberCount != static_cast<int>(plan.subjects.size()) ||
        head.consecutiveLength != plan.frames || head.hours != plan.hours)
        return false;
    // The rows are gathered as they stand and not taken from memberCount: a head that says 3 with
    // only 2 JCONT rows after it fails on the size.
    std::vector<const char*> members;
    for (int n = row + 1; n <= g_specialSubjectCount; ++n) {
        const SpecialSubjectRec& member = g_specialSubjects[n - 1];
        if (!HasMarker(member.code, "JCONT")) break;
        members.push_back(member.memberSubjectCode);
    }
    return SameSet(members, plan.subjects);
}

// Whether the piece at the row lists the group's classes, in their order.
bool PieceAsPlanned(int row, int firstListRow, int classes) {
    // The bound is tested before the loop reads on: a piece at row 9 with 3 classes needs 8 + 3 =
    // 11 rows in the table.
    if (g_pieces[row - 1].classRows != classes || row - 1 + classes > g_pieceCount) return false;
    for (int n = 0; n < classes; ++n) {
        if (n > 0 && !HasMarker(g_pieces[row - 1 + n].code, "CONT")) return false;
        if (!CodesEqual(g_pieces[row - 1 + n].classCode,
                        g_electiveGroupClasses[firstListRow - 1 + n].classCode))
            return false;
    }
    return true;
}

// Returns the 1-based row of the first match, or 0.
int FindSpecialRow(const char* code) {
    for (int n = 1; n <= g_specialSubjectCount; ++n)
        if (CodesEqual(g_specialSubjects[n - 1].code, code)) return n;
    return 0;
}

int FindPieceRow(const char* code) {
    for (int n = 1; n <= g_pieceCount; ++n)
        if (CodesEqual(g_pieces[n - 1].code, code)) return n;
    return 0;
}

}  // namespace

// Changes nothing in the tables. The first pass plans every expanded group again and looks for its
// rows; the second looks for made rows that no group accounts for. The list is also empty when the
// edition is another one or a table is not there.
std::vector<std::string> SubjectsTheGroupsDoNotBearOut() {
    std::vector<std::string> codes;
    if (g_schoolKind != kHighSchoolEdition || g_electiveGroups == nullptr ||
        g_electiveGroupClasses == nullptr || g_specialSubjects == nullptr || g_pieces == nullptr)
        return codes;
    // Holds each code the groups call for, found in the tables or not, for the second pass to
    // compare with.
    std::vector<std::string> made;
    for (int head = 1; head <= g_electiveGroupCount; ++head) {
        const ElectiveGroupRec& group = g_electiveGroups[head - 1];
        // A group not yet expanded is not expected to have rows. Its codes do not enter the made
        // list, so rows that carry them are reported by the second pass.
        if (HasMarker(group.code, "XCONT") || group.memberCount <= 0 || group.expanded != 1)
            continue;
        int classes = 0;
        const int firstListRow = FindGroupClasses(group.code, &classes);
        for (const PlannedSpecial& plan : PlanGroup(head)) {
            // The codes as the expansion gives them.
            char special[kCodeLength + 1] = {};
            std::memcpy(special, "J", 1);
            std::memcpy(special + 1, group.code + 1, 7);
            // Must stay the same as in AppendSpecialSubject, or every made row would be reported
            // as different.
            const int suffix = (100 + plan.firstFrame) % 100;
            special[8] = static_cast<char>('0' + suffix / 10);
            special[9] = static_cast<char>('0' + suffix % 10);
            char piece[kCodeLength + 1] = {};
            std::memcpy(piece, special, kCodeLength);
            piece[0] = 'P';
            made.emplace_back(special);
            const int specialRow = FindSpecialRow(special);
            if (specialRow == 0 || !SpecialAsPlanned(specialRow, plan)) AddCode(&codes, special);
            // The expansion makes no piece for a group without classes, so a piece with such a
            // code counts as left over below.
            if (classes == 0) continue;
            made.emplace_back(piece);
            const int pieceRow = FindPieceRow(piece);
            if (pieceRow == 0 || !PieceAsPlanned(pieceRow, firstListRow, classes))
                AddCode(&codes, piece);
        }
    }
    auto madeByAGroup = [&](const char* code) {
        return std::find(made.begin(), made.end(), std::string(CodeText(code))) != made.end();
    };
    for (int n = 1; n <= g_specialSubjectCount; ++n) {
        const char* code = g_specialSubjects[n - 1].code;
        // Special subjects that begin otherwise are passed over, and so are the continuation rows,
        // since JCONT begins with JC.
        if (std::strncmp(code, "JX", 2) == 0 && !madeByAGroup(code)) AddCode(&codes, code);
    }
    for (int n = 1; n <= g_pieceCount; ++n) {
        const char* code = g_pieces[n - 1].code;
        if (std::strncmp(code, "PX", 2) == 0 && !madeByAGroup(code)) AddCode(&codes, code);
    }
    return codes;
}

void SetExpandedGroupsSaved(bool saved) {
    g_saveExpandedGroups = saved;
}

// Goes through the head rows in table order. A second call passes over the groups already marked,
// so their rows are not appended again.
bool ExpandElectiveGroups() {
    if (g_schoolKind != kHighSchoolEdition || g_electiveGroups == nullptr ||
        g_electiveGroupClasses == nullptr || g_specialSubjects == nullptr || g_pieces == nullptr) {
        return false;
    }
    bool changed = false;
    for (int head = 1; head <= g_electiveGroupCount; ++head) {
        ElectiveGroupRec& group = g_electiveGroups[head - 1];
        if (HasMarker(group.code, "XCONT") || group.memberCount <= 0 || group.expanded == 1)
            continue;
        int classes = 0;
        const int firstListRow = FindGroupClasses(group.code, &classes);
        const std::vector<PlannedSpecial> planned = PlanGroup(head);
        // The room is checked for the whole group before its first row is appended, so no group
        // goes in by halves.
        if (!HasRoomFor(group, planned, classes)) return false;
        const int classCount =
            firstListRow > 0 ? g_electiveGroupClasses[firstListRow - 1].number : 0;
        for (const PlannedSpecial& plan : planned) {
            const int specialRow = AppendSpecialSubject(group, plan, classCount);
            // Without classes the special subjects are still made, but they get no pieces.
            if (classes > 0) AppendPieceOf(specialRow, plan, firstListRow, classes);
        }
        // Set once all the rows of the group are in. The mark is part of the group's own record,
        // so that table counts as modified too.
        group.expanded = 1;
        g_electiveGroupsModified = 1;
        changed = true;
    }
    // One request serves all the groups of the call.
    if (changed) RequestFullRebuild();
    return changed;
}

// The expansion stands first in the condition, so it is done in memory even when saving is turned
// off or the update mode is read-only.
void BuildSpecialSubjectPieces() {
    if (!ExpandElectiveGroups() || !g_saveExpandedGroups || g_envUpdate == kReadOnlyUpdate) return;
    // The four files go in place together, each written once.
    CommitBatch batch;
    std::vector<std::pair<int, int>> tried;
    for (const int n : kExpandedKinds) {
        // A kind whose saving is blocked is not tried, and so no message speaks of it.
        if (!MasterDataSaveBlocked(n)) tried.emplace_back(n, SaveMasterData(n));
    }
    // Has to come before the loop below, which asks the batch what failed. A kind is reported when
    // either its writing or its commit went wrong.
    batch.CommitQueued();
    for (const auto& [n, result] : tried) {
        if (result != kWritten || batch.Failed(n))
            CurrentHost().ShowText(std::string(SavedKindText(n)) + kNotWrittenText, kCaption,
                                   MessageIcon::kInformation);
    }
}

}  // namespace kvr
