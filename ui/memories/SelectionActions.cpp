/*
 * Keeps a bar of buttons and a table's actions in step with the table's selection. A changed
 * selection and a call of follow() both lead to update(), which works out captions, enabled states
 * and tooltips from the selected records, the held table and the choices. A triggered action only
 * emits editRequested; the edit is left to whoever receives it. The table must have its model
 * before this object is made, because the constructor connects to the selection model that belongs
 * to it.
 */
#include "ui/memories/SelectionActions.h"

#include "core/edit/SelectionEdit.h"
#include "core/format/LinkCode.h"
#include "ui/layout/FlowLayout.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace relinkor::ui {

namespace {

using Kind = GlobalEdit::Kind;

/// The actions in the order they are shown, with their control names.
struct SelectionKind {
    Kind kind;
    const char* name;
};
// The position here is also the index into actions_, so both arrays must keep the same length.
constexpr std::array<SelectionKind, 3> kSelectionKinds{{
    {Kind::StyleRelink, "relinkSelectedStyles"},
    {Kind::MidiRelink, "relinkSelectedMidis"},
    {Kind::Equalizer, "equalizeSelected"},
}};

/// The record of a row of `table`'s model.
int recordOfRow(const QTableView& table, int row) {
    // An invalid index has row -1, which is why callers check the result before casting it to an
    // unsigned index.
    const QModelIndex index = table.model()->index(row, 0);
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(table.model());
    return proxy ? proxy->mapToSource(index).row() : index.row();
}

} // namespace

SelectionActions::SelectionActions(QTableView* table, QWidget* barParent)
    : QObject(table), table_(table) {
    bar_ = new QWidget(barParent);
    bar_->setObjectName(QStringLiteral("selectionBar"));
    // In as many rows as the window's width needs.
    auto* layout = new FlowLayout(bar_);

    selectLinked_ = new QToolButton(bar_);
    selectLinked_->setObjectName(QStringLiteral("selectLinkedTo"));
    selectLinked_->setText(tr("Select memories linked to..."));
    selectLinked_->setToolTip(
        tr("Selects the memories shown whose style or song is now on a drive"));
    selectLinked_->setPopupMode(QToolButton::InstantPopup);
    linkedMenu_ = new QMenu(selectLinked_);
    linkedMenu_->setObjectName(QStringLiteral("selectLinkedToMenu"));
    selectLinked_->setMenu(linkedMenu_);
    // Filled each time it opens, so the entries match the table last given to follow().
    connect(linkedMenu_, &QMenu::aboutToShow, this, &SelectionActions::fillLinkedMenu);
    layout->addWidget(selectLinked_);

    // Between the table's own actions (Copy) and these, a line in its menu.
    auto* separator = new QAction(table_);
    separator->setSeparator(true);
    table_->addAction(separator);
    for (std::size_t i = 0; i < kSelectionKinds.size(); ++i) {
        const SelectionKind& kind = kSelectionKinds[i];
        auto* action = new QAction(table_);
        action->setObjectName(QString::fromLatin1(kind.name));
        table_->addAction(action); // the table's context menu
        // The kind is captured by value because the lambda outlives the loop, while the records
        // are read at the moment of the click.
        connect(action, &QAction::triggered, this,
                [this, kind] { emit editRequested(kind.kind, selectedRecords()); });
        auto* button = new QToolButton(bar_);
        button->setObjectName(QString::fromLatin1(kind.name) + QStringLiteral("Button"));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The button takes its text, tooltip and enabled state from the action, so update() has
        // only the actions to change.
        button->setDefaultAction(action);
        layout->addWidget(button);
        actions_[i] = action;
    }

    // update() runs before the signal, so receivers find the captions and states already matching
    // the new selection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        update();
        emit selectionChanged();
    });
    update();
}

// Null for a kind that kSelectionKinds does not list.
QAction* SelectionActions::action(GlobalEdit::Kind kind) const {
    for (std::size_t i = 0; i < kSelectionKinds.size(); ++i) {
        if (kSelectionKinds[i].kind == kind) {
            return actions_[i];
        }
    }
    return nullptr;
}

// Empty while no table is held, even if rows are still selected in the view. selectedRows() counts
// a row only when all its columns are selected.
RecordSet SelectionActions::selectedRecords() const {
    RecordSet records;
    if (!shown_) {
        return records;
    }
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        const int record = recordOfRow(*table_, index.row());
        if (record >= 0 && static_cast<std::size_t>(record) < records.size()) {
            records.set(static_cast<std::size_t>(record));
        }
    }
    return records;
}

void SelectionActions::select(const RecordSet& records) {
    QAbstractItemModel* model = table_->model();
    QItemSelection selection;
    // Walks the view's rows, so a record hidden by the filter is passed over: for records 3 and 50
    // with 50 hidden, only the row of 3 is selected.
    for (int row = 0; row < model->rowCount(); ++row) {
        const int record = recordOfRow(*table_, row);
        if (record >= 0 && records.test(static_cast<std::size_t>(record))) {
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        }
    }
    // One call with the whole selection replaces the old one, so update() does not run again for
    // every row.
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
}

void SelectionActions::follow(const PerformanceTable* table, const EditChoices& choices) {
    if (table) {
        // Held by value, so the caller's table need not outlive this call.
        shown_ = *table;
    } else {
        shown_.reset();
    }
    choices_ = choices;
    update();
}

void SelectionActions::update() {
    const RecordSet records = selectedRecords();
    const std::size_t count = records.count();
    selectLinked_->setEnabled(shown_.has_value());
    for (std::size_t i = 0; i < kSelectionKinds.size(); ++i) {
        const Kind kind = kSelectionKinds[i].kind;
        QAction* action = actions_[i];
        action->setText(selectionActionText(kind, choices_, count));
        QString reason;
        // The order matters: without a table the count is 0 as well, so the missing file must be
        // tested first. A reason left empty is what enables the action.
        if (!shown_) {
            reason = noFileReason();
        } else if (count == 0) {
            reason = noSelectionReason();
        } else if (!selectionEdit(kind, choices_, records)) {
            reason = noEqualizerReason();
        }
        action->setEnabled(reason.isEmpty());
        action->setToolTip(reason.isEmpty() ? action->text() + tr("; asks first") : reason);
    }
    // The captions' widths decide how many rows the buttons take: lay the
    // bar and what holds it out again now, not one event later, so that the
    // window never shows a button beyond its bar.
    for (QWidget* holder = bar_; holder && bar_->isVisible(); holder = holder->parentWidget()) {
        // Works outwards from the bar and stops after its window; a holder without a layout is
        // passed over. Nothing is done while the bar is hidden.
        if (holder->layout()) {
            holder->layout()->activate();
        }
        if (holder->isWindow()) {
            break;
        }
    }
}

void SelectionActions::fillLinkedMenu() {
    // Also deletes the entries of the last opening, which the menu owns, so they do not pile up.
    linkedMenu_->clear();
    if (!shown_) {
        return;
    }
    // %1 takes the drive and %2 the count, as in "Styles on ID3: 12 memories".
    for (const auto& [link, what, name] :
         {std::tuple{ScopedLink::Style, tr("Styles on %1: %2"), "Styles"},
          std::tuple{ScopedLink::Midi, tr("Songs on %1: %2"), "Songs"}}) {
        for (const LinkTarget& target : linkTargets()) {
            // Looks through the whole held table, so the count includes rows the filter hides;
            // drives without a match get no entry.
            const RecordSet records = recordsLinkedTo(*shown_, link, target.code);
            if (records.none()) {
                continue;
            }
            QAction* entry = linkedMenu_->addAction(
                what.arg(linkCodeText(target.code),
                         records.count() == 1
                             ? tr("1 memory")
                             : tr("%n memories", nullptr, static_cast<int>(records.count()))));
            // Built from untranslated parts, so the name is the same in every language. The size
            // is passed along, so no terminating zero is relied on.
            entry->setObjectName(
                QStringLiteral("select%1On%2")
                    .arg(QLatin1String(name),
                         QString::fromLatin1(target.name.data(),
                                             static_cast<int>(target.name.size()))));
            // The entry keeps its own copy of the records found when the menu was filled.
            connect(entry, &QAction::triggered, this, [this, records] { select(records); });
        }
        linkedMenu_->addSeparator();
    }
}

} // namespace relinkor::ui
