#pragma once
// The words that many of the core's texts share: the counts of memories and
// of Disk Link Styles, and a Disk Link Style by its number. Each is marked for
// the windows' translation in the context kWordsContext.

#include "core/text/Counted.h"

namespace relinkor {

/// The context of the shared words for their translation.
inline constexpr const char* kWordsContext = "relinkor::Words";

/// "1 memory" / "%n memories".
Counted memoriesCount();

/// "1 Disk Link Style" / "%n Disk Link Styles".
Counted diskLinkStylesCount();

/// "Disk Link Style %1": its number, from 1.
const char* diskLinkStyleNumbered();

} // namespace relinkor
