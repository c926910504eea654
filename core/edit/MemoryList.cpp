#include "core/edit/MemoryList.h"

#include "core/edit/ScopeError.h"
#include "core/format/TrimSpaces.h"
#include "core/view/GroupLabels.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace relinkor {

namespace {

[[noreturn]] void refuse(const std::string& message) {
    throw ScopeError(ScopeError::Kind::Unreadable, message);
}

std::string quoted(std::string_view part) {
    return "\"" + printableText(std::string(part)) + "\"";
}

bool isGroupDigit(char c) {
    return c >= '1' && c <= '8';
}

/// Why `label` (upper case) is no group label: the bank, the digits or the shape.
[[noreturn]] void refuseLabel(std::string_view given, const std::string& label) {
    const bool shaped = label.size() == 3 && std::isalpha(static_cast<unsigned char>(label[0])) &&
                        std::isdigit(static_cast<unsigned char>(label[1])) &&
                        std::isdigit(static_cast<unsigned char>(label[2]));
    if (!shaped) {
        refuse("no such memory " + quoted(given) +
               ": a memory is a bank A, B or C and two digits 1 to 8, as in A11");
    }
    if (label[0] != 'A' && label[0] != 'B' && label[0] != 'C') {
        refuse("no such memory " + quoted(given) + ": the banks are A, B and C");
    }
    refuse("no such memory " + quoted(given) + ": groups run 1 to 8");
}

std::size_t recordOfLabel(std::string_view given) {
    std::string label(trimSpaces(given));
    std::transform(label.begin(), label.end(), label.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    const bool valid = label.size() == 3 && isGroupDigit(label[1]) && isGroupDigit(label[2]);
    const auto& labels = groupLabels();
    const auto found = std::find(labels.begin(), labels.end(), label);
    if (!valid || found == labels.end()) {
        refuseLabel(trimSpaces(given), label);
    }
    return static_cast<std::size_t>(found - labels.begin());
}

void addPart(std::string_view part, std::string_view whole, RecordSet& records) {
    const std::string_view trimmed = trimSpaces(part);
    if (trimmed.empty()) {
        refuse("an empty part in the memories " + quoted(whole) +
               ": name a memory or a range such as A11-A28 between the commas");
    }
    const std::size_t hyphen = trimmed.find('-');
    if (hyphen == std::string_view::npos) {
        records.set(recordOfLabel(trimmed));
        return;
    }
    const bool twoEnds = hyphen > 0 && hyphen + 1 < trimmed.size();
    if (!twoEnds || trimmed.find('-', hyphen + 1) != std::string_view::npos) {
        refuse(quoted(trimmed) + " is no memory and no range: a range is two memories joined "
                                 "by a hyphen, as in A11-A28");
    }
    const std::size_t first = recordOfLabel(trimmed.substr(0, hyphen));
    const std::size_t last = recordOfLabel(trimmed.substr(hyphen + 1));
    if (last < first) {
        refuse("the range " + quoted(trimmed) + " runs backwards: give its first memory first, " +
               groupLabels()[last] + "-" + groupLabels()[first]);
    }
    for (std::size_t r = first; r <= last; ++r) {
        records.set(r);
    }
}

} // namespace

RecordSet parseMemoryList(std::string_view text) {
    RecordSet records;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        addPart(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                   : comma - start),
                text, records);
        if (comma == std::string_view::npos) {
            return records;
        }
        start = comma + 1;
    }
}

} // namespace relinkor
