#!/usr/bin/env python3
"""Writes the high-school sample data set into this folder.

It is the junior-high sample (../junior-high/make_sample.py) with what only
the high-school edition has: two courses with their subjects, ten students
of the third year with the subjects they chose, one elective group of three
frames for the third-year classes, the special subjects and pieces that the
group was expanded into, and an exam timetable of three slots (EXAM01.SKD,
EXAM01.SKN). Files are Shift-JIS with CR LF in the current data version,
laid out exactly as the program writes them.
Run it from anywhere: python3 make_sample.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "junior_high_sample", os.path.join(HERE, "..", "junior-high", "make_sample.py"))
jh = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(jh)
jh.HERE = HERE

sj, field, num, code, write = jh.sj, jh.field, jh.num, jh.code, jh.write
NONE = dict(jh.NONE, Q="Q999999999")

# --- the elective group's subjects ------------------------------------------

jh.SUBJECT_NAMES.append(("L000000016", "書道", "書道", 1, 1))
ART = [  # key, subject name, area, teacher, room, units
    ("music", "L000000006", 7, 10, "R000000001", 2),
    ("art", "L000000007", 8, 11, "R000000002", 2),
    ("calligraphy", "L000000016", 1, 1, NONE["R"], 1),
]
ART_SUBJECTS = {key: jh.subject(("elective", key), name, area, [(jh.teacher(t), room)], units=units)
                for key, name, area, t, room, units in ART}
UNITS = {s[0]: s[5] for s in jh.SUBJECTS}


def subject_row(subject_code):
    """1-based row of the subject's head in the subject file."""
    row = 1
    for s in jh.SUBJECTS:
        if s[0] == subject_code:
            return row
        row += len(s[7])
    raise KeyError(subject_code)


def grade3(name):
    return jh.SUBJECT_OF[(3, name)]


# --- courses -----------------------------------------------------------------

COURSES = [  # code, name, member subjects
    ("Q000000001", "普通コース", [grade3("L000000001"), grade3("L000000002"), grade3("L000000005")]),
    ("Q000000002", "理数コース", [grade3("L000000003"), grade3("L000000004"), grade3("L000000005")]),
]

# --- the elective group: frames 0 and 1 hold music or art, frame 2 calligraphy
GROUP = ("XX00000100", "芸術選択", 3)  # code, name, frames
MEMBERS = [(ART_SUBJECTS["music"], 0b011), (ART_SUBJECTS["art"], 0b011),
           (ART_SUBJECTS["calligraphy"], 0b100)]
GROUP_CLASSES = ["C000000302", "C000000301"]  # each insert goes in front of its group
# The special subjects the group was expanded into: frames 0 and 1 share their
# members and make one subject of two hours; frame 2 makes its own.
# Their pieces carry the kind that loading gives them: a joint lesson of
# both classes with several teachers (7) or with one (5).
EXPANDED = [("JX00000100", [ART_SUBJECTS["music"], ART_SUBJECTS["art"]], 2, 7),
            ("JX00000102", [ART_SUBJECTS["calligraphy"]], 1, 5)]

# --- students: code, name, abbreviation, sex, class, course, chosen subjects -
M, A, C = ART_SUBJECTS["music"], ART_SUBJECTS["art"], ART_SUBJECTS["calligraphy"]
STUDENTS = [
    ("E000000001", "青木翔太", "青木", 0, "C000000301", "Q000000001", [M, C]),
    ("E000000002", "井上結衣", "井上", 1, "C000000301", "Q000000001", [A, C]),
    ("E000000003", "上田蓮", "上田", 0, "C000000301", "Q000000002", [M]),
    ("E000000004", "江口葵", "江口", 1, "C000000301", "Q000000002", [A, C]),
    ("E000000005", "大野悠斗", "大野", 0, "C000000301", "Q000000001", []),
    ("E000000006", "川口陽菜", "川口", 1, "C000000302", "Q000000002", [M, C]),
    ("E000000007", "木村大和", "木村", 0, "C000000302", "Q000000001", [A]),
    ("E000000008", "久保芽依", "久保", 1, "C000000302", "Q000000002", [M, C]),
    # Music and art share frames: this choice is the one the check reports.
    ("E000000009", "小松湊", "小松", 0, "C000000302", "Q000000001", [M, A]),
    ("E000000010", "佐野凛", "佐野", 1, "C000000302", NONE["Q"], [C]),
]

# --- the exam timetable: three slots, a few filled cells ---------------------
SLOTS = [("D000000001", "1日目1限", "1-1"), ("D000000002", "1日目2限", "1-2"),
         ("D000000003", "2日目1限", "2-1")]
EXAM_CELLS = [  # slot, class, subject name, supervisor ("" none)
    ("D000000001", "C000000301", "L000000001", "T000000005"),
    ("D000000001", "C000000302", "L000000001", "T000000004"),
    ("D000000002", "C000000301", "L000000003", "T000000006"),
    ("D000000002", "C000000302", "L000000003", ""),
    ("D000000003", "C000000301", "", "T000000008"),
]


def basic_settings():
    values = [100, 3, 30, 300, 50, 5, 6, 4, 5, 4, 20, 2000, 200, 50, 50, 100, 100]
    lines = [sj("みどり市立みどり高等学校")]
    lines += [num(v, 4) for v in values]
    lines += [num(0, 4), num(200, 4), num(2026, 4), sj("サンプル高等学校 2026年度"),
              num(20, 4), num(1000, 5), num(20, 4), num(0, 4)]
    write("KVRBAS00.DAT", lines)


def read_lines(name):
    with open(os.path.join(HERE, name), "rb") as f:
        return f.read().split(b"\r\n")[1:-1]


def add_names():
    lines = read_lines("KVRCODB0.DAT")
    lines += [code(c) + b"," + field(n, 10) + b"," + field(a, 5) for c, n, a, *_ in STUDENTS]
    lines.sort(key=lambda line: line[:10])
    write("KVRCODB0.DAT", lines)


def add_expanded_special_subjects():
    lines = read_lines("KVRSPEB0.DAT")
    for c, members, hours, _ in EXPANDED:
        lines.append(b",".join([code(c), field(GROUP[1], 8) + b"  ", num(len(GROUP_CLASSES), 3),
                                num(len(members), 3), code(""), num(1, 3), num(hours, 3), num(0, 3),
                                num(0, 3), field("選", 5)]))
        for member in members:
            lines.append(b",".join([code("JCONT"), field("", 10), num(0, 3), num(0, 3), code(member),
                                    num(0, 3), num(0, 3), num(0, 3), num(0, 3), field("", 5)]))
    write("KVRSPEB0.DAT", lines)


def add_expanded_pieces():
    lines = read_lines("KVRPIEB0.DAT")
    row = len(lines)
    for c, members, hours, piece_kind in EXPANDED:
        for k, klass in enumerate(GROUP_CLASSES):
            head = k == 0
            kind = piece_kind if head else 0
            lines.append(num(row, 10) + b"," + code("P" + c[1:] if head else "CONT") + b"," +
                         num(kind, 2) + b"," + num(kind, 3) + b",   ," + code(c if head else "") + b"," +
                         num(len(GROUP_CLASSES) if head else 0, 3) + b"," + code(klass) + b",   ")
            row += 1
    write("KVRPIEB0.DAT", lines)


def mark_chosen_subjects():
    """Marks 選択 (mark 1) on the head of every subject that the elective group,
    a course or a student names; the courses' and students' screens list only
    marked subjects."""
    chosen = {m for m, _ in MEMBERS}
    chosen |= {m for _, _, members in COURSES for m in members}
    chosen |= {s for *_, subjects in STUDENTS for s in subjects}
    lines = read_lines("KVRLESB0.DAT")
    for i, line in enumerate(lines):
        if line[:10].decode() in chosen:
            lines[i] = line[:79] + num(1, 3) + line[82:]
    write("KVRLESB0.DAT", lines)


def courses():
    lines = []
    for c, name, members in COURSES + [(NONE["Q"], "         ＊         ", [])]:
        lines.append(b",".join([code(c), field(name, 20), num(len(members), 3), num(0, 3), code("")]))
        for m in members:
            lines.append(b",".join([code("QCONT"), field("", 20), num(0, 3), num(subject_row(m), 3),
                                    code(m)]))
    write("KVRCRSB0.DAT", lines)


def students():
    lines = []
    for c, name, abbr, sex, klass, course, chosen in STUDENTS:
        units = sum(UNITS[s] for s in chosen)
        lines.append(b",".join([code(c), num(sex, 1), num(len(chosen), 3), num(0, 3), num(units, 3),
                                code(klass), code(course), code("")]))
        # A new chosen subject goes directly below the head: the last chosen first.
        for s in reversed(chosen):
            lines.append(b",".join([code("ECONT"), num(0, 1), num(0, 3), num(0, 3), num(0, 3), code(""),
                                    code(""), code(s)]))
    write("KVRSTDB0.DAT", lines)


def elective_groups():
    c, name, frames = GROUP
    lines = [b",".join([code(c), num(len(MEMBERS), 3), num(frames, 3), num(0, 11), field(name, 20),
                        code(""), num(1, 1)])]
    for subject, mask in MEMBERS:
        lines.append(b",".join([code("XCONT"), num(len(MEMBERS), 3), num(frames, 3), num(mask, 11),
                                field("", 20), code(subject), num(0, 1)]))
    write("KVRSLLB0.DAT", lines)
    write("KVRSLCB0.DAT", [code(c) + b"," + num(len(GROUP_CLASSES), 3) + b"," + code(k)
                           for k in GROUP_CLASSES])


def exam_timetable():
    def write_as(name, lines):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(b"".join(l + b"\r\n" for l in [sj(jh.HEADER)] + lines))

    write_as("EXAM01.SKD", [code(c) + b"," + field(n, 10) + b"," + field(a, 5) for c, n, a in SLOTS])
    write_as("EXAM01.SKN", [b",".join([code(s), code(k), code(l), code(t)]) for s, k, l, t in EXAM_CELLS])


if __name__ == "__main__":
    basic_settings()
    jh.name_codes()
    add_names()
    jh.subject_names()
    jh.codes_only("KVRGRAB0.DAT", [g[0] for g in jh.GRADES])
    jh.codes_only("KVRAFFB0.DAT", [])
    jh.codes_only("KVRMEEB0.DAT", [m[0] for m in jh.MEETINGS])
    jh.codes_only("KVRSBJB0.DAT", [a[0] for a in jh.AREAS])
    jh.teachers()
    jh.classes()
    jh.rooms()
    jh.subjects()
    mark_chosen_subjects()
    jh.special_subjects()
    add_expanded_special_subjects()
    jh.pieces()
    add_expanded_pieces()
    jh.attributes()
    jh.conditions()
    jh.events()
    courses()
    students()
    elective_groups()
    exam_timetable()
