/*
 * Runs one copy of missing files onto a drive, with the user deciding. collectWithUser() settles
 * the destination folder first, then has planCollect() work out what each needed file's status is,
 * and shows that plan as a refusal, a notice or a question. Once the user agrees, the same plan
 * goes to runCollect() and then, with the outcome, to reportCopy(). The other functions only
 * count, word or pick things for these steps, and no state is kept between calls.
 */
#include "ui/drivecheck/CollectFlow.h"

#include "core/drives/Collect.h"
#include "core/errors/Error.h"
#include "core/view/PrintableText.h"
#include "ui/settings/SongExtensions.h"
#include "ui/translation/CollectTexts.h"
#include "ui/translation/CountedText.h"
#include "ui/translation/ErrorTexts.h"
#include "ui/translation/LinkTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

// The context under which countedText() looks its texts up. The QT_TRANSLATE macros repeat it as a
// literal because Qt's lupdate reads it from the source; if the two differ, the translations are
// not found.
constexpr const char* kContext = "relinkor::ui::DriveCheckWindow";

QString pathText(const fs::path& path) {
    // u8string() gives UTF-8 on every platform and fromStdString() reads UTF-8, so names outside
    // ASCII survive. The native separators make this a text for display.
    return QDir::toNativeSeparators(QString::fromStdString(path.u8string()));
}

std::size_t countOf(const CollectPlan& plan, CollectStatus status) {
    return static_cast<std::size_t>(
        std::count_if(plan.files.begin(), plan.files.end(),
                      [status](const CollectFile& file) { return file.status == status; }));
}

/// The lines one a line, each with its control characters shown as U+FFFD:
/// they hold names from the file.
QString joinedLines(const QStringList& lines) {
    QStringList texts;
    for (const QString& line : lines) {
        // Each line is made printable before the joining, because the newlines that join them are
        // control characters themselves.
        texts << QString::fromStdString(printableText(line.toStdString()));
    }
    return texts.join(QLatin1Char('\n'));
}

/// "Copy 9 files (36 KB) into /mnt/fd?", and how many needed files no drive
/// folder holds.
QString copyQuestion(const CollectPlan& plan, const fs::path& into) {
    // The two-argument arg() fills %1 and %2 in one pass, so a folder whose name contains "%1" is
    // shown as it is and not filled in again.
    QString question =
        countedText(
            kContext,
            QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Copy 1 file (%1) into %2?"),
            QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckWindow", "Copy %n files (%1) into %2?"),
            countOf(plan, CollectStatus::ToCopy))
            .arg(sizeWords(plan.bytesNeeded), pathText(into));
    // With nothing unfindable the second sentence is left out, so the question never speaks of 0
    // files.
    if (const std::size_t nowhere = countOf(plan, CollectStatus::NotFound); nowhere > 0) {
        question += QLatin1Char(' ') +
                    countedText(kContext,
                                QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow",
                                                  "1 needed file is in no folder of any drive "
                                                  "and cannot be copied."),
                                QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckWindow",
                                                    "%n needed files are in no folder of any "
                                                    "drive and cannot be copied."),
                                nowhere);
    }
    return question;
}

/// The folder of the drive to copy into: its only one, or the one the user
/// chooses; empty when there is none or the user cancels.
fs::path folderToCopyInto(PlatformTools& platform, QWidget* parent, const DriveFolders& folders,
                          LinkCode target) {
    const std::vector<fs::path> own = foldersOf(folders, target);
    if (own.empty()) {
        platform.showMessage(
            parent,
            QCoreApplication::translate("relinkor::ui::DriveCheckWindow",
                                        "Add a folder for %1 first: the files are copied "
                                        "into it.")
                .arg(linkCodeText(target)),
            MessageIcon::Warning);
        return {};
    }
    // With a single folder there is nothing to choose, so the user is not asked.
    if (own.size() == 1) {
        return own.front();
    }
    const QString chosen = platform.existingFolder(
        parent,
        QCoreApplication::translate("relinkor::ui::DriveCheckWindow", "Copy what %1 lacks into")
            .arg(linkCodeText(target)));
    return chosen.isEmpty() ? fs::path() : fs::u8path(chosen.toStdString());
}

// Tells what was copied and lists what was not. With 9 files planned, 1 of them failing and 1 more
// in no folder, it says that 8 were copied and that some were not, with two lines of details.
void reportCopy(PlatformTools& platform, QWidget* parent, const CollectPlan& plan,
                const CollectOutcome& outcome) {
    QStringList details;
    for (const std::string& failure : outcome.failures) {
        details << QString::fromStdString(failure);
    }
    // Failures during the copy came from the outcome above. Here the files the plan never meant to
    // copy are added; those already in the folder are no loss and stay out.
    for (const CollectFile& file : plan.files) {
        if (file.status != CollectStatus::ToCopy && file.status != CollectStatus::AlreadyThere) {
            details << collectFileSentence(file);
        }
    }
    const QString done =
        countedText(
            kContext, QT_TRANSLATE_NOOP("relinkor::ui::DriveCheckWindow", "Copied 1 file into %1."),
            QT_TRANSLATE_N_NOOP("relinkor::ui::DriveCheckWindow", "Copied %n files into %1."),
            outcome.copied.size())
            .arg(pathText(plan.request.into));
    if (details.isEmpty()) {
        platform.showMessage(parent, done, MessageIcon::Information);
    } else {
        platform.showMessageWithDetails(
            parent,
            done + QCoreApplication::translate("relinkor::ui::DriveCheckWindow",
                                               " Some files were not copied."),
            joinedLines(details));
    }
}

} // namespace

// Each early return leaves before runCollect(), so only a plan that fits, has something to copy
// and was agreed to touches the drive.
CollectRun collectWithUser(PlatformTools& platform, QWidget* parent, const PerformanceTable& table,
                           const DriveFolders& folders, const CollectChoice& choice) {
    const fs::path into = folderToCopyInto(platform, parent, folders, choice.target);
    if (into.empty()) {
        return CollectRun::NotRun;
    }
    CollectRequest request;
    request.target = choice.target;
    request.into = into;
    request.styles = choice.styles;
    request.songs = choice.songs;
    // The kept song extensions decide here, as in the Drive Check, which files count as a song's,
    // so both look for the same files.
    request.options = CheckOptions{keptSongExtensions()};
    try {
        const CollectPlan plan = planCollect(table, folders, request);
        QStringList lines;
        for (const CollectFile& file : plan.files) {
            lines << collectFileSentence(file);
        }
        // Tested before the question: a plan that does not fit is refused as a whole, not copied
        // in part.
        if (!plan.fits) {
            platform.showMessageWithDetails(
                parent,
                QCoreApplication::translate("relinkor::ui::DriveCheckWindow",
                                            "The files do not fit in %1, so nothing was copied.")
                    .arg(pathText(into)),
                joinedLines(spaceSentences(plan)));
            return CollectRun::NotRun;
        }
        if (countOf(plan, CollectStatus::ToCopy) == 0) {
            platform.showMessageWithDetails(
                parent,
                QCoreApplication::translate("relinkor::ui::DriveCheckWindow",
                                            "%1 lacks nothing the drive folders hold.")
                    .arg(pathText(into)),
                joinedLines(lines));
            return CollectRun::NothingLacking;
        }
        if (!platform.askWithDetails(
                parent, copyQuestion(plan, into), joinedLines(lines),
                QCoreApplication::translate("relinkor::ui::DriveCheckWindow", "Copy"),
                QCoreApplication::translate("relinkor::ui::DriveCheckWindow", "Cancel"))) {
            return CollectRun::NotRun;
        }
        // The copy is an argument, so it has ended before the report begins. A file that fails is
        // listed in the outcome and the run still counts as Copied; an Error thrown instead skips
        // the report and ends in the handler below as NotRun.
        reportCopy(platform, parent, plan, runCollect(plan));
        return CollectRun::Copied;
    } catch (const Error& error) {
        platform.showMessage(parent, errorText(error), MessageIcon::Warning);
        return CollectRun::NotRun;
    }
}

} // namespace relinkor::ui
