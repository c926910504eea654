#pragma once
// The words around the fields' values: the titles lists give their columns
// of their own, a band's byte that its list has no entry for, a field's
// change, and a field or a byte named in a sentence. The one table of these words, beside the field
// table (core/format/RecordFields.h), in its context kFieldContext.

#include "core/errors/Translatable.h"

#include <array>
#include <cstddef>

namespace relinkor {

/// The context of the field table's words for their translation.
inline constexpr const char* kFieldContext = "relinkor::Fields";

/// The words around the fields, each with its %1, %2, ...
enum class FieldWord {
    GroupTitle, // the title of the memories' column of the export and of list
    SongTitle,  // the title of a column of songs
    NoEntry,    // "?(byte %1)": a band's byte that its list has no entry for
    Change,     // "%1 %2 -> %3": the field's phrase, its old and its new value
    FieldOf,    // "the %1 of %2": the field's phrase, what holds it ("A17")
    ByteAt,     // "byte %1": a byte that is no field, by its offset
};
inline constexpr std::size_t kFieldWordCount = static_cast<std::size_t>(FieldWord::ByteAt) + 1;

// By FieldWord.
inline constexpr std::array kFieldWords{
    RELINKOR_TR_NOOP("relinkor::Fields", "Group"),
    RELINKOR_TR_NOOP("relinkor::Fields", "Song"),
    RELINKOR_TR_NOOP("relinkor::Fields", "?(byte %1)"),
    RELINKOR_TR_NOOP("relinkor::Fields", "%1 %2 -> %3"),
    RELINKOR_TR_NOOP("relinkor::Fields", "the %1 of %2"),
    RELINKOR_TR_NOOP("relinkor::Fields", "byte %1"),
};
static_assert(kFieldWords.size() == kFieldWordCount, "kFieldWords has a text a FieldWord");

/// The English text of `word`, marked for translation in kFieldContext.
constexpr const char* fieldWordOf(FieldWord word) {
    return kFieldWords[static_cast<std::size_t>(word)];
}

} // namespace relinkor
