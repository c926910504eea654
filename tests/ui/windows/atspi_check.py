#!/usr/bin/python3
"""What a screen reader finds through AT-SPI in the windows AtSpiWindows
shows: each equalizer list named by its entry and labelled by its frame's
caption, the restore list announced as a table, a new preview line
announced as a change of the label's name, and the two link summaries
named by their texts, each new text announced as a change of name. Run on a display with a session
bus: xvfb-run dbus-run-session atspi_check.py AtSpiWindows."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passes = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    (passes if condition else failures).append(what)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(i), depth + 1)
        except Exception:  # a child that went away while walking
            continue


def application_of(pid, wait=20.0):
    deadline = time.time() + wait
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        time.sleep(0.2)
    return None


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    helper = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              env=env, text=True)
    try:
        if helper.stdout.readline().strip() != "ready":
            print("FAIL the windows did not come up")
            return 1
        app = application_of(helper.pid)
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        nodes = list(walk(app))

        # The equalizer lists: "L-Freq, 400Hz, combo box".
        expected = {"L-Freq": "400Hz", "L-Gain": "5db", "H-Freq": "6kHz", "H-Gain": "-3db"}
        lists = {}
        for node in nodes:
            if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                for label in labels_of(node):
                    lists[label] = node.name
        for caption, entry in expected.items():
            check(lists.get(caption) == entry,
                  "the %s list is labelled by its frame and named %s (found %r)"
                  % (caption, entry, lists.get(caption)))

        # The restore list is a table, not a tree.
        backups = [n for n in nodes if n.name == "Backups"]
        check(len(backups) == 1 and backups[0].getRole() == pyatspi.ROLE_TABLE,
              "the restore list is announced as a table (found %r)"
              % [n.getRoleName() for n in backups])
        if backups:
            table = backups[0].queryTable()
            check(table.nRows == 2 and table.getColumnDescription(3) == "Equalizer of A11",
                  "the restore table has its rows and column titles")

        # The summaries are read as their texts, and say what they are.
        for text, what in (("10 links to Floppy (FDD)", "Styles link summary"),
                           ("5 links to ZIP (ID5)", "Midi's link summary")):
            found = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name == text]
            check(len(found) == 1 and found[0].description == what,
                  "the %s is named %r (found %r)"
                  % (what, text, [(n.name, n.description) for n in found]))

        heard = []

        def on_name(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
                heard.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

        def listen_after(command, seconds=4):
            """The label names announced after `command`, and what it printed."""
            del heard[:]
            printed = []

            def send():
                helper.stdin.write(command + "\n")
                helper.stdin.flush()
                if command == "open":
                    printed.append(helper.stdout.readline().rstrip("\n"))
                return False

            GLib.timeout_add(500, send)
            GLib.timeout_add(seconds * 1000, lambda: pyatspi.Registry.stop() or False)
            pyatspi.Registry.start()
            return list(heard), printed

        # A new preview line is announced.
        names, _ = listen_after("preview")
        announced = [t for t in names if t.startswith("Styles to Floppy (FDD) would change")]
        check(len(announced) == 1, "the new preview line is announced once (heard %r)" % names)

        # Another file's summaries are announced.
        names, printed = listen_after("open")
        summaries = printed[0].split(" ", 1)[1].split("\t") if printed else []
        check(len(summaries) == 2 and summaries[0] != "10 links to Floppy (FDD)",
              "the other file has summaries of its own (%r)" % printed)
        for summary in summaries:
            check(summary in names,
                  "the new summary %r is announced (heard %r)" % (summary, names))
    finally:
        if helper.poll() is None:
            helper.stdin.write("quit\n")
            helper.stdin.flush()
            try:
                helper.wait(timeout=30)
            except subprocess.TimeoutExpired:
                helper.kill()
                helper.wait()
        check(helper.returncode == 0, "the windows closed cleanly (exit %r)" % helper.returncode)
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
