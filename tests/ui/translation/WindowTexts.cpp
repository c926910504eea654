/*
 * Reads the texts out of live widgets, actions and item models into flat lists of place and text.
 * The collectors at the end build their own program windows, bring them into a state and pass them
 * to textsOf(), which reads the window, its descendants and its actions; two of them then append
 * what the scripted dialogs recorded. The failure sentences need no window and are made straight
 * from error values. Empty and repeated texts stay in the lists, so a caller that wants neither
 * has to filter them.
 */
#include "tests/ui/translation/WindowTexts.h"

#include "core/errors/Error.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/windows/ProgramWindows.h"
#include "ui/translation/ErrorTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <array>

namespace relinkor::testing {

namespace {

// Rich text is reduced to what a reader sees: "<b>Note</b>" becomes "Note". For AutoText the
// decision is made with Qt::mightBeRichText(). Plain text must not take the HTML path, which would
// collapse its line breaks and swallow anything that looks like a tag.
QString plainText(const QLabel& label) {
    if (label.textFormat() == Qt::PlainText ||
        (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()))) {
        return label.text();
    }
    return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
}

// Walks the model depth first; an invalid `parent` stands for the root. For each cell it takes the
// text and what a tooltip or a screen reader adds, and a role without data gives an empty text.
// Rows scrolled out of sight are included, because the model is asked and not the view.
void addItemTexts(const QAbstractItemModel& model, const QModelIndex& parent, const QString& where,
                  QList<Shown>& shown) {
    static constexpr std::array kRoles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                       Qt::AccessibleDescriptionRole};
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (int role : kRoles) {
                shown.push_back({where, model.data(index, role).toString()});
            }
            // By Qt's convention children hang from column 0, so only that cell is followed. They
            // are listed right after it, before the other columns of their row.
            if (column == 0) {
                addItemTexts(model, index, where, shown);
            }
        }
    }
}

void addHeaderTexts(const QAbstractItemModel& model, const QString& where, QList<Shown>& shown) {
    // The count of 0 for the vertical header skips its loop, so row headers are not collected.
    for (const auto& [orientation, count] :
         {std::pair{Qt::Horizontal, model.columnCount()}, std::pair{Qt::Vertical, 0}}) {
        for (int section = 0; section < count; ++section) {
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                shown.push_back({where, model.headerData(section, orientation, role).toString()});
            }
        }
    }
}

/// Every text `widget` itself shows or tells a screen reader.
void addOwnTexts(const QWidget& widget, const QString& where, QList<Shown>& shown) {
    for (const QString& text : {widget.toolTip(), widget.statusTip(), widget.whatsThis(),
                                widget.accessibleName(), widget.accessibleDescription()}) {
        shown.push_back({where, text});
    }
    // A title is displayed only by a widget that is a window, so that of an embedded widget is
    // left out.
    if (widget.isWindow()) {
        shown.push_back({where, widget.windowTitle()});
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        shown.push_back({where, plainText(*label)});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        shown.push_back({where, button->text()});
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        shown.push_back({where, frame->title()});
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        shown.push_back({where, line->text()});
        shown.push_back({where, line->placeholderText()});
    } else if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        shown.push_back({where, text->toPlainText()});
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        shown.push_back({where, plain->toPlainText()});
    } else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            shown.push_back({where, list->itemText(i)});
            shown.push_back({where, list->itemData(i, Qt::ToolTipRole).toString()});
        }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        // The tabs of a QTabWidget are read here too, since its tab bar is a child widget that
        // textsOf() visits by itself.
        for (int i = 0; i < tabs->count(); ++i) {
            shown.push_back({where, tabs->tabText(i)});
            shown.push_back({where, tabs->tabToolTip(i)});
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        // A view may have no model yet, and both calls below dereference it.
        if (view->model() != nullptr && qobject_cast<const QComboBox*>(view->parent()) == nullptr) {
            addHeaderTexts(*view->model(), where, shown);
            addItemTexts(*view->model(), {}, where, shown);
        }
    }
}

/// What the program asked and told through its dialogs.
QList<Shown> dialogTextsOf(const ScriptedPlatformTools& platform) {
    QList<Shown> shown;
    // The array size has to match the entries. With fewer than 8 the rest would be null pointers,
    // which the loop below dereferences. Pointers are held so that the lists are not copied.
    const std::array<std::pair<const char*, const QStringList*>, 8> lists{{
        {"message", &platform.messages},
        {"message details", &platform.messageDetails},
        {"question", &platform.questions},
        {"question details", &platform.questionDetails},
        {"answers", &platform.answersOffered},
        {"open dialog", &platform.openTitles},
        {"file filter", &platform.filtersAsked},
        {"folder browser", &platform.foldersAsked},
    }};
    for (const auto& [kind, texts] : lists) {
        for (const QString& text : *texts) {
            shown.push_back({QLatin1String(kind), text});
        }
    }
    return shown;
}

// The callers treat nullptr differently: everyPreview() reports it as a text, while mixedFile()
// goes on without that window's texts.
QWidget* openWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

QList<Shown> textsOf(const QWidget& window, const QString& how) {
    QList<Shown> shown;
    const QString name = windowLabel(window) + QStringLiteral(" (") + how + QStringLiteral(")");
    addOwnTexts(window, name, shown);
    // The search is recursive and does not ask for visibility, so controls on a tab that is not in
    // front are collected as well.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        addOwnTexts(*widget, name + QLatin1Char(' ') + windowLabel(*widget), shown);
    }
    // Actions are not widgets, so the loop above misses them. An action without a tooltip of its
    // own returns one made from its text, which therefore appears twice.
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QString& text : {action->text(), action->toolTip(), action->statusTip()}) {
            shown.push_back({name + QStringLiteral(" action ") + action->objectName(), text});
        }
    }
    return shown;
}

QList<Shown> everyWindow(FileState state) {
    ProgramWindows program;
    QList<Shown> shown;
    program.visitEach([&](QWidget& window, const QString& how) { shown += textsOf(window, how); },
                      state);
    // The dialog texts are read after the visit, when the platform has recorded what was asked and
    // told on the way.
    return shown + dialogTextsOf(program.harness.platform);
}

QList<Shown> everyPreview() {
    ProgramWindows program;
    program.harness.action("OpenFrmMemories")->trigger();
    QWidget* memories = openWindow("frmMemories");
    if (memories == nullptr) {
        // The failure is returned as a text, so a comparison with the expected texts shows it
        // instead of a crash on the null window.
        return {{QStringLiteral("frmMemories"), QStringLiteral("not opened")}};
    }
    auto* choice = memories->findChild<QComboBox*>(QStringLiteral("previewChoice"));
    auto* table = memories->findChild<QTableView*>(QStringLiteral("memoriesTable"));
    QList<Shown> shown;
    // The first pass runs before this function selects any row, the second with all rows selected.
    // Both use the same place name, so with 3 previews the list holds 6 readings under 3 names.
    for (const bool selected : {false, true}) {
        if (selected) {
            table->selectAll();
        }
        for (int entry = 0; entry < choice->count(); ++entry) {
            choice->setCurrentIndex(entry);
            // Lets updates that were queued by the new choice take effect before the texts are
            // read.
            QCoreApplication::processEvents();
            shown += textsOf(*memories, QStringLiteral("preview ") + choice->currentText());
        }
    }
    return shown + dialogTextsOf(program.harness.platform);
}

QList<Shown> mixedFile() {
    ProgramWindows program;
    UpsFixture mixed;
    for (std::size_t record = 0; record < 12; ++record) {
        // Records 0 to 8 go to drive 5 and 9 to 11 to drive 3. The uneven split of 9 to 3 gives
        // the filter below a minority to show.
        const std::uint8_t drive = record < 9 ? 5 : 3;
        mixed.externalStyle(record, "STY" + std::to_string(record), drive);
        mixed.song(record, "SNG" + std::to_string(record), drive);
    }
    // The path has to be set before loadFile(), so that the mixed file is the one that gets
    // loaded.
    program.upsFile = program.harness.write("MIXED.UPS", mixed);
    program.loadFile();
    QList<Shown> shown = textsOf(program.harness.window, QStringLiteral("mixed"));
    program.harness.action("OpenFrmMemories")->trigger();
    if (QWidget* memories = openWindow("frmMemories")) {
        memories->findChild<QCheckBox*>(QStringLiteral("onlyMixed"))->setChecked(true);
        QCoreApplication::processEvents();
        shown += textsOf(*memories, QStringLiteral("only the mixed memories"));
    }
    return shown;
}

QList<Shown> everyFailure() {
    QList<Shown> shown;
    // Runs through the ids as numbers from 0 up to and including kLastErrorId, so a new id is
    // covered only if that constant keeps marking the highest one.
    for (int at = 0; at <= static_cast<int>(relinkor::kLastErrorId); ++at) {
        for (const relinkor::Written written :
             {relinkor::Written::NotSaid, relinkor::Written::Nothing, relinkor::Written::Part}) {
            // The values are fixed to keep the sentences the same in each run. The four numbers
            // differ, so a sentence that mixes up two of them reads differently.
            const relinkor::Error error(
                static_cast<relinkor::ErrorId>(at),
                {"/home/anna/GIG.UPS", "", "EIO", {"17", "18", "19", "20"}, "/home/anna/A.UPS"},
                written);
            shown.push_back({QStringLiteral("failure %1").arg(at), relinkor::ui::errorText(error)});
        }
    }
    return shown;
}

} // namespace relinkor::testing
