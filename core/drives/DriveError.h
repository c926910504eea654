#pragma once
// Why drive folders could not be read, saved or used: a message a person can
// act on, naming the file or folder and the reason.

#include <stdexcept>
#include <string>

namespace relinkor {

class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace relinkor
