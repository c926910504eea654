#include "ui/info/AboutWindow.h"

#include "ui/info/AboutLayout.h"
#include "ui/info/InfoWindowFlags.h"
#include "ui/info/InfoWindowScale.h"
#include "ui/info/InfoWindows.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace relinkor::ui {

namespace {

constexpr int kIconPixels = 32;

} // namespace

AboutWindow::AboutWindow() {
    using namespace about;
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(applicationIcon());
    setModal(false);

    const double scale = infoWindowScale(*this);
    makeInfoWindow(*this, UnitLayout::toPixels(QSize(kWidth, kHeight), scale));

    // OK comes first so that it is first in the tab order and has the focus.
    cmdOK_ = new QPushButton(QString::fromUtf8(kOk), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(UnitLayout::toPixels(kOkBox, scale));
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &AboutWindow::cmdOK_Click);

    // The picture sizes itself to the 32 x 32 icon at its place.
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(applicationIcon().pixmap(kIconPixels, kIconPixels));
    const QRect iconBox = UnitLayout::toPixels(kIcon, scale);
    picIcon->setGeometry(iconBox.left(), iconBox.top(), kIconPixels, kIconPixels);

    addLabel("lblTitle", kTitle, true)->setGeometry(UnitLayout::toPixels(kTitleBox, scale));
    addLabel("lblVersion", kVersion, false)->setGeometry(UnitLayout::toPixels(kVersionBox, scale));
    QLabel* description = addLabel("lblDescription", kDescription, true);
    description->setWordWrap(true);
    description->setGeometry(UnitLayout::toPixels(kDescriptionBox, scale));
    addLabel("lblDisclaimer", kCredit, true)->setGeometry(UnitLayout::toPixels(kCreditBox, scale));

    addLine(1, kShadowLine, QColor(128, 128, 128), scale);
    addLine(0, kLightLine, QColor(255, 255, 255), scale);

    cmdOK_->setFocus();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Escape presses it, as Enter does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::cmdOK_Click() {
    close();
}

QLabel* AboutWindow::addLabel(const char* objectName, const char* text, bool blackText) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (blackText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

void AboutWindow::addLine(int index, const about::Line& where, const QColor& colour, double scale) {
    // The two lines share one name, as the two members of a control array,
    // told apart by their index.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setProperty("index", index);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    const int left = UnitLayout::toPixels(where.left, scale);
    const int right = UnitLayout::toPixels(where.right, scale);
    // The lines keep their thickness and their distance from each other in
    // pixels at every scale, so that the separator stays engraved.
    const int separatorTop = UnitLayout::toPixels(about::kShadowLine.top, scale);
    const int top =
        separatorTop + (where.top - about::kShadowLine.top) / UnitLayout::kUnitsPerPixel;
    line->setGeometry(left, top, right - left, where.pixels);
}

} // namespace relinkor::ui
