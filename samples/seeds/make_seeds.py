#!/usr/bin/env python3
"""Writes the seed files of a new data set and its message file into this folder.

The junior-high standard data is a junior-high school's standard curriculum:
one subject name per subject and grade, whose code ends in the grade's
digit as the grade codes do (G000000001-3), so that automatic piece
creation gives every class one piece per subject of its grade and the span
division lists each name on its grade's tab. The weekly units are the
national standard annual hours over 35 weeks, 1,015 hours or 29 units a
week in every grade; where the standard does not divide by 35 (music and
art 45 hours, integrated study 50 hours in grade 1) a school rounds music
and art down to 1 unit and integrated study up to 2, which keeps the 29.
The annual credits propose the school's week over 35 weeks and give the
national standard hours as the reference.

The school's week has 30 periods (five days of six) and no lessons on
Wednesday's sixth period, when the staff meeting sits: 29 cells a week
for the 29 units of every class. The homeroom lesson is a piece of its own
(学級活動), so no period is held back for it.

Rooms, grades, subject areas, meetings and events follow the junior-high
sample's school without its people and classes (the name dictionary's class
section is replaced by the classes the user asks for). The files are
Shift-JIS with CR LF line ends in the current data version.
Run it from anywhere: python3 make_seeds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "junior-high")
# The seeds' fields are the sample's: its writer's text helpers serve both.
sys.path.insert(0, SAMPLE)
from make_sample import field, sj  # noqa: E402
HEADER = b"* KAVELO/2-DATA-FILE-TYPE=G"

# Subject, abbreviation, weekly units of grades 1-3, national standard
# annual hours of grades 1-3.
CURRICULUM = [
    ("国語", "国語", (4, 4, 3), (140, 140, 105)),
    ("社会", "社会", (3, 3, 4), (105, 105, 140)),
    ("数学", "数学", (4, 3, 4), (140, 105, 140)),
    ("理科", "理科", (3, 4, 4), (105, 140, 140)),
    ("音楽", "音楽", (1, 1, 1), (45, 35, 35)),
    ("美術", "美術", (1, 1, 1), (45, 35, 35)),
    ("保健体育", "保体", (3, 3, 3), (105, 105, 105)),
    ("技術・家庭", "技家", (2, 2, 1), (70, 70, 35)),
    ("英語", "英語", (4, 4, 4), (140, 140, 140)),
    ("道徳", "道徳", (1, 1, 1), (35, 35, 35)),
    ("総合的な学習", "総合", (2, 2, 2), (50, 70, 70)),
    ("学級活動", "学活", (1, 1, 1), (35, 35, 35)),
]
WEEKS = 35
WEEK_UNITS = 29

DAYS, PERIODS = 5, 6
# Cells the school keeps free of lessons (day, period): the staff meeting.
SCHOOL_BLOCKED = {(3, 6): "X"}
# The meetings' times (day, period), as the sample's school holds them.
MEETINGS = {"M000000001": [(3, 6)], "M000000002": [(2, 6)], "M000000003": []}
# Room code, name, short name, pieces at a time, pieces of one grade at a time.
ROOMS = [
    ("R000000001", "音楽室", "音楽", 1, 1),
    ("R000000002", "美術室", "美術", 1, 1),
    ("R000000003", "理科室", "理科", 1, 1),
    ("R000000004", "体育館", "体育", 2, 2),
    ("R000000005", "技術室", "技術", 1, 1),
    ("R000000006", "家庭科室", "家庭", 1, 1),
]
# Subject areas renamed from the sample's, to read as the subject names do.
AREA_NAMES = {"S000000009": ("技術・家庭", "技家")}


def lines_of(name):
    with open(os.path.join(SAMPLE, name), "rb") as f:
        return f.read().split(b"\r\n")[:-1]


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(b"".join(l + b"\r\n" for l in lines))


def copy(sample, seed):
    write(seed, lines_of(sample))


def subject_code(subject, grade):
    """Subject number, a 0 and the grade's digit: the last character is the
    grade code's."""
    return b"L00000%02d0%d" % (subject, grade)


def subject_names():
    """Per subject and grade: "国語1年" with its weekly units."""
    for grade in (1, 2, 3):
        total = sum(units[grade - 1] for _, _, units, _ in CURRICULUM)
        standard = sum(hours[grade - 1] for _, _, _, hours in CURRICULUM)
        assert total == WEEK_UNITS and standard == WEEK_UNITS * WEEKS, (grade, total, standard)
    out = [HEADER]
    for n, (name, abbreviation, units, _) in enumerate(CURRICULUM, 1):
        for grade in (1, 2, 3):
            out.append(b"%s,%s,%3d,%3d,%s" % (subject_code(n, grade),
                                               field("%s%d年" % (name, grade), 20), 1,
                                               units[grade - 1], field(abbreviation, 5)))
    out.append(b"L999999999," + field("         ＊", 20) + b",  0,  0,     ")
    return out


def annual_credits():
    """The school's week over 35 weeks, the standard hours as the reference."""
    out = [HEADER]
    for n, (_, _, units, hours) in enumerate(CURRICULUM, 1):
        for grade in (1, 2, 3):
            standard = hours[grade - 1]
            out.append(b"%s,%d,%d,%d" % (subject_code(n, grade), units[grade - 1] * WEEKS,
                                         standard, standard))
    return out


def grid(code, marks):
    """An attribute record: the code, then a line of periods for each day."""
    out = [field(code, 10)]
    for day in range(1, DAYS + 1):
        out.append(b" " + b"".join(sj(marks.get((day, p), ".")) for p in range(1, PERIODS + 1)))
    return out


def attributes():
    """The school's free period, the meetings' times; grades and rooms open."""
    out = [HEADER] + grid("B0000", SCHOOL_BLOCKED)
    for grade in (1, 2, 3):
        out += grid("G%09d" % grade, {})
    for code, times in MEETINGS.items():
        out += grid(code, {at: "X" for at in times})
    for room in ROOMS:
        out += grid(room[0], {})
    return out


def rooms():
    return [HEADER] + [b"%s,%3d,%3d" % (sj(code), at_once, grade) for code, _, _, at_once, grade in ROOMS]


def name_codes():
    """The sample's name dictionary without teachers, with the rooms and
    subject areas above."""
    out = []
    for line in lines_of("KVRCODB0.DAT"):
        code = line[:10].decode("ascii", "replace")
        if line.startswith(b"T") or (line.startswith(b"R") and not code.startswith("R9999")):
            continue
        if code in AREA_NAMES:
            name, short = AREA_NAMES[code]
            line = b"%s,%s,%s" % (line[:10], field(name, 10), field(short, 5))
        if code.startswith("R9999"):
            out += [b"%s,%s,%s" % (sj(r[0]), field(r[1], 10), field(r[2], 5)) for r in ROOMS]
        out.append(line)
    return out


def school_events(sample, seed):
    """Events for the whole school or a grade: no class of the sample."""
    write(seed, [l for l in lines_of(sample) if b"C0" not in l[36:]])


MESSAGES = """[MSG1S]
新しいデータを作成します。
タイトル：データの名前です（全角20文字まで）。
フォルダ名：表示されたフォルダの中に作るフォルダの名前です。
　空欄のときは表示されたフォルダに作成します。
週時間割：学校の週の形を選んでください。
中学校標準データを「使用する」と、中学校の標準の教育課程
（各学年 週29時間：国語、社会、数学、理科、音楽、美術、
保健体育、技術・家庭、英語、道徳、総合的な学習、学級活動）
と、教科・教室などの標準データから始めます。
「自動コマ作成」で、各クラスに学年の科目ごとの授業のコマも
作ります（２週のサイクルでは２週分のコマ数です）。
[MSG1E]
[MSG2S]
新しいデータを作成します。
タイトル：データの名前です（全角20文字まで）。
フォルダ名：表示されたフォルダの中に作るフォルダの名前です。
　空欄のときは表示されたフォルダに作成します。
週時間割：学校の週の形を選んでください。
[MSG2E]
[MSG3S]
各学年のクラス数を入力してください。
全クラス数は100クラスまでです。
クラス名は「数字 1-1」か「英字 1-A」から選んでください。
英字のときは各学年26クラスまでです。
[MSG3E]
"""

if __name__ == "__main__":
    write("KVRLCOS0.DAT", subject_names())
    write("KVRATRS0.DAT", attributes())
    write("KVRROMS0.DAT", rooms())
    copy("KVRGRAB0.DAT", "KVRGRAS0.DAT")
    copy("KVRSBJB0.DAT", "KVRSBJS0.DAT")
    copy("KVRMEEB0.DAT", "KVRMEES0.DAT")
    write("Kvrylns0.DAT", annual_credits())
    write("KVRCODS0.DAT", name_codes())
    school_events("KVREVTB0.DAT", "KVREVTS0.DAT")
    with open(os.path.join(HERE, "Kvrndata.msg"), "wb") as f:
        f.write(MESSAGES.replace("\n", "\r\n").encode("cp932"))
