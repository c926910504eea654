/*
 * Turns typed text into a set of records. parseMemoryList cuts the text at its commas and gives
 * each piece to addPart, which sets bits in one shared RecordSet. recordOfLabel turns a label into
 * its position in groupLabels(), and that position is the record number. A piece that can't be
 * used ends the parse with an Error through refuse, so the caller gets the complete set or none.
 */
#include "core/edit/MemoryList.h"

#include "core/errors/Error.h"
#include "core/format/TrimSpaces.h"
#include "core/view/GroupLabels.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace relinkor {

namespace {

// `part` goes through printableText because it is typed text; `more` is added unchanged, so pass
// it wording built here, such as labels.
[[noreturn]] void refuse(ErrorId id, std::string_view part, std::string more = {}) {
    std::vector<std::string> values{printableText(std::string(part))};
    if (!more.empty()) {
        values.push_back(std::move(more));
    }
    throw Error(id, ErrorArgs{{}, {}, {}, values});
}

bool isGroupDigit(char c) {
    return c >= '1' && c <= '8';
}

/// Why `label` (upper case) is no group label: the bank, the digits or the shape.
[[noreturn]] void refuseLabel(std::string_view given, const std::string& label) {
    // Picks the error by the first thing that is wrong: "A1" has no label shape, "D11" has the
    // shape but no such bank, and "A19" fails on its digits.
    const bool shaped = label.size() == 3 && std::isalpha(static_cast<unsigned char>(label[0])) &&
                        std::isdigit(static_cast<unsigned char>(label[1])) &&
                        std::isdigit(static_cast<unsigned char>(label[2]));
    if (!shaped) {
        refuse(ErrorId::MemoryNotShaped, given);
    }
    if (label[0] != 'A' && label[0] != 'B' && label[0] != 'C') {
        refuse(ErrorId::NoSuchMemoryBank, given);
    }
    refuse(ErrorId::NoSuchMemoryGroup, given);
}

std::size_t recordOfLabel(std::string_view given) {
    std::string label(trimSpaces(given));
    std::transform(label.begin(), label.end(), label.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    // The length test comes first so that label[1] and label[2] are read only when they exist.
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
        refuse(ErrorId::EmptyMemoryListPart, whole);
    }
    const std::size_t hyphen = trimmed.find('-');
    if (hyphen == std::string_view::npos) {
        records.set(recordOfLabel(trimmed));
        return;
    }
    // False for "-A11" and "A11-"; the test after it also refuses a second hyphen, as in
    // "A11-A12-A13".
    const bool twoEnds = hyphen > 0 && hyphen + 1 < trimmed.size();
    if (!twoEnds || trimmed.find('-', hyphen + 1) != std::string_view::npos) {
        refuse(ErrorId::NotMemoryOrRange, trimmed);
    }
    const std::size_t first = recordOfLabel(trimmed.substr(0, hyphen));
    const std::size_t last = recordOfLabel(trimmed.substr(hyphen + 1));
    if (last < first) {
        // The message offers the range turned round: "B18-A81" is refused with "A81-B18".
        refuse(ErrorId::RangeBackwards, trimmed, groupLabels()[last] + "-" + groupLabels()[first]);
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
        // After a trailing comma `start` equals the text's length, so the next piece is empty and
        // is refused, as is an empty text.
        start = comma + 1;
    }
}

} // namespace relinkor
