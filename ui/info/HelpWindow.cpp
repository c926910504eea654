#include "ui/info/HelpWindow.h"

#include "ui/info/HelpText.h"
#include "ui/info/InfoWindowFlags.h"
#include "ui/info/InfoWindowScale.h"
#include "ui/info/InfoWindows.h"
#include "ui/layout/UnitLayout.h"
#include "ui/look/WindowPlacement.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace relinkor::ui {

namespace {

/// The window's area inside its border, in design units, and the margin
/// around the text box.
constexpr int kWidth = 7815;
constexpr int kHeight = 6495;
constexpr int kMargin = 120;
/// The window cannot be made smaller than this part of its design.
constexpr double kSmallestPart = 0.4;

} // namespace

HelpWindow::HelpWindow(const QWidget* beside) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("RLK Help"));
    setWindowIcon(applicationIcon());
    setModal(false);

    const double scale = infoWindowScale(*this);
    const QSize design = UnitLayout::toPixels(QSize(kWidth, kHeight), scale);
    makeInfoWindow(*this, boundedToScreen(design, screenOf(beside), beside),
                   /*resizable=*/true);
    setMinimumSize((QSizeF(design) * kSmallestPart).toSize().boundedTo(size()));

    // Locked: the text scrolls and can be selected and copied, but not changed.
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setAccessibleName(tr("Help text"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setPlainText(helpText());
    text->moveCursor(QTextCursor::Start);

    // The text box fills the window but for the design's margin, at any size.
    auto* layout = new QVBoxLayout(this);
    const int margin = UnitLayout::toPixels(kMargin, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(text);

    placeBeside(*this, beside);
    text->setFocus();
}

} // namespace relinkor::ui
