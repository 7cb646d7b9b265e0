#!/usr/bin/env python3
"""Writes the junior-high sample data set into this folder.

The files are Shift-JIS with CR LF line ends in the current data version
(header character 'G'), laid out column by column as the program writes
them, so that loading the folder and saving it again changes no byte.
Run it from anywhere: python3 make_sample.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = "* KAVELO/2-DATA-FILE-TYPE=G"


def sj(text):
    return text.encode("cp932")


def field(text, width):
    """Text cut to width bytes without splitting a character, blank-padded."""
    out = b""
    for ch in text:
        b = sj(ch)
        if len(out) + len(b) > width:
            break
        out += b
    return out + b" " * (width - len(out))


def num(value, width):
    s = str(value).encode()
    return b" " * (width - len(s)) + s if len(s) <= width else b"*" * width


def code(c):
    return field(c, 10)


def write(name, lines):
    data = b"".join(l + b"\r\n" for l in [sj(HEADER)] + lines)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# --- the school -------------------------------------------------------------

GRADES = [("G000000001", "1年", "1年"), ("G000000002", "2年", "2年"), ("G000000003", "3年", "3年")]
CLASSES = []  # (code, name, abbreviation, grade code)
for g in range(1, 4):
    for c in range(1, 3):
        CLASSES.append(("C000000%d0%d" % (g, c), "%d年%d組" % (g, c), "%d-%d" % (g, c), "G00000000%d" % g))
AREAS = [("S000000001", "国語", "国"), ("S000000002", "社会", "社"), ("S000000003", "数学", "数"),
         ("S000000004", "理科", "理"), ("S000000005", "英語", "英"), ("S000000006", "保健体育", "保体"),
         ("S000000007", "音楽", "音"), ("S000000008", "美術", "美"), ("S000000009", "技術家庭", "技家")]
MEETINGS = [("M000000001", "職員会議", "職会"), ("M000000002", "学年会", "学年"), ("M000000003", "教科会", "教科")]
ROOMS = [  # code, name, abbreviation, capacity, grade capacity
    ("R000000001", "音楽室", "音楽", 1, 1), ("R000000002", "美術室", "美術", 1, 1),
    ("R000000003", "理科室", "理科", 1, 1), ("R000000004", "体育館", "体育", 2, 2),
    ("R000000005", "技術室", "技術", 1, 1)]
NONE = {k: k + "999999999" for k in "ACEGLMRST"}
# code, name, abbreviation, area, homeroom, meetings, part-time
TEACHERS = [
    ("T000000001", "佐藤一郎", "佐藤", 1, "C000000101", ["M000000001", "M000000002"], False),
    ("T000000002", "鈴木花子", "鈴木", 3, "C000000102", ["M000000001", "M000000002"], False),
    ("T000000003", "高橋健", "高橋", 5, "C000000201", ["M000000001", "M000000002"], False),
    ("T000000004", "田中誠", "田中", 4, "C000000202", ["M000000001", "M000000002", "M000000003"], False),
    ("T000000005", "伊藤美咲", "伊藤", 2, "C000000301", ["M000000001", "M000000002"], False),
    ("T000000006", "渡辺修", "渡辺", 1, "C000000302", ["M000000001", "M000000002", "M000000003"], False),
    ("T000000007", "山本大輔", "山本", 3, None, ["M000000001"], False),
    ("T000000008", "中村彩", "中村", 5, None, ["M000000001", "M000000003"], False),
    ("T000000009", "小林剛", "小林", 6, None, ["M000000001"], False),
    ("T000000010", "加藤静香", "加藤", 7, None, [], True),
    ("T000000011", "吉田光", "吉田", 8, None, ["M000000001"], False),
    ("T000000012", "山田誠二", "山田", 9, None, ["M000000001"], False),
]
# code, name, abbreviation, teachers, units
SUBJECT_NAMES = [
    ("L000000001", "国語", "国語", 1, 4), ("L000000002", "社会", "社会", 1, 3),
    ("L000000003", "数学", "数学", 1, 4), ("L000000004", "理科", "理科", 1, 3),
    ("L000000005", "英語", "英語", 1, 4), ("L000000006", "音楽", "音楽", 1, 1),
    ("L000000007", "美術", "美術", 1, 2), ("L000000008", "保健体育", "保体", 1, 3),
    ("L000000009", "技術・家庭", "技家", 2, 2), ("L000000010", "道徳", "道徳", 1, 1),
    ("L000000011", "学級活動", "学活", 1, 1), ("L000000012", "総合的な学習", "総合", 1, 2),
    ("L000000013", "選択国語", "選国", 1, 1), ("L000000014", "選択数学", "選数", 1, 1),
    ("L000000015", "選択英語", "選英", 1, 1),
]


def teacher(n):
    return "T%09d" % n


# --- subjects: (code, name code, area, class count, length, units, attribute, rows)
# rows: [(teacher, room)], the head first.
SUBJECTS = []
SUBJECT_OF = {}  # (grade or class, key) -> subject code


def subject(key, name, area, rows, classes=1, length=1, units=None, attribute=0):
    code = "L1%08d" % (len(SUBJECTS) + 1)
    if units is None:
        units = [s for s in SUBJECT_NAMES if s[0] == name][0][4]
    SUBJECTS.append((code, name, area, classes, length, units, attribute, rows))
    SUBJECT_OF[key] = code
    return code


R = NONE["R"]
ACADEMIC = {1: [1, 5, 2, 4, 3], 2: [6, 5, 7, 4, 8], 3: [6, 5, 2, 4, 8]}
for g in range(1, 4):
    for i, (name, area) in enumerate([("L000000001", 1), ("L000000002", 2), ("L000000003", 3),
                                      ("L000000004", 4), ("L000000005", 5)]):
        room = "R000000003" if area == 4 else R
        # Science is better in the morning (considered); the rest has no wish.
        subject((g, name), name, area, [(teacher(ACADEMIC[g][i]), room)], attribute=1 if area == 4 else 0)
    subject((g, "L000000006"), "L000000006", 7, [(teacher(10), "R000000001")])
    subject((g, "L000000007"), "L000000007", 8, [(teacher(11), "R000000002")], length=2)
    if g == 1:
        # Physical education of both first-year classes together, two teachers.
        subject((g, "L000000008"), "L000000008", 6, [(teacher(9), "R000000004"), (teacher(7), R)], classes=2)
    else:
        # Never in the first period (absolute).
        subject((g, "L000000008"), "L000000008", 6, [(teacher(9), "R000000004")], attribute=24)
    subject((g, "L000000009"), "L000000009", 9, [(teacher(12), "R000000005"), (teacher(4), R)], length=2)
for code_, name_, abbr_, grade_ in CLASSES:
    homeroom = [t[0] for t in TEACHERS if t[4] == code_][0]
    subject((code_, "L000000010"), "L000000010", 0, [(homeroom, R)])
    subject((code_, "L000000011"), "L000000011", 0, [(homeroom, R)])
ELECTIVES = [subject((3, n), n, a, [(teacher(t), R)]) for n, a, t in
             [("L000000013", 1, 6), ("L000000014", 3, 2), ("L000000015", 5, 8)]]

SPECIAL = ("J000000001", "選択教科", "選択", 2, 1, 1)  # code, name, abbr, classes, length, hours

# --- pieces: (code, kind, subject, [classes])
PIECES = []


def piece(kind, subj, classes):
    PIECES.append(("P%09d" % (len(PIECES) + 1), kind, subj, classes))


def kind_of(subj):
    s = [x for x in SUBJECTS if x[0] == subj][0]
    teachers, length, classes = len(s[7]), s[4], s[3]
    k = 1
    if teachers == 1 and length > 1:
        k = 2
    elif teachers > 1 and length == 1:
        k = 3
    elif teachers > 1 and length >= 2:
        k = 4
    return k + 4 if classes >= 2 else k


for code_, name_, abbr_, grade_ in CLASSES:
    g = int(grade_[-1])
    for n in ["L000000001", "L000000002", "L000000003", "L000000004", "L000000005", "L000000006",
              "L000000007", "L000000008", "L000000009"]:
        subj = SUBJECT_OF[(g, n)]
        if n == "L000000008" and g == 1:
            if code_.endswith("01"):
                piece(kind_of(subj), subj, ["C000000101", "C000000102"])
            continue
        kind = kind_of(subj)
        if n == "L000000006" and g == 2:
            # The music lessons of the two second-year classes form pair 1.
            kind = 51 if code_.endswith("01") else 52
        piece(kind, subj, [code_])
    piece(kind_of(SUBJECT_OF[(code_, "L000000010")]), SUBJECT_OF[(code_, "L000000010")], [code_])
    piece(kind_of(SUBJECT_OF[(code_, "L000000011")]), SUBJECT_OF[(code_, "L000000011")], [code_])
# The elective block of the third year: three teachers, both classes.
piece(7, SPECIAL[0], ["C000000301", "C000000302"])


# --- files ------------------------------------------------------------------

def basic_settings():
    values = [100, 3, 30, 300, 50, 5, 6, 4, 5, 4, 20, 2000, 200, 50, 50, 100, 100]
    lines = [sj("みどり市立みどり中学校")]
    lines += [num(v, 4) for v in values]
    lines += [num(0, 4), num(200, 4), num(2026, 4), sj("サンプル中学校 2026年度"),
              num(999, 4), num(1000, 5), num(999, 4), num(0, 4)]
    with open(os.path.join(HERE, "KVRBAS00.DAT"), "wb") as f:
        f.write(b"".join(l + b"\r\n" for l in [sj(HEADER)] + lines))


def name_codes():
    entries = []
    for c, n, a in GRADES + AREAS + MEETINGS:
        entries.append((c, n, a))
    for c, n, a, g in CLASSES:
        entries.append((c, n, a))
    for t in TEACHERS:
        entries.append((t[0], t[1], t[2]))
    for r in ROOMS:
        entries.append((r[0], r[1], r[2]))
    for k in "TCAGSMRE":
        entries.append((NONE[k], "   ＊     ", ""))
    for d, label in enumerate("月火水木金土日", 1):
        entries.append(("ZC00%d00000" % d, label, ""))
    for p, label in enumerate("１２３４５６", 1):
        entries.append(("ZJ00%d00000" % p, label, ""))
    blocked = [("ZN0HR00000", "Ｈ．Ｒ．", "HR"), ("ZN0CB00000", "全参ｸﾗﾌﾞ", "CL"),
               ("ZN0DT00000", "道徳", "道"), ("ZN0GT00000", "集会", "集"), ("ZN0SG00000", "総合", "総"),
               ("ZN0ST00000", "選択", "選"), ("ZN0FL00000", "裁量", "裁")]
    entries += blocked
    entries.sort(key=lambda e: e[0].encode())
    write("KVRCODB0.DAT", [code(c) + b"," + field(n, 10) + b"," + field(a, 5) for c, n, a in entries])


def subject_names():
    rows = SUBJECT_NAMES + [(NONE["L"], "         ＊         ", "", 0, 0)]
    write("KVRLCOB0.DAT", [code(c) + b"," + field(n, 20) + b"," + num(t, 3) + b"," + num(u, 3) + b"," +
                           field(a, 5) for c, n, a, t, u in rows])


def codes_only(name, codes):
    write(name, [code(c) for c in codes])


def teachers():
    lines = []
    for number, (c, n, a, area, home, meetings, part) in enumerate(TEACHERS, 1):
        ms = (meetings + [NONE["M"]] * 5)[:5]
        consecutive, daily, weekly = (2, 3, 8) if part else (4, 5, 20)
        parts = [code(c), code("S%09d" % area)] + [code(m) for m in ms] + [code(home or NONE["C"]),
                 num(consecutive, 3), num(daily, 3), num(weekly, 3), sj("非" if part else "常"),
                 num(0, 3), num(0, 3), num(0, 3), num(number, 5)]
        lines.append(b",".join(parts))
    write("KVRTEAB0.DAT", lines)


def classes():
    write("KVRCLAB0.DAT", [code(c) + b"," + code(g) for c, n, a, g in CLASSES])


def rooms():
    write("KVRROMB0.DAT", [code(c) + b"," + num(cap, 3) + b"," + num(gcap, 3) for c, n, a, cap, gcap in ROOMS])


def subjects():
    lines = []
    for c, name, area, classes_, length, units, attribute, rows in SUBJECTS:
        area_code = "S%09d" % area if area else NONE["S"]
        t, r = rows[0]
        lines.append(b",".join([code(c), code(name), code(area_code), num(len(rows), 3), code(t), code(r),
                                num(classes_, 3), num(length, 3), num(units, 3), num(attribute, 3),
                                num(0, 3), num(0, 3)]))
        for t, r in rows[1:]:
            # Further teacher rows: no name code, the head's area, numbers 0.
            lines.append(b",".join([code("LCONT"), code(""), code(area_code), num(0, 3), code(t), code(r),
                                    num(0, 3), num(0, 3), num(0, 3), num(0, 3), num(0, 3), num(0, 3)]))
    write("KVRLESB0.DAT", lines)


def special_subjects():
    c, name, abbr, classes_, length, hours = SPECIAL
    lines = [b",".join([code(c), field(name, 8) + b"  ", num(classes_, 3), num(len(ELECTIVES), 3), code(""),
                        num(length, 3), num(hours, 3), num(0, 3), num(0, 3), field(abbr, 5)])]
    for member in ELECTIVES:
        lines.append(b",".join([code("JCONT"), field("", 10), num(0, 3), num(0, 3), code(member),
                                num(0, 3), num(0, 3), num(0, 3), num(0, 3), field("", 5)]))
    write("KVRSPEB0.DAT", lines)


def pieces():
    lines = []
    row = 0
    for c, kind, subj, cls in PIECES:
        for k, klass in enumerate(cls):
            head = k == 0
            kind_ = kind if head else 0
            two = num(kind_, 2) if kind_ < 100 else b"  "
            lines.append(num(row, 10) + b"," + code(c if head else "CONT") + b"," + two + b"," +
                         num(kind_, 3) + b",   ," + code(subj if head else "") + b"," +
                         num(len(cls), 3) + b"," + code(klass) + b",   ")
            row += 1
    write("KVRPIEB0.DAT", lines)


def attributes():
    days, periods = 5, 6
    marks = {  # code -> {(day, period): letter}
        "B0000": {(1, 6): "H"},
        "G000000001": {(3, 6): "X"},
        "M000000001": {(3, 6): "X"},
        "M000000002": {(2, 6): "X"},
        "T000000010": {(d, p): "X" for d in (1, 2) for p in range(1, 7)},
        "T000000001": {(5, 1): "A"},
        "C000000101": {(5, 6): "D"},
        "C000000301": {(4, 5): "S", (4, 6): "S"},
        "R000000004": {(2, 1): "X", (2, 2): "X"},
    }
    order = (["B0000"] + [g[0] for g in GRADES] + [m[0] for m in MEETINGS] + [t[0] for t in TEACHERS] +
             [c[0] for c in CLASSES] + [r[0] for r in ROOMS])
    lines = []
    for c in order:
        lines.append(field(c, 10))
        m = marks.get(c, {})
        for d in range(1, days + 1):
            lines.append(b" " + b"".join(sj(m.get((d, p), ".")) for p in range(1, periods + 1)))
    write("KVRATRB0.DAT", lines)


def conditions():
    values = [[9, 6, 3, 2], [2, 6, 6, 6], [5, 4, 5, 2], [4, 2, 1, 1], [1, 1, 1, 1], [2, 5]]
    lines = [b",".join(num(v, 3) for v in row) for row in values]
    for a, b, level in [("L000000001", "L000000003", 1), ("L000000006", "L000000007", 2)]:
        lines.append(code(a) + b"," + code(b) + b"," + num(level, 3))
    write("KVRRULB0.DAT", lines)


def events(long_break=False):
    def day(m, d):
        return num(m, 2) + num(d, 2)

    def line(name, first, last, periods, flag, targets):
        head = field(name, 20) + b"," + day(*first) + b"," + day(*last) + b","
        head += b"".join(str(p).encode() if p in periods else b" " for p in range(1, 10))
        head += b"1" if flag else b"0"
        if targets == "A":
            return head + b"A" + b" " * 9
        if not targets:
            return head + b" " * 10
        return head + b",".join(code(t) for t in targets)

    lines = [
        line("始業式", (4, 7), (4, 7), {1, 2}, True, "A"),
        line("修学旅行", (5, 20), (5, 22), {1, 2, 3, 4, 5, 6}, False, ["G000000003"]),
        line("校外学習", (6, 10), (6, 10), {1, 2, 3, 4}, False, ["C000000101"]),
        line("三者面談", (7, 15), (7, 17), {5, 6}, False, ["C000000201", "C000000202"]),
    ]
    if long_break:
        # The summer holidays: the curriculum charts leave their weeks out.
        lines.append(line("夏季休業", (7, 21), (8, 31), {1, 2, 3, 4, 5, 6}, True, "A"))
    write("KVREVTB0.DAT", lines)


def write_plain(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(b"".join(l + b"\r\n" for l in lines))


def units_and_results():
    # The first-year mathematics of 鈴木花子: four units, and the lessons held
    # in the first weeks of April.
    placeholder = b"$$$$%%%%__"
    units = [placeholder + b"," + placeholder + b",1   ," + field("$$$$%%%%__temp", 30) + b",$#," +
             num(1, 3) + b"," + num(0, 3) + b"," + num(0, 3) + b"," + num(0, 3) + b","]
    for n, (name, abbr, hours, rgb) in enumerate([
            ("正負の数", "正", 12, (255, 128, 128)), ("文字と式", "文", 14, (128, 200, 255)),
            ("方程式", "方", 12, (128, 255, 128)), ("比例と反比例", "比", 16, (255, 220, 100))]):
        units.append(code("T000000002") + b"," + code("L000000003") + b"," + field(str(n + 1), 4) +
                     b"," + field(name, 30) + b"," + field(abbr, 2) + b"," + num(hours, 3) + b"," +
                     b",".join(num(c, 3) for c in rgb) + b",")
    write_plain("tangen.dat", units)
    results = [placeholder + b"," + placeholder + b"," + placeholder + b",1   ," + num(-1, 3) + b"," +
               num(1, 3) + b","]
    for cls, week, hours in [("1年1組", 1, 3), ("1年1組", 2, 4), ("1年1組", 3, 4), ("1年2組", 1, 3)]:
        results.append(code("T000000002") + b"," + code("L000000003") + b"," + field(cls, 10) + b"," +
                       field("1", 4) + b"," + num(week, 3) + b"," + num(hours, 3) + b",")
    write_plain("jiseki.dat", results)


if __name__ == "__main__":
    basic_settings()
    name_codes()
    subject_names()
    codes_only("KVRGRAB0.DAT", [g[0] for g in GRADES])
    codes_only("KVRAFFB0.DAT", [])
    codes_only("KVRMEEB0.DAT", [m[0] for m in MEETINGS])
    codes_only("KVRSBJB0.DAT", [a[0] for a in AREAS])
    teachers()
    classes()
    rooms()
    subjects()
    special_subjects()
    pieces()
    attributes()
    conditions()
    events(long_break=True)
    units_and_results()
