#!/usr/bin/env python3
"""Reports every numbered message the sources show that has no text in the
program's string table.

A numbered message n is string n + IDS_MESSAGE_BASE of res/kvr2014.rc. The
numbers are found where the sources show them: the argument of every call of
ShowNumberedMessage, ShowMessage or a function of the same file that hands
its one int parameter on to them, and every number stored into a parsed
name's message field. An argument is read as integer literals and names, a
name resolved through its "NAME = number" definition (in the same file first).
Usage: check_message_texts.py SRC_DIR RC_FILE IDS_HEADER
Exit status 1 when a message has no text or an argument cannot be resolved.
"""
import os
import re
import sys

SHOWERS = ["ShowNumberedMessage", "ShowMessage"]
FORWARDER = re.compile(r"\b(\w+)\(int (\w+)\)\s*(?:override\s*)?\{([^{}]*)\}")
DEFINITION = re.compile(r"\b(k\w+)\s*=\s*(-?\d+)\b")
STORED = re.compile(r"\bparsed\.message\s*=(?!=)\s*([^;]+);")
# A parsed name's message is read where it is stored.
CARRIERS = {"parsed.message"}
TOKEN = re.compile(r"\b(?:\w+::)*([A-Za-z_]\w*|\d+)\b")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def calls(text, names):
    """The argument texts of the calls of the named functions (not their
    definitions or declarations)."""
    for name in names:
        for m in re.finditer(r"\b" + name + r"\(", text):
            before = text[max(0, m.start() - 20) : m.start()]
            start = m.end()
            depth, end = 1, start
            while end < len(text) and depth > 0:
                depth += {"(": 1, ")": -1}.get(text[end], 0)
                end += 1
            argument = text[start : end - 1].strip()
            if re.match(r"^(int|const|std::)", argument) or re.search(r"\bint\s*$", before):
                continue
            if re.search(r"(::|\bint |\bvoid |\bbool )$", before.rstrip() + " ") and re.match(
                r"^int\b", argument
            ):
                continue
            yield argument


def returned_numbers(files, function):
    """The literal numbers a function of the sources returns."""
    numbers = []
    for text in files.values():
        for m in re.finditer(r"^int %s\([^)]*\)\s*\{(.*?)^\}" % function, text, re.S | re.M):
            numbers += [int(n) for n in re.findall(r"\breturn (\d+);", m.group(1))]
    return numbers


def main():
    src, rc, ids = sys.argv[1:4]
    base = int(re.search(r"IDS_MESSAGE_BASE\s+(\d+)", read(ids)).group(1))
    table = read(rc)
    texts = set()
    for block in re.findall(r"STRINGTABLE\s*BEGIN(.*?)END", table, re.S):
        for m in re.finditer(r"^\s*(\d+)\s+\"", block, re.M):
            texts.add(int(m.group(1)))

    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".cpp", ".h")):
                files[os.path.join(root, name)] = read(os.path.join(root, name))
    everywhere = {}
    for text in files.values():
        for name, value in DEFINITION.findall(text):
            everywhere.setdefault(name, int(value))

    faults = []
    shown = {}
    for path, text in sorted(files.items()):
        local = {name: int(value) for name, value in DEFINITION.findall(text)}
        forwarders, parameters = [], set()
        for name, parameter, body in FORWARDER.findall(text):
            if any(re.search(r"\b%s\(\s*%s\s*\)" % (s, parameter), body) for s in SHOWERS):
                forwarders.append(name)
                parameters.add(parameter)
        arguments = list(calls(text, SHOWERS + forwarders))
        arguments += STORED.findall(text)
        for argument in arguments:
            if argument in parameters or argument in CARRIERS:
                continue
            # Of a choice "a == b ? x : y" only the outcomes are numbers.
            if "?" in argument:
                argument = argument.split("?", 1)[1]
            numbers = []
            # A local taken from a check: the numbers that check returns.
            checked = re.search(r"\bint %s =\s*(\w+)\(" % re.escape(argument), text)
            if checked:
                numbers += returned_numbers(files, checked.group(1))
                argument = ""
            for token in TOKEN.findall(argument):
                if token.isdigit():
                    numbers.append(int(token))
                elif token in local:
                    numbers.append(local[token])
                elif token in everywhere:
                    numbers.append(everywhere[token])
                else:
                    faults.append("%s: cannot tell the number of \"%s\"" % (path, argument))
            for n in numbers:
                if n > 0:
                    shown.setdefault(n, path)
    for n, path in sorted(shown.items()):
        if n + base not in texts:
            faults.append("%s: message %d has no text (string %d)" % (path, n, n + base))
    for fault in faults:
        print(fault)
    print("%d numbered messages shown, %d faults" % (len(shown), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
