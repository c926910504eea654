/*
 * Puts a set list built by the core into the user's language. translatedSetList works on its own
 * copy: it replaces the title, the headings of bank sections and the cells of two link columns,
 * and leaves the other cells as they came. The title is made anew from the file name, the date and
 * the choice, so these must be the ones the list was built with.
 */
#include "ui/translation/SetListTexts.h"

#include "core/format/UpsLayout.h"
#include "core/view/PrintableText.h"
#include "core/words/SetListWords.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>

namespace relinkor::ui {

namespace {

QString translated(SetListText text) {
    return QCoreApplication::translate(kSetListContext, setListTextOf(text));
}

QString printable(const std::string& text) {
    return QString::fromStdString(printableText(text));
}

/// "'ballad'", "only those that make it mixed", or both.
QString filterDescription(const SetListChoice& choice) {
    QStringList parts;
    // An empty filter text is left out only when the mixed condition can stand in its place; with
    // neither, the description is an empty pair of quotes.
    if (!choice.filterText.empty() || !choice.onlyMakesMixed) {
        parts << QStringLiteral("'") + printable(choice.filterText) + QStringLiteral("'");
    }
    if (choice.onlyMakesMixed) {
        parts << translated(SetListText::OnlyMakesMixed);
    }
    return parts.join(QStringLiteral(", "));
}

QString bankHeading(std::size_t bank) {
    // Banks count from 0, so 0 gives "A" and 2 gives "C"; past 25 the result is no longer a
    // letter.
    return translated(SetListText::Bank).arg(QChar(char16_t(u'A' + bank)));
}

} // namespace

QString setListScope(const SetListChoice& choice) {
    switch (choice.scope) {
    case SetListChoice::Scope::All:
        return {};
    case SetListChoice::Scope::Filtered:
        return translated(SetListText::Filtered)
            .arg(filterDescription(choice))
            .arg(choice.records.size())
            .arg(layout::kRecordCount);
    case SetListChoice::Scope::Selected:
        break;
    }
    return countedText(kSetListContext, selectedMemoriesCount(), choice.records.size());
}

QString setListTitle(const QString& fileName, const QString& printedDate,
                     const SetListChoice& choice) {
    QString title =
        translated(SetListText::Title).arg(printable(fileName.toStdString()), printedDate);
    // An empty scope means all the memories, and the title then ends without a trailing space.
    if (const QString scope = setListScope(choice); !scope.isEmpty()) {
        title += QLatin1Char(' ') + scope;
    }
    return title;
}

QString setListColumnText(SetListColumn column) {
    // The column's enum value is its place in kSetListColumns, so the two must keep the same
    // order.
    return columnTitles(kSetListColumns).at(static_cast<qsizetype>(column));
}

SetList translatedSetList(SetList list, const QString& fileName, const QString& printedDate,
                          const SetListChoice& choice) {
    list.title = setListTitle(fileName, printedDate, choice).toStdString();
    for (SetListSection& section : list.sections) {
        // A section without a bank keeps the heading the core gave it.
        if (section.bank) {
            section.heading = bankHeading(*section.bank).toStdString();
        }
        for (SetListRow& row : section.rows) {
            for (SetListColumn column : {SetListColumn::StyleLink, SetListColumn::MidiLink}) {
                const auto at = static_cast<std::size_t>(column);
                // The text is made from the cell's facts, not from the core's English words. One
                // index serves cells and facts, so both must follow the order of SetListColumn.
                row.cells[at] = linkCellText(row.facts[at]).toStdString();
            }
        }
    }
    return list;
}

} // namespace relinkor::ui
