#pragma once
// The page of help that frmHelp shows.

#include <QString>

namespace relinkor::ui {

/// The help text: plain paragraphs separated by an empty line, from the
/// title line to the closing wish.
QString helpText();

} // namespace relinkor::ui
