#!/usr/bin/env python3
"""Counts the calls to the Win32 API made outside src/framework/.

Screens, dialogs and controls reach the platform through the framework; this
lists what still calls it directly, per folder and per file, so that a new
screen that slips back into raw calls shows up. The API's names are read from
the mingw-w64 headers the Windows build uses.

usage: tools/count_raw_win32.py [SRC] [--files N] [--calls]
"""
import collections
import os
import re
import sys

HEADERS = "/usr/share/mingw-w64/include"
HEADER_FILES = ["winuser.h", "wingdi.h", "commctrl.h", "commdlg.h", "shellapi.h", "shlobj.h",
                "imm.h", "winbase.h", "fileapi.h", "processthreadsapi.h", "synchapi.h",
                "winspool.h", "combaseapi.h", "shlwapi.h", "libloaderapi.h", "sysinfoapi.h",
                "errhandlingapi.h", "handleapi.h", "winreg.h", "windowsx.h"]
# Only these folders may include <windows.h>; the portable core cannot call the API.
WINDOWS_SIDE = re.compile(r"/(framework|app|controls|setup|ui)/")
CALL = re.compile(r"(^|[^\w.>])(::)?([A-Z][A-Za-z0-9_]+)\s*\(([^()]*)")


def api_names():
    names = set()
    for header in HEADER_FILES:
        path = os.path.join(HEADERS, header)
        if not os.path.exists(path):
            continue
        text = open(path, encoding="latin-1").read()
        for m in re.finditer(r"(?:WINAPI|WINAPIV|APIENTRY|STDAPI)\s+(\w+)\s*\(", text):
            names.add(m.group(1))
            if m.group(1).endswith(("W", "A")):
                names.add(m.group(1)[:-1])  # the macro that picks the wide function
        for m in re.finditer(r"#define\s+((?:ListView|TreeView|TabCtrl|Header|ComboBox|ListBox|"
                             r"Edit|Button|Static|ScrollBar|Imm)\w*)\(", text):
            names.add(m.group(1))
    return names


def is_own_method(name, args):
    # The framework's own members share a few names with the API; they take
    # fewer arguments than the functions they wrap.
    if name == "EndDialog":
        return "," not in args
    if name == "DestroyWindow":
        return args.strip() == ""
    if name == "RegisterClass":
        return "," in args
    if name == "SetLayout":
        return True
    return False


def main():
    args = sys.argv[1:]
    root = next((a for a in args if not a.startswith("--")), "src")
    top = int(args[args.index("--files") + 1]) if "--files" in args else 10
    names = api_names()
    if not names:
        sys.exit("no mingw-w64 headers under " + HEADERS)
    per_file = collections.Counter()
    calls = []
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if not name.endswith((".cpp", ".h")) or "/framework/" in path:
                continue
            if not WINDOWS_SIDE.search(path):
                continue
            for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                line = re.sub(r'"([^"\\]|\\.)*"', '""', re.sub(r"//.*", "", line))
                for m in CALL.finditer(line):
                    if m.group(3) in names and not is_own_method(m.group(3), m.group(4)):
                        per_file[path] += 1
                        calls.append(f"{path}:{number}: {m.group(3)}")
    per_folder = collections.Counter()
    for path, count in per_file.items():
        per_folder[os.path.dirname(path)] += count
    print(f"raw Win32 calls outside the framework: {sum(per_file.values())}")
    for folder, count in per_folder.most_common():
        print(f"  {folder}: {count}")
    for path, count in per_file.most_common(top):
        print(f"    {path}: {count}")
    if "--calls" in args:
        print("\n".join(calls))


if __name__ == "__main__":
    main()
