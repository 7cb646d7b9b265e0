#!/usr/bin/env python3
"""Reports names with internal linkage that two sources of one batch define.

The build compiles each target's sources in batches (files of #include lines
under a tree's batches/ folders). Two sources of one batch that both define
an internal helper of the same name either fail to compile together or, worse,
overload each other, so that a call in one quietly reaches the other's. Such
names are to be renamed.
An internal name that a header of the project also declares is as bad when
another source of the batch uses the header's: the helper hides it there.
Usage: check_batch_names.py BUILD_DIR SOURCE_DIR
Exit status 1 when a batch holds a name twice, or when there is no batch.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# The constructs whose braces or ends the scan follows at file scope.
TOKEN = re.compile(r'\bnamespace\b(?:\s+[\w:]+)?\s*\{|\{|\}|;')


def strip(text):
    """The text without comments, literals, preprocessor lines and attributes."""
    text = re.sub(r'//[^\n]*', ' ', text)
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    text = re.sub(r'^\s*#.*?(?<!\\)$', ' ', text, flags=re.M | re.S)
    return re.sub(r'\[\[.*?\]\]', ' ', text)


def declared_name(statement, opens_block):
    """The name a file-scope statement (or block head) declares, if any."""
    s = ' '.join(statement.split())
    if not s or re.match(r'(using\s+namespace|namespace\s+\w+\s*=|extern\s|friend\s|return\b)', s):
        return None
    if re.match(r'using\s+[\w:]+::\w+$', s):
        return None  # a using-declaration names what another file defines
    if re.match(r'[A-Z][A-Z0-9_]*\s*\(', s):
        return None  # a macro such as a test case's head
    m = re.search(r'\b(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\s*(?:final\s*)?(?::[^{;()]*)?$', s)
    if m and opens_block:
        return m.group(1)
    m = re.match(r'(?:template\s*<.*>\s*)?using\s+(\w+)\s*=', s)
    if m:
        return m.group(1)
    # A function: the name before the first parameter list at top level.
    depth = 0
    for i, ch in enumerate(s):
        if ch == '<':
            depth += 1
        elif ch == '>':
            depth = max(0, depth - 1)
        elif ch == '(' and depth == 0:
            head = s[:i].rstrip()
            m = re.search(r'(~?\w+)$', head)
            if m and m.group(1) not in ('if', 'for', 'while', 'switch', 'sizeof', 'decltype', 'alignof'):
                if re.search(r'=\s*\w+$', head):
                    break  # a variable with a call as its value
                return m.group(1)
            break
        elif ch in '={':
            break
    # A variable: the name before its value, size or end.
    m = re.match(r'(?:[\w:<>,*&\s]+?)\s*[*&]*\s*(\w+)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|$)', s)
    if m and m.group(1) not in ('const', 'constexpr', 'static', 'inline'):
        return m.group(1)
    return None


def declared_names(statement, opens_block):
    """Every name a statement declares: the first, and those of further
    declarators after commas outside brackets (int a = 1, b = 2;)."""
    name = declared_name(statement, opens_block)
    if not name:
        return set()
    names = {name}
    s = ' '.join(statement.split())
    if '(' not in s.split('=')[0] and not re.search(r'\b(class|struct|union|enum|template)\b', s):
        depth = 0
        for i, ch in enumerate(s):
            if ch in '([{<':
                depth += 1
            elif ch in ')]}>':
                depth -= 1
            elif ch == ',' and depth == 0:
                m = re.match(r'\s*[*&]*\s*(\w+)', s[i + 1:])
                if m:
                    names.add(m.group(1))
    return names


def internal_names(path):
    """Names a source defines with internal linkage: those of its unnamed
    namespaces and its static ones, at file scope."""
    text = strip(open(path, encoding='utf-8', errors='replace').read())
    names = set()
    stack = []
    last = 0
    for m in TOKEN.finditer(text):
        token = m.group()
        at_file_scope = all(kind != 'block' for kind in stack)
        if at_file_scope:
            statement = text[last:m.start()]
            unnamed = 'unnamed' in stack
            static = re.search(r'(^|\s)static\s', statement) is not None
            if (unnamed or static) and not token.startswith('namespace') and token != '}':
                names |= declared_names(statement, token == '{')
        if token.startswith('namespace'):
            stack.append('namespace' if re.search(r'namespace\s+\w', token) else 'unnamed')
        elif token == '{':
            stack.append('block')
        elif token == '}':
            if stack:
                stack.pop()
        last = m.end()
    return names


HEADER_FUNCTION = re.compile(
    r'^[ \t]*(?:[\w:<>,*&]+[ \t]+)+[*&]*(\w+)[ \t]*\(', re.M)
HEADER_TYPE = re.compile(r'\b(?:class|struct|enum(?:\s+class)?)\s+(\w+)')


def header_names(source_dir):
    """Functions and types the project's headers declare."""
    names = set()
    for top in ('src', 'tests'):
        for root, _, files in os.walk(os.path.join(source_dir, top)):
            for name in files:
                if name.endswith('.h'):
                    text = strip(open(os.path.join(root, name), encoding='utf-8', errors='replace').read())
                    names.update(HEADER_FUNCTION.findall(text))
                    names.update(HEADER_TYPE.findall(text))
    return names - {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'operator'}


def batches(build_dir):
    for root, dirs, files in os.walk(build_dir):
        dirs.sort()
        if os.path.basename(root) != 'batches':
            continue
        for name in sorted(files):
            if name.endswith('.cpp'):
                path = os.path.join(root, name)
                text = open(path, encoding='utf-8').read()
                yield path, [os.path.normpath(os.path.join(root, inc)) for inc in INCLUDE.findall(text)]


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    declared = header_names(sys.argv[2])
    faults = 0
    count = 0
    for batch, sources in batches(sys.argv[1]):
        count += 1
        seen = {}
        internal = {source: internal_names(source) for source in sources}
        for source in sources:
            for name in sorted(internal[source]):
                if name in seen:
                    print('%s: %s is defined in both %s and %s' % (
                        os.path.basename(batch), name, seen[name], source))
                    faults += 1
                else:
                    seen[name] = source
        for source in sources:
            for name in sorted(internal[source] & declared):
                for other in sources:
                    if other != source and name not in internal[other] and re.search(
                            r'(?<![\w.>:~])%s\b' % name, strip(open(other, encoding='utf-8', errors='replace').read())):
                        print('%s: %s of %s hides the one a header declares, which %s uses' % (
                            os.path.basename(batch), name, source, other))
                        faults += 1
    print('%d batches, %d clashing names' % (count, faults))
    return 1 if faults or count == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
