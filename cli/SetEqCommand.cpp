/*
 * Builds the equalizer edit by laying the values given on the command line over the settings in
 * the file. Parsing fills given_, one slot per band, and makeEdit() reads the slots through the
 * same bandIndex(), so option and band stay matched.
 */
#include "cli/SetEqCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/UsageError.h"
#include "core/format/UpsFile.h"

namespace relinkor::cli {

SetEqCommand::SetEqCommand()
    : EditCommand("set-eq", "Give all 192 memories one equalizer setting: the first memory's, "
                            "with the values given changed") {}

void SetEqCommand::defineEditArguments(CLI::App& command) {
    for (const EqBandInfo& band : equalizerBands()) {
        // The help text shows a band's first and last entries, joined by "..." for a gain range
        // and by "or" for a frequency.
        command
            .add_option(std::string(band.cliOption), given_[bandIndex(band.band)],
                        std::string(band.caption) + ": " + band.entries.front() +
                            (band.gain ? " ... " : " or ") + band.entries.back())
            ->type_name(band.gain ? "G" : "F")
            ->transform(equalizerEntryValidator(band.band));
    }
    drives_.addTo(command, DriveOptions::Without::SavedFolders, false);
}

GlobalEdit SetEqCommand::makeEdit(const std::filesystem::path& /*path*/, const UpsData& current) {
    EqualizerPositions positions = current.equalizer;
    for (const EqBandInfo& info : equalizerBands()) {
        const EqBand band = info.band;
        const std::size_t i = bandIndex(band);
        // A given value wins, even where the file's byte encodes no setting. With just --low-gain
        // given, the other bands keep their positions from the file.
        if (!given_[i].empty()) {
            positions[band] = equalizerPositionOfEntry(band, given_[i]);
        } else if (!positions[band]) {
            // Never write a byte that no setting stands for: the user chooses.
            // The command line names the file before the message.
            throw UsageError("Record 0 of the file holds " + equalizerBandCaption(band) + " byte " +
                             std::to_string(current.equalizerBytes[i]) +
                             ", which no setting encodes; give " + std::string(info.cliOption) +
                             " to choose one. " + kNothingWritten);
        }
    }
    // Each band has a position by now: one without a value or a decodable byte has thrown above.
    return GlobalEdit::equalizer(positions);
}

} // namespace relinkor::cli
