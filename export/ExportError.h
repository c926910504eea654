#pragma once
// The failure of a spreadsheet export: a message naming the file and the reason.

#include <stdexcept>

namespace relinkor {

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace relinkor
