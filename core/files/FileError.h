#pragma once
// What the file layer throws: a file that cannot be opened, read or written,
// or a path that names no file. Its ids are the file layer's (core/errors/ErrorId.h).

#include "core/errors/Error.h"

namespace relinkor {

class FileError : public Error {
public:
    using Error::Error;
};

} // namespace relinkor
