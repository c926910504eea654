#pragma once
// frmAbout: names the program, its version and what it does. Modeless and
// without an owner; OK, Enter and Escape close it.

#include "ui/info/AboutLayout.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace relinkor::ui {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
    QLabel* addLabel(const char* objectName, const char* text, bool blackText);
    void addLine(int index, const about::Line& where, const QColor& colour, double scale);

    QPushButton* cmdOK_ = nullptr;
};

} // namespace relinkor::ui
