#pragma once
// `set-eq FILE [--low-freq F] [--low-gain G] [--high-freq F] [--high-gain G]`:
// the equalizer edit, starting from the settings of record 0.

#include "cli/DriveOptions.h"
#include "cli/EditCommand.h"

#include <array>

namespace relinkor::cli {

class SetEqCommand : public EditCommand {
public:
    SetEqCommand();

protected:
    void defineEditArguments(CLI::App& command) override;
    GlobalEdit makeEdit(const std::filesystem::path& path, const UpsData& current) override;
    DriveOptions& driveOptions() override { return drives_; }

private:
    /// The values given, by band in the order of kEqBands; empty when not given.
    std::array<std::string, kEqBandCount> given_;
    /// Only for --only-missing-on: the equalizer looks up no file itself.
    DriveOptions drives_;
};

} // namespace relinkor::cli
