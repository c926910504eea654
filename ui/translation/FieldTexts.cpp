/*
 * Turns the core's field words and field changes into translated text. On the way through
 * changeLines, a change gets its holder from holderText when it opens a line, and its field, old
 * value and new value from changeText. A field with an equalizer band takes its values from that
 * band's list; another field's bytes are read as link codes. Nothing is cached, so a text follows
 * the translators installed at the time of the call.
 */
#include "ui/translation/FieldTexts.h"

#include "core/format/CommonWords.h"
#include "core/format/Equalizer.h"
#include "core/format/FieldWords.h"
#include "core/format/LinkCode.h"
#include "core/view/GroupLabels.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>

namespace relinkor::ui {

namespace {

/// A word of the field table or a title a list gives its column of its own
/// (a literal of core/format/FieldWords), in the user's language; each a
/// literal, so its view ends in a NUL.
QString fieldWord(std::string_view word) {
    return QCoreApplication::translate(kFieldContext, word.data());
}

QString translated(FieldWord word) {
    return QCoreApplication::translate(kFieldContext, fieldWordOf(word));
}

/// A link as a change line writes it: a drive, "Internal", or "code 7".
QString changedLinkText(std::uint8_t code) {
    // driveText would write a code that is no link target as a number, so the internal style's
    // code is let through here to read "Internal".
    if (isLinkTarget(code) || code == link::kInternalStyle) {
        return linkCodeText(code);
    }
    return driveText(code);
}

QString valueText(FieldId field, std::uint8_t value) {
    if (const auto band = bandOfField(field)) {
        return equalizerValueText(*band, value);
    }
    return changedLinkText(value);
}

/// "L-Freq 200Hz -> 400Hz".
QString changeText(const FieldChange& change) {
    const FieldId field = change.address.field;
    // One arg() call fills the three places in a single pass, so a "%2" within an inserted text
    // stays as it is.
    return translated(FieldWord::Change)
        .arg(fieldPhrase(field), valueText(field, change.oldValue),
             valueText(field, change.newValue));
}

// The index alone is not enough: a record and a Disk Link Style may both have index 3.
bool sameHolder(const FieldAddress& a, const FieldAddress& b) {
    return fieldRow(a.field).place == fieldRow(b.field).place && a.index == b.index;
}

} // namespace

QString equalizerValueText(EqBand band, std::uint8_t byte) {
    const auto position = equalizerPositionOfByte(band, byte);
    if (!position) {
        return translated(FieldWord::NoEntry).arg(byte);
    }
    return QString::fromStdString(equalizerEntries(band)[static_cast<std::size_t>(*position)]);
}

QString fieldTitle(FieldId field) {
    return fieldWord(fieldRow(field).title);
}

QStringList columnTitles(FieldColumns columns) {
    QStringList titles;
    for (const FieldColumn& column : columns) {
        titles << (column.ownTitle.empty() ? fieldTitle(column.field) : fieldWord(column.ownTitle));
    }
    return titles;
}

QString fieldPhrase(FieldId field) {
    return fieldWord(fieldRow(field).phrase);
}

QString holderText(const FieldAddress& address) {
    if (fieldRow(address.field).place == FieldPlace::Record) {
        return QString::fromStdString(groupLabels().at(address.index));
    }
    // The index counts from 0 and the text from 1: index 11 reads "Disk Link Style 12".
    return QCoreApplication::translate(kWordsContext, diskLinkStyleNumbered())
        .arg(address.index + 1);
}

QStringList changeLines(const std::vector<FieldChange>& changes) {
    QStringList lines;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Only neighbours are compared, so the changes should come grouped by holder; one that
        // returns later starts a second line. The test of i also guards lines.back() on the first
        // pass.
        if (i > 0 && sameHolder(changes[i - 1].address, changes[i].address)) {
            lines.back() += QStringLiteral(", ") + changeText(changes[i]);
        } else {
            lines << holderText(changes[i].address) + QLatin1Char(' ') + changeText(changes[i]);
        }
    }
    return lines;
}

} // namespace relinkor::ui
