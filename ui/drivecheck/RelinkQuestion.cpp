/*
 * Works out which files a relink would leave its target drive's folders without, words that as a
 * question, and loops over the user's answer until the relink may go ahead or is given up. The
 * question is built afresh from the folder list on each round, so a copy made in between counts at
 * once. An empty question is the signal that nothing stands in the way.
 */
#include "ui/drivecheck/RelinkQuestion.h"

#include "core/drives/DriveFolders.h"
#include "core/edit/RelinkShortfall.h"
#include "core/errors/Error.h"
#include "ui/drivecheck/CollectFlow.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/DriveCheckTexts.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace relinkor::ui {

QString relinkQuestion(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes,
                       const std::filesystem::path& listFile) {
    const DriveFolders folders = readDriveFolders(listFile);
    // Without this early return, a target with no folders would go on to the shortfall check and
    // could raise a question.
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

namespace {

// The values are positions in the answers list built below, so both must keep the same order.
enum Answer { kCopyFirst, kRelinkAnyway, kCancel };

} // namespace

bool relinkMayGoAhead(PlatformTools& platform, QWidget* parent, const GlobalEdit& edit,
                      const PerformanceTable& table, const std::vector<std::uint8_t>& fileBytes,
                      const std::filesystem::path& listFile) {
    const LinkCode target = edit.newLinkCode();
    const bool songs = relinkFilesOf(edit) == RelinkFiles::Songs;
    for (;;) {
        QString question;
        try {
            question = relinkQuestion(edit, fileBytes, listFile);
        } catch (const Error& error) {
            platform.showMessage(parent, errorText(error), MessageIcon::Warning);
            // An unreadable list does not block the relink: the user is told, and it goes ahead
            // unasked.
            return true;
        }
        if (question.isEmpty()) {
            return true;
        }
        const QStringList answers{
            QCoreApplication::translate("relinkor::ui::RelinkQuestion",
                                        "Copy what %1 lacks first...")
                .arg(linkCodeText(target)),
            QCoreApplication::translate("relinkor::ui::RelinkQuestion", "Relink anyway"),
            QCoreApplication::translate("relinkor::ui::RelinkQuestion", "Cancel")};
        switch (platform.choose(parent, question, answers, kCancel)) {
        case kCopyFirst:
            break;
        case kRelinkAnyway:
            return true;
        // Cancel and any value other than the first two answers stop the relink.
        default:
            return false;
        }
        DriveFolders folders;
        try {
            folders = readDriveFolders(listFile);
        } catch (const Error& error) {
            platform.showMessage(parent, errorText(error), MessageIcon::Warning);
            // Here the user has asked to copy first, so a failed read stops the relink, unlike the
            // one above.
            return false;
        }
        // The two flags are opposites, so a songs relink passes false, true and a styles relink
        // true, false. Any result but NotRun goes round again, and the fresh check decides.
        if (collectWithUser(platform, parent, table, folders,
                            CollectChoice{target, !songs, songs}) == CollectRun::NotRun) {
            return false;
        }
    }
}

} // namespace relinkor::ui
