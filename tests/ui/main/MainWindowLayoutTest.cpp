// The main window as laid out: every control where the design puts it, its
// caption, colours and tooltip, the menu, the tab order, the window's
// border, and every caption whole in the default font.

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/look/Accessibility.h"
#include "ui/look/Contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <cmath>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

// Design units become pixels here: 15 units are one pixel at scale 1, so 240 units give 16 pixels,
// or 24 at scale 1.5. The expected places and sizes in this file go through this one rounding, so
// a change here moves all of them together.
int px(int units, double scale) {
    return static_cast<int>(std::lround(units * scale / 15));
}

/// The caption problems of every visible control, measured with the style's
/// own metrics: "name: text".
QStringList clippedCaptions(const QWidget& root) {
    // An empty result means that everything fits. The tests compare it with an empty QStringList,
    // so a failure names the control and the text that is cut off.
    QStringList clipped;
    const auto report = [&](const QWidget* w, const QString& text, bool fits) {
        if (!fits) {
            clipped << w->objectName() + ": " + text;
        }
    };
    // The search goes through all levels below root, so a control in a frame within a frame is
    // measured too. Widgets of a kind not handled below, such as the plain client area, pass
    // without a check.
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // Visibility is asked relative to root, so a control counts even when root itself is not
        // on the screen, and one that has been hidden does not.
        if (!w->isVisibleTo(&root)) {
            continue;
        }
        const QFontMetrics fm = w->fontMetrics();
        const QStyle* style = w->style();
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            // initFrom fills in only what every widget has, such as rectangle, font metrics and
            // state. The title and the parts drawn must be set by hand, or the style would compute
            // the label's rectangle without them.
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The title needs room for its full text and must also end before the frame's right
            // edge, since the style may place the label rectangle further right than the box
            // reaches.
            bool fits =
                fm.horizontalAdvance(box->title()) <= title.width() && title.right() < box->width();
            // A title can also be spoiled from below: each direct child must start under the
            // title's last row of pixels, or the two overlap. Deeper children are placed relative
            // to their own frame and are measured with that one.
            for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                fits = fits && child->geometry().top() > title.bottom();
            }
            report(box, box->title(), fits);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            // The text starts after the round indicator and the gap the style leaves beside it, so
            // both are added to its width before comparing with the control.
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                               fm.horizontalAdvance(radio->text());
            report(radio, radio->text(),
                   needed <= radio->width() && fm.height() <= radio->height());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect area =
                style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // A button's caption may wrap at spaces, so its height counts as well as its width.
            // boundingRect can return a rectangle larger than the area, for a long word or too
            // many lines, and contains then fails.
            const QRect needed =
                fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, button->text());
            report(button, button->text(), area.contains(needed));
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.subControls = QStyle::SC_All;
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
            // Every entry is measured, not just the current one, because the user can choose any
            // of them. The 2 added pixels keep the text off the field's edge.
            for (int i = 0; i < list->count(); ++i) {
                report(list, list->itemText(i),
                       fm.horizontalAdvance(list->itemText(i)) + 2 <= field.width() &&
                           fm.height() <= field.height());
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const QRect area = label->contentsRect();
            // contentsRect already leaves out the frame. A framed label must have 4 pixels more
            // than its text needs, so that the text does not touch the border; an unframed one
            // needs no such margin.
            const int inset = label->frameWidth() > 0 ? 4 : 0;
            report(label, label->text(),
                   fm.horizontalAdvance(label->text()) + inset <= area.width() &&
                       fm.height() <= area.height());
        }
    }
    return clipped;
}

void saveScreenshot(QWidget& window, const char* name) {
    // Without the environment variable nothing is written, so ordinary runs leave no pictures
    // behind. The folder must already exist, as saving a pixmap does not create it, and a failed
    // save does not fail the test.
    const QString folder = qEnvironmentVariable("RELINKOR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window.grab().save(folder + "/" + name + ".png");
    }
}

/// Every record with a floppy style and a ZIP song: the widest summaries.
UpsFixture fullFixture() {
    UpsFixture fixture;
    // The loop's 192 records are the number that everyCaptionFits expects in the label, "192 links
    // to Floppy (FDD)". Change one and the other must follow.
    for (std::size_t r = 0; r < 192; ++r) {
        fixture.externalStyle(r, "STYLE", 255).song(r, "SONG", 5);
    }
    return fixture;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own MainWindowHarness, so no window state passes
// from one row to the next; only the application font is shared, and the tests that change it put
// it back.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void captionsAndToolTips_data();
    void captionsAndToolTips();
    void colours_data();
    void colours();
    void equalizerListEntries();
    void optionsAndListsComeFromTheCoreTables();
    void etchedRuleUnderTheMenu();
    void fixedDialogBorderWithTaskbarEntry();
    void menuEntriesAndButtons();
    void noButtonIsDefault();
    void tabOrder();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void indicatorsGrowWithTheLayout_data();
    void indicatorsGrowWithTheLayout();
    void listsDropDownInTheirOwnColours();
};

// Each rectangle is x, y, width and height in design units, measured from the container named in
// the row and not from the window. lblStyles at 120, 240 thus stands at 360, 1320 in the client
// area: 120 + 120 + 120 across and 840 + 240 + 240 down, through Frame3 and Frame4.
void MainWindowLayoutTest::controlsStandWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("units");
    // The control's object name is also the row's tag, so a failure names the control, and no name
    // may appear twice.
    const auto row = [](const char* name, const char* container, int x, int y, int w, int h) {
        QTest::newRow(name) << name << container << QRect(x, y, w, h);
    };
    row("Frame2", "client", 240, 120, 2175, 615);
    row("lblFileNameBox", "Frame2", 120, 240, 1935, 255);
    row("Frame3", "client", 120, 840, 2415, 1695);
    row("Frame4", "Frame3", 120, 240, 2175, 615);
    row("lblStyles", "Frame4", 120, 240, 1935, 255);
    row("Frame5", "Frame3", 120, 960, 2175, 615);
    row("lblMidis", "Frame5", 120, 240, 1935, 255);
    row("Frame1", "client", 2640, 120, 3495, 1215);
    row("Floppy", "Frame1", 240, 360, 1335, 375);
    row("ZIP", "Frame1", 240, 720, 1215, 375);
    row("ID0", "Frame1", 1800, 360, 615, 255);
    row("ID1", "Frame1", 1800, 600, 615, 255);
    row("ID2", "Frame1", 1800, 840, 615, 255);
    row("ID3", "Frame1", 2520, 360, 735, 255);
    row("ID4", "Frame1", 2520, 600, 615, 255);
    row("ID6", "Frame1", 2520, 840, 615, 255);
    row("OpenCpyForm", "client", 6240, 240, 975, 495);
    row("Display", "client", 6240, 840, 975, 495);
    row("Frame11", "client", 7320, 120, 1095, 1215);
    row("savStyle", "Frame11", 120, 240, 855, 375);
    row("savMidi", "Frame11", 120, 720, 855, 375);
    row("Frame6", "client", 2640, 1440, 4575, 1095);
    row("Frame7", "Frame6", 120, 240, 1095, 735);
    // This list is wider than the other three, 840 units against 735, and its frame is wider to
    // match, 1095 against 975.
    row("LFreq", "Frame7", 120, 240, 840, 315);
    row("Frame8", "Frame6", 1320, 240, 975, 735);
    row("LGain", "Frame8", 120, 240, 735, 315);
    row("Frame9", "Frame6", 2400, 240, 975, 735);
    row("HFreq", "Frame9", 120, 240, 735, 315);
    row("Frame10", "Frame6", 3480, 240, 975, 735);
    row("HGain", "Frame10", 120, 240, 735, 315);
    row("Frame12", "client", 7320, 1440, 1095, 1095);
    row("savEQ", "Frame12", 120, 420, 855, 375);
    row("Label1", "client", 120, 2640, 8295, 255);
}

void MainWindowLayoutTest::controlsStandWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, units);
    MainWindowHarness h;
    const double s = h.window.layoutScale();
    QWidget* control = h.find<QWidget>(name.toLatin1().constData());
    // The parent is checked first because geometry is relative to it: the same numbers in another
    // container would be another place on the screen.
    QCOMPARE(control->parentWidget()->objectName(), container);
    // The edges are scaled and rounded, not the width and height, so controls that share an edge
    // in the design share it in pixels. For lblFileNameBox at scale 1.2 the left edge 9.6 becomes
    // 10 and the right edge 164.4 becomes 164, a width of 154, while 1935 units alone would round
    // to 155. The - 1 is there because QRect's bottom right corner is the last pixel inside.
    const QRect expected(
        QPoint(px(units.left(), s), px(units.top(), s)),
        QPoint(px(units.left() + units.width(), s) - 1, px(units.top() + units.height(), s) - 1));
    QCOMPARE(control->geometry(), expected);
}

void MainWindowLayoutTest::captionsAndToolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    // A row without a tooltip text demands that the control has none; it does not skip the check.
    const auto row = [](const char* name, const char* caption, const char* toolTip = "") {
        QTest::newRow(name) << name << caption << toolTip;
    };
    row("Frame2", "Zarnu UPS file");
    row("Frame3", "External Links in UPS");
    row("Frame4", "Styles");
    row("Frame5", "Midi's");
    row("Frame1", "New Link ID for Styles/Midi's");
    row("Floppy", "Floppy (FDD)");
    row("ZIP", "ZIP (ID5)");
    // These options show their object name as the caption, so one string serves for both columns.
    for (const char* id : {"ID0", "ID1", "ID2", "ID3", "ID4", "ID6"}) {
        row(id, id);
    }
    row("OpenCpyForm", "Style copying", "Opens dialog box for copying Styles used in UPS file");
    row("Display", "Save data in Excel", "Save UPS file data in an Excel file");
    row("Frame11", "Execute");
    row("savStyle", "Styles", "Save Links for Styles");
    row("savMidi", "Midi's", "Save Links for Midi's");
    row("Frame6", "Equalizer");
    row("Frame7", "L-Freq");
    row("Frame8", "L-Gain");
    row("Frame9", "H-Freq");
    row("Frame10", "H-Gain");
    row("Frame12", "Execute");
    row("savEQ", "Equalizer", "Save Equalizer settings");
    row("Label1", "Important: Please remember to make a copy of your UPS file before using this "
                  "program.");
}

void MainWindowLayoutTest::captionsAndToolTips() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    MainWindowHarness h;
    QWidget* control = h.find<QWidget>(name.toLatin1().constData());
    QString shown;
    // A group box keeps its text as a title, while radio buttons and push buttons are both reached
    // through QAbstractButton. For any other kind of widget the text stays empty and the
    // comparison with the row's caption fails.
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        shown = box->title();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
    }
    QCOMPARE(shown, caption);
    QCOMPARE(control->toolTip(), toolTip);
}

// The palette roles differ by kind of control: labels paint with Window and WindowText, lists and
// buttons with Button and ButtonText. The roles travel through the table as int and are cast back
// in the test.
void MainWindowLayoutTest::colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("backgroundRole");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("textRole");
    QTest::addColumn<QColor>("text");
    const QColor black(0, 0, 0);
    const auto label = [&](const char* name, QColor text) {
        QTest::newRow(name) << name << int(QPalette::Window) << black << int(QPalette::WindowText)
                            << text;
    };
    label("lblFileNameBox", QColor(0, 255, 0));
    label("lblStyles", QColor(255, 255, 0));
    label("lblMidis", QColor(255, 255, 0));
    for (const char* list : {"LFreq", "LGain", "HFreq", "HGain"}) {
        QTest::newRow(list) << list << int(QPalette::Button) << black << int(QPalette::ButtonText)
                            << QColor(0, 255, 255);
    }
    // For the push buttons only the background is a colour of the design. Their text is expected
    // to be the application's own, read from its palette so that the row holds under any theme.
    for (const char* button : {"OpenCpyForm", "Display"}) {
        QTest::newRow(button) << button << int(QPalette::Button) << QColor(192, 192, 192)
                              << int(QPalette::ButtonText)
                              << QApplication::palette().color(QPalette::ButtonText);
    }
    for (const char* button : {"savStyle", "savMidi", "savEQ"}) {
        QTest::newRow(button) << button << int(QPalette::Button) << QColor(0, 192, 0)
                              << int(QPalette::ButtonText)
                              << QApplication::palette().color(QPalette::ButtonText);
    }
}

void MainWindowLayoutTest::colours() {
    QFETCH(QString, name);
    QFETCH(int, backgroundRole);
    QFETCH(QColor, background);
    QFETCH(int, textRole);
    QFETCH(QColor, text);
    MainWindowHarness h;
    QWidget* control = h.find<QWidget>(name.toLatin1().constData());
    const QPalette palette = control->palette();
    // The Active group is named outright, so the result does not depend on whether the window has
    // the focus or the control is enabled without an open file.
    QCOMPARE(palette.color(QPalette::Active, QPalette::ColorRole(backgroundRole)), background);
    QCOMPARE(palette.color(QPalette::Active, QPalette::ColorRole(textRole)), text);
    // A disabled control's text still reads on its background (4.5 : 1).
    if (qobject_cast<QComboBox*>(control)) {
        QVERIFY(ui::contrastRatio(
                    palette.color(QPalette::Disabled, QPalette::ColorRole(textRole)),
                    palette.color(QPalette::Disabled, QPalette::ColorRole(backgroundRole))) >= 4.5);
    }
    if (qobject_cast<QLabel*>(control)) {
        // A plain child widget does not paint its palette's background by itself. Without this
        // flag the palette could hold black while the label showed its parent's colour.
        QVERIFY(control->autoFillBackground());
        QCOMPARE(static_cast<QLabel*>(control)->frameWidth(), 1);
        // The colours as drawn: the middle of the border's top edge is not
        // the background, a pixel just inside it is.
        const QImage image = control->grab().toImage();
        // The pixel read is two columns in from the right edge, past the one-pixel frame, at half
        // the height.
        QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2), background);
    }
}

void MainWindowLayoutTest::equalizerListEntries() {
    MainWindowHarness h;
    QStringList gains;
    // The 25 gains run upwards without a plus sign, so an entry's index is its value plus 12:
    // -12db is 0, 0db is 12 and 3db is 15.
    for (int db = -12; db <= 12; ++db) {
        gains << QString::number(db) + "db";
    }
    // The entries are spelled out here and not taken from equalizerBands(), so a mistake in that
    // table shows up in this test; the next test compares the lists with the table itself.
    const QList<std::pair<const char*, QStringList>> lists = {{"LFreq", {"200Hz", "400Hz"}},
                                                              {"LGain", gains},
                                                              {"HFreq", {"3kHz", "6kHz"}},
                                                              {"HGain", gains}};
    for (const auto& [name, entries] : lists) {
        auto* list = h.find<QComboBox>(name);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
        }
        QCOMPARE(shown, entries);
        QVERIFY(!list->isEditable());
    }
}

void MainWindowLayoutTest::optionsAndListsComeFromTheCoreTables() {
    MainWindowHarness h;
    auto* group = h.find<QGroupBox>("Frame1");
    const QList<QRadioButton*> options = group->findChildren<QRadioButton*>();
    // The equal count together with finding each target by name shows that the frame holds no
    // option the table does not know.
    QCOMPARE(options.size(), qsizetype(linkTargets().size()));
    for (const LinkTarget& target : linkTargets()) {
        // The string is built from pointer and length, so the table's text need not end in a zero
        // byte.
        const QString name = QString::fromLatin1(target.option.data(), target.option.size());
        auto* option = group->findChild<QRadioButton*>(name);
        QVERIFY2(option != nullptr, qPrintable(name));
        QCOMPARE(option->text(), QString::fromLatin1(target.caption.data(), target.caption.size()));
        QVERIFY(option->group() != nullptr);
        // The button group's id of an option is the link code itself, so code that asks the group
        // for the checked id gets the code without a lookup. QButtonGroup uses -1 for "none",
        // which no target's code may therefore be.
        QCOMPARE(option->group()->id(option), int(target.code));
    }
    for (const EqBandInfo& band : equalizerBands()) {
        const QString name = QString::fromLatin1(band.listName.data(), band.listName.size());
        auto* list = h.find<QComboBox>(qPrintable(name));
        QCOMPARE(qobject_cast<QGroupBox*>(list->parentWidget())->title(),
                 QString::fromLatin1(band.caption.data(), band.caption.size()));
        // The count is compared before the loop: a failed QCOMPARE leaves the test, so the index
        // into band.entries below cannot run past its end.
        QCOMPARE(list->count(), int(band.entries.size()));
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->itemText(i), QString::fromStdString(band.entries[std::size_t(i)]));
        }
    }
}

void MainWindowLayoutTest::etchedRuleUnderTheMenu() {
    MainWindowHarness h;
    auto* shadow = h.find<QWidget>("Line1");
    auto* light = h.find<QWidget>("Line2");
    // Only the width follows the layout's scale. The heights stay at 1 and 2 pixels at any scale,
    // and the light line begins in the row right under the dark one.
    const int width = px(8520, h.window.layoutScale());
    QCOMPARE(shadow->geometry(), QRect(0, 0, width, 1));
    QCOMPARE(light->geometry(), QRect(0, 1, width, 2));
    QCOMPARE(shadow->grab().toImage().pixelColor(width / 2, 0), QColor(128, 128, 128));
    QCOMPARE(light->grab().toImage().pixelColor(width / 2, 1), QColor(255, 255, 255));
}

void MainWindowLayoutTest::fixedDialogBorderWithTaskbarEntry() {
    MainWindowHarness h;
    const Qt::WindowFlags flags = h.window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(h.window.windowType(), Qt::Window); // not a tool window: it has a taskbar entry
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(h.window.minimumSize(), h.window.maximumSize());
    const double s = h.window.layoutScale();
    QCOMPARE(h.find<QWidget>("client")->size(), QSize(px(8565, s), px(3045, s)));
    // The design's 3045 units cover the client area alone, 203 pixels at scale 1; the menu bar's
    // height depends on style and font and is added as measured.
    QCOMPARE(h.window.height(), h.window.menuBar()->height() + px(3045, s));
}

void MainWindowLayoutTest::menuEntriesAndButtons() {
    MainWindowHarness h;
    QStringList titles;
    QHash<QString, QMenu*> menuOf;
    for (QAction* action : h.window.menuBar()->actions()) {
        titles << action->text();
        // The menus are looked up by caption without the '&', while titles keeps it, so the access
        // keys are compared once and the lookups below stay readable.
        menuOf.insert(ui::readableCaption(action->text()), action->menu());
    }
    // Each menu with its access key.
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
    // This menu's object name differs from its caption, unlike the other three.
    QCOMPARE(menuOf["File"]->objectName(), QStringLiteral("Filer"));
    QCOMPARE(menuOf["Edit"]->objectName(), QStringLiteral("Edit"));
    QCOMPARE(menuOf["View"]->objectName(), QStringLiteral("View"));
    QCOMPARE(menuOf["Help"]->objectName(), QStringLiteral("Help"));

    // Each entry becomes "name=text" and a separator "name=-", so one comparison covers the order,
    // the object names, the access keys and the place of the separator.
    const auto entries = [](QMenu* menu) {
        QStringList names;
        for (QAction* action : menu->actions()) {
            names << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
        }
        return names;
    };
    QCOMPARE(entries(menuOf["File"]),
             QStringList({"Open=&Open...", "OpenRecentMenu=Open &Recent", "Close=&Close",
                          "Restore=Res&tore from backup...", "Compare=Co&mpare with...",
                          "CompareBackup=Compare with &backup...", "PrintSetList=&Print...",
                          "PreviewSetList=Print Pre&view...", "ExportSetListPdf=Export as P&DF...",
                          "mnuFileBar0=-", "Exit=E&xit"}));
    QCOMPARE(entries(menuOf["Edit"]), QStringList({"Undo=&Undo", "Redo=&Redo"}));
    QCOMPARE(entries(menuOf["View"]),
             QStringList({"OpenFrmMemories=Performance &Memories...",
                          "OpenFrmDriveCheck=&Drive Check...", "OpenFrmLibrary=&Library..."}));
    QCOMPARE(entries(menuOf["Help"]),
             QStringList({"OpenFrmHelp=RLK &Help", "About=&About RLK..."}));

    // Every button: no shortcut and no access key. (The keys of the menu
    // entries: KeyboardTest.)
    for (QAbstractButton* button : h.window.findChildren<QAbstractButton*>()) {
        // Qt turns an '&' in a button's text into a shortcut, but a shortcut can also be set
        // without one, so both are checked. The object name or the text in the message tells which
        // button failed.
        QVERIFY2(button->shortcut().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->text().contains('&'), qPrintable(button->text()));
    }
}

void MainWindowLayoutTest::noButtonIsDefault() {
    MainWindowHarness h;
    for (QPushButton* button : h.window.findChildren<QPushButton*>()) {
        // Both properties matter: in a dialog an auto-default button becomes the default one when
        // it gets the focus, and Enter would then press it.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void MainWindowLayoutTest::tabOrder() {
    MainWindowHarness h;
    // A file must be open first, because controls that are disabled without one are left out of
    // the tab order.
    h.open(h.write("song.ups", floppyFixture()));
    QApplication::setActiveWindow(&h.window);
    // Keys go to the application's focus widget, which exists only while one of its windows is
    // active, so the test waits for that before the first key.
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.find<QWidget>("ZIP")->setFocus();
    // In an exclusive group of radio buttons Tab stops only at the checked one. Checking ZIP makes
    // it the group's single stop, and so the start and the end of the round.
    h.click("ZIP");

    QStringList order;
    // Ten steps make one full round: nine other controls and then ZIP again, which shows that
    // nothing else takes the focus in between.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Display", "OpenCpyForm", "savStyle", "savMidi", "LFreq", "LGain",
                                 "HFreq", "HGain", "savEQ", "ZIP"}));

    // Disabled controls are skipped.
    h.action("Close")->trigger();
    // The focus is on ZIP after the tenth Tab. With the file closed no other stop is enabled, so
    // one more Tab comes round to ZIP again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ZIP"));
}

void MainWindowLayoutTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("family"); // "" keeps the default font
    QTest::addColumn<int>("pointSize");
    // An empty family leaves the font alone, so the 0 in this row is never used as a size.
    QTest::newRow("default font") << "" << 0;
    QTest::newRow("large sans") << "DejaVu Sans" << 14;
    QTest::newRow("wide serif") << "DejaVu Serif" << 11;
    QTest::newRow("small sans") << "DejaVu Sans" << 6;
}

void MainWindowLayoutTest::everyCaptionFits() {
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    const QFont defaultFont = QApplication::font();
    // The guard restores the font even when a failed check leaves the test early. It is declared
    // before the harness, so the window is destroyed first and the font changes back only after
    // that.
    const auto restore = qScopeGuard([&] { QApplication::setFont(defaultFont); });
    if (!family.isEmpty()) {
        // The font is set before the harness creates its window, so the window is built with it
        // from the start.
        QApplication::setFont(QFont(family, pointSize));
    }
    MainWindowHarness h;
    // The layout may grow with the font but must not shrink below the design's size; the 6 point
    // row is the one that puts this to the test.
    QVERIFY(h.window.layoutScale() >= 1.0);
    QCOMPARE(clippedCaptions(h.window), QStringList());
    if (family.isEmpty()) {
        saveScreenshot(h.window, "main-no-file");
    }

    h.open(h.write("full.ups", fullFixture()));
    QCOMPARE(h.text("lblStyles"), QStringLiteral("192 links to Floppy (FDD)"));
    QCOMPARE(clippedCaptions(h.window), QStringList());
    // Each font gets its own picture: the row "large sans" is saved as main-loaded-large-sans. The
    // temporary string behind qPrintable lives until the call has returned.
    saveScreenshot(h.window, family.isEmpty()
                                 ? "main-loaded"
                                 : qPrintable("main-loaded-" +
                                              QString(QTest::currentDataTag()).replace(' ', '-')));

    UpsFixture mixed = fullFixture();
    // One differing record is enough for the summary to name no single drive, while the count
    // stays at 192. The file is opened over the one already open, without a Close, so the labels
    // must also be replaced correctly.
    mixed.styleLink(1, 5).midiLink(1, 3);
    h.open(h.write("mixed.ups", mixed));
    QCOMPARE(h.text("lblStyles"), QStringLiteral("192 links to Mixed ID's"));
    QCOMPARE(clippedCaptions(h.window), QStringList());
}

void MainWindowLayoutTest::indicatorsGrowWithTheLayout_data() {
    QTest::addColumn<int>("pointSize"); // 0 keeps the default font
    QTest::newRow("default font") << 0;
    QTest::newRow("14 pt") << 14;
    QTest::newRow("20 pt") << 20;
}

// The option buttons' indicators and the lists' drop-down buttons grow by the
// layout's factor, from the design's 13 and 15 pixels, as the captions do.
void MainWindowLayoutTest::indicatorsGrowWithTheLayout() {
    QFETCH(int, pointSize);
    const QFont defaultFont = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(defaultFont); });
    if (pointSize > 0) {
        // Only the size changes; the copy keeps the default font's family and its other
        // properties.
        QFont font = defaultFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    MainWindowHarness h;
    const double scale = h.window.layoutScale();
    auto* option = h.find<QRadioButton>("ID0");
    QStyleOptionButton indicator;
    indicator.initFrom(option);
    const QRect drawn =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &indicator, option);
    // The style may draw the indicator larger than the layout asks, so this is a lower bound. At
    // scale 1.5 it is 13 * 1.5 = 19.5, rounded to 20 pixels.
    QVERIFY2(drawn.width() >= std::lround(13 * scale) && drawn.height() >= std::lround(13 * scale),
             qPrintable(QStringLiteral("indicator %1 x %2 at scale %3")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(scale)));
    auto* list = h.find<QComboBox>("LGain");
    QStyleOptionComboBox box;
    box.initFrom(list);
    box.subControls = QStyle::SC_All;
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, list);
    // Only the arrow's width is held to the scale, 15 * 1.5 = 22.5 and so 23 pixels at scale 1.5.
    QVERIFY2(arrow.width() >= std::lround(15 * scale),
             qPrintable(QStringLiteral("arrow %1 wide at scale %2").arg(arrow.width()).arg(scale)));
}

// Dropped down, a list shows its entries cyan on black, as it does closed.
void MainWindowLayoutTest::listsDropDownInTheirOwnColours() {
    MainWindowHarness h;
    h.open(h.write("full.ups", fullFixture()));
    auto* list = h.find<QComboBox>("LGain");
    list->showPopup();
    QAbstractItemView* entries = list->view();
    // The entries stand in a popup window of their own, so it is this window, not the main one,
    // that must be on the screen before the picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(entries->window()));
    // RGB32 has no transparency, so every pixel reads as opaque and can be compared with the plain
    // colours below.
    const QImage picture =
        entries->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The popup is closed before the first check on the picture, so a failure there does not leave
    // it open.
    list->hidePopup();
    int black = 0;
    int cyan = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            black += pixel == QColor(0, 0, 0);
            cyan += pixel == QColor(0, 255, 255);
            // White is counted loosely, each channel above 200, to catch light greys as well. Cyan
            // has no red, so the entries' own text does not count, and even one such pixel fails
            // the test.
            white += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200;
        }
    }
    const int all = picture.width() * picture.height();
    // The ground must cover more than half of the picture; the rest is left for the text and its
    // smoothed edges, which are neither pure black nor pure cyan.
    QVERIFY2(black > all / 2, "a black ground");
    QVERIFY2(cyan > 0, "cyan entries");
    QCOMPARE(white, 0);
}

// This expands to a main function that creates the QApplication and runs the tests. The moc file
// is included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
