#pragma once
// Draws a set list on the pages of a printer (a real printer, the preview or
// a PDF file): the title line at the top of every page, the sections as
// core/setlist lays them out, the two links in small type, and "Page 2 of 3"
// at the foot. The body is set in 10 pt and no text is smaller than 9 pt;
// the sections' rows stretch to share the height between the title and the
// page number, so that a full page (half a bank) fills its paper.

#include "core/setlist/SetList.h"
#include "core/setlist/SetListPages.h"

#include <QPageSize>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace relinkor::ui {

/// A set list that could not be printed; what() is the reason, for the
/// caller's message ("the printer could not be started").
class SetListPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The smallest text on the page, in points.
inline constexpr double kSmallestPrintedPointSize = 9.0;

/// The paper a set list is printed on when nothing else is chosen: the
/// printer's default where that is A4 or Letter; else (another paper, or a
/// PDF) A4, or Letter where the locale measures in inches.
QPageSize::PageSizeId setListPageSize(const QPrinter& printer);

/// Gives `printer` the page a set list is printed on when nothing else is
/// chosen: portrait, on setListPageSize, with margins of 15 mm.
void setUpSetListPage(QPrinter& printer);

/// How `list` falls onto the pages of `printer` at its page size.
std::vector<SetListPage> setListPagesFor(const SetList& list, QPrinter& printer);

/// Draws `list` on `printer`'s pages. Returns the number of pages drawn.
/// Throws SetListPrintError when the printer cannot be started.
int paintSetList(const SetList& list, QPrinter& printer);

} // namespace relinkor::ui
