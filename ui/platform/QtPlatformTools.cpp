#include "ui/platform/PlatformTools.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace relinkor::ui {

namespace {

/// The extension of the filter's first pattern ("xlsx" for "Name (*.xlsx)"),
/// or "" when it has none.
QString firstExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    return pattern.match(filter).captured(1);
}

QMessageBox::Icon standardIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Every text of the program's boxes is plain: names read from a UPS file or
/// a path could otherwise be taken for markup ("<b>" shown bold, a link made).
void prepareBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    keepTitleWhole(box);
}

} // namespace

void keepTitleWhole(QMessageBox& box) {
    // A box with a short text ("File created!") is as narrow as its text;
    // the window manager then cuts its title. Room for the title and the
    // title bar's buttons, which are about three lines of text high each.
    const QFontMetrics metrics(box.font());
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

QString QtPlatformTools::openFileName(QWidget* parent, const QString& filter, const QString& title,
                                      OpenChoice choice) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(choice == OpenChoice::MayBeGone ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString QtPlatformTools::saveFileName(QWidget* parent, const QString& filter, const QString& folder,
                                      const QString& name) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!name.isEmpty()) {
        dialog.selectFile(name);
    }
    // A name typed without an extension gets the filter's, before the dialog
    // asks whether to replace an existing file of that name.
    dialog.setDefaultSuffix(firstExtension(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString QtPlatformTools::existingFolder(QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

std::optional<QString> QtPlatformTools::askText(QWidget* parent, const QString& label,
                                                const QString& text) {
    bool accepted = false;
    QString answer = QInputDialog::getText(parent, applicationTitle(), label, QLineEdit::Normal,
                                           text, &accepted);
    return accepted ? std::optional<QString>(answer) : std::nullopt;
}

void QtPlatformTools::showMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(standardIcon(icon), applicationTitle(), text, QMessageBox::Ok, parent);
    prepareBox(box);
    box.exec();
}

void QtPlatformTools::showMessageWithDetails(QWidget* parent, const QString& text,
                                             const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    prepareBox(box);
    box.exec();
}

bool QtPlatformTools::ask(QWidget* parent, const QString& text, const QString& accept,
                          const QString& reject) {
    return askWithDetails(parent, text, QString(), accept, reject);
}

bool QtPlatformTools::askWithDetails(QWidget* parent, const QString& text, const QString& details,
                                     const QString& accept, const QString& reject) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, parent);
    box.setDetailedText(details);
    prepareBox(box);
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int QtPlatformTools::choose(QWidget* parent, const QString& text, const QStringList& answers,
                            int cancel) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, parent);
    prepareBox(box);
    QList<QPushButton*> buttons;
    for (int at = 0; at < answers.size(); ++at) {
        buttons << box.addButton(answers.at(at),
                                 at == cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (cancel >= 0 && cancel < buttons.size()) {
        box.setDefaultButton(buttons.at(cancel));
        box.setEscapeButton(buttons.at(cancel));
    }
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? cancel : static_cast<int>(chosen);
}

} // namespace relinkor::ui
