#pragma once
// frmHelp: one page of help text, read-only, scrolled and selectable. A
// modeless dialog without an owner, as large as its design or as the screen
// allows, resizable; closed with its close box or Escape.

#include <QDialog>

namespace relinkor::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    /// Opens beside `beside` when given, on its screen.
    explicit HelpWindow(const QWidget* beside = nullptr);
};

} // namespace relinkor::ui
