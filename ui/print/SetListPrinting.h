#pragma once
// The three ways a window puts its set list on paper: "Print...",
// "Print Preview..." and "Export as PDF...", as menu entries that a window
// adds where it likes. What is printed comes from the window each time.

#include "core/setlist/SetList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QWidget;

namespace relinkor::ui {

class PlatformTools;
class PrintDialogs;

/// What a window prints: its set list and the UPS file it shows.
struct SetListJob {
    SetList list;
    QString upsFilePath; // the open file, which a PDF never replaces
};

class SetListPrinting : public QObject {
    Q_OBJECT
public:
    using Source = std::function<SetListJob()>;

    /// Entries for `window`, whose set list `source` gives at the time of
    /// printing. Disabled until setAvailable(true).
    SetListPrinting(PlatformTools& platform, QWidget* window, Source source);
    ~SetListPrinting() override;

    /// The three entries, in menu order: "Print..." (Ctrl+P),
    /// "Print Preview...", "Export as PDF...", with access keys as every
    /// entry the program adds.
    QList<QAction*> actions() const;

    /// Enables the entries (a file is open) or disables them.
    void setAvailable(bool available);

    /// The print dialog and the preview used from now on (the tests' own).
    void setPrintDialogs(PrintDialogs& dialogs) { dialogs_ = &dialogs; }

    /// The date a set list says it was printed: today, as 2026-12-31.
    static QString printedDate();

    static QString pdfFilter() { return tr("PDF files (*.pdf)"); }

    void print();
    void preview();
    /// Asks where to save the PDF, beginning in the folder of the last one
    /// (else the open file's) with the open file's name as a PDF ("gig.pdf"),
    /// and says "Set list saved as gig.pdf" once it is saved.
    void exportPdf();

private:
    /// Paints the job on `printer`, a print to a file under the UPS file
    /// guard, and shows what failed.
    void paintOrReport(const SetListJob& job, QPrinter& printer);

    PlatformTools& platform_;
    QWidget* window_;
    Source source_;
    std::unique_ptr<PrintDialogs> ownDialogs_;
    PrintDialogs* dialogs_;
    QAction* printAction_;
    QAction* previewAction_;
    QAction* pdfAction_;
};

} // namespace relinkor::ui
