#pragma once
// The fields of a record and of a Disk Link Style in the user's language:
// their column titles, their names in a sentence, and the lines that say
// what an edit changes, from the core's words (core/format/RecordFields and
// FieldWords) translated. In the C or an English locale each text is the
// core's own.

#include "core/format/Equalizer.h"
#include "core/format/RecordFields.h"
#include "core/view/FieldColumns.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::ui {

/// "Memory", "Style link", "L-Freq", ...
QString fieldTitle(FieldId field);

/// The titles of `columns`: their own where they have one, else their fields'.
QStringList columnTitles(FieldColumns columns);

/// "style link", "L-Freq", ... as a sentence names the field.
QString fieldPhrase(FieldId field);

/// A band's setting as its list names it ("400Hz"), or "?(byte 9)" for a
/// byte the list has no entry for.
QString equalizerValueText(EqBand band, std::uint8_t byte);

/// What holds a field: "A17", "Disk Link Style 12".
QString holderText(const FieldAddress& address);

/// The lines of `changes`, one a record or entry, its fields joined by ", ":
/// "A17 style link ZIP (ID5) -> Floppy (FDD)".
QStringList changeLines(const std::vector<FieldChange>& changes);

} // namespace relinkor::ui
