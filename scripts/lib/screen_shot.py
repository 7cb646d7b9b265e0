#!/usr/bin/env python3
"""Writes what the X screen shows to standard output, as a binary PPM.

The picture is read from the root window in one request, as the screen is
lit. xwd composes its picture window by window instead whenever windows use
colormaps of their own, as Wine's do, and then draws a window that lies wholly
inside another one black, though the screen shows it painted.
"""
import ctypes
import sys

ZPIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def read_screen():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(XWindowAttributes)]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("No X display to read.")
    root = x11.XDefaultRootWindow(display)
    attributes = XWindowAttributes()
    x11.XGetWindowAttributes(display, root, ctypes.byref(attributes))
    width, height = attributes.width, attributes.height
    image = x11.XGetImage(display, root, 0, 0, width, height, ALL_PLANES, ZPIXMAP).contents
    if image.bits_per_pixel != 32:
        raise SystemExit("Only a 24-bit screen can be read.")
    shifts = [shift_of(image.red_mask), shift_of(image.green_mask), shift_of(image.blue_mask)]
    stride = image.bytes_per_line
    raw = ctypes.string_at(image.data, stride * height)
    if any(shift % 8 for shift in shifts):
        raise SystemExit("Only a screen with a byte a colour can be read.")
    little = image.byte_order == 0
    # Each colour is one byte of the pixel's four: taken with one slice
    # each, the picture is read at once, not pixel by pixel.
    offsets = [shift // 8 if little else 3 - shift // 8 for shift in shifts]
    if stride != width * 4:
        raw = b"".join(raw[y * stride:y * stride + width * 4] for y in range(height))
    rgb = bytearray(width * height * 3)
    for colour, offset in enumerate(offsets):
        rgb[colour::3] = raw[offset::4]
    x11.XCloseDisplay(display)
    return width, height, bytes(rgb)


def main():
    width, height, rgb = read_screen()
    sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (width, height) + rgb)


if __name__ == "__main__":
    main()
