#pragma once
// The German translation of the windows, installed for as long as it lives.

#include "ui/translation/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <memory>

namespace relinkor::testing {

class German {
public:
    German() : translator_(relinkor::ui::windowTranslation(QLocale(QStringLiteral("de_DE")))) {
        if (translator_) {
            QCoreApplication::installTranslator(translator_.get());
        }
    }
    ~German() {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
    }
    German(const German&) = delete;
    German& operator=(const German&) = delete;
    bool loaded() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace relinkor::testing
