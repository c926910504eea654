#include "ui/translation/CompareTexts.h"

#include "core/view/GroupLabels.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <set>

namespace relinkor::ui {

namespace {

QString memories(std::size_t count) {
    return countedText("relinkor::ui::CompareTexts",
                       QT_TRANSLATE_NOOP("relinkor::ui::CompareTexts", "1 memory"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::CompareTexts", "%n memories"), count);
}

QString diskLinkStyles(std::size_t count) {
    return countedText("relinkor::ui::CompareTexts",
                       QT_TRANSLATE_NOOP("relinkor::ui::CompareTexts", "1 Disk Link Style"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::CompareTexts", "%n Disk Link Styles"),
                       count);
}

QString regionName(const ByteRegion& region) {
    const QString span =
        QCoreApplication::translate("relinkor::ui::CompareTexts", "bytes %1\u2013%2")
            .arg(region.first)
            .arg(region.end - 1);
    switch (region.kind) {
    case RegionKind::Signature:
        return QCoreApplication::translate("relinkor::ui::CompareTexts", "%1 (signature)")
            .arg(span);
    case RegionKind::Gap:
        return span;
    case RegionKind::DiskLinkStyle:
        return QCoreApplication::translate("relinkor::ui::CompareTexts", "Disk Link Style %1")
            .arg(region.index + 1);
    case RegionKind::Record:
        return QCoreApplication::translate("relinkor::ui::CompareTexts", "record %1")
            .arg(QString::fromStdString(groupLabels().at(region.index)));
    case RegionKind::Tail:
        break;
    }
    return QCoreApplication::translate("relinkor::ui::CompareTexts", "bytes %1 to the end")
        .arg(region.first);
}

} // namespace

QString compareSummaryText(const UpsComparison& comparison) {
    if (comparison.same()) {
        return QCoreApplication::translate("relinkor::ui::CompareTexts", "The files are the same.");
    }
    const CompareCounts c = comparison.counts();
    QString fields = QCoreApplication::translate("relinkor::ui::CompareTexts",
                                                 "styles %1, midis %2, equalizer %3")
                         .arg(c.styles)
                         .arg(c.midis)
                         .arg(c.equalizer);
    if (c.performances > 0) {
        fields +=
            QCoreApplication::translate("relinkor::ui::CompareTexts", ", performance names %1")
                .arg(c.performances);
    }
    if (c.tempos > 0) {
        fields +=
            QCoreApplication::translate("relinkor::ui::CompareTexts", ", tempos %1").arg(c.tempos);
    }
    const QString differ =
        countedText("relinkor::ui::CompareTexts",
                    QT_TRANSLATE_NOOP("relinkor::ui::CompareTexts", "1 memory differs (%1)"),
                    QT_TRANSLATE_N_NOOP("relinkor::ui::CompareTexts", "%n memories differ (%1)"),
                    c.memories)
            .arg(fields);
    const QString otherBytes = countedText(
        "relinkor::ui::CompareTexts",
        QT_TRANSLATE_NOOP("relinkor::ui::CompareTexts", "1 other byte"),
        QT_TRANSLATE_N_NOOP("relinkor::ui::CompareTexts", "%n other bytes"), c.otherBytes);
    QString text = differ + QStringLiteral("; ") + diskLinkStyles(c.diskLinkStyles) +
                   QStringLiteral("; ") + otherBytes;
    if (comparison.lengthA != comparison.lengthB) {
        text += QCoreApplication::translate("relinkor::ui::CompareTexts", "; lengths %1 and %2")
                    .arg(comparison.lengthA)
                    .arg(comparison.lengthB);
    }
    return text;
}

QString regionDifferenceSentence(const RegionDifference& difference) {
    const RegionKind kind = difference.region.kind;
    const bool holdsFields = kind == RegionKind::Record || kind == RegionKind::DiskLinkStyle;
    const QString count =
        holdsFields
            ? countedText(
                  "relinkor::ui::CompareTexts",
                  QT_TRANSLATE_NOOP("relinkor::ui::CompareTexts", "1 other byte differs"),
                  QT_TRANSLATE_N_NOOP("relinkor::ui::CompareTexts", "%n other bytes differ"),
                  difference.count)
            : QCoreApplication::translate("relinkor::ui::CompareTexts", "%1 differ")
                  .arg(difference.count);
    return regionName(difference.region) + QStringLiteral(": ") + count;
}

QString skipSentence(const TakeOverSkip& skip) {
    const bool entry = fieldRow(skip.address.field).place == FieldPlace::DiskLinkStyle;
    QString why;
    switch (skip.reason) {
    case SkipReason::NamesDiffer:
        why = entry ? QCoreApplication::translate("relinkor::ui::CompareTexts",
                                                  "the two Disk Link Styles name other styles")
              : skip.address.field == FieldId::MidiLink
                  ? QCoreApplication::translate("relinkor::ui::CompareTexts",
                                                "the two memories name other songs")
                  : QCoreApplication::translate("relinkor::ui::CompareTexts",
                                                "the two memories name other styles");
        break;
    case SkipReason::InternalStyle:
        why = QCoreApplication::translate("relinkor::ui::CompareTexts", "its style is internal");
        break;
    case SkipReason::NoSong:
        why = QCoreApplication::translate("relinkor::ui::CompareTexts", "it has no song");
        break;
    case SkipReason::NotWritable:
        why = QCoreApplication::translate("relinkor::ui::CompareTexts",
                                          "the other file's value is none the program writes");
        break;
    }
    return holderText(skip.address) + QLatin1Char(' ') + fieldPhrase(skip.address.field) +
           QStringLiteral(": ") + why;
}

QString takeOverNameText(const std::string& sourceName, const std::vector<FieldChange>& fields) {
    std::set<std::size_t> records;
    std::set<std::size_t> entries;
    for (const FieldChange& field : fields) {
        (fieldRow(field.address.field).place == FieldPlace::Record ? records : entries)
            .insert(field.address.index);
    }
    QString name =
        QCoreApplication::translate("relinkor::ui::CompareTexts", "Take over from %1, %2")
            .arg(QString::fromStdString(sourceName), memories(records.size()));
    if (!entries.empty()) {
        name += QStringLiteral(", ") + diskLinkStyles(entries.size());
    }
    return name;
}

} // namespace relinkor::ui
