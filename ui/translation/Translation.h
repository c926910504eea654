#pragma once
// The window's texts in the user's language. The source texts are the
// program's own English ones: in the C or an English locale no translation
// is loaded and every caption stays as it is.

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace relinkor::ui {

/// The translation of the window's texts for `locale`, from those built into
/// the program, or nothing when there is none for its languages.
std::unique_ptr<QTranslator> windowTranslation(const QLocale& locale);

/// Qt's own texts (the context menu of a text field, for one) for `locale`,
/// from Qt's installed translations, or nothing when none is installed.
std::unique_ptr<QTranslator> qtTranslation(const QLocale& locale);

} // namespace relinkor::ui
