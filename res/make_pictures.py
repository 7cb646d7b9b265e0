#!/usr/bin/env python3
"""Draws the program's pictures and cursors into res/pictures/.

The pictures are plain drawings made here so that the resource script has no
binary whose origin is unknown; run again after changing a drawing.
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")


def write_bmp(path, width, height, pixel):
    """24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y from the top."""
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_cur(path, rows, hotspot):
    """32x32 monochrome cursor; rows are strings of '#' (black), 'o' (white), '.' (clear)."""
    size = 32
    rows = [r.ljust(size, ".") for r in rows] + ["." * size] * (size - len(rows))
    xor, mask = bytearray(), bytearray()
    for y in range(size - 1, -1, -1):
        xbits = mbits = 0
        for x in range(size):
            c = rows[y][x]
            xbits = (xbits << 1) | (1 if c == "o" else 0)
            mbits = (mbits << 1) | (1 if c == "." else 0)
        xor += xbits.to_bytes(4, "big")
        mask += mbits.to_bytes(4, "big")
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + xor + mask
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 2, 1) + entry + image)


def write_ico(path, images):
    """Icon file of 32-bit images; images are (size, pixel) with pixel(x, y) giving
    (r, g, b, alpha) with y from the top; alpha 0 is transparent."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for size, pixel in images:
        colour, mask = bytearray(), bytearray()
        mask_row = ((size + 31) // 32) * 4
        for y in range(size - 1, -1, -1):
            bits = 0
            for x in range(size):
                r, g, b, a = pixel(x, y)
                colour += bytes((b, g, r, a)) if a else b"\0\0\0\0"
                bits = (bits << 1) | (0 if a else 1)
            mask += (bits << (mask_row * 8 - size)).to_bytes(mask_row, "big")
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask),
                           0, 0, 0, 0)
        blob = info + colour + mask
        # a width or height of 256 would be written as 0; these are smaller
        entries.append(struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs))


def program_icon(size):
    """A timetable card: a day row and a period column around cells, some holding pieces."""
    if size == 16:
        xs, ys, shadow = (0, 3, 7, 11, 15), (2, 5, 8, 11, 14), False
    else:
        xs, ys, shadow = (0, 6, 14, 22, 30), (2, 8, 15, 22, 29), True
    pieces = {(1, 1): (225, 80, 70), (3, 1): (240, 195, 50), (2, 2): (80, 170, 80),
              (1, 3): (240, 195, 50), (3, 3): (225, 80, 70)}

    def band(value, lines):
        for i in range(len(lines) - 1):
            if lines[i] < value < lines[i + 1]:
                return i
        return None

    def pixel(x, y):
        left, right, top, bottom = xs[0], xs[-1], ys[0], ys[-1]
        if shadow and ((x == right + 1 and top < y <= bottom + 1) or
                       (y == bottom + 1 and left < x <= right + 1)):
            return (0, 0, 0, 90)
        if not (left <= x <= right and top <= y <= bottom):
            return (0, 0, 0, 0)
        if x in (left, right) or y in (top, bottom):
            return (30, 40, 70, 255)
        col, row = band(x, xs), band(y, ys)
        if col is None or row is None:
            return (120, 130, 150, 255)
        if row == 0:
            return (40, 70, 170, 255) if col == 0 else (70, 110, 210, 255)
        if col == 0:
            return (175, 195, 235, 255)
        return pieces.get((col, row), (255, 255, 255)) + (255,)

    return size, pixel


MAGENTA = (255, 0, 255)

FOLDER = [
    "................",
    "................",
    ".######.........",
    "#oooooo#........",
    "#oooooo########.",
    "#ooooooooooooo#.",
    "#==============#",
    "#yyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyy#",
    "#yyyyyyyyyyyyyy#",
    "################",
    "................",
    "................",
]

SHEET = [
    ".#########......",
    ".#wwwwwww##.....",
    ".#wbbbbbw#f#....",
    ".#wbbbbbw#ff#...",
    ".#wbbbbbw#####..",
    ".#wwwwwwwwwww#..",
    ".#wlllllllllw#..",
    ".#wl111l222lw#..",
    ".#wl111l222lw#..",
    ".#wl111l222lw#..",
    ".#wlllllllllw#..",
    ".#wl444l888lw#..",
    ".#wl444l888lw#..",
    ".#wl444l888lw#..",
    ".#wlllllllllw#..",
    ".#############..",
]


def navigation_images(accent, lines, count):
    """The pane's tree images side by side: a folder for a group, then sheets with a small
    timetable whose filled cells spell the item's position, so no two look alike."""
    marks = [(220, 70, 60), (235, 150, 30), (60, 160, 70), (140, 70, 190)]
    folder = {"#": (90, 70, 20), "o": (230, 190, 80), "=": (250, 235, 170), "y": (245, 210, 100)}
    sheet = {"#": (40, 40, 50), "w": (255, 255, 255), "b": accent, "f": (200, 200, 200),
             "l": lines}

    def pixel(x, y):
        image, x = divmod(x, 16)
        if image == 0:
            return folder.get(FOLDER[y][x], MAGENTA)
        c = SHEET[y][x]
        if c.isdigit():
            return marks[(image - 1) % len(marks)] if image & int(c) else (255, 255, 255)
        return sheet.get(c, MAGENTA)

    return 16 * count, 16, pixel


def splash(base, accent):
    """A timetable grid on a gradient, with a light band below for the school name."""
    w, h = 400, 300

    def pixel(x, y):
        if y >= 255:
            return (250, 250, 245)
        t = y / 255
        r, g, b = (int(base[i] * (1 - t) + accent[i] * t) for i in range(3))
        gx, gy = x - 40, y - 60
        if 0 <= gx <= 320 and 0 <= gy <= 150:
            if gx % 40 == 0 or gy % 25 == 0:
                return (255, 255, 255)
            if (gx // 40 + gy // 25) % 3 == 0:
                return (min(255, r + 60), min(255, g + 60), min(255, b + 60))
        if 20 <= y <= 40 and 40 <= x <= 360 and (x // 8) % 2 == 0 and y % 4 < 3:
            return (255, 255, 255)
        return (r, g, b)

    return w, h, pixel


def emblem(size, colour, background):
    """A square timetable emblem: a ruled card on the given background."""
    def pixel(x, y):
        m = size // 8
        if m <= x < size - m and m <= y < size - m:
            if x in (m, size - m - 1) or y in (m, size - m - 1):
                return (0, 0, 0)
            if (x - m) % (size // 4) == 0 or (y - m) % (size // 4) == 0:
                return colour
            return (255, 255, 255)
        return background
    return size, size, pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    write_bmp(os.path.join(HERE, "splash_high.bmp"), *splash((20, 50, 140), (90, 150, 220)))
    write_bmp(os.path.join(HERE, "splash_junior.bmp"), *splash((20, 110, 60), (130, 200, 110)))
    write_bmp(os.path.join(HERE, "about_high.bmp"), *emblem(64, (40, 80, 200), (255, 255, 255)))
    write_bmp(os.path.join(HERE, "about_junior.bmp"), *emblem(64, (40, 150, 60), (255, 255, 255)))
    # light grey is the transparent colour of the progress pictures
    write_bmp(os.path.join(HERE, "progress_high.bmp"), *emblem(32, (40, 80, 200), (192, 192, 192)))
    write_bmp(os.path.join(HERE, "progress_junior.bmp"), *emblem(32, (40, 150, 60), (192, 192, 192)))
    write_ico(os.path.join(HERE, "kvr2014.ico"), [program_icon(16), program_icon(32)])
    # a group's image and one for each item of the largest group (the basics)
    images = 1 + 13
    write_bmp(os.path.join(HERE, "navigation_high.bmp"),
              *navigation_images((60, 100, 210), (150, 170, 215), images))
    write_bmp(os.path.join(HERE, "navigation_junior.bmp"),
              *navigation_images((50, 150, 70), (150, 200, 150), images))
    hand = [
        ".....##", "....#oo#", "....#oo#", "....#oo#", "....#oo###", "....#oo#oo###",
        "....#oo#oo#oo##", ".##.#oo#oo#oo#o#", "#oo##oooooooo#o#", "#ooo#ooooooooooo#",
        ".#oo#ooooooooooo#", "..#oooooooooooo#", "..#ooooooooooooo#", "...#oooooooooooo#",
        "...#ooooooooooo#", "....#oooooooooo#", "....#ooooooooo#", ".....#oooooooo#",
        ".....##########",
    ]
    write_cur(os.path.join(HERE, "link_hand.cur"), hand, (5, 0))
    pen = [
        "#", "##", "#o#", ".#o#", "..#o#", "...#o#", "....#o#", ".....#o#", "......#o#",
        ".......#o#", "........#o#", ".........#o#", "..........#o##", "...........#oo#",
        "............#oo#", ".............##",
    ]
    write_cur(os.path.join(HERE, "pen.cur"), pen, (0, 0))
    # An arrow carrying a piece: the boards' drag cursor.
    carry = [
        "#", "##", "#o#", "#oo#", "#ooo#", "#oooo#", "#ooooo#", "#oooooo#", "#ooooooo#",
        "#oooo#####", "#oo#oo#", "#o#.#oo#", "##..#oo#", "#....#oo#######",
        ".....#o#ooooooo#", "......#oooooooo#", ".........#ooooooo#", ".........#ooooooo#",
        ".........#########",
    ]
    write_cur(os.path.join(HERE, "drag_piece.cur"), carry, (0, 0))


if __name__ == "__main__":
    main()
