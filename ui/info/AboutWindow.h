#pragma once
// frmAbout: names the program, its version and what it does. Modeless and
// without an owner; OK, Enter and Escape close it.

#include "ui/info/AboutLayout.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace relinkor::ui {

class WindowStyle;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    /// Opens centred over `over` when given.
    explicit AboutWindow(const QWidget* over = nullptr);

    /// The factor by which the design grew so that every caption fits the
    /// font in use.
    double layoutScale() const { return scale_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void okClicked();
    QLabel* addLabel(const char* objectName, const char* text, bool blackText);
    QWidget* addLine(int index, const QColor& colour);
    void applyLayout(double scale);
    bool fitsAt(double scale);

    WindowStyle* style_ = nullptr;
    double scale_ = 1.0;
    QPushButton* okButton_ = nullptr;
    QLabel* iconLabel_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* credit_ = nullptr;
    QWidget* shadowLine_ = nullptr;
    QWidget* lightLine_ = nullptr;
};

} // namespace relinkor::ui
