#pragma once
// A UPS file written from a fixture into a folder of its own and open in an
// OpenFile: what the windows take, without a main window.

#include "tests/support/UpsFixture.h"
#include "ui/openfile/OpenFile.h"

#include <filesystem>
#include <string>

namespace relinkor::testing {

class OpenedFixture {
public:
    /// Writes `fixture` as `name` and opens it.
    explicit OpenedFixture(const UpsFixture& fixture, const std::string& name = "gig.ups");

    const std::filesystem::path& path() const { return path_; }
    /// Writes `fixture` over the file and reads it again at once.
    void rewrite(const UpsFixture& fixture);
    /// Writes `fixture` over the file, as another program does, and reads
    /// it again once its change elsewhere has been told.
    void changeElsewhere(const UpsFixture& fixture);

    ui::OpenFile file;

private:
    TempDir dir_;
    std::filesystem::path path_;
};

} // namespace relinkor::testing
