/*
 * Stands in for the platform's dialogs: a call first records what it was asked and then takes the
 * front of a queue of scripted answers. An empty queue means cancel or reject, so a test never
 * blocks. Open and save dialogs share one queue, and so do the two kinds of yes-or-no question;
 * folders, texts and choices have their own.
 */
#include "tests/ui/support/ScriptedPlatformTools.h"

namespace relinkor::testing {

// Because both file dialogs draw from this queue, a test must script its answers in the order the
// dialogs open, whichever kind they are.
QString ScriptedPlatformTools::nextFileAnswer() {
    if (fileAnswers_.empty()) {
        return {}; // an unscripted dialog is cancelled
    }
    QString answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

QString ScriptedPlatformTools::openFileName(QWidget*, const QString& filter, const QString& title,
                                            ui::OpenChoice choice) {
    ++openDialogs;
    filtersAsked << filter;
    openTitles << title;
    openChoices << choice;
    return nextFileAnswer();
}

QString ScriptedPlatformTools::saveFileName(QWidget*, const QString& filter, const QString& folder,
                                            const QString& name) {
    ++saveDialogs;
    saveFolders << folder;
    saveNames << name;
    filtersAsked << filter;
    return nextFileAnswer();
}

std::optional<QString> ScriptedPlatformTools::askText(QWidget*, const QString& label,
                                                      const QString&) {
    textsAsked << label;
    if (texts_.empty()) {
        return std::nullopt;
    }
    QString answer = texts_.front();
    texts_.pop_front();
    return answer;
}

QString ScriptedPlatformTools::existingFolder(QWidget*, const QString& title) {
    foldersAsked << title;
    if (folderAnswers_.empty()) {
        return {};
    }
    QString answer = folderAnswers_.front();
    folderAnswers_.pop_front();
    return answer;
}

// The call below appends the icon None, which is then replaced. It also runs the onMessage
// callback, so a callback that looks at messageIcons still sees None for this message.
void ScriptedPlatformTools::showMessage(QWidget* parent, const QString& text,
                                        ui::MessageIcon icon) {
    showMessageWithDetails(parent, text, QString());
    messageIcons.last() = icon;
}

void ScriptedPlatformTools::showMessageWithDetails(QWidget*, const QString& text,
                                                   const QString& details) {
    messages << text;
    messageDetails << details;
    // One entry in each of the three lists per message keeps their indexes in step.
    messageIcons << ui::MessageIcon::None;
    if (onMessage_) {
        onMessage_(text);
    }
}

bool ScriptedPlatformTools::ask(QWidget* parent, const QString& text, const QString& accept,
                                const QString& reject) {
    return askWithDetails(parent, text, QString(), accept, reject);
}

bool ScriptedPlatformTools::askWithDetails(QWidget*, const QString& text, const QString& details,
                                           const QString& accept, const QString& reject) {
    questions << text;
    questionDetails << details;
    answersOffered << accept + QLatin1Char('|') + reject;
    if (answers_.empty()) {
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int ScriptedPlatformTools::choose(QWidget*, const QString& text, const QStringList& answers,
                                  int cancel) {
    // Recorded in the same three lists as ask(), with empty details, so one index finds a
    // question, its details and its buttons.
    questions << text;
    questionDetails << QString();
    answersOffered << answers.join(QLatin1Char('|'));
    // `cancel` is the index of the cancelling answer, which the caller knows and this class does
    // not.
    if (choices_.empty()) {
        return cancel;
    }
    const int answer = choices_.front();
    choices_.pop_front();
    return answer;
}

} // namespace relinkor::testing
