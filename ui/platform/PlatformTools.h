#pragma once
// Everything a window asks of the platform: file dialogs, the folder
// browser, message boxes and questions. Windows take a PlatformTools& so that tests can
// script the answers and never block on a dialog.

#include <QString>

class QWidget;

namespace relinkor::ui {

class PlatformTools {
public:
    virtual ~PlatformTools() = default;

    /// The application's title, the caption of every message box.
    static QString applicationTitle() { return QStringLiteral("Zarnu Relinkor"); }

    /// Shows an open dialog with `filter` (Qt syntax, "Name (*.ext);;...")
    /// and an empty file name; returns the chosen path, or "" when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;

    /// Shows a save dialog with `filter` and an empty file name; returns the
    /// chosen path, or "" when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;

    /// Shows a folder browser that offers folders only; returns the chosen
    /// folder, or "" when cancelled.
    virtual QString existingFolder(QWidget* parent, const QString& title) = 0;

    /// Shows a modal message box: one OK button, no icon, the application's
    /// title as caption. Returns when it is dismissed.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;

    /// As showMessage, with `details` behind the box's button for details.
    virtual void showMessageWithDetails(QWidget* parent, const QString& text,
                                        const QString& details) = 0;

    /// Shows a modal question with two buttons, `accept` and `reject`, no
    /// icon and the application's title as caption; `reject` is the default
    /// button and answers Escape and the close box. True when `accept` was
    /// chosen.
    virtual bool ask(QWidget* parent, const QString& text, const QString& accept,
                     const QString& reject) = 0;
};

/// The real dialogs: QFileDialog and QMessageBox.
class QtPlatformTools : public PlatformTools {
public:
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;
    QString existingFolder(QWidget* parent, const QString& title) override;
    void showMessage(QWidget* parent, const QString& text) override;
    void showMessageWithDetails(QWidget* parent, const QString& text,
                                const QString& details) override;
    bool ask(QWidget* parent, const QString& text, const QString& accept,
             const QString& reject) override;
};

} // namespace relinkor::ui
