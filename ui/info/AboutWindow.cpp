#include "ui/info/AboutWindow.h"

#include "ui/info/AboutLayout.h"
#include "ui/info/InfoWindowFlags.h"
#include "ui/info/InfoWindows.h"
#include "ui/layout/CaptionFit.h"
#include "ui/layout/ScaleToFit.h"
#include "ui/look/Accessibility.h"
#include "ui/look/WindowPlacement.h"
#include "ui/look/WindowStyle.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace relinkor::ui {

namespace {

constexpr int kIconPixels = 32;

// The window grows at most to this factor to make room for the captions.
constexpr double kLargestScale = 8.0;

QRect lineGeometry(const about::Line& where, double scale) {
    const int left = UnitLayout::toPixels(where.left, scale);
    const int right = UnitLayout::toPixels(where.right, scale);
    // The lines keep their thickness and their distance from each other in
    // pixels at every scale, so that the separator stays engraved.
    const int separatorTop = UnitLayout::toPixels(about::kShadowLine.top, scale);
    const int top =
        separatorTop + (where.top - about::kShadowLine.top) / UnitLayout::kUnitsPerPixel;
    return QRect(left, top, right - left, where.pixels);
}

/// The 32 x 32 icon grown by `scale`: whole multiples keep its pixels square.
QPixmap iconPicture(double scale) {
    const QPixmap design = applicationIcon().pixmap(kIconPixels, kIconPixels);
    const int pixels = static_cast<int>(std::lround(kIconPixels * scale));
    if (pixels == design.width()) {
        return design;
    }
    const bool whole = pixels % kIconPixels == 0;
    return design.scaled(pixels, pixels, Qt::KeepAspectRatio,
                         whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

} // namespace

AboutWindow::AboutWindow(const QWidget* over) {
    using namespace about;
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(shown(kCaption));
    setWindowIcon(applicationIcon());
    setModal(false);

    // OK comes first so that it is first in the tab order and has the focus.
    okButton_ = new QPushButton(shown(kOk), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &AboutWindow::okClicked);

    // The picture sizes itself to the icon at its place.
    iconLabel_ = new QLabel(this);
    iconLabel_->setObjectName(QStringLiteral("picIcon"));
    iconLabel_->setAccessibleName(tr("%1 icon").arg(shown(kTitle)));

    title_ = addLabel("lblTitle", kTitle, true);
    version_ = addLabel("lblVersion", kVersion, false);
    description_ = addLabel("lblDescription", kDescription, true);
    description_->setWordWrap(true);
    credit_ = addLabel("lblDisclaimer", kCredit, true);

    shadowLine_ = addLine(1, QColor(128, 128, 128));
    lightLine_ = addLine(0, QColor(255, 255, 255));

    // Measured with the fonts the controls draw with, however they were set
    // (the application's font, a style sheet), once the style has polished them.
    style_ = new WindowStyle(this);
    style_->applyTo(*this);
    ensurePolished();
    for (QWidget* control : findChildren<QWidget*>()) {
        control->ensurePolished();
    }
    scale_ = scaleToFit([this](double scale) { return fitsAt(scale); }, kLargestScale);
    applyLayout(scale_);
    makeInfoWindow(*this, UnitLayout::toPixels(QSize(kWidth, kHeight), scale_));
    placeOver(*this, over);

    okButton_->setFocus();
}

void AboutWindow::applyLayout(double scale) {
    using namespace about;
    style_->setScale(scale);
    resize(UnitLayout::toPixels(QSize(kWidth, kHeight), scale));
    okButton_->setGeometry(UnitLayout::toPixels(kOkBox, scale));
    const QPixmap icon = iconPicture(scale);
    iconLabel_->setPixmap(icon);
    const QRect iconBox = UnitLayout::toPixels(kIcon, scale);
    iconLabel_->setGeometry(iconBox.left(), iconBox.top(), icon.width(), icon.height());
    title_->setGeometry(UnitLayout::toPixels(kTitleBox, scale));
    version_->setGeometry(UnitLayout::toPixels(kVersionBox, scale));
    description_->setGeometry(UnitLayout::toPixels(kDescriptionBox, scale));
    credit_->setGeometry(UnitLayout::toPixels(kCreditBox, scale));
    shadowLine_->setGeometry(lineGeometry(kShadowLine, scale));
    lightLine_->setGeometry(lineGeometry(kLightLine, scale));
}

bool AboutWindow::fitsAt(double scale) {
    applyLayout(scale);
    // The description stays above the rule as well as inside its own box.
    return clippedCaptions(*this).isEmpty() &&
           description_->geometry().bottom() < shadowLine_->geometry().top();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Escape presses it, as Enter does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::okClicked() {
    close();
}

QLabel* AboutWindow::addLabel(const char* objectName, const char* text, bool blackText) {
    auto* label = new QLabel(about::shown(text), this);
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

QWidget* AboutWindow::addLine(int index, const QColor& colour) {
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
    announceAsSeparator(line);
    return line;
}

} // namespace relinkor::ui
