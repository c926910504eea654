#pragma once
// Every failure the core reports, by id: the id says what went wrong, the
// error's arguments say about what. Its English sentence is in
// core/errors/ErrorText.cpp; a window may show its own by the id.

namespace relinkor {

enum class ErrorId {
    // the file layer (core/files)
    NoFileName,           // an empty name was given for the UPS file
    IsFolder,             // {file} is a folder
    NotRegularFile,       // {file} is a device or another special file
    CannotOpenForReading, // {file}, {reason}
    CannotOpenForWriting, // {file}, {reason}
    CannotRead,           // {file}, {reason}
    CannotLock,           // {file}, {reason}
    CannotWrite,          // {file}, {reason}
    TooLarge,             // {file} holds {1} bytes, more than {2} MiB
    // the UPS file (core/format)
    NotUpsFile,      // the signature does not match: the message is fixed
    NoLongerUpsFile, // {file} lost its signature between the open and the edit
    Incomplete,      // {file}, holds {1} bytes, a complete one at least {2}
    // the in-place change (core/edit)
    Busy,          // {file} was held by another program for the whole wait
    CutShort,      // {file}, holds {1} bytes now, {2} before
    Replaced,      // {file} was renamed over while it was being changed
    Removed,       // {file} was removed while it was being changed
    LengthChanged, // {file} grew while it was being changed
    SourceChanged, // {file}, taken over from, changed since the compare
    SameFile,      // the two files of a compare or a take-over are one file
    // the scope of a selective edit (core/edit)
    NoMemoryMatches,     // no memory passes the filters of a selective edit
    MemoryNotShaped,     // {1} is no bank letter and two digits
    NoSuchMemoryBank,    // {1} has a bank other than A, B or C
    NoSuchMemoryGroup,   // {1} has a digit outside 1 to 8
    NotMemoryOrRange,    // {1} has no memory on one side of its hyphen, or two hyphens
    RangeBackwards,      // the range {1} runs backwards; {2} is it the right way round
    EmptyMemoryListPart, // the list of memories {1} has an empty part
    // the store of backups (core/backups)
    NoBackupFolder,    // neither XDG_DATA_HOME nor HOME names a folder
    CannotSaveBackup,  // of {file}, in the folder {1}, {reason}
    CannotReadBackups, // of {file}, in the folder {1}, {reason}
    // undo, redo and restore (core/history)
    BackupNotUpsFile,    // the backup {1}
    BackupIncomplete,    // the backup {1} holds {2} bytes, a complete one at least {3}
    RestoreWouldResize,  // {file} holds {1} bytes, the backup {2} holds {3}
    NoBackups,           // {file} has none in the folder {1}
    CannotUndo,          // {file}: {field} no longer holds what the change wrote; {1} its offset
    CannotRedo,          // {file}: {field} no longer holds what the undo left; {1} its offset
    NoLongerTheFile,     // {file} does not hold the state an undo or redo was made for
    OtherMemories,       // {file} holds other memories than the backup was taken from
    NotDamaged,          // {file} is a whole UPS file: a rescue is not for it
    RescueFolderMissing, // {file}: its folder {1} does not exist
    RescueFolderEmpty,   // {file}: its folder {1} is empty
    NoWholeBackup,       // {file} has no whole backup in the folder {1}
    BackupsOfManyFiles,  // {file}: the backups belong to more than one file, listed in {1}
    Interrupted,         // {file}: a signal ended the change before it wrote
    // the workbook (export)
    NoWorkbookName,       // an empty name was given for the workbook
    CannotWriteWorkbook,  // {file}, {reason}
    WorkbookIsUpsFile,    // {file} is the UPS file being exported
    WorkbookHoldsUpsFile, // {file} holds a UPS file
    WorkbookExtension,    // {file} ends in {1}, another extension than .xlsx
    // the set list saved as PDF (ui/print)
    CannotWritePdf,  // {file}, {reason}
    PdfIsUpsFile,    // {file} is the UPS file being printed
    PdfHoldsUpsFile, // {file} holds a UPS file
    // a copied style or song file (core/styles, core/drives)
    CopyIsUpsFile,    // {file}, the copy's name, is the open UPS file
    CopyHoldsUpsFile, // {file}, the copy's name, holds a UPS file
    // drive folders, the drive check and collect (core/drives)
    NotDriveFolder,         // {1}, the text that is not TARGET=DIR
    UnknownDrive,           // {1} the name given, {2} the names of the drives
    NoFolderForDrive,       // {1} the drive's name as given
    DriveListLine,          // {file} the list, {1} the line's number, {reason}
    NoDriveListFolder,      // neither XDG_CONFIG_HOME nor HOME names a folder
    CannotReadDriveList,    // {file}, {reason}
    CannotSaveDriveList,    // {file}, {reason}
    FolderNameHasLineBreak, // {1} the folder
    CannotCollectInto,      // {file} the folder, {reason}
    CannotLookUpFile,       // {file}, {reason}
    CannotCompareFiles,     // {file}, {1} the other file, {reason}
    CannotMeasureFreeSpace, // {file} the folder, {reason}
    CannotCopyFile,         // {file} the destination, {1} the source, {reason}
    FilesDoNotFit,          // {file} the folder, {1} the space and the plan of disks
    NoDriveFolderFor,       // {drive}
    DriveFoldersEmpty,      // {drive}: its folders hold no file
    DriveFoldersUnreadable, // {drive}, {reason}
    DriveListTooLarge,      // {file} the list, {1} its bytes, {2} the most it may hold in MiB
    DriveListLineTooLong,   // {file} the list, {1} the line's number, {2} its bytes, {3} KiB
    DriveListIsFolder,      // {file} the list
    DriveListNotRegular,    // {file} the list
    // a change found cut short (core/backups)
    HoldsInterruptedChange, // {file}, {1} when the change began, {2} the copy from before it
    // collect (core/drives)
    CopiesNotFlushed, // {file} the folder copied into, {reason}
    // the library (core/library)
    NoLibraryFolder, // neither XDG_DATA_HOME nor HOME names a folder
    LibraryFailed,   // {file} the database, {reason}
    LibraryNewer,    // {file} the database, {1} its schema's number, {2} this program's
    // the library's questions (core/library)
    QueryMistake, // {1} the word of the query, {2} what is wrong with it
    NotInLibrary, // {file} a UPS file the library does not know
    // the scan of the library (core/library)
    LibraryMovedAside, // {file} the database, {1} where it was moved, {2} what the check found
    CannotLockScan,    // {file} the scan's lock file, {reason}
    NotAFolderToAdd,   // {file} the path given to library add
    // the user's names for disks (core/library/VolumeNames)
    NoVolumeNamesFolder,    // neither XDG_CONFIG_HOME nor HOME names a folder
    CannotReadVolumeNames,  // {file} the names' file, {reason}
    CannotSaveVolumeNames,  // {file} the names' file, {reason}
    VolumeNamesLine,        // {file} the names' file, {1} the line's number
    VolumeNameHasLineBreak, // {1} the volume's key
    // the library's check when the Library window opens it (core/library/LibraryCheck)
    LibraryMovedAsideAtOpen, // {file} the database, {1} where it was moved, {2} what the check
                             // found
};

/// The last id above: a new id at the end of the list becomes this one.
inline constexpr ErrorId kLastErrorId = ErrorId::LibraryMovedAsideAtOpen;

} // namespace relinkor
