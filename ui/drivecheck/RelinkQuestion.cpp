#include "ui/drivecheck/RelinkQuestion.h"

#include "core/drives/DriveFolders.h"
#include "core/edit/RelinkShortfall.h"
#include "core/errors/Error.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/DriveCheckTexts.h"
#include "ui/translation/ErrorTexts.h"

#include <QCoreApplication>

namespace relinkor::ui {

QString relinkQuestion(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes,
                       const std::filesystem::path& listFile) {
    const DriveFolders folders = readDriveFolders(listFile);
    if (foldersOf(folders, edit.newLinkCode()).empty()) {
        return {};
    }
    const ReadDriveFolders read(folders, systemDriveFiles());
    const TargetShortfall shortfall =
        relinkShortfall(edit, fileBytes, read, CheckOptions{keptSongExtensions()});
    if (shortfall.items.empty()) {
        return {};
    }
    return shortfallSentence(shortfall, edit.newLinkCode(), relinkFilesOf(edit)) +
           QCoreApplication::translate("relinkor::ui::RelinkQuestion", " Relink anyway?");
}

bool relinkMayGoAhead(PlatformTools& platform, QWidget* parent, const GlobalEdit& edit,
                      const std::vector<std::uint8_t>& fileBytes,
                      const std::filesystem::path& listFile) {
    QString question;
    try {
        question = relinkQuestion(edit, fileBytes, listFile);
    } catch (const Error& error) {
        platform.showMessage(parent, errorText(error), MessageIcon::Warning);
        return true;
    }
    return question.isEmpty() ||
           platform.ask(parent, question,
                        QCoreApplication::translate("relinkor::ui::RelinkQuestion", "Yes"),
                        QCoreApplication::translate("relinkor::ui::RelinkQuestion", "No"));
}

} // namespace relinkor::ui
