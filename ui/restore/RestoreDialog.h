#pragma once
// "Restore from backup...": the backups of the open UPS file, newest first,
// as a table: each with the date and time it was made (local, in the user's
// locale: ui/restore/BackupTimes), the two link
// summaries and the first memory's equalizer it holds, the change that
// followed it, and whose state it is (the file's own, or another file's of
// the same name, as another disk mounted at the same place). The newest is
// selected. The dialog only lets the user choose one; the main window
// restores it. A list of the open file's backups is cancelled when that file
// is closed or another one loaded meanwhile.

#include "core/backups/BackupListing.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace relinkor::ui {

class OpenFile;

class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    /// `backups` of the file named `fileName` (one that is not open, as a
    /// file to rescue); `folder` is where they are.
    RestoreDialog(const QString& fileName, const QString& folder,
                  std::vector<BackupDescription> backups, QWidget* parent = nullptr);
    /// `backups` of `file`, the open file, kept in `folder`.
    RestoreDialog(const OpenFile& file, const QString& folder,
                  std::vector<BackupDescription> backups, QWidget* parent = nullptr);

    static QString title() { return tr("Restore from backup"); }
    /// The same list, offered for another use of the chosen backup: the
    /// window's title and the accepting button's caption.
    void offerFor(const QString& title, const QString& accept);
    /// Adds `note` below the list's introduction (a change the file holds cut short).
    void addNote(const QString& note);

    /// The columns of the list.
    enum Column { When, Styles, Midis, Equalizer, Before, Whose, ColumnCount };

    /// The backup chosen with "Restore" (or a double click); nothing until then.
    std::optional<std::filesystem::path> chosenBackup() const { return chosen_; }
    /// The moment of the chosen backup as the list shows it.
    QString chosenWhen() const { return chosenWhen_; }
    /// Whether the chosen backup is one of the file's own states.
    bool chosenIsOwn() const { return chosenIsOwn_; }

private:
    void restoreClicked();
    void selectionChanged();

    std::vector<BackupDescription> backups_;
    QStringList whenTexts_; // the moment of each backup as the list shows it
    QLabel* intro_ = nullptr;
    QTableWidget* list_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::optional<std::filesystem::path> chosen_;
    QString chosenWhen_;
    bool chosenIsOwn_ = false;
};

} // namespace relinkor::ui
