#pragma once
// What the store of backups throws: no folder for backups, a copy that cannot
// be saved, backups that cannot be read. A change that meets one while it
// saves its copy reports it as its own failure (UpsError, NoBackup).

#include "core/errors/Error.h"

namespace relinkor {

class BackupStoreError : public Error {
public:
    using Error::Error;
};

} // namespace relinkor
