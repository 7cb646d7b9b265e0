/*
 * Holds the two navigation trees as static tables and answers questions about their items by
 * comparing the item text. NavigationTree filters a table by edition and mode into fresh nodes for
 * the pane. The other functions say whether a chosen item is remembered and which screen types it
 * leaves to be closed. Because the text is the key, a label changed in a group table must be
 * changed in the same way in the comparisons further down, or the item falls through to their
 * defaults.
 */
#include "app_rules/navigation_tree.h"

#include <algorithm>

#include "base/screen_types.h"
#include "data/settings.h"

namespace kvr {

namespace {

struct ItemSpec {
    const char* text;
    int command;
    bool highSchoolOnly;
};

// A row is either a heading, with command 0 and items, or a top-level item, with its own command
// and an empty list. 期間 is the one top-level item here.
struct GroupSpec {
    const char* text;
    int command;  // a top-level item
    bool detailOnly;
    std::vector<ItemSpec> items;
};

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Its order is the order of the nodes in the tree.
const std::vector<GroupSpec>& KaveloGroups() {
    static const std::vector<GroupSpec> groups = {
        {"期間", 32812, false, {}},
        {"基礎",
         0,
         false,
         {{"科目名称設定（分担可能）", 32768, false},
          {"学校情報設定（分担可能）", 32770, false},
          {"教科情報設定（分担可能）", 32802, false},
          {"会議情報設定（分担可能）", 32773, false},
          {"学年情報設定（分担可能）", 32774, false},
          {"ｸﾗｽ情報設定（分担可能）", 32806, false},
          {"教室情報設定（分担可能）", 32776, false},
          {"先生情報設定", 32777, false},
          {"普通科目情報設定", 32778, false},
          {"特別科目情報設定", 32781, false},
          {"ｺｰｽ情報設定", 32861, true},
          {"生徒情報設定", 32862, true},
          {"選択群情報設定", 32863, true}}},
        {"コマ",
         0,
         false,
         {{"先生別ｺﾏ設定", 32782, false},
          {"ｸﾗｽ別ｺﾏ設定", 32783, false},
          {"ｺﾏ間属性設定", 32784, false}}},
        {"作成",
         0,
         false,
         {{"ｺﾏﾁｪｯｸ", 32785, false},
          {"科目間条件設定", 32786, false},
          {"作成条件設定", 32787, false},
          {"ｺﾏ順決定", 32800, false},
          {"時間割作成", 32788, false}}},
        {"表示",
         0,
         false,
         {{"全ｸﾗｽ時間割", 32790, false},
          {"ｸﾗｽ別時間割", 32791, false},
          {"全先生時間割", 32792, false},
          {"先生別時間割", 32793, false},
          {"全教室時間割", 32794, false},
          {"教室別時間割", 32795, false},
          {"全生徒時間割", 32905, true},
          {"生徒別時間割", 32906, true}}},
        {"入出",
         0,
         true,
         {{"時間割読込", 32796, false}, {"時間割保存", 32797, false}, {"時間割削除", 32798, false}}},
        {"予実",
         0,
         true,
         {{"学期設定", 32813, false},
          {"単元入力", 32799, false},
          {"ｶﾘｷｭﾗﾑ表示", 32801, false},
          {"授業実績入力", 32902, false},
          {"ｶﾘｷｭﾗﾑ実績表示", 32904, false}}},
        {"ｵﾌﾟｼｮﾝ",
         0,
         true,
         {{"その他名称", 32769, false},
          {"行事情報設定", 32779, false},
          {"時数計算", 32789, false},
          {"自習監督検索", 32805, false},
          {"試験時間割作成", 32807, false}}},
    };
    return groups;
}

const std::vector<GroupSpec>& PrinaltoGroups() {
    static const std::vector<GroupSpec> groups = {
        {"ｸﾗｽ",
         0,
         false,
         {{"ｸﾗｽ別時間割", 32827, false},
          {"全ｸﾗｽ（横：時間）", 32820, false},
          {"全ｸﾗｽ（縦：時間）", 32821, false}}},
        {"先生",
         0,
         false,
         {{"先生別時間割", 32828, false},
          {"全先生（横：時間）", 32823, false},
          {"全先生（縦：時間）", 32825, false}}},
        {"教室",
         0,
         false,
         {{"教室別時間割", 32829, false},
          {"全教室（横：時間）", 32824, false},
          {"全教室（縦：時間）", 32826, false}}},
        {"入出",
         0,
         false,
         {{"時間割読込", 32796, false},
          {"SPUﾌｧｲﾙ読込", 32808, false},
          {"SPUﾌｧｲﾙ保存", 32809, false},
          {"SPUﾌｧｲﾙ削除", 32810, false}}},
    };
    return groups;
}

// Looks only in the first tab's table. The heading is turned into a std::string so that the
// characters are compared, not the two pointers.
bool GroupHolds(const char* group, const std::string& text) {
    for (const GroupSpec& spec : KaveloGroups()) {
        if (std::string(spec.text) != group) continue;
        for (const ItemSpec& item : spec.items)
            if (text == item.text) return true;
    }
    return false;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

std::vector<NavNode> NavigationTree(NavTab tab, int schoolKind, int detailMode) {
    const bool highSchool = schoolKind == kHighSchoolEdition;
    std::vector<NavNode> tree;
    for (const GroupSpec& spec : tab == NavTab::kKavelo ? KaveloGroups() : PrinaltoGroups()) {
        // Any mode other than 1 drops 入出, 予実 and ｵﾌﾟｼｮﾝ from the first tab. No group of the second
        // tab is marked, so its 入出 stays in every mode.
        if (spec.detailOnly && detailMode != 1) continue;
        NavNode node{spec.text, spec.command, {}};
        for (const ItemSpec& item : spec.items) {
            if (item.highSchoolOnly && !highSchool) continue;
            // The image number is taken from the items kept so far, so skipped items leave no gap:
            // 基礎 numbers 1 to 10, or 1 to 13 in the high-school edition. The high-school items
            // stand last in their groups, which keeps the other numbers equal in both editions.
            node.items.push_back({item.text, item.command, static_cast<int>(node.items.size()) + 1});
        }
        tree.push_back(std::move(node));
    }
    return tree;
}

bool IsRememberedItem(NavTab tab, const std::string& text) {
    static const char* const kDialogItems[] = {"期間", "学期設定", "時間割読込", "時間割保存",
                                               "時間割削除"};
    static const char* const kPrinaltoDialogItems[] = {"SPUﾌｧｲﾙ読込", "SPUﾌｧｲﾙ保存",
                                                       "SPUﾌｧｲﾙ削除"};
    // This list is checked for both tabs, since 時間割読込 stands in both trees. A text found in no
    // list counts as remembered.
    for (const char* item : kDialogItems)
        if (text == item) return false;
    if (tab == NavTab::kPrinalto) {
        for (const char* item : kPrinaltoDialogItems)
            if (text == item) return false;
    }
    return true;
}

std::vector<int> ScreensOfItem(NavTab tab, const std::string& text) {
    if (text.empty() || text == "期間") return {};
    // This branch always returns, because the tabs share labels: ｸﾗｽ別時間割 gives the three single
    // sheets here, but on the first tab it matches nothing below and gives an empty list.
    if (tab == NavTab::kPrinalto) {
        // The all-entity sheets lie across ("横") or down ("縦") the periods.
        if (Contains(text, "横") || Contains(text, "縦"))
            return {SCREEN_PRINALTO_ALL_CLASSES_H,  SCREEN_PRINALTO_ALL_CLASSES_V,
                    SCREEN_PRINALTO_ALL_TEACHERS_H, SCREEN_PRINALTO_ALL_TEACHERS_V,
                    SCREEN_PRINALTO_ALL_ROOMS_H,    SCREEN_PRINALTO_ALL_ROOMS_V};
        // Reached only by texts without 横 or 縦. The file items, such as SPUﾌｧｲﾙ読込, hold none of
        // the three characters and close nothing.
        if (Contains(text, "別"))
            return {SCREEN_PRINALTO_CLASS, SCREEN_PRINALTO_TEACHER, SCREEN_PRINALTO_ROOM};
        return {};
    }
    // Any item of this group gives the same fifteen types, whichever of its screens was opened.
    // Three items add one more type at the end, so 生徒情報設定 gives sixteen, with
    // SCREEN_STUDENT_SUBJECTS last.
    if (GroupHolds("基礎", text)) {
        std::vector<int> types = {
            SCREEN_SCHOOL_INFO,          SCREEN_SUBJECT_AREA_INFO,   SCREEN_DUTY_INFO,
            SCREEN_MEETING_INFO,         SCREEN_GRADE_INFO,          SCREEN_COURSE_INFO,
            SCREEN_CLASS_INFO,           SCREEN_ROOM_INFO,           SCREEN_TEACHER_INFO,
            SCREEN_REGULAR_SUBJECT_INFO, SCREEN_STUDENT_INFO,        SCREEN_SUBJECT_NAMES,
            SCREEN_SPECIAL_SUBJECTS,     SCREEN_ELECTIVE_GROUP_INFO, SCREEN_SELECTION_LIST};
        if (text == "特別科目情報設定") types.push_back(SCREEN_SPECIAL_SUBJECT_DETAIL);
        if (text == "ｺｰｽ情報設定") types.push_back(SCREEN_COURSE_DETAIL);
        if (text == "生徒情報設定") types.push_back(SCREEN_STUDENT_SUBJECTS);
        return types;
    }
    struct Fixed {
        const char* text;
        std::vector<int> types;
    };
    // Both piece items leave the same counts and detail screens open.
    static const std::vector<int> kPieceScreens = {
        SCREEN_PIECES_BY_TEACHER_DETAIL, SCREEN_PIECES_BY_CLASS_DETAIL,
        SCREEN_PIECES_BY_ROOM_DETAIL,    SCREEN_PIECES_BY_TEACHER,
        SCREEN_PIECES_BY_CLASS,          SCREEN_PIECES_BY_ROOM};
    // Each row copies its list, so kPieceScreens has to be set up before this table. The match is
    // on the whole text, unlike the part search used for the second tab.
    static const Fixed kFixed[] = {
        {"先生別ｺﾏ設定", kPieceScreens},
        {"ｸﾗｽ別ｺﾏ設定", kPieceScreens},
        {"ｺﾏ間属性設定", {SCREEN_PIECE_PAIR_ATTRIBUTES}},
        {"ｺﾏﾁｪｯｸ", {SCREEN_PIECE_CHECK}},
        {"科目間条件設定", {SCREEN_SUBJECT_PAIR_CONDITIONS}},
        {"作成条件設定", {SCREEN_CREATION_CONDITIONS}},
        {"ｺﾏ順決定", {SCREEN_PIECE_ORDER}},
        {"時間割作成",
         {SCREEN_MANUAL, SCREEN_SWAP_BOARD, SCREEN_ASSIGN, SCREEN_PARTIAL_CONFIRM,
          SCREEN_TIMETABLE_CREATION}},
        {"その他名称", {SCREEN_OTHER_NAMES}},
        {"行事情報設定", {SCREEN_EVENT_INFO}},
        {"時数計算", {SCREEN_HOURS_CALC}},
        {"自習監督検索", {SCREEN_SUPERVISION_SEARCH}},
        {"試験時間割作成", {SCREEN_EXAM_TIMETABLE}},
    };
    for (const Fixed& fixed : kFixed)
        if (text == fixed.text) return fixed.types;
    // Items without a row, such as those of 表示 and 予実, end here and name no screens of their own.
    return {};
}

// NavigationChoice puts these after the screens of the remembered item, or uses them alone when
// the chosen item is a dialog item.
std::vector<int> CalendarScreens() {
    return {SCREEN_UNIT_INPUT, SCREEN_CURRICULUM, SCREEN_ACTUAL_INPUT, SCREEN_CURRICULUM_ACTUAL,
            SCREEN_TERM_ACTUAL};
}

}  // namespace kvr
