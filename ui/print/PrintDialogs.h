#pragma once
// The platform's print dialog and the print preview, behind one interface
// that the widget tests replace with scripted answers.

#include <functional>

class QPrinter;
class QWidget;

namespace relinkor::ui {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    /// Shows the print dialog for `printer`; true when the user chose to print.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    /// Shows the print preview of `printer`'s pages, drawn by `paint` (and
    /// drawn again on the chosen printer when the user prints from it).
    virtual void showPreview(QWidget* parent, QPrinter& printer,
                             const std::function<void(QPrinter&)>& paint) = 0;
};

/// The real dialogs: QPrintDialog and QPrintPreviewDialog.
class QtPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void showPreview(QWidget* parent, QPrinter& printer,
                     const std::function<void(QPrinter&)>& paint) override;
};

} // namespace relinkor::ui
