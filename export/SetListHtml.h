#pragma once
// A set list as one standalone HTML page: well-formed XHTML5 (it parses as
// XML), its style sheet inline with rules for print, one section per file
// and one table per bank, every text escaped. Its title is the list's over
// one file and "Set lists" over many.

#include "core/setlist/SetList.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor {

/// The page of `lists`, one section each, in their order.
std::string setListHtml(const std::vector<SetList>& lists);

/// The same page written to a stream as the lists come, each list's section
/// as soon as the page's title is known: over many files the page never
/// waits in memory. Byte for byte what setListHtml gives for the lists added.
class SetListPage {
public:
    explicit SetListPage(std::ostream& out);

    /// The next list's section (the first list waits until a second one,
    /// or the end, says whether its title is the page's).
    void add(SetList list);
    /// Writes what is left and ends the page; call it once, also for no list.
    void finish();

private:
    void begin(std::string_view title);
    void writeSection(const SetList& list);

    std::ostream& out_;
    std::optional<SetList> first_;
    bool begun_ = false;
};

/// `text` with &, <, >, " and ' written as character references, for
/// element content and quoted attribute values alike; each byte that is no
/// UTF-8, and each control character but tab and the line breaks, as U+FFFD.
std::string escapeHtml(std::string_view text);

} // namespace relinkor
