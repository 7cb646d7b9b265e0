#!/usr/bin/env python3
"""Writes the 17 standard print templates "KVRPRN<n>-000.DAT" into both
sample data sets.

Each is the built-in template of its sheet kind (the program's defaults),
titled "デフォルトテンプレート" and of type 0 (standard), laid out line by
line as the program writes a template: the header, then one keyword line
per field, Shift-JIS with CR LF. scripts/run puts them into its working
folder as the shipped "*.DAT.ORG" templates. Run it from anywhere:
python3 tools/make_templates.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLES = ["junior-high", "high-school"]
HEADER = "* KAVELO/2-DATA-FILE-TYPE=G"
TITLE = "デフォルトテンプレート"
FACE = "ＭＳ ゴシック"
FONT_HEIGHT = 15  # 11 points at 96 pixels per inch
DAYS, PERIODS = 6, 6  # a per-entity sheet's shown columns and rows

# group: (sheet kind, pat, ty)
GROUPS = {
    1: (501, 11, 1), 2: (502, 21, 1), 3: (503, 12, 1), 4: (504, 22, 1), 5: (505, 13, 1),
    6: (506, 23, 1), 7: (560, 14, 1), 8: (557, 24, 1), 9: (510, 11, 1), 10: (511, 11, 2),
    11: (516, 21, 1), 12: (512, 12, 1), 13: (513, 12, 2), 14: (517, 22, 1), 15: (514, 13, 1),
    16: (515, 13, 2), 17: (518, 23, 1),
}

LAYOUT_KEYS = ["pat", "mm", "mc", "ml", "ksu", "kno1", "kno2", "kno3", "gouc", "gout", "gour",
               "xx", "yy", "xsu", "ysu", "xds", "yds", "hou", "ty", "flgl", "flgt", "flgc",
               "flgr", "flgs", "prn", "mch", "mcf", "sx", "sy", "dx", "dy"]
PAGE_KEYS = ["siz", "ang", "yln", "xln", "lin", "col", "uma", "dma", "lma", "rma", "fno", "fsz",
             "til"]
LF_KEYS = ["lfWidth", "lfEscapement", "lfOrientation", "lfWeight", "lfItalic", "lfUnderline",
           "lfStrikeOut", "lfCharSet", "lfOutPrecision", "lfClipPrecision", "lfQuality",
           "lfPitchAndFamily"]


def layout(pat, ty):
    entity, per_entity = pat % 10, pat >= 20
    teacher_or_room = entity in (2, 3)
    l = dict.fromkeys(LAYOUT_KEYS, 0)
    l.update(pat=pat, ty=ty, mm=8, mc=8, ml=1 if per_entity and not teacher_or_room else 2,
             ksu=2 if teacher_or_room else 3, gouc=1, gout=1, gour=1, xsu=1, hou=1)
    l["kno1"], l["kno2"], l["kno3"] = {2: (2, 4, 0 if per_entity else 4), 3: (1, 3, 3)}.get(
        entity, (1, 3, 4))
    if per_entity:
        l.update(xx=DAYS, yy=PERIODS, ysu=3 if teacher_or_room else 2, xds=10, yds=10,
                 prn=26 if entity == 2 else 0, mch=4 if entity == 2 else 0,
                 mcf=29 if entity == 2 else 0)
        kei = [3, 4, 4, 3, 0, 0, 0, 1, 2]
    else:
        l.update(xx=6, yy=8 if teacher_or_room else 5, ysu=21 if teacher_or_room else 14,
                 prn=31 if entity == 2 else 1, mch=11 if entity == 2 else 8,
                 mcf=29 if entity == 2 else 0)
        kei = [3, 1, 4, 1, 2, 1, 4, 2, 1]
    return l, kei


def number(key, value):
    return "%-5s%3d" % (key, value)


def template(pat, ty):
    l, kei = layout(pat, ty)
    page = dict(siz=0, ang=0, yln=297, xln=210, lin=50 if pat >= 20 else 52, col=84, uma=10,
                dma=10, lma=10, rma=10, fno=0, fsz=0, til=1)
    font = dict.fromkeys(LF_KEYS, 0)
    font.update(lfWeight=400, lfCharSet=128, lfPitchAndFamily=49)
    lines = [HEADER]
    lines += [number(k, l[k]) for k in LAYOUT_KEYS]
    lines += [number("kei%d" % (i + 1), v) for i, v in enumerate(kei)]
    lines += [number(k, page[k]) for k in PAGE_KEYS]
    lines += ["ctl  ", "FonN " + FACE, number("FonS", FONT_HEIGHT)]
    lines += ["%s %3d" % (k, font[k]) for k in LF_KEYS]
    lines += ["title " + TITLE, "type 0"]
    return b"".join(line.encode("cp932") + b"\r\n" for line in lines)


def main():
    for sample in SAMPLES:
        for group, (_, pat, ty) in GROUPS.items():
            path = os.path.join(ROOT, "samples", sample, "KVRPRN%d-000.DAT" % group)
            with open(path, "wb") as f:
                f.write(template(pat, ty))


if __name__ == "__main__":
    main()
