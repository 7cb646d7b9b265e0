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


if __name__ == "__main__":
    main()
