#pragma once
// `set-eq FILE [--low-freq F] [--low-gain G] [--high-freq F] [--high-gain G]`:
// the equalizer edit, starting from the settings of record 0.

#include "cli/EditCommand.h"

#include <array>

namespace relinkor::cli {

class SetEqCommand : public EditCommand {
public:
    SetEqCommand();

protected:
    void defineEditArguments(CLI::App& command) override;
    GlobalEdit makeEdit(const std::filesystem::path& path, const UpsData& current) override;

private:
    /// The values given, by band in the order of kEqBands; empty when not given.
    std::array<std::string, kEqBandCount> given_;
};

} // namespace relinkor::cli
