#pragma once
// Why drive folders could not be read, saved or used, or a drive not made
// ready: an error of the one shape (core/errors/Error.h), naming the list,
// folder or file and the reason.

#include "core/errors/Error.h"

namespace relinkor {

class DriveError : public Error {
public:
    using Error::Error;
};

} // namespace relinkor
