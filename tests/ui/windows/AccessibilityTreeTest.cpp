// What a screen reader reads: the accessibility tree of every window of the
// program. Each window is a window or a dialog, every control has a name, no
// control is announced as a frame (the role of windows) and every line is a
// separator. A few names are checked as they should be read.

#include "tests/ui/windows/ProgramWindows.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QtTest>

using namespace relinkor::testing;

namespace {

/// Roles that stand for something a user reads or works; each needs a name.
/// (A frame, a grouping, is read by its caption: see collectProblems.)
bool needsName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::StaticText:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::Graphic:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Link:
    case QAccessible::ToolBar:
        return true;
    // Separator and Grouping end up here. The rows for Line1 and Line2 in namesAsRead_data
    // therefore expect an empty name, and a frame is held to its caption by collectProblems
    // instead.
    default:
        return false;
    }
}

bool isWindowRole(QAccessible::Role role) {
    return role == QAccessible::Window || role == QAccessible::Dialog ||
           role == QAccessible::AlertMessage;
}

/// A widget drawn as a line: thin one way, long the other.
bool looksLikeALine(const QWidget* widget) {
    const QSize size = widget->size();
    // A widget of 200 by 2 is a line, and so is one of 3 by 10. One of 3 by 3 is not, as neither
    // side reaches 10. A height or width of 0 counts as thin too.
    return (size.height() <= 3 && size.width() >= 10) || (size.width() <= 3 && size.height() >= 10);
}

// Names a node for a message: by its object name, or by its class name when it has none. A node
// with no QObject behind it gets an empty name, so its role number and text have to identify it.
// The role is printed in decimal.
QString describe(QAccessibleInterface* node) {
    QString name = node->object() ? node->object()->objectName() : QString();
    if (name.isEmpty() && node->object()) {
        name = QString::fromLatin1(node->object()->metaObject()->className());
    }
    return QStringLiteral("%1 (role %2, \"%3\")")
        .arg(name)
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name));
}

// Walks the tree depth first and appends to the caller's list. It looks at the children of the
// node and not at the node itself, which is why problemsOf checks the window separately.
void collectProblems(QAccessibleInterface* node, const QString& path, QStringList& problems,
                     int depth = 0) {
    // The window's own children are examined at depth 0, so nodes down to 41 levels below the
    // window are looked at. The walk stops there without a message, which also ends it in a tree
    // that leads back into itself.
    if (depth > 40) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // An interface may have no child to give for an index below childCount(), and everything
        // below dereferences the child.
        if (!child) {
            continue;
        }
        const QString where = path + QStringLiteral(" > ") + describe(child);
        const QAccessible::Role role = child->role();
        // Trimmed, so that a name made of blanks counts as no name.
        if (needsName(role) && child->text(QAccessible::Name).trimmed().isEmpty()) {
            problems << QStringLiteral("no name: ") + where;
        }
        // Qt reads a frame without a name of its own by the caption of the
        // frame around it.
        if (const auto* frame = qobject_cast<const QGroupBox*>(child->object());
            frame && child->text(QAccessible::Name) != frame->title()) {
            // The comparison is exact: a frame titled "Styles" must be read as "Styles", and a
            // frame with an empty title must have an empty name.
            problems << QStringLiteral("not read by its caption: ") + where;
        }
        if (role == QAccessible::Border) {
            problems << QStringLiteral("announced as a frame: ") + where;
        }
        // The cast gives null for a node without an object or with one that is not a widget. Such
        // nodes have no size to judge and skip the line check.
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        if (widget && looksLikeALine(widget) && role != QAccessible::Separator &&
            role != QAccessible::ScrollBar) {
            problems << QStringLiteral("a line that is not a separator: ") + where;
        }
        // The child's description goes down as the new path, so a message shows the way from the
        // window to the node.
        collectProblems(child, where, problems, depth + 1);
    }
}

// Returns what is wrong with one window in one state; an empty list means nothing was found. The
// text in how becomes part of each message, so the same fault seen in two states gives two
// messages.
QStringList problemsOf(QWidget& window, const QString& how) {
    QStringList problems;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    const QString where = windowLabel(window) + QStringLiteral(" [") + how + QLatin1Char(']');
    // Everything after this needs the interface, so its absence is the one problem reported for
    // such a window.
    if (!top) {
        return {QStringLiteral("no accessible interface: ") + where};
    }
    if (!isWindowRole(top->role())) {
        problems << QStringLiteral("not a window or dialog: ") + where + QStringLiteral(", role ") +
                        QString::number(int(top->role()));
    }
    if (top->text(QAccessible::Name).trimmed().isEmpty()) {
        problems << QStringLiteral("window without a name: ") + where;
    }
    collectProblems(top, where, problems);
    return problems;
}

// findChild looks at descendants and leaves out the window itself, so the window's own name is
// compared first. Rows such as frmMain in frmMain depend on that. The result is null when no
// object has the name.
QAccessibleInterface* interfaceOf(QWidget& window, const QString& name) {
    if (window.objectName() == name) {
        return QAccessible::queryAccessibleInterface(&window);
    }
    QObject* object = window.findChild<QObject*>(name);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

} // namespace

// everyWindowReadsWell applies general rules to whole trees, while the other tests pin down single
// names, roles and label relations.
class AccessibilityTreeTest : public QObject {
    Q_OBJECT
private slots:
    // Problems are gathered over all windows and judged at the end, so one run lists them together
    // instead of stopping at the first.
    void everyWindowReadsWell() {
        ProgramWindows program;
        QStringList problems;
        QStringList windows;
        // The label is noted even for a window without problems, because the list of windows is
        // what later proves that a window was visited.
        const auto check = [&](QWidget& window, const QString& how) {
            windows << windowLabel(window);
            problems << problemsOf(window, how);
        };
        program.visitEach(check);
        // Also with no file open, when most controls are disabled.
        program.harness.action("Close")->trigger();
        check(program.harness.window, QStringLiteral("no file open"));

        // A window that was not visited adds no problems and would pass unnoticed without this
        // check.
        for (const char* expected :
             {"frmMain", "CpyForm", "frmAbout", "frmHelp", "frmMemories", "frmRestore"}) {
            QVERIFY2(windows.contains(QLatin1String(expected)),
                     qPrintable(QStringLiteral("%1 not reached; reached: %2")
                                    .arg(QLatin1String(expected), windows.join(", "))));
        }
        // A message holds the window, its state and the path, so equal ones come from nodes that
        // cannot be told apart, such as two unnamed labels side by side.
        problems.removeDuplicates();
        // QVERIFY2 takes a single message, so the problems are printed first as warnings.
        for (const QString& problem : problems) {
            qWarning("%s", qPrintable(problem));
        }
        QVERIFY2(problems.isEmpty(), "see the problems above");
    }

    void namesAsRead_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The row's tag joins window and control, which keeps Line1 of frmMain apart from Line1 of
        // frmAbout. The role travels as an int and is compared as one in namesAsRead.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const char* name) {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role)
                << QString::fromUtf8(name);
        };
        row("frmMain", "frmMain", QAccessible::Window, "Zarnu Relinkor v1.5a");
        row("frmMain", "lblFileNameBox", QAccessible::StaticText, "Zarnu UPS file");
        // The summaries are read as their texts (their descriptions say what they are).
        row("frmMain", "lblStyles", QAccessible::StaticText, "10 links to Floppy (FDD)");
        row("frmMain", "lblMidis", QAccessible::StaticText, "5 links to ZIP (ID5)");
        row("frmMain", "Frame4", QAccessible::Grouping, "Styles");
        row("frmMain", "Frame7", QAccessible::Grouping, "L-Freq");
        // A list is named by its entry (the open file's A11 holds these);
        // its frame labels it (listsReadTheirEntryAsValue).
        row("frmMain", "LFreq", QAccessible::ComboBox, "400Hz");
        row("frmMain", "LGain", QAccessible::ComboBox, "5db");
        row("frmMain", "HFreq", QAccessible::ComboBox, "6kHz");
        row("frmMain", "HGain", QAccessible::ComboBox, "-3db");
        row("frmMain", "Floppy", QAccessible::RadioButton, "Floppy (FDD)");
        row("frmMain", "OpenCpyForm", QAccessible::PushButton, "Style copying");
        row("frmMain", "Frame6", QAccessible::Grouping, "Equalizer");
        row("frmMain", "Line1", QAccessible::Separator, "");
        row("frmMain", "Line2", QAccessible::Separator, "");
        row("CpyForm", "CpyForm", QAccessible::Dialog, "Copy Disk Link Styles");
        row("CpyForm", "inDir", QAccessible::StaticText, "From:");
        row("CpyForm", "outDir", QAccessible::StaticText, "To:");
        row("CpyForm", "copyProgress", QAccessible::ProgressBar, "Copy progress");
        row("frmAbout", "frmAbout", QAccessible::Dialog, "About Zarnu Relinkor");
        row("frmAbout", "picIcon", QAccessible::Graphic, "Zarnu Relinkor icon");
        row("frmAbout", "Line1", QAccessible::Separator, "");
        row("frmHelp", "frmHelp", QAccessible::Dialog, "RLK Help");
        row("frmHelp", "Text1", QAccessible::EditableText, "Help text");
    }

    // A list is read by its name, then by its entry.
    void listsReadTheirEntryAsValue() {
        ProgramWindows program;
        program.harness.choose("LGain", QStringLiteral("5db"));
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(program.harness.find<QWidget>("LGain"));
        QVERIFY(node);
        // Read as "L-Gain, 5db, combo box": the entry as the name and the
        // value, the frame's caption as the label.
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("5db"));
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("5db"));
        // Each relation is a pair of the related interface and the kind of relation, so
        // first().first below is the interface of the label. The check for an empty list has to
        // come before first().
        const auto labels = node->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("L-Gain"));
    }

    void namesAsRead() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        ProgramWindows program;
        bool found = false;
        // The visit goes on through the remaining windows after a match; the test on found makes
        // the later calls do nothing.
        program.visitEach([&](QWidget& shown, const QString&) {
            if (shown.objectName() != window || found) {
                return;
            }
            // Set before the checks, so that a failing check is not followed by a second failure
            // saying that the window was not reached.
            found = true;
            QAccessibleInterface* node = interfaceOf(shown, control);
            // QVERIFY2 and QCOMPARE return from the lambda and not from the test. The failure is
            // recorded all the same, and the visit continues with the next window.
            QVERIFY2(node, qPrintable(control));
            QCOMPARE(int(node->role()), role);
            QCOMPARE(node->text(QAccessible::Name), name);
        });
        // Without this, a row whose window is not visited would pass without having compared
        // anything.
        QVERIFY2(found, qPrintable(window + QStringLiteral(" not reached")));
    }

    // The folder fields are tied to the buttons whose captions name them.
    void folderFieldsAreLabelledByTheirButtons_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::newRow("From") << "inDir"
                              << "fromDir";
        QTest::newRow("To") << "outDir"
                            << "toDir";
    }

    // The tie is checked from both ends: the field must report the button as its label, and the
    // button must report the field as what it labels. For the row "From" these are inDir and
    // fromDir.
    void folderFieldsAreLabelledByTheirButtons() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        ProgramWindows program;
        bool found = false;
        program.visitEach([&](QWidget& shown, const QString&) {
            if (shown.objectName() != QLatin1String("CpyForm")) {
                return;
            }
            found = true;
            QAccessibleInterface* node = interfaceOf(shown, field);
            QVERIFY(node);
            QObject* labelledBy = nullptr;
            // With several labels the last one counts. With none the pointer stays null and the
            // check below fails.
            for (const auto& [other, relation] : node->relations(QAccessible::Label)) {
                labelledBy = other->object();
            }
            QVERIFY(labelledBy);
            QCOMPARE(labelledBy->objectName(), button);
            QObject* labels = nullptr;
            for (const auto& [other, relation] :
                 interfaceOf(shown, button)->relations(QAccessible::Labelled)) {
                labels = other->object();
            }
            QVERIFY(labels);
            QCOMPARE(labels->objectName(), field);
        });
        QVERIFY(found);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(AccessibilityTreeTest)
#include "AccessibilityTreeTest.moc"
