#pragma once
// Collect's plan in English: the line of each file and why FAT cannot hold a
// name, made from the plan's facts and the words of core/words/CollectWords.

#include "core/drives/Collect.h"
#include "core/drives/FatNames.h"

#include <string>

namespace relinkor {

/// One line for a file of the plan: "POP1.STL: copy from /mnt/zip/POP1.STL",
/// "POP1.STL: conflict: /mnt/fd/POP1.STL has other content; kept", ...
std::string collectFileLine(const CollectFile& file);

/// "FAT cannot hold the character \":\" in a name", ...; empty for None.
std::string fatNameFaultText(const FatNameCheck& check);

} // namespace relinkor
