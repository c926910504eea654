#include "ui/info/HelpWindow.h"

#include "ui/info/HelpText.h"
#include "ui/info/InfoWindowFlags.h"
#include "ui/info/InfoWindowScale.h"
#include "ui/info/InfoWindows.h"
#include "ui/layout/UnitLayout.h"

#include <QPlainTextEdit>

namespace relinkor::ui {

namespace {

/// The window's area inside its border, in design units.
constexpr int kWidth = 7815;
constexpr int kHeight = 6495;
constexpr UnitRect kTextBox{120, 120, 7575, 6255};

} // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("RLK Help"));
    setWindowIcon(applicationIcon());

    const double scale = infoWindowScale(*this);
    makeInfoWindow(*this, UnitLayout::toPixels(QSize(kWidth, kHeight), scale));

    // Locked: the text scrolls and can be selected and copied, but not changed.
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(UnitLayout::toPixels(kTextBox, scale));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setPlainText(helpText());
    text->moveCursor(QTextCursor::Start);
    text->setFocus();
}

} // namespace relinkor::ui
