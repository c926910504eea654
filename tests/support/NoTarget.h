#pragma once
// A link code, and a name, that no relink target has, for every test that
// needs one: taken from the table of targets, so that a new target never
// turns a test's "no target" into one.

#include "core/format/LinkCode.h"

#include <string>

namespace relinkor::testing {

/// The smallest code that is no relink target and has no meaning of its own
/// (neither the mixed summary code 250 nor the internal style 254): 7 while
/// the targets are ID0 to ID6, ZIP and Floppy. Its text is "Internal".
LinkCode codeThatIsNoTarget();

/// "ID" and the digits of codeThatIsNoTarget(): "ID7", a name no target has.
std::string nameThatIsNoTarget();

} // namespace relinkor::testing
