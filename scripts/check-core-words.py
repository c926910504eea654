#!/usr/bin/env python3
"""Fails while a source file of ui/ holds a text of the core's own tables.

The core's words are marked once, where the core keeps them, with
RELINKOR_TR_NOOP(context, text); the windows translate them from there. A
window that writes one of those texts again, as a literal of its own, holds a
twin that can fall out of step: this names each one. The .ts files, which
hold the translations, are not sources and are not read.

A window's own text in tr() (its own context), or marked for the context of
a window's own file (relinkor::ui::LibraryWindow, relinkor::ui::PreviewChoice),
is its own word, even where it reads as one of the core's ("Styles" on a
button, "None" in a list of previews); a bare word outside any translation (a
part of an object's name) is no text. Every other literal, and any text
translated in another context (the core's, or that of a file of
ui/translation, which renders the core's words), is a twin.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".cpp", ".h"}
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
# One text: adjacent literals, joined as the compiler joins them.
LITERALS = re.compile(rf"{LITERAL}(?:\s*{LITERAL})*")
MARKED = re.compile(rf"RELINKOR_TR_N?_?NOOP\(\s*{LITERAL}\s*,\s*((?:{LITERAL}\s*)+)\)")
PIECE = re.compile(LITERAL)
OWN_TEXT = re.compile(
    r"(?:(?<![\w:])(?:tr|QT_TR_NOOP|QT_TR_N_NOOP)\(|"
    r"(?:QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|translate)\(\s*\"relinkor::ui::(\w+)\"\s*,)\s*$")
TRANSLATED = re.compile(rf"(?:QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|translate)\(\s*{LITERAL}\s*,\s*$")
BARE_WORD = re.compile(r"[A-Za-z_]+")


def joined(literals):
    return "".join(piece[1:-1] for piece in PIECE.findall(literals))


def sources(top):
    for path in sorted((ROOT / top).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def without_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def core_words():
    words = {}
    for path in sources("core"):
        for found in MARKED.finditer(path.read_text(encoding="utf-8")):
            words.setdefault(joined(found.group(1)), path.relative_to(ROOT))
    return words


def window_files():
    """The names of the windows' own files: a context of one is a window's own."""
    return {path.stem for path in sources("ui")
            if (ROOT / "ui" / "translation") not in path.parents}


def is_own_text(before, own_files):
    found = OWN_TEXT.search(before)
    return bool(found) and (found.group(1) is None or found.group(1) in own_files)


def faults():
    words = core_words()
    own_files = window_files()
    if not words:
        yield "no text of core/ is marked with RELINKOR_TR_NOOP"
    for path in sources("ui"):
        text = without_comments(path.read_text(encoding="utf-8"))
        for found in LITERALS.finditer(text):
            literal = joined(found.group(0))
            before = text[max(0, found.start() - 200):found.start()]
            if literal not in words or is_own_text(before, own_files):
                continue
            if BARE_WORD.fullmatch(literal) and not TRANSLATED.search(before):
                continue
            line = text.count("\n", 0, found.start()) + 1
            yield (f"{path.relative_to(ROOT)}:{line} writes \"{literal}\" again, a text of "
                   f"{words[literal]}: translate the core's own text instead")


def main():
    found = list(faults())
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print("no source file of ui/ writes a text of the core's tables again")
    return 0


if __name__ == "__main__":
    sys.exit(main())
