#pragma once
// A PlatformTools that answers from a script and records what was asked, so
// that widget tests run headless and never block on a dialog.

#include "ui/platform/PlatformTools.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace relinkor::testing {

class ScriptedPlatformTools : public ui::PlatformTools {
public:
    /// The next dialog of any kind answers `answer` ("" = cancelled).
    void setNextFileName(const QString& answer) { fileAnswers_.push_back(answer); }
    void setNextFolder(const QString& answer) { folderAnswers_.push_back(answer); }
    /// Called whenever a message box would be shown, before it returns.
    void onMessage(std::function<void(const QString&)> callback) {
        onMessage_ = std::move(callback);
    }

    QString openFileName(QWidget*, const QString& filter, const QString& title,
                         ui::OpenChoice choice) override;
    QString saveFileName(QWidget*, const QString& filter, const QString& folder,
                         const QString& name) override;
    QString existingFolder(QWidget*, const QString& title) override;
    void showMessage(QWidget*, const QString& text, ui::MessageIcon icon) override;
    void showMessageWithDetails(QWidget*, const QString& text, const QString& details) override;
    /// Answers the next questions in order (true: the accepting button);
    /// an unscripted question is answered with the rejecting one.
    void setNextAnswer(bool accept) { answers_.push_back(accept); }
    bool ask(QWidget*, const QString& text, const QString& accept, const QString& reject) override;
    bool askWithDetails(QWidget*, const QString& text, const QString& details,
                        const QString& accept, const QString& reject) override;
    /// Answers the next questions of several answers in order (the index of
    /// the answer); an unscripted one is answered with its cancelling answer.
    void setNextChoice(int answer) { choices_.push_back(answer); }
    int choose(QWidget*, const QString& text, const QStringList& answers, int cancel) override;
    /// Answers the next text boxes in order; an unscripted one is cancelled.
    void setNextText(const QString& answer) { texts_.push_back(answer); }
    std::optional<QString> askText(QWidget*, const QString& label, const QString& text) override;

    QStringList messages;                // every message shown, in order
    QStringList messageDetails;          // the details of each message, "" for none
    QList<ui::MessageIcon> messageIcons; // the icon of each message
    QStringList saveFolders;             // the folder every save dialog showed first ("" its own)
    QStringList saveNames;               // the name every save dialog had filled in ("" none)
    QStringList openTitles;              // the title of every open dialog ("" its own)
    QList<ui::OpenChoice> openChoices;   // what every open dialog accepted
    QStringList filtersAsked;            // the filter of every file dialog, in order
    QStringList foldersAsked;            // the title of every folder browser, in order
    QStringList questions;               // every question asked, in order
    QStringList textsAsked;              // the label of every text box, in order
    QStringList questionDetails;         // the details of each question, "" for none
    QStringList answersOffered;          // the buttons of every question: "accept|reject"
    int openDialogs = 0;
    int saveDialogs = 0;

private:
    QString nextFileAnswer();
    std::deque<QString> fileAnswers_;
    std::deque<QString> folderAnswers_;
    std::deque<bool> answers_;
    std::deque<int> choices_;
    std::deque<QString> texts_;
    std::function<void(const QString&)> onMessage_;
};

} // namespace relinkor::testing
