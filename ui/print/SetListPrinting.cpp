/*
 * Runs the three menu entries that print, preview or export a window's set list. Each run takes a
 * fresh job from the window's source, lets the user choose a printer or file name, and hands the
 * job on to be drawn. Printing and preview share one painting step that also guards prints to a
 * file, while the export goes straight to the PDF writer. Failures of the drawing or saving end as
 * a message to the user.
 */
#include "ui/print/SetListPrinting.h"

#include "export/ExportError.h"
#include "ui/platform/PathConversion.h"
#include "ui/platform/PlatformTools.h"
#include "ui/print/PrintDialogs.h"
#include "ui/print/SetListPainter.h"
#include "ui/print/SetListPdf.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/translation/EditTexts.h"
#include "ui/translation/ErrorTexts.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPrinter>
#include <QWidget>

namespace relinkor::ui {

namespace {

QAction* makeEntry(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    // With the default role, Qt on macOS may move an entry to the application menu because of its
    // caption; NoRole keeps it where the window put it.
    action->setMenuRole(QAction::NoRole);
    action->setEnabled(false);
    return action;
}

// Adds ".pdf" where the chosen name has no suffix: "gig" becomes "gig.pdf", while "gig.txt" is
// kept as typed.
QString pdfPathFrom(const QString& chosen) {
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
}

/// Where the PDF's save dialog begins: the folder of the last PDF while it
/// is there, else the folder of the open file `upsFile`.
QString pdfFolderFor(const QString& upsFile) {
    const QString last = programSettings().value(settingsKey::kPdfFolder).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QFileInfo(upsFile).absolutePath();
}

/// The name the save dialog offers: the open file's, as a PDF ("gig.pdf").
QString pdfNameFor(const QString& upsFile) {
    // completeBaseName drops the last suffix alone, so "gig.old.ups" is offered as "gig.old.pdf".
    return QFileInfo(upsFile).completeBaseName() + QStringLiteral(".pdf");
}

} // namespace

// dialogs_ is taken from ownDialogs_, so ownDialogs_ must stay declared before it in the class.
// The entries are children of this object and go with it, as it goes with `window`.
SetListPrinting::SetListPrinting(PlatformTools& platform, QWidget* window, Source source)
    : QObject(window), platform_(platform), window_(window), source_(std::move(source)),
      ownDialogs_(std::make_unique<QtPrintDialogs>()), dialogs_(ownDialogs_.get()),
      printAction_(makeEntry(this, "PrintSetList", tr("&Print..."))),
      previewAction_(makeEntry(this, "PreviewSetList", tr("Print Pre&view..."))),
      pdfAction_(makeEntry(this, "ExportSetListPdf", tr("Export as P&DF..."))) {
    setObjectName(QStringLiteral("setListPrinting"));
    printAction_->setShortcut(QKeySequence::Print);
    connect(printAction_, &QAction::triggered, this, &SetListPrinting::print);
    connect(previewAction_, &QAction::triggered, this, &SetListPrinting::preview);
    connect(pdfAction_, &QAction::triggered, this, &SetListPrinting::exportPdf);
}

// Defined here because the header only declares PrintDialogs, and the unique_ptr needs the whole
// type to delete it.
SetListPrinting::~SetListPrinting() = default;

QList<QAction*> SetListPrinting::actions() const {
    return {printAction_, previewAction_, pdfAction_};
}

void SetListPrinting::setAvailable(bool available) {
    for (QAction* action : actions()) {
        action->setEnabled(available);
    }
}

QString SetListPrinting::printedDate() {
    return QDate::currentDate().toString(Qt::ISODate);
}

void SetListPrinting::print() {
    // Taken before the dialog opens, so the list printed is the one the window had when the entry
    // was chosen.
    const SetListJob job = source_();
    QPrinter printer(QPrinter::HighResolution);
    setUpSetListPage(printer);
    printer.setDocName(QString::fromStdString(job.list.title));
    if (!dialogs_->choosePrinter(window_, printer)) {
        return;
    }
    paintOrReport(job, printer);
}

void SetListPrinting::preview() {
    const SetListJob job = source_();
    QPrinter printer(QPrinter::HighResolution);
    setUpSetListPage(printer);
    printer.setDocName(QString::fromStdString(job.list.title));
    // The callback holds `job` by reference, so it must not be called after preview() returns. It
    // may run more than once, each time with the same job.
    dialogs_->showPreview(window_, printer,
                          [this, &job](QPrinter& target) { paintOrReport(job, target); });
}

void SetListPrinting::exportPdf() {
    const SetListJob job = source_();
    const QString chosen = platform_.saveFileName(
        window_, pdfFilter(), pdfFolderFor(job.upsFilePath), pdfNameFor(job.upsFilePath));
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = pdfPathFrom(chosen);
    try {
        saveSetListPdf(job.list, toFsPath(path), toFsPath(job.upsFilePath));
    } catch (const std::exception& error) {
        platform_.showMessage(window_, errorText(error));
        return;
    }
    // Reached after a successful save only, so a cancelled or failed export leaves the remembered
    // folder alone.
    programSettings().setValue(settingsKey::kPdfFolder, QFileInfo(path).absolutePath());
    platform_.showMessage(window_, tr("Set list saved as %1").arg(QFileInfo(path).fileName()),
                          MessageIcon::Information);
}

// Catches here because print() and preview() run from Qt signals, which exceptions must not pass
// through. The ExportError handler must come first: the general one would put "Cannot print the
// set list" before a message that already names the file.
void SetListPrinting::paintOrReport(const SetListJob& job, QPrinter& printer) {
    try {
        printSetList(job.list, printer, toFsPath(job.upsFilePath));
    } catch (const ExportError& error) {
        // the file printed to was refused or could not be written: the
        // message names it
        platform_.showMessage(window_, errorText(error));
    } catch (const std::exception& error) {
        platform_.showMessage(window_, tr("Cannot print the set list: %1.").arg(errorText(error)));
    }
}

} // namespace relinkor::ui
