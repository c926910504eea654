/*
 * Chooses the English text by count before translating, so 0 and all counts above 1 take `many`;
 * only there does Qt fill %n and choose a plural form.
 */
#include "ui/translation/CountedText.h"

#include <QCoreApplication>

namespace relinkor::ui {

QString countedText(const char* context, const char* one, const char* many, std::size_t count) {
    if (count == 1) {
        return QCoreApplication::translate(context, one);
    }
    return QCoreApplication::translate(context, many, nullptr, static_cast<int>(count));
}

QString countedText(const char* context, const Counted& counted, std::size_t count) {
    return countedText(context, counted.one, counted.many, count);
}

} // namespace relinkor::ui
