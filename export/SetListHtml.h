#pragma once
// A set list as one standalone HTML page: well-formed XHTML5 (it parses as
// XML), its style sheet inline with rules for print, one section per file
// and one table per bank, every text escaped.

#include "core/setlist/SetList.h"

#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// The page of `lists`, one section each, in their order.
std::string setListHtml(const std::vector<SetList>& lists);

/// `text` with &, <, >, " and ' written as character references, for
/// element content and quoted attribute values alike; each byte that is no
/// UTF-8, and each control character but tab and the line breaks, as U+FFFD.
std::string escapeHtml(std::string_view text);

} // namespace relinkor
