#include "cli/SetEqCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/UsageError.h"
#include "core/UpsFile.h"

namespace relinkor::cli {

std::string equalizerOptionName(EqBand band) {
    switch (band) {
    case EqBand::LowFreq:
        return "--low-freq";
    case EqBand::LowGain:
        return "--low-gain";
    case EqBand::HighFreq:
        return "--high-freq";
    case EqBand::HighGain:
        break;
    }
    return "--high-gain";
}

SetEqCommand::SetEqCommand()
    : EditCommand("set-eq", "Give all 192 memories one equalizer setting: the first memory's, "
                            "with the values given changed") {}

void SetEqCommand::defineEditArguments(CLI::App& command) {
    for (std::size_t i = 0; i < 4; ++i) {
        const EqBand band = kEqBands[i];
        const auto& entries = equalizerEntries(band);
        const bool gain = band == EqBand::LowGain || band == EqBand::HighGain;
        command
            .add_option(equalizerOptionName(band), given_[i],
                        equalizerBandCaption(band) + ": " + entries.front() +
                            (gain ? " ... " : " or ") + entries.back())
            ->type_name(gain ? "G" : "F")
            ->transform(equalizerEntryValidator(band));
    }
}

GlobalEdit SetEqCommand::makeEdit(const std::filesystem::path& path, const UpsData& current) {
    EqualizerPositions positions = current.equalizer;
    for (std::size_t i = 0; i < 4; ++i) {
        const EqBand band = kEqBands[i];
        if (!given_[i].empty()) {
            positions[band] = equalizerPositionOfEntry(band, given_[i]);
        } else if (!positions[band]) {
            // Never write a byte that no setting stands for: the user chooses.
            throw UsageError("Record 0 of " + displayName(path) + " holds " +
                             equalizerBandCaption(band) + " byte " +
                             std::to_string(current.equalizerBytes[i]) +
                             ", which no setting encodes; give " + equalizerOptionName(band) +
                             " to choose one. Nothing was written.");
        }
    }
    return GlobalEdit::equalizer(positions);
}

} // namespace relinkor::cli
