#include "base/screen_types.h"

#include <array>

namespace kvr {

namespace {

constexpr int N = kNoScreen;

// clang-format off
constexpr std::array kScreens = {
    ScreenType{101, "科目名称", 32768, 132, 256, 63, 11, 101, {N, N}, false},
    ScreenType{102, "その他名称", 32769, 133, kNoBar, 37, 11, 102, {N, N}, false},
    ScreenType{201, "学校情報設定", 32770, 133, kNoBar, 75, 18, 201, {N, N}, false},
    ScreenType{202, "教科情報設定", 32802, 160, 253, 55, 11, 202, {N, N}, false},
    ScreenType{203, "校務情報設定", 32804, 160, 253, 50, 11, 202, {N, N}, false},
    ScreenType{204, "会議情報設定", 32773, 160, 253, 50, 11, 202, {N, N}, false},
    ScreenType{205, "学年情報設定", 32774, 160, 253, 50, 15, 202, {N, N}, false},
    ScreenType{206, "クラス情報設定", 32806, 134, 128, 60, 11, 206, {N, N}, false},
    ScreenType{207, "教室情報設定", 32776, 134, 128, 60, 11, 206, {N, N}, false},
    ScreenType{208, "先生情報設定", 32777, 134, 128, 82, 11, 206, {N, N}, false},
    ScreenType{209, "普通科目情報設定", 32778, 134, 128, 82, 11, 206, {N, N}, false},
    ScreenType{210, "行事情報設定", 32779, 146, 161, 80, 20, 210, {N, N}, false},
    ScreenType{301, "特別科目設定", 32781, 137, 254, 73, 13, 301, {306, N}, false},
    ScreenType{302, "先生別コマ設定", 32782, 210, 237, 40, 12, 302, {308, N}, false},
    ScreenType{303, "クラス別コマ設定", 32783, 210, 237, 40, 12, 302, {308, N}, false},
    ScreenType{304, "教室別コマ一覧", 32817, 210, 237, 40, 12, 302, {308, N}, false},
    ScreenType{305, "コマ間属性設定", 32784, 140, 250, 64, 11, 305, {N, N}, false},
    ScreenType{306, "特別科目設定（詳細）", 306, 153, 246, 52, 16, 306, {N, N}, false},
    ScreenType{308, "詳細", 308, 139, 132, 70, 16, 308, {N, N}, false},
    ScreenType{309, "詳細", 309, 139, 132, 85, 16, 308, {N, N}, false},
    ScreenType{310, "詳細", 310, 139, 132, 85, 16, 308, {N, N}, false},
    ScreenType{401, "コマチェック", 32785, 138, kNoBar, 75, 15, 401, {N, N}, false},
    ScreenType{402, "科目間条件設定", 32786, 140, 250, 65, 11, 402, {N, N}, false},
    ScreenType{403, "作成条件設定", 32787, 138, kNoBar, 76, 23, 403, {N, N}, false},
    ScreenType{404, "コマ順決定", 32800, 141, 240, 65, 13, 404, {N, N}, false},
    ScreenType{405, "時間割作成", 32788, 142, 239, 80, 22, 405, {409, N}, false},
    ScreenType{406, "時数計算", 32789, 143, 235, 78, 17, 406, {N, N}, false},
    ScreenType{407, "割当", 407, 152, 243, 60, 20, 407, {N, N}, false},
    ScreenType{408, "部分確定", 408, 208, 243, 40, 15, 408, {N, N}, false},
    ScreenType{409, "手差替", 409, 151, 242, 70, 22, 409, {N, N}, false},
    ScreenType{410, "手動", 410, 150, 238, 40, 32, 410, {N, N}, false},
    ScreenType{501, "全クラス時間割", 32790, 144, 234, 70, 17, 501, {N, N}, true},
    ScreenType{502, "クラス別時間割", 32791, 201, 233, 70, 15, 502, {N, N}, true},
    ScreenType{503, "全先生時間割", 32792, 144, 234, 70, 17, 503, {N, N}, true},
    ScreenType{504, "先生別時間割", 32793, 201, 233, 70, 15, 504, {N, N}, true},
    ScreenType{505, "全教室時間割", 32794, 144, 234, 70, 17, 505, {N, N}, true},
    ScreenType{506, "教室別時間割", 32795, 201, 233, 70, 15, 506, {N, N}, true},
    ScreenType{510, "全クラス時間割（横：時間）", 32820, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{511, "全クラス時間割（縦：時間）", 32821, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{512, "全先生時間割（横：時間）", 32823, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{513, "全先生時間割（縦：時間）", 32825, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{514, "全教室時間割（横：時間）", 32824, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{515, "全教室時間割（縦：時間）", 32826, 205, 236, 70, 17, 510, {N, N}, false},
    ScreenType{516, "クラス別時間割", 32827, 206, 236, 70, 15, 516, {N, N}, false},
    ScreenType{517, "先生別時間割", 32828, 206, 236, 70, 15, 516, {N, N}, false},
    ScreenType{518, "教室別時間割", 32829, 206, 236, 70, 15, 516, {N, N}, false},
    ScreenType{551, "全クラス比較時間割 ", 32837, 203, 244, 70, 17, 551, {N, N}, true},
    ScreenType{552, "クラス別比較時間割 ", 32838, 204, 247, 70, 15, 552, {N, N}, true},
    ScreenType{553, "全先生比較時間割 ", 32839, 203, 244, 70, 17, 553, {N, N}, true},
    ScreenType{554, "先生別比較時間割 ", 32840, 204, 247, 70, 15, 554, {N, N}, true},
    ScreenType{555, "全教室比較時間割 ", 32841, 203, 244, 70, 17, 555, {N, N}, true},
    ScreenType{556, "教室別比較時間割 ", 32842, 204, 247, 70, 15, 556, {N, N}, true},
    ScreenType{557, "生徒別時間割", 32906, 201, 233, 70, 15, 557, {N, N}, true},
    ScreenType{560, "全生徒時間割", 32905, 144, 234, 70, 17, 560, {N, N}, true},
    ScreenType{604, "コース情報設定", 32861, 160, 255, 50, 11, 202, {806, N}, false},
    ScreenType{605, "生徒情報設定", 32862, 134, 128, 80, 11, 206, {807, N}, false},
    ScreenType{606, "選択群情報設定", 32863, 191, 252, 38, 11, 606, {808, 809}, false},
    ScreenType{701, "自習監督検索", 32805, 133, kNoBar, 58, 11, 701, {N, N}, false},
    ScreenType{702, "試験時間割", 32807, 149, 228, 78, 22, 702, {N, N}, false},
    ScreenType{801, "単元入力", 32799, 140, 250, 76, 13, 801, {N, N}, true},
    ScreenType{802, "カリキュラム表示", 32801, 194, 230, 80, 22, 802, {N, N}, true},
    ScreenType{803, "授業実績入力", 32902, 147, 229, 80, 25, 803, {N, N}, true},
    ScreenType{804, "カリキュラム実績表示", 32904, 148, 248, 80, 22, 804, {N, N}, true},
    ScreenType{805, "学期実績表示", 805, 200, 237, 80, 25, 805, {N, N}, true},
    ScreenType{806, "コース情報詳細表示", 806, 192, 209, 58, 12, 806, {N, N}, false},
    ScreenType{807, "生徒選択科目表示", 807, 193, 129, 70, 15, 807, {N, N}, false},
    ScreenType{808, "選択群詳細設定", 194, 199, 245, 65, 17, 808, {809, N}, false},
    ScreenType{809, "選択一覧", 32868, 207, 128, 50, 20, 809, {N, N}, false},
};
// clang-format on

struct SharedCaption {
    int type;
    const char* caption;
};
constexpr SharedCaption kSharedEntryCaptions[] = {
    {101, "科目名称(分担作成中)"},     {201, "学校情報設定(分担作成中)"},
    {202, "教科情報設定(分担作成中)"}, {204, "会議情報設定(分担作成中)"},
    {205, "学年情報設定(分担作成中)"}, {206, "クラス情報設定(分担作成中)"},
    {207, "教室情報設定(分担作成中)"},
};

}  // namespace

bool IsHighSchoolOnlyScreen(int type) {
    return (type >= 604 && type <= 606) || (type >= 806 && type <= 809);
}

std::span<const ScreenType> ScreenTypes() {
    return kScreens;
}

const ScreenType* FindScreenType(int type) {
    for (const ScreenType& screen : kScreens) {
        if (screen.type == type) return &screen;
    }
    return nullptr;
}

const ScreenType* FindScreenByCommand(int command) {
    if (command == kNewManualBoardCommand) return FindScreenType(SCREEN_MANUAL);
    for (const ScreenType& screen : kScreens) {
        if (screen.command == command) return &screen;
    }
    return nullptr;
}

std::string ScreenCaption(const ScreenType& screen, int manualSerial, bool sharedEntryMode) {
    if (screen.type == SCREEN_MANUAL) return screen.caption + std::to_string(manualSerial + 1);
    if (sharedEntryMode) {
        for (const SharedCaption& shared : kSharedEntryCaptions) {
            if (shared.type == screen.type) return shared.caption;
        }
    }
    return screen.caption;
}

int AttachedDialogBar(int toolbar, int currentScreenType, int weekMode) {
    switch (toolbar) {
        case 238:
            return 228;
        case 242:
            return 302;
        case 243:
            return currentScreenType == SCREEN_ASSIGN ? 301 : kNoBar;
        case 234:
        case 244:
        case 247:
        case 233:
        case 236:
            return weekMode >= 1 ? 303 : kNoBar;
        case 235:
            return 304;
        case 228:
            return 306;
        default:
            return kNoBar;
    }
}

ScreenRect DefaultScreenRect(int type) {
    const bool shorter = type == SCREEN_TIMETABLE_CREATION || type == SCREEN_SWAP_BOARD ||
                         type == SCREEN_EXAM_TIMETABLE;
    return {0, 0, 641, shorter ? 413 : 459};
}

}  // namespace kvr
