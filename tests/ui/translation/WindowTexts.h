#pragma once
// Every text the program's windows show or tell a screen reader, collected
// as a user would reach them: each window with no file and with a file, the
// Performance Memories window with each preview, a file of mixed links, and
// the sentence of every failure; with what the dialogs asked and told.

#include <QList>
#include <QString>

class QWidget;

namespace relinkor::testing {

enum class FileState;
class ScriptedPlatformTools;

/// A text a window shows, and where.
struct Shown {
    QString where;
    QString text;
};

/// Every text of `window`: its controls, their lists and tables, and its
/// menu entries.
QList<Shown> textsOf(const QWidget& window, const QString& how);

/// Every window as the main window opens it, and what it said meanwhile.
QList<Shown> everyWindow(FileState state);

/// The Performance Memories window with each preview, on all rows and on
/// the selected ones.
QList<Shown> everyPreview();

/// A file whose styles and songs are on two drives, with only the
/// memories that make it mixed shown.
QList<Shown> mixedFile();

/// The sentence of every failure, as a window shows it.
QList<Shown> everyFailure();

} // namespace relinkor::testing
