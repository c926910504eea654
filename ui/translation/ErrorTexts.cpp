#include "ui/translation/ErrorTexts.h"

#include "core/edit/EditPreview.h"
#include "ui/translation/FieldTexts.h"

#include <QCoreApplication>
#include <array>
#include <charconv>
#include <cstddef>

namespace relinkor::ui {

namespace {

constexpr const char* kContext = "relinkor::ui::ErrorTexts";

/// One failure's text. `parts` says what fills %1, %2, ... in turn: 'f' the
/// file, 'd' the field, 'r' the reason, '1' to '3' the further values.
struct ErrorSentence {
    ErrorId id;
    const char* text;
    const char* parts;
};

// clang-format off
constexpr std::array kSentences{
    ErrorSentence{ErrorId::NoFileName, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "No file name was given: name the UPS file to open."), ""},
    ErrorSentence{ErrorId::IsFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is a folder, not a file."), "f"},
    ErrorSentence{ErrorId::NotRegularFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is not a regular file (a device or other special file)."), "f"},
    ErrorSentence{ErrorId::CannotOpenForReading, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot open %1 for reading: %2."), "fr"},
    ErrorSentence{ErrorId::CannotOpenForWriting, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot open %1 for writing: %2."), "fr"},
    ErrorSentence{ErrorId::CannotRead, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot read %1: %2."), "fr"},
    ErrorSentence{ErrorId::CannotLock, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot lock %1 against other programs: %2."), "fr"},
    ErrorSentence{ErrorId::CannotWrite, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot write %1: %2."), "fr"},
    ErrorSentence{ErrorId::TooLarge, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 holds %2 bytes, more than the %3 MiB that this program edits, backs up or restores (a Zarnu UPS file holds less than 100 KB)."), "f12"},
    ErrorSentence{ErrorId::NotUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "This is not a Zarnu UPS-file!"), ""},
    ErrorSentence{ErrorId::NoLongerUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is no longer a Zarnu UPS-file."), "f"},
    ErrorSentence{ErrorId::Incomplete, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3."), "f12"},
    ErrorSentence{ErrorId::Busy, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is being changed by another program."), "f"},
    ErrorSentence{ErrorId::CutShort, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 was cut short while it was being changed: it holds %2 bytes now, %3 before."), "f12"},
    ErrorSentence{ErrorId::Replaced, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 was replaced while it was being changed: the changes went to the old file."), "f"},
    ErrorSentence{ErrorId::Removed, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 was removed while it was being changed: the changes went to the removed file."), "f"},
    ErrorSentence{ErrorId::LengthChanged, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 changed its length while it was being changed: another program wrote to it."), "f"},
    ErrorSentence{ErrorId::SourceChanged, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 has changed since the files were compared: compare them again before taking anything over."), "f"},
    ErrorSentence{ErrorId::SameFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The two files are the same file."), ""},
    ErrorSentence{ErrorId::NoMemoryMatches, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "No memory matches: nothing was written."), ""},
    ErrorSentence{ErrorId::MemoryNotShaped, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "no such memory \"%1\": a memory is a bank A, B or C and two digits 1 to 8, as in A11"), "1"},
    ErrorSentence{ErrorId::NoSuchMemoryBank, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "no such memory \"%1\": the banks are A, B and C"), "1"},
    ErrorSentence{ErrorId::NoSuchMemoryGroup, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "no such memory \"%1\": groups run 1 to 8"), "1"},
    ErrorSentence{ErrorId::NotMemoryOrRange, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "\"%1\" is no memory and no range: a range is two memories joined by a hyphen, as in A11-A28"), "1"},
    ErrorSentence{ErrorId::RangeBackwards, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "the range \"%1\" runs backwards: give its first memory first, %2"), "12"},
    ErrorSentence{ErrorId::EmptyMemoryListPart, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "an empty part in the memories \"%1\": name a memory or a range such as A11-A28 between the commas"), "1"},
    ErrorSentence{ErrorId::NoBackupFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "There is no folder for backups: neither XDG_DATA_HOME nor HOME names one."), ""},
    ErrorSentence{ErrorId::CannotSaveBackup, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot save a backup of %1 in %2: %3."), "f1r"},
    ErrorSentence{ErrorId::CannotReadBackups, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot read the backups of %1 in %2: %3."), "f1r"},
    ErrorSentence{ErrorId::BackupNotUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is not a Zarnu UPS-file, so it cannot be restored."), "1"},
    ErrorSentence{ErrorId::BackupIncomplete, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3, so it cannot be restored."), "123"},
    ErrorSentence{ErrorId::RestoreWouldResize, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 holds %2 bytes and the backup %3 %4: restoring it would change the file's length."), "f123"},
    ErrorSentence{ErrorId::NoBackups, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 has no backups in %2: there is nothing to restore."), "f1"},
    ErrorSentence{ErrorId::CannotUndo, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 was changed by another program: %2 no longer holds what this program wrote there, so the change cannot be undone."), "fd"},
    ErrorSentence{ErrorId::CannotRedo, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 was changed by another program: %2 no longer holds what this program left there, so the change cannot be redone."), "fd"},
    ErrorSentence{ErrorId::NoLongerTheFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is no longer the file this change was made to (it was replaced or changed elsewhere): nothing was written. File > Restore from backup... lists its copies."), "f"},
    ErrorSentence{ErrorId::OtherMemories, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 now holds other memories than this backup was taken from (another disk of the same name, or a change made elsewhere); restoring replaces all of them."), "f"},
    ErrorSentence{ErrorId::NotDamaged, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is a whole UPS file: it is restored in place, not rescued."), "f"},
    ErrorSentence{ErrorId::RescueFolderMissing, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The folder %1 of %2 does not exist: is the disk inserted?"), "1f"},
    ErrorSentence{ErrorId::RescueFolderEmpty, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The folder %1 of %2 is empty: is the disk inserted and mounted there? --force restores into the empty folder all the same."), "1f"},
    ErrorSentence{ErrorId::NoWholeBackup, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 has no backup that is a whole UPS file in %2: there is nothing to restore."), "f1"},
    ErrorSentence{ErrorId::BackupsOfManyFiles, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The backups of %1 belong to more than one file (another disk of the same name?); nothing was written. Choose one with --from:%2"), "f1"},
    ErrorSentence{ErrorId::Interrupted, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The change of %1 was interrupted before it wrote: the program was asked to stop."), "f"},
    ErrorSentence{ErrorId::NoWorkbookName, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "No file name was given for the spreadsheet."), ""},
    ErrorSentence{ErrorId::CannotWriteWorkbook, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot write %1: %2."), "fr"},
    ErrorSentence{ErrorId::WorkbookIsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is the UPS file itself; give the spreadsheet another name."), "f"},
    ErrorSentence{ErrorId::WorkbookHoldsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is a UPS file; give the spreadsheet another name."), "f"},
    ErrorSentence{ErrorId::WorkbookExtension, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The export writes an .xlsx workbook, not a \"%1\" file"), "1"},
    ErrorSentence{ErrorId::CannotWritePdf, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot write %1: %2."), "fr"},
    ErrorSentence{ErrorId::PdfIsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is the UPS file itself; give the PDF another name."), "f"},
    ErrorSentence{ErrorId::PdfHoldsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is a UPS file; give the PDF another name."), "f"},
    ErrorSentence{ErrorId::CopyIsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is the UPS file itself; nothing is copied over it."), "f"},
    ErrorSentence{ErrorId::CopyHoldsUpsFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is a UPS file; nothing is copied over it."), "f"},
    ErrorSentence{ErrorId::NotDriveFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "\"%1\" is not TARGET=DIR, such as Floppy=/mnt/floppy."), "1"},
    ErrorSentence{ErrorId::UnknownDrive, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "\"%1\" is none of the drives; use %2."), "12"},
    ErrorSentence{ErrorId::NoFolderForDrive, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "No folder is given after \"%1=\"."), "1"},
    ErrorSentence{ErrorId::DriveListLine, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1, line %2: %3"), "f1r"},
    ErrorSentence{ErrorId::NoDriveListFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "There is no folder for the drive folders' list: neither XDG_CONFIG_HOME nor HOME names one."), ""},
    ErrorSentence{ErrorId::CannotReadDriveList, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot read the drive folders' list %1: %2."), "fr"},
    ErrorSentence{ErrorId::CannotSaveDriveList, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot save the drive folders' list %1: %2."), "fr"},
    ErrorSentence{ErrorId::FolderNameHasLineBreak, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The folder \"%1\" holds a line break and cannot be kept in the drive folders' list."), "1"},
    ErrorSentence{ErrorId::CannotCollectInto, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot copy into %1: %2. Nothing was copied."), "fr"},
    ErrorSentence{ErrorId::CannotLookUpFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot look up %1: %2."), "fr"},
    ErrorSentence{ErrorId::CannotCompareFiles, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot compare %1 with %2: %3."), "f1r"},
    ErrorSentence{ErrorId::CannotMeasureFreeSpace, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot find the free space of %1: %2."), "fr"},
    ErrorSentence{ErrorId::CannotCopyFile, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot copy %1 to %2: %3."), "1fr"},
    ErrorSentence{ErrorId::FilesDoNotFit, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The files do not fit in %1, so nothing was copied. %2"), "f1"},
    ErrorSentence{ErrorId::NoDriveFolderFor, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "No drive folder is given for %1, so it cannot be said which of its files are missing."), "1"},
    ErrorSentence{ErrorId::DriveFoldersEmpty, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The %1 folders hold no file at all: is the disk inserted? It cannot be said which of its files are missing."), "1"},
    ErrorSentence{ErrorId::DriveFoldersUnreadable, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The %1 folders cannot be read (%2), so it cannot be said which of its files are missing."), "1r"},
    ErrorSentence{ErrorId::DriveListTooLarge, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The drive folders' list %1 holds %2 bytes, more than the %3 MiB such a list may hold."), "f12"},
    ErrorSentence{ErrorId::DriveListLineTooLong, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1, line %2: the line holds %3 bytes, more than the %4 KiB a line of the drive folders' list may hold."), "f123"},
    ErrorSentence{ErrorId::DriveListIsFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The drive folders' list %1 is a folder, not a file."), "f"},
    ErrorSentence{ErrorId::DriveListNotRegular, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The drive folders' list %1 is not a regular file (a pipe, a device or other special file)."), "f"},
    ErrorSentence{ErrorId::HoldsInterruptedChange, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 holds a change that was interrupted at %2; its copy from before is %3."), "f12"},
    ErrorSentence{ErrorId::CopiesNotFlushed, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The copies in %1 are not safe yet: they are in place, but the folder could not be flushed to the device: %2. Eject the disk before taking it out."), "fr"},
    ErrorSentence{ErrorId::NoLibraryFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "There is no folder for the library: neither XDG_DATA_HOME nor HOME names one."), ""},
    ErrorSentence{ErrorId::LibraryFailed, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The library %1 cannot be used: %2."), "fr"},
    ErrorSentence{ErrorId::LibraryNewer, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The library %1 was written by a newer version of the program (its schema is number %2, this version knows up to %3); it is left as it is."), "f12"},
    ErrorSentence{ErrorId::QueryMistake, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The query's word %1 cannot be read: %2."), "12"},
    ErrorSentence{ErrorId::NotInLibrary, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The library does not know %1: add its folder and scan it first."), "f"},
    ErrorSentence{ErrorId::LibraryMovedAside, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The library %1 failed its check (%3); it was moved aside to %2 and is built again by this scan."), "f12"},
    ErrorSentence{ErrorId::CannotLockScan, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot take the scan's lock %1: %2."), "fr"},
    ErrorSentence{ErrorId::NotAFolderToAdd, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1 is not a folder, so it cannot be added to the library."), "f"},
    ErrorSentence{ErrorId::NoVolumeNamesFolder, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "There is no folder for the names of the disks: neither XDG_CONFIG_HOME nor HOME names one."), ""},
    ErrorSentence{ErrorId::CannotReadVolumeNames, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot read the names of the disks %1: %2."), "fr"},
    ErrorSentence{ErrorId::CannotSaveVolumeNames, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Cannot save the names of the disks %1: %2."), "fr"},
    ErrorSentence{ErrorId::VolumeNamesLine, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "%1, line %2: the line is not ID=NAME (a disk's id, such as uuid:4A1B-22C0, then '=' and a name)."), "f1"},
    ErrorSentence{ErrorId::VolumeNameHasLineBreak, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The name of the disk %1 holds a line break and cannot be kept."), "1"},
    ErrorSentence{ErrorId::LibraryMovedAsideAtOpen, QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "The library %1 failed its check (%3); it was moved aside to %2 and is built again by the next scan."), "f12"},
};
// clang-format on

/// Whether every id up to kLastErrorId has exactly one row.
constexpr bool oneSentenceForEachId() {
    for (std::size_t at = 0; at <= static_cast<std::size_t>(kLastErrorId); ++at) {
        std::size_t rows = 0;
        for (const ErrorSentence& sentence : kSentences) {
            rows += static_cast<std::size_t>(sentence.id) == at ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return kSentences.size() == static_cast<std::size_t>(kLastErrorId) + 1;
}
static_assert(oneSentenceForEachId(), "kSentences gives every ErrorId one text");

const ErrorSentence* sentenceOf(ErrorId id) {
    for (const ErrorSentence& sentence : kSentences) {
        if (sentence.id == id) {
            return &sentence;
        }
    }
    return nullptr;
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// The field an error speaks of: "the style link of A14", in the user's
/// language where the error gives the field's offset.
QString fieldOf(const Error& error) {
    const ErrorArgs& args = error.args();
    const bool byOffset = error.id() == ErrorId::CannotUndo || error.id() == ErrorId::CannotRedo;
    if (!byOffset || args.values.empty() || args.values.front().empty()) {
        return text(args.field);
    }
    const std::string& value = args.values.front();
    std::size_t offset = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), offset);
    if (failure != std::errc() || end != value.data() + value.size()) {
        return text(args.field);
    }
    if (const auto address = editedFieldAt(offset)) {
        return QCoreApplication::translate("relinkor::ui::ErrorTexts", "the %1 of %2")
            .arg(fieldPhrase(address->field), holderText(*address));
    }
    return QCoreApplication::translate("relinkor::ui::ErrorTexts", "byte %1").arg(offset);
}

QString partOf(char part, const Error& error) {
    const ErrorArgs& args = error.args();
    switch (part) {
    case 'f':
        return text(args.file);
    case 'd':
        return fieldOf(error);
    case 'r':
        return text(args.reason);
    default: {
        const auto index = static_cast<std::size_t>(part - '1');
        return index < args.values.size() ? text(args.values[index]) : QString();
    }
    }
}

QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

/// What a failed change left in the file, after the sentence.
QString writtenText(const Error& error) {
    switch (error.written()) {
    case Written::NotSaid:
        return {};
    case Written::Nothing:
        return QLatin1Char(' ') +
               translated(QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts", "Nothing was written."));
    case Written::Part:
        if (error.args().copy.empty()) {
            return QLatin1Char(' ') +
                   translated(QT_TRANSLATE_NOOP(
                       "relinkor::ui::ErrorTexts",
                       "The file may be partly changed; check it against your copy."));
        }
        return QLatin1Char(' ') +
               translated(QT_TRANSLATE_NOOP("relinkor::ui::ErrorTexts",
                                            "The file may be partly changed. A copy of it as it "
                                            "was is saved at %1; 'relinkor-cli restore %2' (or "
                                            "File > Restore from backup...) brings it back."))
                   .arg(text(error.args().copy), text(error.args().file));
    }
    return {};
}

} // namespace

bool hasErrorText(ErrorId id) {
    return sentenceOf(id) != nullptr;
}

QString errorText(const Error& error) {
    const ErrorSentence* sentence = sentenceOf(error.id());
    if (sentence == nullptr) {
        return text(error.what());
    }
    QString result = translated(sentence->text);
    // One pass over the arguments, so that a "%2" within a file name stays.
    QStringList parts;
    for (const char* part = sentence->parts; *part != '\0'; ++part) {
        parts << partOf(*part, error);
    }
    switch (parts.size()) {
    case 0:
        break;
    case 1:
        result = result.arg(parts[0]);
        break;
    case 2:
        result = result.arg(parts[0], parts[1]);
        break;
    case 3:
        result = result.arg(parts[0], parts[1], parts[2]);
        break;
    default:
        result = result.arg(parts[0], parts[1], parts[2], parts[3]);
        break;
    }
    return result + writtenText(error);
}

QString errorText(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error)) {
        return errorText(*own);
    }
    return text(error.what());
}

} // namespace relinkor::ui
