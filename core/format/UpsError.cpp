/*
 * Maps the many error ids to the fewer kinds a caller acts on. The kind is worked out at each call
 * and not stored, so an error converted from another layer is classified by the same rules.
 */
#include "core/format/UpsError.h"

namespace relinkor {

UpsError::Kind UpsError::kind() const {
    switch (id()) {
    case ErrorId::NoFileName:
    case ErrorId::IsFolder:
    case ErrorId::NotRegularFile:
        return Kind::NotAFile;
    case ErrorId::CannotWrite:
        // Here the id alone does not settle the kind: Written::Part gives PartlyWritten, while any
        // other value, the constructor's default NotSaid included, gives Io.
        return written() == Written::Part ? Kind::PartlyWritten : Kind::Io;
    case ErrorId::NotUpsFile:
    case ErrorId::NoLongerUpsFile:
    case ErrorId::BackupNotUpsFile:
        return Kind::NotUpsFile;
    case ErrorId::Incomplete:
    case ErrorId::BackupIncomplete:
        return Kind::Incomplete;
    case ErrorId::Busy:
        return Kind::Busy;
    case ErrorId::CutShort:
    case ErrorId::Replaced:
    case ErrorId::Removed:
    case ErrorId::LengthChanged:
        return Kind::ChangedDuringEdit;
    case ErrorId::NoBackupFolder:
    case ErrorId::CannotSaveBackup:
        return Kind::NoBackup;
    case ErrorId::RestoreWouldResize:
    case ErrorId::NoBackups:
        return Kind::NotRestorable;
    case ErrorId::CannotUndo:
    case ErrorId::CannotRedo:
    case ErrorId::SourceChanged:
    case ErrorId::NoLongerTheFile:
        return Kind::ChangedElsewhere;
    case ErrorId::TooLarge:
        return Kind::TooLarge;
    case ErrorId::OtherMemories:
        return Kind::OtherMemories;
    case ErrorId::NotDamaged:
        return Kind::NotAFile;
    case ErrorId::RescueFolderMissing:
    case ErrorId::RescueFolderEmpty:
    case ErrorId::NoWholeBackup:
    case ErrorId::BackupsOfManyFiles:
        return Kind::NotRestorable;
    case ErrorId::Interrupted:
        return Kind::Interrupted;
    // Ids without a case, such as CannotLock, count as Io. A new id lands here too, so it needs
    // its own case if callers must tell it apart.
    default:
        return Kind::Io;
    }
}

} // namespace relinkor
