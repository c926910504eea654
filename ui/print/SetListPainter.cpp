#include "ui/print/SetListPainter.h"

#include "ui/translation/SetListTexts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cmath>

namespace relinkor::ui {

namespace {

constexpr double kBodyPointSize = 10.0;
constexpr double kTitlePointSize = 12.0;
constexpr double kMarginMillimetres = 15.0;
/// A row is this many times the body font's line spacing high.
constexpr double kRowSpacing = 1.3;
/// The title takes two rows at the top of each page, the page number two at its foot.
constexpr int kTitleRows = 2;
constexpr int kFooterRows = 2;
/// A piece's heading: a gap, the bank's name, the column titles.
constexpr std::size_t kHeadingRows = 3;
/// The rows of the sections stretch to fill a page, up to this many times
/// their usual height (a short list keeps rows of near their usual height).
constexpr double kLargestRowStretch = 1.5;

/// Each column's share of the page's width, by SetListColumn.
constexpr std::array<double, kSetListColumnCount> kColumnShares{0.11, 0.18, 0.15, 0.10,
                                                                0.16, 0.15, 0.15};

const QColor kShade(236, 236, 236);
const QColor kRule(0, 0, 0);

QFont fontOf(double pointSize, bool bold = false) {
    QFont font;
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString textOf(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// The page's measures on `printer`, in its device pixels.
class PageGeometry {
public:
    explicit PageGeometry(QPrinter& printer)
        : area_(printer.pageLayout().paintRectPixels(printer.resolution())),
          rowHeight_(QFontMetricsF(fontOf(kBodyPointSize), &printer).lineSpacing() * kRowSpacing) {}

    /// The height of a row at its usual spacing: the title's and the page
    /// number's rows, and the rows a page is filled by.
    double rowHeight() const { return rowHeight_; }
    double width() const { return area_.width(); }
    double height() const { return area_.height(); }

    /// The rows between the title and the page number.
    std::size_t sectionRows() const {
        const int rows = static_cast<int>(std::floor(height() / rowHeight_));
        return static_cast<std::size_t>(std::max(0, rows - kTitleRows - kFooterRows));
    }

    SetListPageSpace space() const { return {sectionRows(), kHeadingRows}; }

    /// Where the sections begin, below the title, and the height they share
    /// down to the page number.
    double sectionTop() const { return kTitleRows * rowHeight_; }
    double sectionHeight() const { return height() - (kTitleRows + kFooterRows) * rowHeight_; }

    QRectF rowRect(double top, double height) const { return {0, top, width(), height}; }

    QRectF cellRect(double top, double height, std::size_t column) const {
        double left = 0;
        for (std::size_t c = 0; c < column; ++c) {
            left += kColumnShares[c] * width();
        }
        return {left, top, kColumnShares[column] * width(), height};
    }

private:
    QRect area_;
    double rowHeight_;
};

/// The rows `page` takes: each piece's heading and its memories.
std::size_t rowsOn(const SetListPage& page) {
    std::size_t rows = 0;
    for (const SetListPiece& piece : page) {
        rows += kHeadingRows + (piece.endRow - piece.firstRow);
    }
    return rows;
}

/// The height of the sections' rows on every page: stretched so that the
/// fullest page fills the height between its title and its page number, up
/// to kLargestRowStretch times the usual height.
double sectionRowHeight(const PageGeometry& geometry, const std::vector<SetListPage>& pages) {
    std::size_t fullest = 0;
    for (const SetListPage& page : pages) {
        fullest = std::max(fullest, rowsOn(page));
    }
    const double usual = geometry.rowHeight();
    if (fullest == 0) {
        return usual;
    }
    const double filling = geometry.sectionHeight() / static_cast<double>(fullest);
    return std::clamp(filling, usual, usual * kLargestRowStretch);
}

/// Draws one page: the title, the pieces, the page number.
class PageDrawer {
public:
    PageDrawer(QPainter& painter, const PageGeometry& geometry, const SetList& list,
               double sectionRowHeight)
        : painter_(painter), geometry_(geometry), list_(list), row_(sectionRowHeight) {}

    void draw(const SetListPage& page, int number, int count) {
        drawTitle();
        double top = geometry_.sectionTop();
        for (const SetListPiece& piece : page) {
            top = drawPiece(piece, top);
        }
        drawPageNumber(number, count);
    }

private:
    void drawTitle() {
        painter_.setFont(fontOf(kTitlePointSize, true));
        painter_.setPen(Qt::black);
        const QRectF line = geometry_.rowRect(0, geometry_.rowHeight());
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          painter_.fontMetrics().elidedText(textOf(list_.title), Qt::ElideRight,
                                                            int(line.width())));
    }

    double drawPiece(const SetListPiece& piece, double top) {
        const SetListSection& section = list_.sections[piece.section];
        top += row_; // the gap above each piece
        if (section.isBank()) {
            painter_.setFont(fontOf(kBodyPointSize, true));
            painter_.drawText(geometry_.rowRect(top, row_), Qt::AlignLeft | Qt::AlignBottom,
                              textOf(section.heading));
        }
        top += row_;
        drawColumnTitles(top);
        top += row_;
        for (std::size_t r = piece.firstRow; r < piece.endRow; ++r) {
            drawRow(section.rows[r], top, (r - piece.firstRow) % 2 == 1);
            top += row_;
        }
        return top;
    }

    void drawColumnTitles(double top) {
        for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
            const auto column = static_cast<SetListColumn>(c);
            drawCell(top, c, setListColumnText(column), true);
        }
        const QRectF line = geometry_.rowRect(top, row_);
        painter_.setPen(QPen(kRule, 0));
        painter_.drawLine(line.bottomLeft(), line.bottomRight());
    }

    void drawRow(const SetListRow& row, double top, bool shaded) {
        if (shaded) {
            painter_.fillRect(geometry_.rowRect(top, row_), kShade);
        }
        for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
            drawCell(top, c, textOf(row.cells[c]), false);
        }
    }

    void drawCell(double top, std::size_t column, const QString& text, bool bold) {
        const bool small = setListColumnIsSmall(static_cast<SetListColumn>(column));
        painter_.setFont(fontOf(small ? kSmallestPrintedPointSize : kBodyPointSize, bold));
        painter_.setPen(Qt::black);
        const QRectF cell = geometry_.cellRect(top, row_, column).adjusted(2, 0, -2, 0);
        painter_.drawText(
            cell, Qt::AlignLeft | Qt::AlignVCenter,
            painter_.fontMetrics().elidedText(text, Qt::ElideRight, int(cell.width())));
    }

    void drawPageNumber(int number, int count) {
        painter_.setFont(fontOf(kSmallestPrintedPointSize));
        painter_.setPen(Qt::black);
        const double top = geometry_.height() - geometry_.rowHeight();
        painter_.drawText(
            geometry_.rowRect(top, geometry_.rowHeight()), Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("relinkor::ui::SetListPainter", "Page %1 of %2")
                .arg(number)
                .arg(count));
    }

    QPainter& painter_;
    const PageGeometry& geometry_;
    const SetList& list_;
    double row_; // the height of a row of the sections
};

} // namespace

QPageSize::PageSizeId setListPageSize(const QPrinter& printer) {
    const QPageSize::PageSizeId chosen = printer.pageLayout().pageSize().id();
    const bool printerDefault = printer.outputFormat() == QPrinter::NativeFormat &&
                                (chosen == QPageSize::A4 || chosen == QPageSize::Letter);
    if (printerDefault) {
        return chosen;
    }
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    return inches ? QPageSize::Letter : QPageSize::A4;
}

void setUpSetListPage(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(
        QPageSize(setListPageSize(printer)), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
}

std::vector<SetListPage> setListPagesFor(const SetList& list, QPrinter& printer) {
    return paginateSetList(list, PageGeometry(printer).space());
}

int paintSetList(const SetList& list, QPrinter& printer) {
    const PageGeometry geometry(printer);
    const std::vector<SetListPage> pages = paginateSetList(list, geometry.space());
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw SetListPrintError("the printer could not be started");
    }
    PageDrawer drawer(painter, geometry, list, sectionRowHeight(geometry, pages));
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0 && !printer.newPage()) {
            throw SetListPrintError("the printer could not start page " + std::to_string(p + 1) +
                                    " of " + std::to_string(count));
        }
        drawer.draw(pages[static_cast<std::size_t>(p)], p + 1, count);
    }
    if (!painter.end()) {
        throw SetListPrintError("the printer could not finish the set list");
    }
    return count;
}

} // namespace relinkor::ui
