/*
 * Gives each error its English sentence, and the outcome of a write a sentence about the state of
 * the file. The error sentences stand in one table indexed by the value of ErrorId;
 * errorSentenceOf() returns the text with the letters of its parts, unfilled. Two checks at
 * compile time hold the table and the enum together, and the lookups rest on them.
 * writtenSentenceOf() works apart from the table, by a switch over Written and whether a copy was
 * saved. Three sentences are also given out as plain constants, read from the same rows so that
 * the wording stands once.
 */
#include "core/words/ErrorSentences.h"

#include "core/errors/Translatable.h"

#include <array>
#include <cstddef>

namespace relinkor {

// Returned by writtenSentenceOf() for Written::Nothing. It stands outside the unnamed namespace,
// unlike the two texts for a partly written file. A const at namespace scope is internal to its
// source file unless an earlier declaration says extern, so its use elsewhere depends on the
// included header.
const char* const kNothingWritten = RELINKOR_TR_NOOP("relinkor::Errors", "Nothing was written.");
namespace {

// The members are bare pointers to string literals, which live as long as the program, so a row
// can be a compile-time constant and needs no owner.
struct ErrorRow {
    // Read only by rowsInOrderOfTheIds(); the lookups go by the row's position and never compare
    // it. It is what lets the compiler notice a misplaced row.
    ErrorId id;
    // The placeholders need not be read in the order of their numbers: in LibraryMovedAside, %3
    // comes before %2. Some rows, such as MemoryNotShaped, begin in lower case and end without a
    // full stop.
    const char* text;
    // One letter for each placeholder, the first for %1, the second for %2: CannotCopyFile has
    // "1fr", so '1' fills %1, 'f' fills %2 and 'r' fills %3. The letters follow the placeholders'
    // numbers, not their place in the text. An empty string means that the text is complete as it
    // stands. Nothing here checks the letters against the text, so a changed placeholder needs its
    // letter changed with it.
    const char* parts;
};

// One row an id, in the order of ErrorId.
// clang-format off
constexpr std::array kErrorRows{
    ErrorRow{ErrorId::NoFileName, RELINKOR_TR_NOOP("relinkor::Errors", "No file name was given: name the UPS file to open."), ""},
    ErrorRow{ErrorId::IsFolder, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is a folder, not a file."), "F"},
    ErrorRow{ErrorId::NotRegularFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is not a regular file (a device or other special file)."), "F"},
    ErrorRow{ErrorId::CannotOpenForReading, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot open %1 for reading: %2."), "fr"},
    ErrorRow{ErrorId::CannotOpenForWriting, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot open %1 for writing: %2."), "fr"},
    ErrorRow{ErrorId::CannotRead, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot read %1: %2."), "fr"},
    ErrorRow{ErrorId::CannotLock, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot lock %1 against other programs: %2."), "fr"},
    ErrorRow{ErrorId::CannotWrite, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot write %1: %2."), "fr"},
    ErrorRow{ErrorId::TooLarge, RELINKOR_TR_NOOP("relinkor::Errors", "%1 holds %2 bytes, more than the %3 MiB that this program edits, backs up or restores (a Zarnu UPS file holds less than 100 KB)."), "F12"},
    ErrorRow{ErrorId::NotUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "This is not a Zarnu UPS-file!"), ""},
    ErrorRow{ErrorId::NoLongerUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is no longer a Zarnu UPS-file."), "F"},
    ErrorRow{ErrorId::Incomplete, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3."), "F12"},
    ErrorRow{ErrorId::Busy, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is being changed by another program."), "F"},
    ErrorRow{ErrorId::CutShort, RELINKOR_TR_NOOP("relinkor::Errors", "%1 was cut short while it was being changed: it holds %2 bytes now, %3 before."), "F12"},
    ErrorRow{ErrorId::Replaced, RELINKOR_TR_NOOP("relinkor::Errors", "%1 was replaced while it was being changed: the changes went to the old file."), "F"},
    ErrorRow{ErrorId::Removed, RELINKOR_TR_NOOP("relinkor::Errors", "%1 was removed while it was being changed: the changes went to the removed file."), "F"},
    ErrorRow{ErrorId::LengthChanged, RELINKOR_TR_NOOP("relinkor::Errors", "%1 changed its length while it was being changed: another program wrote to it."), "F"},
    ErrorRow{ErrorId::SourceChanged, RELINKOR_TR_NOOP("relinkor::Errors", "%1 has changed since the files were compared: compare them again before taking anything over."), "F"},
    ErrorRow{ErrorId::SameFile, RELINKOR_TR_NOOP("relinkor::Errors", "The two files are the same file."), ""},
    ErrorRow{ErrorId::NoMemoryMatches, RELINKOR_TR_NOOP("relinkor::Errors", "No memory matches: nothing was written."), ""},
    ErrorRow{ErrorId::MemoryNotShaped, RELINKOR_TR_NOOP("relinkor::Errors", "no such memory \"%1\": a memory is a bank A, B or C and two digits 1 to 8, as in A11"), "1"},
    ErrorRow{ErrorId::NoSuchMemoryBank, RELINKOR_TR_NOOP("relinkor::Errors", "no such memory \"%1\": the banks are A, B and C"), "1"},
    ErrorRow{ErrorId::NoSuchMemoryGroup, RELINKOR_TR_NOOP("relinkor::Errors", "no such memory \"%1\": groups run 1 to 8"), "1"},
    ErrorRow{ErrorId::NotMemoryOrRange, RELINKOR_TR_NOOP("relinkor::Errors", "\"%1\" is no memory and no range: a range is two memories joined by a hyphen, as in A11-A28"), "1"},
    ErrorRow{ErrorId::RangeBackwards, RELINKOR_TR_NOOP("relinkor::Errors", "the range \"%1\" runs backwards: give its first memory first, %2"), "12"},
    ErrorRow{ErrorId::EmptyMemoryListPart, RELINKOR_TR_NOOP("relinkor::Errors", "an empty part in the memories \"%1\": name a memory or a range such as A11-A28 between the commas"), "1"},
    ErrorRow{ErrorId::NoBackupFolder, RELINKOR_TR_NOOP("relinkor::Errors", "There is no folder for backups: neither XDG_DATA_HOME nor HOME names one."), ""},
    ErrorRow{ErrorId::CannotSaveBackup, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot save a backup of %1 in %2: %3."), "f1r"},
    ErrorRow{ErrorId::CannotReadBackups, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot read the backups of %1 in %2: %3."), "f1r"},
    ErrorRow{ErrorId::BackupNotUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is not a Zarnu UPS-file, so it cannot be restored."), "1"},
    ErrorRow{ErrorId::BackupIncomplete, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3, so it cannot be restored."), "123"},
    ErrorRow{ErrorId::RestoreWouldResize, RELINKOR_TR_NOOP("relinkor::Errors", "%1 holds %2 bytes and the backup %3 %4: restoring it would change the file's length."), "F123"},
    ErrorRow{ErrorId::NoBackups, RELINKOR_TR_NOOP("relinkor::Errors", "%1 has no backups in %2: there is nothing to restore."), "F1"},
    ErrorRow{ErrorId::CannotUndo, RELINKOR_TR_NOOP("relinkor::Errors", "%1 was changed by another program: %2 no longer holds what this program wrote there, so the change cannot be undone."), "Fd"},
    ErrorRow{ErrorId::CannotRedo, RELINKOR_TR_NOOP("relinkor::Errors", "%1 was changed by another program: %2 no longer holds what this program left there, so the change cannot be redone."), "Fd"},
    ErrorRow{ErrorId::NoLongerTheFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is no longer the file this change was made to (it was replaced or changed elsewhere): nothing was written. File > Restore from backup... lists its copies."), "F"},
    ErrorRow{ErrorId::OtherMemories, RELINKOR_TR_NOOP("relinkor::Errors", "%1 now holds other memories than this backup was taken from (another disk of the same name, or a change made elsewhere); restoring replaces all of them."), "F"},
    ErrorRow{ErrorId::NotDamaged, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is a whole UPS file: it is restored in place, not rescued."), "F"},
    ErrorRow{ErrorId::RescueFolderMissing, RELINKOR_TR_NOOP("relinkor::Errors", "The folder %1 of %2 does not exist: is the disk inserted?"), "1f"},
    ErrorRow{ErrorId::RescueFolderEmpty, RELINKOR_TR_NOOP("relinkor::Errors", "The folder %1 of %2 is empty: is the disk inserted and mounted there? --force restores into the empty folder all the same."), "1f"},
    ErrorRow{ErrorId::NoWholeBackup, RELINKOR_TR_NOOP("relinkor::Errors", "%1 has no backup that is a whole UPS file in %2: there is nothing to restore."), "F1"},
    ErrorRow{ErrorId::BackupsOfManyFiles, RELINKOR_TR_NOOP("relinkor::Errors", "The backups of %1 belong to more than one file (another disk of the same name?); nothing was written. Choose one with --from:%2"), "f1"},
    ErrorRow{ErrorId::Interrupted, RELINKOR_TR_NOOP("relinkor::Errors", "The change of %1 was interrupted before it wrote: the program was asked to stop."), "f"},
    ErrorRow{ErrorId::NoWorkbookName, RELINKOR_TR_NOOP("relinkor::Errors", "No file name was given for the spreadsheet."), ""},
    ErrorRow{ErrorId::CannotWriteWorkbook, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot write %1: %2."), "fr"},
    ErrorRow{ErrorId::WorkbookIsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is the UPS file itself; give the spreadsheet another name."), "F"},
    ErrorRow{ErrorId::WorkbookHoldsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is a UPS file; give the spreadsheet another name."), "F"},
    ErrorRow{ErrorId::WorkbookExtension, RELINKOR_TR_NOOP("relinkor::Errors", "The export writes an .xlsx workbook, not a \"%1\" file"), "1"},
    ErrorRow{ErrorId::CannotWritePdf, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot write %1: %2."), "fr"},
    ErrorRow{ErrorId::PdfIsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is the UPS file itself; give the PDF another name."), "F"},
    ErrorRow{ErrorId::PdfHoldsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is a UPS file; give the PDF another name."), "F"},
    ErrorRow{ErrorId::CopyIsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is the UPS file itself; nothing is copied over it."), "F"},
    ErrorRow{ErrorId::CopyHoldsUpsFile, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is a UPS file; nothing is copied over it."), "F"},
    ErrorRow{ErrorId::NotDriveFolder, RELINKOR_TR_NOOP("relinkor::Errors", "\"%1\" is not TARGET=DIR, such as Floppy=/mnt/floppy."), "1"},
    ErrorRow{ErrorId::UnknownDrive, RELINKOR_TR_NOOP("relinkor::Errors", "\"%1\" is none of the drives; use %2."), "12"},
    ErrorRow{ErrorId::NoFolderForDrive, RELINKOR_TR_NOOP("relinkor::Errors", "No folder is given after \"%1=\"."), "1"},
    ErrorRow{ErrorId::DriveListLine, RELINKOR_TR_NOOP("relinkor::Errors", "%1, line %2: %3"), "F1r"},
    ErrorRow{ErrorId::NoDriveListFolder, RELINKOR_TR_NOOP("relinkor::Errors", "There is no folder for the drive folders' list: neither XDG_CONFIG_HOME nor HOME names one."), ""},
    ErrorRow{ErrorId::CannotReadDriveList, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot read the drive folders' list %1: %2."), "fr"},
    ErrorRow{ErrorId::CannotSaveDriveList, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot save the drive folders' list %1: %2."), "fr"},
    ErrorRow{ErrorId::FolderNameHasLineBreak, RELINKOR_TR_NOOP("relinkor::Errors", "The folder \"%1\" holds a line break and cannot be kept in the drive folders' list."), "1"},
    ErrorRow{ErrorId::CannotCollectInto, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot copy into %1: %2. Nothing was copied."), "fr"},
    ErrorRow{ErrorId::CannotLookUpFile, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot look up %1: %2."), "fr"},
    ErrorRow{ErrorId::CannotCompareFiles, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot compare %1 with %2: %3."), "f1r"},
    ErrorRow{ErrorId::CannotMeasureFreeSpace, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot find the free space of %1: %2."), "fr"},
    ErrorRow{ErrorId::CannotCopyFile, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot copy %1 to %2: %3."), "1fr"},
    ErrorRow{ErrorId::FilesDoNotFit, RELINKOR_TR_NOOP("relinkor::Errors", "The files do not fit in %1, so nothing was copied. %2"), "f1"},
    ErrorRow{ErrorId::NoDriveFolderFor, RELINKOR_TR_NOOP("relinkor::Errors", "No drive folder is given for %1, so it cannot be said which of its files are missing."), "l"},
    ErrorRow{ErrorId::DriveFoldersEmpty, RELINKOR_TR_NOOP("relinkor::Errors", "The %1 folders hold no file at all: is the disk inserted? It cannot be said which of its files are missing."), "l"},
    ErrorRow{ErrorId::DriveFoldersUnreadable, RELINKOR_TR_NOOP("relinkor::Errors", "The %1 folders cannot be read (%2), so it cannot be said which of its files are missing."), "lr"},
    ErrorRow{ErrorId::DriveListTooLarge, RELINKOR_TR_NOOP("relinkor::Errors", "The drive folders' list %1 holds %2 bytes, more than the %3 MiB such a list may hold."), "f12"},
    ErrorRow{ErrorId::DriveListLineTooLong, RELINKOR_TR_NOOP("relinkor::Errors", "%1, line %2: the line holds %3 bytes, more than the %4 KiB a line of the drive folders' list may hold."), "F123"},
    ErrorRow{ErrorId::DriveListIsFolder, RELINKOR_TR_NOOP("relinkor::Errors", "The drive folders' list %1 is a folder, not a file."), "f"},
    ErrorRow{ErrorId::DriveListNotRegular, RELINKOR_TR_NOOP("relinkor::Errors", "The drive folders' list %1 is not a regular file (a pipe, a device or other special file)."), "f"},
    ErrorRow{ErrorId::HoldsInterruptedChange, RELINKOR_TR_NOOP("relinkor::Errors", "%1 holds a change that was interrupted at %2; its copy from before is %3."), "F12"},
    ErrorRow{ErrorId::CopiesNotFlushed, RELINKOR_TR_NOOP("relinkor::Errors", "The copies in %1 are not safe yet: they are in place, but the folder could not be flushed to the device: %2. Eject the disk before taking it out."), "fr"},
    ErrorRow{ErrorId::NoLibraryFolder, RELINKOR_TR_NOOP("relinkor::Errors", "There is no folder for the library: neither XDG_DATA_HOME nor HOME names one."), ""},
    ErrorRow{ErrorId::LibraryFailed, RELINKOR_TR_NOOP("relinkor::Errors", "The library %1 cannot be used: %2."), "fr"},
    ErrorRow{ErrorId::LibraryNewer, RELINKOR_TR_NOOP("relinkor::Errors", "The library %1 was written by a newer version of the program (its schema is number %2, this version knows up to %3); it is left as it is."), "f12"},
    ErrorRow{ErrorId::QueryMistake, RELINKOR_TR_NOOP("relinkor::Errors", "The query's word %1 cannot be read: %2."), "12"},
    ErrorRow{ErrorId::NotInLibrary, RELINKOR_TR_NOOP("relinkor::Errors", "The library does not know %1: add its folder and scan it first."), "f"},
    ErrorRow{ErrorId::LibraryMovedAside, RELINKOR_TR_NOOP("relinkor::Errors", "The library %1 failed its check (%3); it was moved aside to %2 and is built again by this scan."), "f12"},
    ErrorRow{ErrorId::CannotLockScan, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot take the scan's lock %1: %2."), "fr"},
    ErrorRow{ErrorId::NotAFolderToAdd, RELINKOR_TR_NOOP("relinkor::Errors", "%1 is not a folder, so it cannot be added to the library."), "F"},
    ErrorRow{ErrorId::NoVolumeNamesFolder, RELINKOR_TR_NOOP("relinkor::Errors", "There is no folder for the names of the disks: neither XDG_CONFIG_HOME nor HOME names one."), ""},
    ErrorRow{ErrorId::CannotReadVolumeNames, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot read the names of the disks %1: %2."), "fr"},
    ErrorRow{ErrorId::CannotSaveVolumeNames, RELINKOR_TR_NOOP("relinkor::Errors", "Cannot save the names of the disks %1: %2."), "fr"},
    ErrorRow{ErrorId::VolumeNamesLine, RELINKOR_TR_NOOP("relinkor::Errors", "%1, line %2: the line is not ID=NAME (a disk's id, such as uuid:4A1B-22C0, then '=' and a name)."), "F1"},
    ErrorRow{ErrorId::VolumeNameHasLineBreak, RELINKOR_TR_NOOP("relinkor::Errors", "The name of the disk %1 holds a line break and cannot be kept."), "1"},
    ErrorRow{ErrorId::LibraryMovedAsideAtOpen, RELINKOR_TR_NOOP("relinkor::Errors", "The library %1 failed its check (%3); it was moved aside to %2 and is built again by the next scan."), "f12"},
};
// clang-format on

static_assert(kErrorRows.size() == static_cast<std::size_t>(kLastErrorId) + 1,
              "kErrorRows gives every ErrorId one sentence");

// The check of the size cannot tell a swapped pair from a right one; this walk can. With the first
// two rows swapped, row 0 would hold IsFolder, whose value is 1, so 1 != 0 ends the walk with
// false. A doubled row or a gap in the enum's values is found the same way, at the first row whose
// id and position part.
constexpr bool rowsInOrderOfTheIds() {
    for (std::size_t at = 0; at < kErrorRows.size(); ++at) {
        if (static_cast<std::size_t>(kErrorRows[at].id) != at) {
            return false;
        }
    }
    return true;
}
// Together with the size check this makes value and index the same for each ErrorId up to
// kLastErrorId, which errorSentenceOf() and textOf() need. Size alone would pass a table in the
// wrong order; order alone would pass one whose last rows are absent. A new error goes at the same
// place in the enum and in the table.
static_assert(rowsInOrderOfTheIds(), "kErrorRows holds its rows in the order of ErrorId");

// Looks up a text at compile time for the three constants below. operator[] does not check the
// index at run time, but in a constant expression an index past the table does not compile. The
// parts are left behind, so it suits only sentences without placeholders, as those of NoFileName,
// NotUpsFile and SameFile are.
constexpr const char* textOf(ErrorId id) {
    return kErrorRows[static_cast<std::size_t>(id)].text;
}

// The sentence for a partly written file of which no copy was saved: it has no placeholders and
// can point only to a copy the user holds.
const char* const kPartWritten = RELINKOR_TR_NOOP(
    "relinkor::Errors", "The file may be partly changed; check it against your copy.");
// %1 is where the copy was saved and %2 what the restore command is given. The compiler joins the
// adjacent literals into one, so the space behind relinkor-cli is part of the command. The command
// and the menu entry are quoted by name, so renaming either means changing this text as well.
const char* const kPartWrittenWithCopy = RELINKOR_TR_NOOP(
    "relinkor::Errors",
    "The file may be partly changed. A copy of it as it was is saved at %1; 'relinkor-cli "
    "restore %2' (or File > Restore from backup...) brings it back.");

} // namespace

// The three constants are the table's own pointers, not copies of the wording: SameFile is the row
// at index 18, so a changed text there changes kSameFileMessage too. Their initializers are
// constant expressions, so they are set before any dynamic initialization runs and can be read
// while other files' globals are built.
const char* const kNotUpsFileMessage = textOf(ErrorId::NotUpsFile);
const char* const kSameFileMessage = textOf(ErrorId::SameFile);
const char* const kNoUpsFileNameMessage = textOf(ErrorId::NoFileName);

Sentence errorSentenceOf(ErrorId id) {
    const auto at = static_cast<std::size_t>(id);
    // A value past kLastErrorId, as a cast could make, would otherwise read past the table. A
    // negative value is caught too, because the cast to std::size_t makes it very large. The
    // fallback is a bare %1 with 'r', the letter that stands for the reason in rows such as
    // CannotRead, so the reason becomes the whole sentence.
    if (at >= kErrorRows.size()) {
        return {"%1", "r"};
    }
    return {kErrorRows[at].text, kErrorRows[at].parts};
}

// Chooses by what was written; copySaved counts only for Written::Part and is ignored otherwise.
// Part with a copy gives kPartWrittenWithCopy and the letters "cp", Part without one gives
// kPartWritten and no letters.
Sentence writtenSentenceOf(Written written, bool copySaved) {
    switch (written) {
    case Written::NotSaid:
        break;
    case Written::Nothing:
        return {kNothingWritten, ""};
    case Written::Part:
        return copySaved ? Sentence{kPartWrittenWithCopy, "cp"} : Sentence{kPartWritten, ""};
    }
    // Reached by NotSaid and by a value outside the enum. A null text means that there is nothing
    // to say, so a caller has to test it before making a std::string of it, which null does not
    // allow. The parts are an empty string, not null, so a loop over the letters ends at once.
    return {nullptr, ""};
}

} // namespace relinkor
