#pragma once
// The values the commands accept on the command line, and how a value is
// checked before any file is touched.

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"

#include <CLI/CLI.hpp>
#include <string>

namespace relinkor::cli {

/// Accepts a relink target by its name (see kLinkTargets), in any letter case.
CLI::Validator linkTargetValidator();

/// The link code of a target that linkTargetValidator accepted.
LinkCode linkTargetCode(const std::string& name);

/// Accepts one entry of the band's list ("400Hz", "-3db", "6kHz"), in any
/// letter case, and rewrites the value to the entry as the list spells it.
CLI::Validator equalizerEntryValidator(EqBand band);

/// The list position of `entry`, spelled as the band's list spells it.
int equalizerPositionOfEntry(EqBand band, const std::string& entry);

/// Refuses an empty value with `message` ("No file name was given: ..."):
/// an empty name is a wrong command line, never the current folder or a
/// file of no name.
CLI::Validator nameGiven(const std::string& message);

/// nameGiven for the UPS file: "No file name was given: name the UPS file to open."
CLI::Validator upsFileNameGiven();

/// The targets' names as a list for a message: "ID0, ID1, ... or Floppy".
std::string linkTargetChoices();

} // namespace relinkor::cli
