/*
 * Loads translators for a locale and hands them to the caller, who owns them and has to install
 * them before they have effect.
 */
#include "ui/translation/Translation.h"

#include <QLibraryInfo>

namespace relinkor::ui {

namespace {

std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name,
                                    const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // load() tries the locale's languages in turn; a null result tells the caller there is nothing
    // to install.
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        return nullptr;
    }
    return translator;
}

} // namespace

std::unique_ptr<QTranslator> windowTranslation(const QLocale& locale) {
    return loaded(locale, QStringLiteral("relinkor"), QStringLiteral(":/i18n"));
}

std::unique_ptr<QTranslator> qtTranslation(const QLocale& locale) {
    return loaded(locale, QStringLiteral("qtbase"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace relinkor::ui
