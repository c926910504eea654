#pragma once
// The kind of UpsError a call throws, for tests that only need the kind.

#include "core/format/UpsError.h"

#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {

/// The kind of the UpsError `call` throws; a test failure (and Io) when it
/// throws none.
inline UpsError::Kind thrownKind(const std::function<void()>& call) {
    try {
        call();
    } catch (const UpsError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no UpsError";
    return UpsError::Kind::Io;
}

} // namespace relinkor::testing
