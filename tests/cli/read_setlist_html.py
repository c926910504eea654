#!/usr/bin/env python3
"""Reads a set list page as XML and prints what it holds, for the CLI tests.

Usage: read_setlist_html.py PAGE.html

xml.etree fails on anything that is not well-formed. Prints one line
"ELEMENTS name name ..." (every element name used, sorted), then for each
section "TITLE <text>", for each table "BANK <caption>" and for each row of
a table's body its cells' texts separated by tabs. Exits 1 with the parser's
message when the page is not well-formed.
"""
import sys
import xml.etree.ElementTree as ET

XHTML = "{http://www.w3.org/1999/xhtml}"


def local(tag):
    return tag[len(XHTML):] if tag.startswith(XHTML) else tag


def text_of(element):
    return "".join(element.itertext())


def main():
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except ET.ParseError as error:
        print("not well-formed: %s" % error, file=sys.stderr)
        return 1
    names = sorted({local(e.tag) for e in root.iter()})
    lines = ["ELEMENTS " + " ".join(names)]
    for section in root.iter(XHTML + "section"):
        lines.append("TITLE " + text_of(section.find(XHTML + "h1")))
        for table in section.iter(XHTML + "table"):
            caption = table.find(XHTML + "caption")
            lines.append("BANK " + (text_of(caption) if caption is not None else ""))
            for row in table.find(XHTML + "tbody").iter(XHTML + "tr"):
                lines.append("\t".join(text_of(cell) for cell in row))
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
