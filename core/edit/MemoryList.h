#pragma once
// Memories named in group labels: "A11-A28,B35,C81".

#include "core/edit/EditScope.h"

#include <string_view>

namespace relinkor {

/// The records a list of memories names. The parts are separated by commas;
/// each is one group label (A11 ... C88) or a range of two labels joined by
/// a hyphen, first to last in file order (A81-B18 runs across the banks).
/// Letter case and spaces around a part do not matter. Throws Error
/// (MemoryNotShaped, NoSuchMemoryBank, NoSuchMemoryGroup, NotMemoryOrRange,
/// RangeBackwards, EmptyMemoryListPart) naming the first part that names no
/// memory.
RecordSet parseMemoryList(std::string_view text);

} // namespace relinkor
