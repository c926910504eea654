#include "ui/translation/SetListTexts.h"

#include "core/format/UpsLayout.h"
#include "core/view/PrintableText.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>

namespace relinkor::ui {

namespace {

constexpr std::size_t kBankSize = layout::kRecordCount / 3;

QString printable(const std::string& text) {
    return QString::fromStdString(printableText(text));
}

/// "'ballad'", "only those that make it mixed", or both.
QString filterDescription(const SetListChoice& choice) {
    QStringList parts;
    if (!choice.filterText.empty() || !choice.onlyMakesMixed) {
        parts << QStringLiteral("'") + printable(choice.filterText) + QStringLiteral("'");
    }
    if (choice.onlyMakesMixed) {
        parts << QCoreApplication::translate("relinkor::ui::SetListTexts",
                                             "only those that make it mixed");
    }
    return parts.join(QStringLiteral(", "));
}

QString bankHeading(std::size_t record) {
    return QCoreApplication::translate("relinkor::ui::SetListTexts", "Bank %1")
        .arg(QChar(char16_t(u'A' + record / kBankSize)));
}

} // namespace

QString setListScope(const SetListChoice& choice) {
    switch (choice.scope) {
    case SetListChoice::Scope::All:
        return {};
    case SetListChoice::Scope::Filtered:
        return QCoreApplication::translate("relinkor::ui::SetListTexts",
                                           "(filtered: %1, %2 of %3 memories)")
            .arg(filterDescription(choice))
            .arg(choice.records.size())
            .arg(layout::kRecordCount);
    case SetListChoice::Scope::Selected:
        break;
    }
    return countedText("relinkor::ui::SetListTexts",
                       QT_TRANSLATE_NOOP("relinkor::ui::SetListTexts", "(1 selected memory)"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::SetListTexts", "(%n selected memories)"),
                       choice.records.size());
}

QString setListTitle(const QString& fileName, const QString& printedDate,
                     const SetListChoice& choice) {
    QString title =
        QCoreApplication::translate("relinkor::ui::SetListTexts", "%1 \u2014 printed %2")
            .arg(printable(fileName.toStdString()), printedDate);
    if (const QString scope = setListScope(choice); !scope.isEmpty()) {
        title += QLatin1Char(' ') + scope;
    }
    return title;
}

QString setListColumnText(SetListColumn column) {
    return columnTitles(kSetListColumns).at(static_cast<qsizetype>(column));
}

SetList translatedSetList(SetList list, const QString& fileName, const QString& printedDate,
                          const SetListChoice& choice) {
    list.title = setListTitle(fileName, printedDate, choice).toStdString();
    for (SetListSection& section : list.sections) {
        if (section.isBank() && !section.rows.empty()) {
            section.heading = bankHeading(section.rows.front().record).toStdString();
        }
        for (SetListRow& row : section.rows) {
            for (SetListColumn column : {SetListColumn::StyleLink, SetListColumn::MidiLink}) {
                const auto at = static_cast<std::size_t>(column);
                row.cells[at] = linkCellText(row.facts[at]).toStdString();
            }
        }
    }
    return list;
}

} // namespace relinkor::ui
