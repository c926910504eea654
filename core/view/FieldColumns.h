#pragma once
// A list of columns: fields of the field table in the order a table shows
// them, each with the field's title or one of the list's own.

#include "core/format/RecordFields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace relinkor {

/// How a column writes its field: as the export and `list` write it; as
/// the Performance Memories window shows it (a record without a song shows
/// its midi link only when the byte is not 0, marked "(no song)"); or as a
/// set list prints it: as the window, and a record without a song has an
/// empty song cell.
enum class FieldShown { AsExported, InWindow, OnSetList };

struct FieldColumn {
    FieldId field;
    std::string_view ownTitle =
        {}; // empty: the field's title; else a word of core/format/FieldWords
    FieldShown shown = FieldShown::AsExported;

    constexpr std::string_view title() const {
        return ownTitle.empty() ? fieldRow(field).title : ownTitle;
    }
};

/// A view of a constant list of columns, such as kMemoryColumns.
class FieldColumns {
public:
    template <std::size_t N>
    constexpr FieldColumns(const std::array<FieldColumn, N>& columns) // NOLINT: a view of it
        : data_(columns.data()), size_(N) {}

    constexpr std::size_t size() const { return size_; }
    constexpr const FieldColumn& operator[](std::size_t column) const { return data_[column]; }
    constexpr const FieldColumn* begin() const { return data_; }
    constexpr const FieldColumn* end() const { return data_ + size_; }

    /// The place of the columns' fields (all of one place).
    FieldPlace place() const { return fieldRow(data_[0].field).place; }

    /// The position of the column of `field`, if the list has one.
    std::optional<std::size_t> columnOf(FieldId field) const {
        for (std::size_t c = 0; c < size_; ++c) {
            if (data_[c].field == field) {
                return c;
            }
        }
        return std::nullopt;
    }

private:
    const FieldColumn* data_;
    std::size_t size_;
};

} // namespace relinkor
