#!/usr/bin/env python3
"""Reports every include in src/ that goes against the layering of the libraries.

A library includes only what stands below it; two libraries of one layer see
each other only where the table below allows it, and never both ways.
Usage: check_layers.py [SRC_DIR] [--graph]
Exit status 1 when something goes against the layering.
"""
import os
import re
import sys

# Bottom up. A library may include any library of a lower layer, unless it
# names the layers it may see (the framework stands on base alone).
LAYERS = [
    ["base"],
    ["data"],
    ["labels"],
    ["construction", "sheet"],
    ["app_rules", "datasets", "display", "hours", "master", "layout", "calendar", "exam"],
    ["framework"],
    ["controls", "app"],
    ["layout/ui"],
    ["calendar/ui", "construction/ui", "datasets/ui", "display/ui", "master/ui", "setup",
     "exam/ui"],
    ["program"],
]
ONLY = {"framework": {"base"}, "setup": {"base", "framework"}}
# Includes allowed between libraries of one layer: (from, to).
SAME_LAYER = {
    ("calendar", "app_rules"),
    ("calendar", "display"),
    ("calendar", "hours"),
    ("datasets", "app_rules"),
    ("display", "app_rules"),
    ("hours", "app_rules"),
    ("hours", "datasets"),
    ("hours", "display"),
    ("layout", "display"),
    ("layout", "app_rules"),
    ("master", "app_rules"),
    ("master", "display"),
    ("sheet", "construction"),
    ("app", "controls"),
    ("calendar/ui", "display/ui"),
    ("construction/ui", "datasets/ui"),
    ("construction/ui", "display/ui"),
    ("display/ui", "datasets/ui"),
    ("master/ui", "datasets/ui"),
    ("master/ui", "display/ui"),
    ("exam/ui", "datasets/ui"),
    ("exam/ui", "display/ui"),
    ("exam/ui", "master/ui"),
}
# Files whose library is not their folder's: the program's entry point and
# the list of every screen's view register the screens with the shell.
FILE_LIBRARY = {
    "app/main.cpp": "program",
    "app/screen_views.cpp": "program",
    "app/screen_views.h": "program",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def library_of(path):
    """The library of a path relative to src/, or None."""
    if path in FILE_LIBRARY:
        return FILE_LIBRARY[path]
    parts = path.split("/")
    if len(parts) < 2:
        return None
    if len(parts) > 2 and parts[1] == "ui":
        return parts[0] + "/ui"
    return parts[0]


def layer_index():
    index = {}
    for level, names in enumerate(LAYERS):
        for name in names:
            index[name] = level
    return index


def allowed(source, target, index):
    if source == target:
        return True
    if source in ONLY:
        return target in ONLY[source]
    if index[target] < index[source]:
        return True
    return index[target] == index[source] and (source, target) in SAME_LAYER


def main(argv):
    src = next((a for a in argv if not a.startswith("--")), None)
    src = src or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    index = layer_index()
    edges = {}
    faults = []
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            path = os.path.relpath(full, src).replace(os.sep, "/")
            source = library_of(path)
            if source is None:
                continue
            if source not in index:
                faults.append(f"{path}: library {source} has no layer")
                continue
            with open(full, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or not os.path.exists(os.path.join(src, match.group(1))):
                        continue
                    target = library_of(match.group(1))
                    if target is None or target == source:
                        continue
                    edges.setdefault((source, target), 0)
                    edges[(source, target)] += 1
                    if target not in index:
                        faults.append(f"{path}:{number}: {target} has no layer")
                    elif not allowed(source, target, index):
                        faults.append(f"{path}:{number}: {source} includes {match.group(1)}")
    for source, target in sorted(edges):
        if source < target and (target, source) in edges:
            faults.append(f"{source} and {target} include each other")
    if "--graph" in argv:
        for (source, target), count in sorted(edges.items()):
            print(f"{source} -> {target} ({count})")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) against the layering")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
