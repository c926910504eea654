// The one place where an error's English sentence is made from its id and
// arguments, and where what a failed change left in the file is said.

#include "core/errors/Error.h"

#include <cctype>
#include <cstddef>

namespace relinkor {

// Turns an error's id and arguments into one English sentence. errorSentence picks a pattern by
// the id, filledIn replaces its placeholders through valueOf, and a remark on what reached the
// file follows when that is known. The Error constructor runs this path for what(), with the
// file's name; sentenceWithoutFile runs it again with "the file" in its place. The patterns and
// the callers share one contract: further values are found by their position, so they have to be
// given in the order the pattern numbers them.
const char* const kNothingWritten = "Nothing was written.";
// A const pointer at namespace scope is local to its source file by default; the extern
// declarations in Error.h are what let other files link to these four, so the include above has to
// stay.
const char* const kNotUpsFileMessage = "This is not a Zarnu UPS-file!";
const char* const kSameFileMessage = "The two files are the same file.";
const char* const kNoUpsFileNameMessage = "No file name was given: name the UPS file to open.";

namespace {

// In a sentence: {file} the file's name, {File} the same at the start of a
// sentence, {field}, {reason}, and {1}, {2}, ... the further values. Where
// the front end names the file itself, {file} reads "the file".
const char* sentenceOf(ErrorId id) {
    // The returned pointer is to a string literal or one of the constants above, so it stays valid
    // for the whole run and no one frees it.
    switch (id) {
    case ErrorId::NoFileName:
        return kNoUpsFileNameMessage;
    case ErrorId::IsFolder:
        return "{File} is a folder, not a file.";
    case ErrorId::NotRegularFile:
        return "{File} is not a regular file (a device or other special file).";
    case ErrorId::CannotOpenForReading:
        // The pattern puts its own full stop after {reason}, so a reason that already ends in one
        // would show two.
        return "Cannot open {file} for reading: {reason}.";
    case ErrorId::CannotOpenForWriting:
        return "Cannot open {file} for writing: {reason}.";
    case ErrorId::CannotRead:
        return "Cannot read {file}: {reason}.";
    case ErrorId::CannotLock:
        return "Cannot lock {file} against other programs: {reason}.";
    case ErrorId::CannotWrite:
        return "Cannot write {file}: {reason}.";
    case ErrorId::TooLarge:
        // The two numbers have different units: {1} is the file's size in bytes, {2} the limit in
        // MiB, so the caller converts the limit before passing it.
        return "{File} holds {1} bytes, more than the {2} MiB that this program edits, backs up "
               "or restores (a Zarnu UPS file holds less than 100 KB).";
    case ErrorId::NotUpsFile:
        // Without a placeholder the text is the same whether or not the file is named; a front end
        // that wants the name has to add it.
        return kNotUpsFileMessage;
    case ErrorId::NoLongerUpsFile:
        return "{File} is no longer a Zarnu UPS-file.";
    case ErrorId::Incomplete:
        return "{File} is an incomplete UPS file: it holds {1} bytes, a complete one at least {2}.";
    case ErrorId::Busy:
        return "{File} is being changed by another program.";
    // The size now comes first: the values "900" and "1000" read as 900 bytes now, 1000 before.
    // Swapped, the file would seem to have grown.
    case ErrorId::CutShort:
        return "{File} was cut short while it was being changed: it holds {1} bytes now, {2} "
               "before.";
    case ErrorId::Replaced:
        return "{File} was replaced while it was being changed: the changes went to the old file.";
    case ErrorId::Removed:
        return "{File} was removed while it was being changed: the changes went to the removed "
               "file.";
    case ErrorId::LengthChanged:
        return "{File} changed its length while it was being changed: another program wrote to "
               "it.";
    case ErrorId::NoMemoryMatches:
        // The text itself says that nothing was written, so it is complete with Written::NotSaid;
        // Written::Nothing would say it a second time.
        return "No memory matches: nothing was written.";
    case ErrorId::MemoryNotShaped:
        // The texts about a mistyped memory or range start in lower case and end without a full
        // stop. errorSentence adds neither, so they come out just as they stand here.
        return "no such memory \"{1}\": a memory is a bank A, B or C and two digits 1 to 8, as "
               "in A11";
    case ErrorId::NoSuchMemoryBank:
        return "no such memory \"{1}\": the banks are A, B and C";
    case ErrorId::NoSuchMemoryGroup:
        return "no such memory \"{1}\": groups run 1 to 8";
    case ErrorId::NotMemoryOrRange:
        return "\"{1}\" is no memory and no range: a range is two memories joined by a hyphen, "
               "as in A11-A28";
    case ErrorId::RangeBackwards:
        // The caller works out the corrected range: for {1} "A28-A11" it passes "A11-A28" as {2}.
        return "the range \"{1}\" runs backwards: give its first memory first, {2}";
    case ErrorId::EmptyMemoryListPart:
        return "an empty part in the memories \"{1}\": name a memory or a range such as A11-A28 "
               "between the commas";
    case ErrorId::SameFile:
        return kSameFileMessage;
    case ErrorId::SourceChanged:
        return "{File} has changed since the files were compared: compare them again before "
               "taking anything over.";
    case ErrorId::NoBackupFolder:
        return "There is no folder for backups: neither XDG_DATA_HOME nor HOME names one.";
    case ErrorId::CannotSaveBackup:
        return "Cannot save a backup of {file} in {1}: {reason}.";
    case ErrorId::CannotReadBackups:
        return "Cannot read the backups of {file} in {1}: {reason}.";
    case ErrorId::BackupNotUpsFile:
        return "{1} is not a Zarnu UPS-file, so it cannot be restored.";
    case ErrorId::BackupIncomplete:
        return "{1} is an incomplete UPS file: it holds {2} bytes, a complete one at least {3}, so "
               "it cannot be restored.";
    case ErrorId::RestoreWouldResize:
        // {2} and {3} stand side by side on purpose: the values "1000", "old.ups" and "900" give
        // "holds 1000 bytes and the backup old.ups 900", the second count sharing the word "bytes"
        // with the first.
        return "{File} holds {1} bytes and the backup {2} {3}: restoring it would change the "
               "file's length.";
    case ErrorId::NoBackups:
        return "{File} has no backups in {1}: there is nothing to restore.";
    case ErrorId::CannotUndo:
        // The offset that comes as the first further value is not shown; a front end that needs it
        // reads it from args().
        return "{File} was changed by another program: {field} no longer holds what this program "
               "wrote there, so the change cannot be undone.";
    case ErrorId::CannotRedo:
        return "{File} was changed by another program: {field} no longer holds what this program "
               "left there, so the change cannot be redone.";
    case ErrorId::NoLongerTheFile:
        return "{File} is no longer the file this change was made to (it was replaced or changed "
               "elsewhere): nothing was written. File > Restore from backup... lists its copies.";
    case ErrorId::HoldsInterruptedChange:
        return "{File} holds a change that was interrupted at {1}; its copy from before is {2}.";
    case ErrorId::OtherMemories:
        return "{File} now holds other memories than this backup was taken from (another disk of "
               "the same name, or a change made elsewhere); restoring replaces all of them.";
    case ErrorId::NotDamaged:
        return "{File} is a whole UPS file: it is restored in place, not rescued.";
    case ErrorId::RescueFolderMissing:
        return "The folder {1} of {file} does not exist: is the disk inserted?";
    case ErrorId::RescueFolderEmpty:
        return "The folder {1} of {file} is empty: is the disk inserted and mounted there? "
               "--force restores into the empty folder all the same.";
    case ErrorId::NoWholeBackup:
        return "{File} has no backup that is a whole UPS file in {1}: there is nothing to "
               "restore.";
    case ErrorId::BackupsOfManyFiles:
        // No space or full stop surrounds {1}, so the value brings its own separator before the
        // list of files it holds.
        return "The backups of {file} belong to more than one file (another disk of the same "
               "name?); nothing was written. Choose one with --from:{1}";
    case ErrorId::Interrupted:
        return "The change of {file} was interrupted before it wrote: the program was asked to "
               "stop.";
    case ErrorId::NoWorkbookName:
        return "No file name was given for the spreadsheet.";
    case ErrorId::CannotWriteWorkbook:
        return "Cannot write {file}: {reason}.";
    case ErrorId::WorkbookIsUpsFile:
        return "{File} is the UPS file itself; give the spreadsheet another name.";
    case ErrorId::WorkbookHoldsUpsFile:
        return "{File} is a UPS file; give the spreadsheet another name.";
    case ErrorId::WorkbookExtension:
        // Each front end adds how to name the workbook instead.
        return "The export writes an .xlsx workbook, not a \"{1}\" file";
    case ErrorId::CannotWritePdf:
        return "Cannot write {file}: {reason}.";
    case ErrorId::PdfIsUpsFile:
        return "{File} is the UPS file itself; give the PDF another name.";
    case ErrorId::PdfHoldsUpsFile:
        return "{File} is a UPS file; give the PDF another name.";
    case ErrorId::CopyIsUpsFile:
        return "{File} is the UPS file itself; nothing is copied over it.";
    case ErrorId::CopyHoldsUpsFile:
        return "{File} is a UPS file; nothing is copied over it.";
    case ErrorId::NotDriveFolder:
        return "\"{1}\" is not TARGET=DIR, such as Floppy=/mnt/floppy.";
    case ErrorId::UnknownDrive:
        return "\"{1}\" is none of the drives; use {2}.";
    case ErrorId::NoFolderForDrive:
        return "No folder is given after \"{1}=\".";
    case ErrorId::DriveListLine:
        // Here {reason} ends the sentence without a full stop of the pattern's own, unlike the
        // "Cannot ..." texts, so the reason has to be a complete sentence with its own end.
        return "{File}, line {1}: {reason}";
    case ErrorId::NoDriveListFolder:
        return "There is no folder for the drive folders' list: neither XDG_CONFIG_HOME nor HOME "
               "names one.";
    case ErrorId::CannotReadDriveList:
        return "Cannot read the drive folders' list {file}: {reason}.";
    case ErrorId::CannotSaveDriveList:
        return "Cannot save the drive folders' list {file}: {reason}.";
    case ErrorId::FolderNameHasLineBreak:
        return "The folder \"{1}\" holds a line break and cannot be kept in the drive folders' "
               "list.";
    case ErrorId::CannotCollectInto:
        return "Cannot copy into {file}: {reason}. Nothing was copied.";
    case ErrorId::CannotLookUpFile:
        return "Cannot look up {file}: {reason}.";
    case ErrorId::CannotCompareFiles:
        return "Cannot compare {file} with {1}: {reason}.";
    case ErrorId::CannotMeasureFreeSpace:
        return "Cannot find the free space of {file}: {reason}.";
    case ErrorId::CannotCopyFile:
        return "Cannot copy {1} to {file}: {reason}.";
    case ErrorId::FilesDoNotFit:
        // {1} follows a full stop, so it has to be one or more whole sentences; it is empty when
        // the caller gives no value.
        return "The files do not fit in {file}, so nothing was copied. {1}";
    case ErrorId::CopiesNotFlushed:
        return "The copies in {file} are not safe yet: they are in place, but the folder could "
               "not be flushed to the device: {reason}. Eject the disk before taking it out.";
    case ErrorId::NoLibraryFolder:
        return "There is no folder for the library: neither XDG_DATA_HOME nor HOME names one.";
    case ErrorId::LibraryFailed:
        return "The library {file} cannot be used: {reason}.";
    case ErrorId::LibraryNewer:
        // {1} is the number found in the database and {2} the highest this program knows, such as
        // 7 and 6; the sentence only makes sense when the first is larger.
        return "The library {file} was written by a newer version of the program (its schema is "
               "number {1}, this version knows up to {2}); it is left as it is.";
    case ErrorId::QueryMistake:
        return "The query's word {1} cannot be read: {2}.";
    case ErrorId::NotInLibrary:
        return "The library does not know {file}: add its folder and scan it first.";
    case ErrorId::LibraryMovedAside:
        // The numbers follow the order of the values, not of the sentence: what the check found is
        // the second value though it is shown first.
        return "The library {file} failed its check ({2}); it was moved aside to {1} and is built "
               "again by this scan.";
    case ErrorId::CannotLockScan:
        return "Cannot take the scan's lock {file}: {reason}.";
    case ErrorId::NotAFolderToAdd:
        return "{File} is not a folder, so it cannot be added to the library.";
    case ErrorId::NoVolumeNamesFolder:
        return "There is no folder for the names of the disks: neither XDG_CONFIG_HOME nor HOME "
               "names one.";
    case ErrorId::CannotReadVolumeNames:
        return "Cannot read the names of the disks {file}: {reason}.";
    case ErrorId::CannotSaveVolumeNames:
        return "Cannot save the names of the disks {file}: {reason}.";
    case ErrorId::VolumeNamesLine:
        return "{File}, line {1}: the line is not ID=NAME (a disk's id, such as "
               "uuid:4A1B-22C0, then '=' and a name).";
    case ErrorId::VolumeNameHasLineBreak:
        return "The name of the disk {1} holds a line break and cannot be kept.";
    case ErrorId::NoDriveFolderFor:
        // {1} is the first further value, here and in the next two texts. Nothing in this file
        // reads args.drive, so a caller that sets only the drive's code gets a gap where its name
        // belongs.
        return "No drive folder is given for {1}, so it cannot be said which of its files are "
               "missing.";
    case ErrorId::DriveFoldersEmpty:
        return "The {1} folders hold no file at all: is the disk inserted? It cannot be said "
               "which of its files are missing.";
    case ErrorId::DriveFoldersUnreadable:
        return "The {1} folders cannot be read ({reason}), so it cannot be said which of its "
               "files are missing.";
    case ErrorId::DriveListTooLarge:
        return "The drive folders' list {file} holds {1} bytes, more than the {2} MiB such a list "
               "may hold.";
    case ErrorId::DriveListLineTooLong:
        // Three numbers in a row are easily mixed up: the line's number, its length in bytes, then
        // the limit in KiB.
        return "{File}, line {1}: the line holds {2} bytes, more than the {3} KiB a line of the "
               "drive folders' list may hold.";
    case ErrorId::DriveListIsFolder:
        return "The drive folders' list {file} is a folder, not a file.";
    case ErrorId::DriveListNotRegular:
        return "The drive folders' list {file} is not a regular file (a pipe, a device or other "
               "special file).";
    }
    // An id without a case above gets its bare reason, which is an empty sentence when the caller
    // gave none.
    return "{reason}";
}

// Changes the first byte only: "the file" becomes "The file". The empty check guards text[0], and
// the cast to unsigned char is needed because toupper is undefined for the negative values a plain
// char can hold.
std::string capitalised(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// Gives the text for one placeholder, named without its braces. Only {file} and {File} depend on
// nameFile; a path passed as a reason or a further value is shown either way.
std::string valueOf(const std::string& placeholder, const ErrorArgs& args, bool nameFile) {
    const std::string file = nameFile ? args.file : std::string("the file");
    if (placeholder == "file") {
        return file;
    }
    if (placeholder == "File") {
        return nameFile ? file : capitalised(file);
    }
    if (placeholder == "field") {
        return args.field;
    }
    if (placeholder == "reason") {
        return args.reason;
    }
    // What is left has to be a number. stoul throws on any other word, and as this runs inside the
    // Error constructor, that exception would replace the error being reported. A new named
    // placeholder therefore needs its own branch above.
    const std::size_t index = std::stoul(placeholder);
    // Placeholders count from 1 and the vector from 0, so {2} reads values[1]. With one value
    // given, {2} fails the upper bound and becomes empty text instead of reading past the end.
    return index >= 1 && index <= args.values.size() ? args.values[index - 1] : std::string();
}

// Copies the pattern from left to right, replacing each {name}. Inserted text is never searched
// again, so braces in a file name or a reason stay as they are.
std::string filledIn(const std::string& pattern, const ErrorArgs& args, bool nameFile) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        // When no '{' was found, open is npos and this search gives npos too, so the test below
        // covers both a pattern's plain tail and a brace left unclosed.
        const std::size_t close = pattern.find('}', open);
        if (open == std::string::npos || close == std::string::npos) {
            text += pattern.substr(at);
            break;
        }
        // In "Cannot read {file}: {reason}." open is 12 and close 17: twelve characters are
        // copied, "file" is looked up, and the search goes on at 18, after the brace.
        text += pattern.substr(at, open - at);
        text += valueOf(pattern.substr(open + 1, close - open - 1), args, nameFile);
        at = close + 1;
    }
    return text;
}

} // namespace

// Error.h does not declare this one, so it is local to this file.
const char* const kPartWritten = "The file may be partly changed; check it against your copy.";

std::string errorSentence(ErrorId id, const ErrorArgs& args, Written written, bool nameFile) {
    std::string sentence = filledIn(sentenceOf(id), args, nameFile);
    // Each remark starts with a space because the sentence before it has none at its end.
    switch (written) {
    case Written::NotSaid:
        break;
    case Written::Nothing:
        sentence += std::string(" ") + kNothingWritten;
        break;
    case Written::Part:
        // Without a saved copy the user can only be told to check the file; the restore command is
        // offered only when there is something to restore from.
        if (args.copy.empty()) {
            sentence += std::string(" ") + kPartWritten;
        } else {
            // The name goes into the command even when nameFile is false, because the command is
            // of no use without it. A sentence made without the file's name can therefore still
            // hold it here.
            sentence += " The file may be partly changed. A copy of it as it was is saved at " +
                        args.copy + "; 'relinkor-cli restore " + args.file +
                        "' (or File > Restore from backup...) brings it back.";
        }
        break;
    }
    return sentence;
}

// The base class is initialised before the members, so the sentence is made from args while it is
// still whole; the move into args_ comes after. what() is fixed from then on, which is why
// saying() builds a new Error.
Error::Error(ErrorId id, ErrorArgs args, Written written)
    : std::runtime_error(errorSentence(id, args, written, true)), id_(id), args_(std::move(args)),
      written_(written) {}

std::string Error::sentenceWithoutFile() const {
    return errorSentence(id_, args_, written_, false);
}

} // namespace relinkor
