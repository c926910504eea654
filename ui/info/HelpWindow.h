#pragma once
// frmHelp: one page of help text, read-only, scrolled and selectable. Modeless
// and without an owner; closed with its close box.

#include <QWidget>

namespace relinkor::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
};

} // namespace relinkor::ui
