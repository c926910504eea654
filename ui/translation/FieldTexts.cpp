#include "ui/translation/FieldTexts.h"

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/view/GroupLabels.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <array>

namespace relinkor::ui {

namespace {

struct FieldWords {
    FieldId field;
    const char* title;
    const char* phrase;
};

// clang-format off
constexpr std::array kWords{
    FieldWords{FieldId::Memory,              QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Memory"),      QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "memory")},
    FieldWords{FieldId::LowFreq,             QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "L-Freq"),      QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "L-Freq")},
    FieldWords{FieldId::LowGain,             QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "L-Gain"),      QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "L-Gain")},
    FieldWords{FieldId::HighFreq,            QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "H-Freq"),      QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "H-Freq")},
    FieldWords{FieldId::HighGain,            QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "H-Gain"),      QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "H-Gain")},
    FieldWords{FieldId::Tempo,               QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Tempo"),       QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "tempo")},
    FieldWords{FieldId::Style,               QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Style"),       QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "style name")},
    FieldWords{FieldId::Performance,         QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Performance"), QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "performance name")},
    FieldWords{FieldId::MidiLink,            QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Midi link"),   QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "midi link")},
    FieldWords{FieldId::StyleLink,           QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Style link"),  QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "style link")},
    FieldWords{FieldId::MidiSong,            QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Midi song"),   QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "song name")},
    FieldWords{FieldId::DiskLinkStyleNumber, QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "No."),         QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "number")},
    FieldWords{FieldId::DiskLinkStyleLink,   QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Link"),        QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "link")},
    FieldWords{FieldId::DiskLinkStyleName,   QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Style"),       QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "name")},
};
// clang-format on

constexpr bool wordsStandAtTheirFields() {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (fieldIndex(kWords[i].field) != i) {
            return false;
        }
    }
    return kWords.size() == kFields.size();
}
static_assert(wordsStandAtTheirFields(),
              "kWords gives every field its words, in the order of FieldId");

/// The titles lists give their columns of their own.
constexpr std::array kOwnTitles{QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Song"),
                                QT_TRANSLATE_NOOP("relinkor::ui::FieldTexts", "Group")};

QString ownTitleText(std::string_view title) {
    for (const char* own : kOwnTitles) {
        if (title == own) {
            return QCoreApplication::translate("relinkor::ui::FieldTexts", own);
        }
    }
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

const FieldWords& wordsOf(FieldId field) {
    return kWords.at(static_cast<std::size_t>(field));
}

QString translated(const char* text) {
    return QCoreApplication::translate("relinkor::ui::FieldTexts", text);
}

/// A link as a change line writes it: a drive, "Internal", or "code 7".
QString changedLinkText(std::uint8_t code) {
    if (isLinkTarget(code) || code == link::kInternalStyle) {
        return linkCodeText(code);
    }
    return QCoreApplication::translate("relinkor::ui::FieldTexts", "code %1").arg(code);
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
    return QCoreApplication::translate("relinkor::ui::FieldTexts", "%1 %2 -> %3")
        .arg(fieldPhrase(field), valueText(field, change.oldValue),
             valueText(field, change.newValue));
}

bool sameHolder(const FieldAddress& a, const FieldAddress& b) {
    return fieldRow(a.field).place == fieldRow(b.field).place && a.index == b.index;
}

} // namespace

QString equalizerValueText(EqBand band, std::uint8_t byte) {
    const auto position = equalizerPositionOfByte(band, byte);
    if (!position) {
        return QCoreApplication::translate("relinkor::ui::FieldTexts", "?(byte %1)").arg(byte);
    }
    return QString::fromStdString(equalizerEntries(band)[static_cast<std::size_t>(*position)]);
}

QString fieldTitle(FieldId field) {
    return translated(wordsOf(field).title);
}

QStringList columnTitles(FieldColumns columns) {
    QStringList titles;
    for (const FieldColumn& column : columns) {
        titles << (column.ownTitle.empty() ? fieldTitle(column.field)
                                           : ownTitleText(column.ownTitle));
    }
    return titles;
}

QString fieldPhrase(FieldId field) {
    return translated(wordsOf(field).phrase);
}

QString holderText(const FieldAddress& address) {
    if (fieldRow(address.field).place == FieldPlace::Record) {
        return QString::fromStdString(groupLabels().at(address.index));
    }
    return QCoreApplication::translate("relinkor::ui::FieldTexts", "Disk Link Style %1")
        .arg(address.index + 1);
}

QStringList changeLines(const std::vector<FieldChange>& changes) {
    QStringList lines;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0 && sameHolder(changes[i - 1].address, changes[i].address)) {
            lines.back() += QStringLiteral(", ") + changeText(changes[i]);
        } else {
            lines << holderText(changes[i].address) + QLatin1Char(' ') + changeText(changes[i]);
        }
    }
    return lines;
}

} // namespace relinkor::ui
