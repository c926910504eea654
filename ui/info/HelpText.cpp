/*
 * Builds the help page as one string. helpText() looks up each paragraph on its own in the
 * program's translations, holds them in a list in reading order and joins them at the end.
 * HelpWindow calls it once, in its constructor, and hands the result to a read-only QPlainTextEdit
 * as plain text. Nothing is cached between calls, so a help window that is closed and opened again
 * gets its text built anew. The number of backup copies comes from BackupStore; menu names,
 * shortcuts and the other numbers are written out in the sentences and have to be kept in step by
 * hand.
 */
#include "ui/info/HelpText.h"

#include "core/backups/BackupStore.h"

#include <QCoreApplication>
#include <QStringList>

namespace relinkor::ui {

// The language is the one in force at the moment of the call, so a translator has to be installed
// before the help window is built; a window already open keeps the text it was given. A paragraph
// for which no translation is found comes back as the English source text, so the page has no
// gaps. Since the result is shown with setPlainText(), markup such as a bold tag, in the source or
// in a translation, would appear on the page as typed. The caller gets a string of its own.
QString helpText() {
    // A free function has no tr(), so every entry names its context in full, the same one that
    // tr() uses inside HelpWindow; another spelling would miss the translations. Context and text
    // must stay string literals for lupdate to find them, and a changed sentence needs translating
    // again, because the source text is the lookup key. Adjacent literals are glued together as
    // they stand, so each piece ends in a space. The window wraps the lines, so a paragraph holds
    // no line breaks. arg() runs after translate(), so that the lookup key contains %1 and not the
    // number.
    const QStringList paragraphs{
        QCoreApplication::translate("relinkor::ui::HelpWindow", "Zarnu Relinkor program."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "Why this program? When the internal ZIP drive of your Zarnu fails in the middle of "
            "a performance, a backup of your Styles on another external SCSI ZIP drive, or on "
            "floppy disks, can take its place. That only works if every Performance Memory that "
            "uses an external Style points to that other drive. Zarnu Relinkor changes the SCSI "
            "address of all the external Styles used in the 192 Performance Memories in one go, "
            "so you do not have to edit the memories one by one on the instrument."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "The program always works on all 192 Performance Memories at once. Of these it "
            "changes only the memories that use an external Style; a memory that uses an "
            "internal Style is left as it is. The changes are written straight into the UPS "
            "file. Before every change the program saves a copy of the whole file, as it was, "
            "in the folder relinkor/backups of your data folder: "
            "~/.local/share/relinkor/backups, or $XDG_DATA_HOME/relinkor/backups when "
            "XDG_DATA_HOME is set. It keeps the %1 newest copies of each file, and File, "
            "Restore from backup... writes one of them back. When no copy can be saved, the "
            "program asks before it changes the file without one.")
            .arg(BackupStore::kKeptPerFile),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "The two main functions: (1) Change the SCSI ID of the 111 Disk Link Styles and of "
            "all the external Styles used in the 192 Performance Memories to another SCSI "
            "address, or to the floppy drive. The SCSI address can be any of the IDs 0 to 4 and "
            "6, or the internal ZIP drive at ID 5. (2) Change the SCSI ID of the Disk Link Midi "
            "songs stored in the Performance Memories in the same way, so that the songs are "
            "loaded from the backup drive as well."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "Three more functions: (3) Copy the external Styles used in the 192 Performance "
            "Memories and/or the 111 Disk Link Styles from one folder to another: a quick way "
            "to back up on floppy just the Styles that the UPS file names. Copying is available "
            "only while the Style addresses are set to the floppy drive, and it copies the .stl "
            "files of the Styles themselves. (4) Extract to an Excel spreadsheet, for each of "
            "the 192 Performance Memories, its Performance Group, Performance Name, Style Name, "
            "Tempo, Style SCSI address, Midi Song Name and Midi SCSI address, one row a "
            "memory, so that you can print a list of your memories or check where they load "
            "from. (5) Give all 192 Performance Memories the same Equalizer settings: the low "
            "and high frequencies and their gains."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "With a backup drive and a second copy of your UPS file, changed by this program to "
            "point at that drive, you can always swap to the other ZIP drive or to your floppy "
            "disks during a performance, and the show goes on. Keep the changed copy of the UPS "
            "file with the backup, and try the swap once at home before you need it on stage."),

        QCoreApplication::translate("relinkor::ui::HelpWindow",
                                    "Have a great gig, and may your drives never let you down!"),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "Undo and Redo: Edit, Undo (Ctrl+Z) takes back the last change made to the open "
            "file, be it Styles, Midi's, Equalizer or a restore, and writes back exactly the "
            "bytes it replaced; Edit, Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. The program "
            "says what it took back. It refuses when another program has changed those bytes "
            "since. The list of changes ends when the file is closed or another file opened."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "Restore from backup: before every change the program keeps a copy of the whole "
            "file in your data folder. File, Restore from backup... lists the copies of the open "
            "file, newest first, with where their Styles and Midi's were linked, and writes the "
            "one you choose back into the file. The file as it is then is kept as a copy first, "
            "so a restore can be undone or restored in turn."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "Compare: File, Compare with... (another UPS file) or Compare with backup... (one "
            "of the copies above) shows the memories and Disk Link Styles in which the two "
            "files differ, each field as \"A \u2192 B\", and counts every other byte that "
            "differs. Select memories to take over the other file's style links, midi links or "
            "equalizer; the program asks first, asks again where the two name different styles "
            "or songs, and Undo takes it back. Names and tempos are compared but never taken "
            "over."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "The Performance Memories window (View, Performance Memories..., Ctrl+M) shows the "
            "192 memories and the 111 Disk Link Styles as the file holds them. Sort by any "
            "column, filter by any text (letter case and accents do not matter), or show only "
            "the memories that make a summary read \"Mixed ID's\". Choose a Preview to see "
            "which cells Styles, Midi's or Equalizer would change with the choices made in the "
            "main window: they are tinted and bold. Ctrl+C copies the selected rows for a "
            "spreadsheet or a mail; Escape closes the window."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "To change only some memories, select their rows in the Performance Memories "
            "window: click, Shift+click, Ctrl+click, Ctrl+A for every row the filter shows, or "
            "Select memories linked to... for those on one drive. Then Relink styles of the "
            "selected memories, Relink midis, or Give them the equalizer, with the drive and "
            "the equalizer chosen in the main window; the buttons say which. The program shows "
            "every memory it would change and asks first, and Undo takes the whole change back "
            "in one step. Changing the filter deselects the rows it hides. Internal Styles, "
            "Midi's on ID0 and memories without a song stay as they are, and the Disk Link "
            "Styles are left alone."),

        QCoreApplication::translate(
            "relinkor::ui::HelpWindow",
            "View, Drive Check... tells before the gig whether every memory will find its "
            "files on the drive it points at. Give each drive its folders (Add folder...): the "
            "mounted ZIP disk, a floppy, a copy of a SCSI disk. The window lists the Styles, "
            "Disk Link Styles and songs that are not there, and the unused style files, and "
            "checks again when a disk is inserted. Copy what Floppy (FDD) lacks... copies the "
            "missing files from the other folders, only when they all fit, and then offers the "
            "relink. With folders for the chosen drive, the Styles and Midi's buttons ask "
            "first when files would be missing there."),
    };
    // The separator is two line breaks: the first ends the paragraph, the second leaves an empty
    // line below it. join() puts it only between entries, so 13 paragraphs get 12 separators and
    // the page neither starts nor ends with blank lines. A paragraph added to the list therefore
    // needs no line break of its own, and its place in the list is its place on the page.
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace relinkor::ui
