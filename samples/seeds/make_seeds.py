#!/usr/bin/env python3
"""Writes the seed files of a new data set and its message file into this folder.

The junior-high standard data is the junior-high sample's school without
its people and classes: subject names, rooms, grades, subject areas,
meetings and the attribute grids of the school, its grades and meetings;
the name dictionary without teachers (its class section is replaced by the
classes the user asks for); events that name no class. The files keep the
sample's bytes (Shift-JIS, CR LF, current data version).
Run it from anywhere: python3 make_seeds.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "junior-high")


def lines_of(name):
    with open(os.path.join(SAMPLE, name), "rb") as f:
        return f.read().split(b"\r\n")[:-1]


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(b"".join(l + b"\r\n" for l in lines))


def copy(sample, seed):
    write(seed, lines_of(sample))


def without_people(sample, seed):
    """The name dictionary without its teachers."""
    write(seed, [l for l in lines_of(sample) if not l.startswith(b"T")])


def annual_credits(sample, seed):
    """Per subject name its weekly units over a year of 35 weeks, the
    reference range being that figure."""
    out = [b"* KAVELO/2-DATA-FILE-TYPE=G"]
    for l in lines_of(sample)[1:]:
        fields = l.split(b",")
        if not l.startswith(b"L") or l.startswith(b"L999999999") or len(fields) < 4:
            continue
        annual = int(fields[3]) * 35
        out.append(b"%s,%d,%d,%d" % (fields[0], annual, annual, annual))
    write(seed, out)


def school_attributes(sample, seed):
    """The attribute grids without the blocks of teachers and classes."""
    out, keep = [], True
    for l in lines_of(sample):
        if l.startswith(b"*"):
            out.append(l)
        elif not l.startswith(b" "):
            keep = l[:1] not in (b"T", b"C")
            if keep:
                out.append(l)
        elif keep:
            out.append(l)
    write(seed, out)


def school_events(sample, seed):
    """Events for the whole school or a grade: no class of the sample."""
    write(seed, [l for l in lines_of(sample) if b"C0" not in l[36:]])


MESSAGES = """[MSG1S]
新しいデータを作成します。
タイトル：データの名前です（全角20文字まで）。
フォルダ名：表示されたフォルダの中に作るフォルダの名前です。
　空欄のときは表示されたフォルダに作成します。
週時間割：学校の週の形を選んでください。
中学校標準データを「使用する」と、教科・科目・教室などの
標準データから始めます。「自動コマ作成」で授業のコマも作ります。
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
    copy("KVRLCOB0.DAT", "KVRLCOS0.DAT")
    school_attributes("KVRATRB0.DAT", "KVRATRS0.DAT")
    copy("KVRROMB0.DAT", "KVRROMS0.DAT")
    copy("KVRGRAB0.DAT", "KVRGRAS0.DAT")
    copy("KVRSBJB0.DAT", "KVRSBJS0.DAT")
    copy("KVRMEEB0.DAT", "KVRMEES0.DAT")
    annual_credits("KVRLCOB0.DAT", "Kvrylns0.DAT")
    without_people("KVRCODB0.DAT", "KVRCODS0.DAT")
    school_events("KVREVTB0.DAT", "KVREVTS0.DAT")
    with open(os.path.join(HERE, "Kvrndata.msg"), "wb") as f:
        f.write(MESSAGES.replace("\n", "\r\n").encode("cp932"))
