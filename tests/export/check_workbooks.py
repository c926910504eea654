#!/usr/bin/env python3
"""Reads the export's workbooks back with readers that are not ours and
compares every cell with the table the export built.

Usage: check_workbooks.py WRITER

WRITER writes, into the folder it is given, for each set of cases a UPS
file, two workbooks exported from one load of it (SET-1.xlsx, SET-2.xlsx)
and the table the export built (SET.json). Every workbook is read with
openpyxl and with a plain reading of its XML parts that decodes the
format's "_xHHHH_" escapes; openpyxl 3.0 leaves those escapes in the text,
so the set with control characters is compared through the XML reading only.
Each of the 192 rows x the table's columns must hold a text, an empty text
included.
"""

import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

SKIP = 77
ROWS = 192
COLUMNS = None  # as many as the table the export built (its kExportColumns)
NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}

try:
    import openpyxl
    from openpyxl.utils import get_column_letter
except ImportError:
    print("openpyxl is not available to " + sys.executable + " (Debian: python3-openpyxl)")
    sys.exit(SKIP)


class Mismatch(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Mismatch(message)


def group_labels():
    return [b + t + u for b in "ABC" for t in "12345678" for u in "12345678"]


def read_with_openpyxl(path):
    workbook = openpyxl.load_workbook(path)
    expect(len(workbook.worksheets) == 1, f"{path.name}: {len(workbook.worksheets)} sheets")
    sheet = workbook.worksheets[0]
    expect((sheet.min_row, sheet.min_column) == (1, 1), f"{path.name}: does not start at A1")
    expect((sheet.max_row, sheet.max_column) == (ROWS, COLUMNS),
           f"{path.name}: {sheet.max_row} rows x {sheet.max_column} columns")
    table = []
    for row in sheet.iter_rows(min_row=1, max_row=ROWS, max_col=COLUMNS):
        texts = []
        for cell in row:
            expect(cell.value is not None, f"{path.name}: {cell.coordinate} holds no text")
            expect(cell.data_type == "s", f"{path.name}: {cell.coordinate} is not text")
            expect(not cell.has_style, f"{path.name}: {cell.coordinate} is formatted")
            texts.append(cell.value)
        table.append(texts)
    return table


ESCAPED = re.compile(r"_x([0-9A-Fa-f]{4})_")


def decode_escapes(text):
    return ESCAPED.sub(lambda m: chr(int(m.group(1), 16)), text)


def cell_position(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    column = 0
    for letter in letters:
        column = column * 26 + ord(letter) - ord("A") + 1
    return int(reference[len(letters):]), column


def read_xml_parts(path):
    with zipfile.ZipFile(path) as archive:
        expect(archive.testzip() is None, f"{path.name}: damaged archive")
        sheets = [n for n in archive.namelist() if re.fullmatch(r"xl/worksheets/sheet\d+\.xml", n)]
        expect(len(sheets) == 1, f"{path.name}: worksheet parts {sheets}")
        strings = []
        if "xl/sharedStrings.xml" in archive.namelist():
            root = ET.fromstring(archive.read("xl/sharedStrings.xml"))
            for item in root.findall("m:si", NS):
                strings.append(decode_escapes("".join(t.text or "" for t in item.iter(
                    "{" + NS["m"] + "}t"))))
        sheet = ET.fromstring(archive.read(sheets[0]))
    table = [[None] * COLUMNS for _ in range(ROWS)]
    for cell in sheet.iter("{" + NS["m"] + "}c"):
        reference = cell.get("r")
        expect(cell.get("t") == "s", f"{path.name}: {reference} is not a shared string")
        expect(cell.get("s") is None, f"{path.name}: {reference} has a format")
        row, column = cell_position(reference)
        expect(1 <= row <= ROWS and 1 <= column <= COLUMNS, f"{path.name}: cell {reference}")
        expect(table[row - 1][column - 1] is None, f"{path.name}: {reference} twice")
        table[row - 1][column - 1] = strings[int(cell.find("m:v", NS).text)]
    for r, texts in enumerate(table):
        for c, text in enumerate(texts):
            expect(text is not None,
                   f"{path.name}: {get_column_letter(c + 1)}{r + 1} holds no text")
    return table


def compare(path, got, expected):
    for r, (got_row, expected_row) in enumerate(zip(got, expected)):
        for c, (got_text, expected_text) in enumerate(zip(got_row, expected_row)):
            expect(got_text == expected_text,
                   f"{path.name}: {get_column_letter(c + 1)}{r + 1} is {got_text!r}, "
                   f"expected {expected_text!r}")


def check_set(folder, name, through_openpyxl):
    global COLUMNS
    expected = json.loads((folder / f"{name}.json").read_text(encoding="utf-8"))
    COLUMNS = len(expected[0]) if expected else 0
    expect(len(expected) == ROWS and COLUMNS > 0 and all(len(row) == COLUMNS for row in expected),
           f"{name}.json is not {ROWS} x {COLUMNS}")
    expect([row[0] for row in expected] == group_labels(), f"{name}.json: column A order")
    readings = []
    for copy in ("1", "2"):
        path = folder / f"{name}-{copy}.xlsx"
        xml_table = read_xml_parts(path)
        compare(path, xml_table, expected)
        openpyxl_table = read_with_openpyxl(path)
        if through_openpyxl:
            compare(path, openpyxl_table, expected)
        readings.append(xml_table)
    expect(readings[0] == readings[1], f"{name}: the two exports of one load differ")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    with tempfile.TemporaryDirectory(prefix="relinkor-readback-") as folder:
        folder = Path(folder)
        subprocess.run([sys.argv[1], str(folder)], check=True)
        try:
            check_set(folder, "cases", through_openpyxl=True)
            check_set(folder, "escapes", through_openpyxl=False)
        except Mismatch as mismatch:
            print("FAIL:", mismatch)
            return 1
    print("every cell of every workbook matches the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
