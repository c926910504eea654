/*
 * Makes randomly named temporary folders and points XDG_DATA_HOME at them. The folder of the
 * process is a function-local static, made on the first call and removed at exit; a scoped one is
 * laid over it and puts the earlier value back.
 */
#include "tests/support/TemporaryDataHome.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

namespace relinkor::testing {

namespace fs = std::filesystem;

namespace {

fs::path makeFolder(const std::string& prefix) {
    std::random_device device;
    std::mt19937_64 rng(device());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = fs::temp_directory_path() / (prefix + std::to_string(rng()));
        // False means the name exists already, so another is drawn and a folder found there is
        // never reused.
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot create a temporary data home");
}

void setDataHome(const std::string& value) {
    if (::setenv("XDG_DATA_HOME", value.c_str(), 1) != 0) {
        throw std::runtime_error("cannot set XDG_DATA_HOME");
    }
}

struct ProcessDataHome {
    fs::path path = makeFolder("relinkor-data-");
    ProcessDataHome() { setDataHome(path.string()); }
    ~ProcessDataHome() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

void isolateDataHome() {
    static ProcessDataHome home;
    (void)home;
}

ScopedDataHome::ScopedDataHome() : path_(makeFolder("relinkor-data-")) {
    // Comes before the variable is read, so that a first use saves the process's temporary folder
    // as the previous value.
    isolateDataHome();
    if (const char* value = std::getenv("XDG_DATA_HOME")) {
        previous_ = value;
    }
    setDataHome(path_.string());
}

ScopedDataHome::~ScopedDataHome() {
    if (previous_) {
        setDataHome(*previous_);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace relinkor::testing
