#include "ui/translation/ErrorTexts.h"

#include "core/edit/EditPreview.h"
#include "core/format/FieldWords.h"
#include "core/words/ErrorSentences.h"
#include "ui/translation/FieldTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <charconv>
#include <cstddef>

namespace relinkor::ui {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

/// The field an error speaks of: "the style link of A14", in the user's
/// language where the error gives the field's offset.
QString fieldOf(const Error& error) {
    const ErrorArgs& args = error.args();
    const bool byOffset = error.id() == ErrorId::CannotUndo || error.id() == ErrorId::CannotRedo;
    if (!byOffset || args.values.empty() || args.values.front().empty()) {
        return text(args.field);
    }
    const std::string& value = args.values.front();
    std::size_t offset = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), offset);
    if (failure != std::errc() || end != value.data() + value.size()) {
        return text(args.field);
    }
    if (const auto address = editedFieldAt(offset)) {
        return QCoreApplication::translate(kFieldContext, fieldWordOf(FieldWord::FieldOf))
            .arg(fieldPhrase(address->field), holderText(*address));
    }
    return QCoreApplication::translate(kFieldContext, fieldWordOf(FieldWord::ByteAt)).arg(offset);
}

/// The drive a failure speaks of, as the drive check names it, in the
/// user's language;
/// without one, the first further value.
QString driveOf(const ErrorArgs& args) {
    if (args.drive) {
        return driveText(*args.drive);
    }
    return args.values.empty() ? QString() : text(args.values.front());
}

QString partOf(char part, const Error& error) {
    const ErrorArgs& args = error.args();
    switch (part) {
    case 'f':
    case 'F':
    case 'p':
        return text(args.file);
    case 'd':
        return fieldOf(error);
    case 'r':
        return text(args.reason);
    case 'c':
        return text(args.copy);
    case 'l':
        return driveOf(args);
    default: {
        const auto index = static_cast<std::size_t>(part - '1');
        return index < args.values.size() ? text(args.values[index]) : QString();
    }
    }
}

/// `sentence` in the user's language, its places filled from `error` in one
/// pass, so that a "%2" within a file name stays.
QString rendered(const Sentence& sentence, const Error& error) {
    QString result = QCoreApplication::translate(kErrorContext, sentence.text);
    QStringList parts;
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        parts << partOf(*part, error);
    }
    switch (parts.size()) {
    case 0:
        return result;
    case 1:
        return result.arg(parts[0]);
    case 2:
        return result.arg(parts[0], parts[1]);
    case 3:
        return result.arg(parts[0], parts[1], parts[2]);
    default:
        return result.arg(parts[0], parts[1], parts[2], parts[3]);
    }
}

} // namespace

QString errorText(const Error& error) {
    QString result = rendered(errorSentenceOf(error.id()), error);
    const Sentence after = writtenSentenceOf(error.written(), !error.args().copy.empty());
    if (after.text != nullptr) {
        result += QLatin1Char(' ') + rendered(after, error);
    }
    return result;
}

QString errorText(ErrorId id) {
    return QCoreApplication::translate(kErrorContext, errorSentenceOf(id).text);
}

QString errorText(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error)) {
        return errorText(*own);
    }
    return text(error.what());
}

} // namespace relinkor::ui
