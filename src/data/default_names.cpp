/*
 * Fills the global name tables with the built-in Japanese texts: fonts, blocked times, day and
 * period labels, conditions, piece kinds, file base names and screen titles. SetDefaultNames does
 * all of it by assignment, so a second call puts the defaults back over changed names. Texts shown
 * in columns are brought to a fixed byte width first, the others are stored as they are. The
 * position in a list is the number by which a name is looked up, so reordering a list changes its
 * meaning.
 */
#include "data/default_names.h"

#include <initializer_list>
#include <string_view>

#include "base/fixed_field.h"

namespace kvr {

std::string g_fontFaceNames[2];
std::string g_blockedTimeNames[kBlockedTimeKinds];
std::string g_blockedTimeAbbrevs[kBlockedTimeKinds];
std::string g_cellMarks[4];
// Days count from 1: slots 1 to 7 are the weekdays from Monday, 8 to 14 the labels y1 to y7.
// SetDefaultNames does not touch slot 0.
std::string g_dayLabels[15];
std::string g_periodLabels[10];
// Slots 0 to 14 hold the conditions, 15 to 17 the three options.
std::string g_conditionNames[18];
std::string g_subjectAttributeNames[11];
// Slots 0 to 9 stand for the same kinds as in g_pieceKindNames; the kinds 10 to 13 have only a
// short name.
std::string g_pieceKindShortNames[14];
std::string g_pieceKindNames[10];
std::string g_kindBaseNames[kKindBaseNames];
std::string g_basicSettingsName;
std::string g_timetableBaseName;
std::string g_listFilePath;
std::string g_screenTitles[80];

namespace {

// Pads with full-width blanks, and one blank for an odd last byte.
std::string PadFullWidth(std::string_view text, std::size_t width) {
    // The loop below counts on a full-width blank taking two bytes: a text of 30 bytes gets three
    // of them for a width of 36, one of 35 bytes a single plain blank. A text longer than the
    // width comes back uncut.
    std::string padded(text);
    while (padded.size() + 2 <= width) padded += "　";
    if (padded.size() < width) padded += ' ';
    return padded;
}

template <std::size_t N>
void Fill(std::string (&table)[N], std::size_t first, std::initializer_list<const char*> texts) {
    // The caller has to keep first plus the number of texts within N: 14 day labels from slot 1
    // end at slot 14 of 15.
    std::size_t i = first;
    for (const char* text : texts) table[i++] = text;
}

}  // namespace

int SetDefaultNames() {
    Fill(g_fontFaceNames, 0, {"ＭＳ ゴシック", "ＭＳ 明朝"});
    static constexpr const char* kBlockedNames[] = {"Ｈ．Ｒ．", "全参ｸﾗﾌﾞ", "道徳", "集会",
                                                    "総合",     "選択",     "裁量"};
    static constexpr const char* kBlockedAbbrevs[] = {"HR", "CL", "道", "集", "総", "選", "裁"};
    // Both lists have seven entries, so a larger kBlockedTimeKinds needs a new entry in each of
    // them.
    for (int i = 0; i < kBlockedTimeKinds; ++i) {
        g_blockedTimeNames[i] = ToField(kBlockedNames[i], 10);
        g_blockedTimeAbbrevs[i] = ToField(kBlockedAbbrevs[i], 5);
    }
    Fill(g_cellMarks, 0, {"?", "+", "o", "*"});
    Fill(g_dayLabels, 1,
         {"月", "火", "水", "木", "金", "土", "日", "y1", "y2", "y3", "y4", "y5", "y6", "y7"});
    // Period n has its label in slot n, from 1 to 9; slot 0 is left alone.
    Fill(g_periodLabels, 1, {"１", "２", "３", "４", "５", "６", "７", "８", "９"});

    static constexpr const char* kConditions[] = {"同時間に同じ先生の授業をしない",
                                                  "先生の　×　に授業をしない",
                                                  "先生の　△　に授業をしない",
                                                  "先生の連続時間数",
                                                  "先生の一日時間数",
                                                  "教室の容量以上に授業をしない",
                                                  "教室の　×　に授業をしない",
                                                  "同曜日に同じコマを設定しない",
                                                  "同曜日に同じ科目を設定しない",
                                                  "同曜日に同じ教科を設定しない",
                                                  "連続授業は昼休みをはさまない",
                                                  "クラス側のコマのバラツキ",
                                                  "非常勤先生の授業は連続させる",
                                                  "２時間連続授業を2,3 時間目に入れない",
                                                  "同曜日 同クラス 同先生を設定しない"};
    static constexpr const char* kOptions[] = {"先生の「一日」「連続」には会議を含める",
                                               "先生の「連続」は昼休みで途切れる",
                                               "｢H.R.｣ ｢道徳｣を担任先生の授業に数える"};
    for (int i = 0; i < 15; ++i) g_conditionNames[i] = PadFullWidth(kConditions[i], 36);
    // The options follow the conditions and are padded to 38 bytes, two more than those.
    for (int i = 0; i < 3; ++i) g_conditionNames[15 + i] = PadFullWidth(kOptions[i], 38);

    static constexpr const char* kAttributes[] = {
        "午前中がよい", "午後がよい",   "１限目がよい", "１限目はだめ", "昼休前がよい",
        "昼休前はだめ", "昼休後がよい", "昼休後はだめ", "土曜に１コマ", "土曜はだめ"};
    // Attributes count from 1, so the first text goes to slot 1 and slot 0 keeps what it held.
    for (int i = 0; i < 10; ++i) g_subjectAttributeNames[i + 1] = ToField(kAttributes[i], 12);

    Fill(g_pieceKindShortNames, 0,
         {"　　", "普通", "連続", "共同", "共連", "合同", "合連", "合共", "選択", "特連", "分割",
          "共分", "合分", "選分"});
    Fill(g_pieceKindNames, 0,
         {"　　", "普通科目", "連続授業", "共同授業", "共同授業・連続授業", "合同クラス",
          "合同クラス・連続授業", "合同クラス・共同授業", "選択科目", "特別科目・連続授業"});

    // The 24 names stand in the order of the kind numbers, so a new kind goes at the end and
    // kKindBaseNames must grow with it.
    Fill(g_kindBaseNames, 0,
         {"KVRPIEB0", "KVRLESB0", "KVRCODB0", "KVRLCOB0", "KVRCLAB0", "KVRTEAB0",
          "KVRROMB0", "KVRSPEB0", "KVRATRB0", "KVRGRAB0", "KVRSBJB0", "KVRAFFB0",
          "KVRMEEB0", "KVRRULB0", "KVREVTB0", "KVRCRSB0", "KVRSTDB0", "KVRSLLB0",
          "KVRSLCB0", "KVRBAS00", "KVRMSGS0", "KVRERRS0", "KVRDEFS6", "KVRHLPS0"});
    // The same name as entry 19 of the list above; the two have to be changed together.
    g_basicSettingsName = "KVRBAS00";
    g_timetableBaseName = "KVRTIME0";
    g_listFilePath = "b:kvrtimxx.jxw";

    // Cleared first because the list below has gaps: slots such as 2 to 9 and 26 then read as
    // empty, also after a second call.
    for (std::string& title : g_screenTitles) title.clear();
    // Each title carries its slot, so the order of the entries is free. Some slots share a title,
    // such as 50 and 60, and both need the change when it is reworded.
    static constexpr struct {
        int slot;
        const char* title;
    } kTitles[] = {
        {0, "科目名称設定"},
        {1, "その他名称設定"},
        {10, "学校情報設定"},
        {11, "教科情報設定"},
        {12, "校務情報設定"},
        {13, "会議情報設定"},
        {14, "学年情報設定"},
        {15, "クラス情報設定"},
        {16, "教室情報設定"},
        {17, "先生情報設定"},
        {18, "科目情報設定"},
        {19, "行事情報設定"},
        {20, "特別科目情報設定"},
        {21, "先生別コマ設定"},
        {22, "クラス別コマ設定"},
        {23, "教室別コマ設定"},
        {24, "コマ間属性設定"},
        {25, "特別科目設定（詳細）"},
        {27, "先生別コマ設定（詳細）"},
        {28, "クラス別コマ設定（詳細）"},
        {29, "教室別コマ設定（詳細）"},
        {30, "コマチェック"},
        {31, "科目間条件設定"},
        {32, "作成条件設定"},
        {33, "コマ順決定"},
        {34, "自動作成"},
        {35, "時数計算"},
        {36, "割当"},
        {37, "コマ確定"},
        {38, "手差替"},
        {39, "手動"},
        {40, "全クラス時間割"},
        {41, "クラス別時間割"},
        {42, "全先生時間割"},
        {43, "先生別時間割"},
        {44, "全教室時間割"},
        {45, "教室別時間割"},
        {50, "時間割読込"},
        {60, "時間割読込"},
        {51, "時間割保存"},
        {61, "時間割保存"},
        {52, "時間割削除"},
        {62, "時間割削除"},
        {53, "コース情報"},
        {54, "生徒情報"},
        {55, "選択群情報"},
        {56, "期間設定"},
        {75, "コース詳細情報"},
        {76, "生徒詳細情報"},
        {77, "選択群詳細情報"},
        {78, "選択科目生徒数一覧"},
    };
    // A slot has to stay below the 80 entries of g_screenTitles; the highest in use is 78.
    for (const auto& t : kTitles) g_screenTitles[t.slot] = t.title;
    return 0;
}

}  // namespace kvr
