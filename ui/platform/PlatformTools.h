#pragma once
// Everything a window asks of the platform: file dialogs, the folder
// browser, message boxes and questions. Windows take a PlatformTools& so that tests can
// script the answers and never block on a dialog.

#include <QString>
#include <QStringList>
#include <optional>

class QMessageBox;
class QWidget;

namespace relinkor::ui {

/// The standard icon of a message box. The program's fixed reports (the
/// edits' done messages, the copy counts, "File created!") have none; its
/// other messages carry the one that fits.
enum class MessageIcon {
    None,
    Information, // a report of what was done
    Warning,     // a refusal or a failure
};

/// What an open dialog accepts: an existing file, or also a name that no
/// longer names one (a file to rescue from its backups).
enum class OpenChoice {
    Existing,
    MayBeGone,
};

class PlatformTools {
public:
    virtual ~PlatformTools() = default;

    /// The application's title, the caption of every message box.
    static QString applicationTitle() { return QStringLiteral("Zarnu Relinkor"); }

    /// Shows an open dialog with `filter` (Qt syntax, "Name (*.ext);;...")
    /// and an empty file name, titled `title` ("": the dialog's own, "Open"),
    /// accepting what `choice` says; returns the chosen path, or "" when
    /// cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter,
                                 const QString& title = QString(),
                                 OpenChoice choice = OpenChoice::Existing) = 0;

    /// Shows a save dialog with `filter`, showing `folder` ("": the dialog's
    /// own choice) with `name` filled in ("": an empty name); returns the
    /// chosen path, or "" when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& filter,
                                 const QString& folder = QString(),
                                 const QString& name = QString()) = 0;

    /// Shows a folder browser that offers folders only; returns the chosen
    /// folder, or "" when cancelled.
    virtual QString existingFolder(QWidget* parent, const QString& title) = 0;

    /// Shows a modal message box: one OK button, `icon`, the application's
    /// title as caption. Returns when it is dismissed.
    virtual void showMessage(QWidget* parent, const QString& text,
                             MessageIcon icon = MessageIcon::None) = 0;

    /// As showMessage, with `details` behind the box's button for details.
    virtual void showMessageWithDetails(QWidget* parent, const QString& text,
                                        const QString& details) = 0;

    /// Shows a modal question with two buttons, `accept` and `reject`, the
    /// question icon and the application's title as caption; `reject` is the default
    /// button and answers Escape and the close box. True when `accept` was
    /// chosen.
    virtual bool ask(QWidget* parent, const QString& text, const QString& accept,
                     const QString& reject) = 0;

    /// As ask, with `details` behind the box's button for details ("": none).
    virtual bool askWithDetails(QWidget* parent, const QString& text, const QString& details,
                                const QString& accept, const QString& reject) = 0;

    /// Shows a modal question with a button for each of `answers`, in their
    /// order, the question icon and the application's title as caption;
    /// `answers[cancel]` is the default button and answers Escape and the
    /// close box. Returns the index of the answer chosen.
    virtual int choose(QWidget* parent, const QString& text, const QStringList& answers,
                       int cancel) = 0;

    /// Shows a modal box that asks for a line of text, `label` above it and
    /// `text` filled in; returns the text, or nothing when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& label,
                                           const QString& text) = 0;
};

/// Makes `box` wide enough for its whole title beside the title bar's
/// buttons, however short its text.
void keepTitleWhole(QMessageBox& box);

/// The real dialogs: QFileDialog and QMessageBox.
class QtPlatformTools : public PlatformTools {
public:
    QString openFileName(QWidget* parent, const QString& filter, const QString& title = QString(),
                         OpenChoice choice = OpenChoice::Existing) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& folder = QString(),
                         const QString& name = QString()) override;
    QString existingFolder(QWidget* parent, const QString& title) override;
    void showMessage(QWidget* parent, const QString& text,
                     MessageIcon icon = MessageIcon::None) override;
    void showMessageWithDetails(QWidget* parent, const QString& text,
                                const QString& details) override;
    bool ask(QWidget* parent, const QString& text, const QString& accept,
             const QString& reject) override;
    bool askWithDetails(QWidget* parent, const QString& text, const QString& details,
                        const QString& accept, const QString& reject) override;
    int choose(QWidget* parent, const QString& text, const QStringList& answers,
               int cancel) override;
    std::optional<QString> askText(QWidget* parent, const QString& label,
                                   const QString& text) override;
};

} // namespace relinkor::ui
