#pragma once
// The rows of a table the program shows: for every record (or every Disk
// Link Style entry) the text of each column, the number it sorts by, and
// the present and new text of each field a change would write.

#include "core/format/RecordFields.h"
#include "core/format/UpsData.h"
#include "core/view/CellFacts.h"
#include "core/view/FieldColumns.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// A field's present and new text and bytes, for a field a change would write.
struct ValueChange {
    std::string present;
    std::string next;
    std::uint8_t presentByte = 0;
    std::uint8_t nextByte = 0;
    bool operator==(const ValueChange& other) const {
        return present == other.present && next == other.next && presentByte == other.presentByte &&
               nextByte == other.nextByte;
    }
};

struct FieldCell {
    std::string text;              // as stored; a name's control characters shown as U+FFFD
    std::optional<int> sortNumber; // nullopt: the column sorts by its text
    std::optional<ValueChange> change;
    bool makesMixed = false; // a link cell whose link differs from the most common one
    CellFacts facts = {};    // a link's or an equalizer band's byte
};

struct FieldTableRow {
    std::vector<FieldCell> cells; // one per column
    bool makesMixed = false;      // the record's link differs from the most common one
};

/// One row per record or entry of `data` (nothing when no file is loaded),
/// with a cell per column of `columns`, each field of `changes` given its
/// present and new text. A record makes a summary mixed when its style or
/// midi link differs from the most common one while that summary reads
/// "Mixed ID's"; that link's cell is marked too.
std::vector<FieldTableRow> fieldRows(const UpsData& data, FieldColumns columns,
                                     const std::vector<FieldChange>& changes = {});

} // namespace relinkor
