#include "ui/translation/LinkTexts.h"

#include "core/format/LinkCode.h"

#include <QCoreApplication>

namespace relinkor::ui {

namespace {

QString caption(const LinkTarget& target) {
    return QString::fromUtf8(target.caption.data(), static_cast<qsizetype>(target.caption.size()));
}

} // namespace

QString linkCodeText(LinkCode code) {
    for (const LinkTarget& target : linkTargets()) {
        if (target.code == code) {
            return caption(target);
        }
    }
    return QCoreApplication::translate("relinkor::ui::LinkTexts", "Internal");
}

QString summaryCodeText(LinkCode code) {
    if (code == link::kMixed) {
        return QCoreApplication::translate("relinkor::ui::LinkTexts", "Mixed ID's");
    }
    return linkCodeText(code);
}

QString driveText(LinkCode code) {
    if (isLinkTarget(code)) {
        return linkCodeText(code);
    }
    return QCoreApplication::translate("relinkor::ui::LinkTexts", "code %1").arg(code);
}

QString linkCellText(const CellFacts& facts) {
    if (!facts.byte) {
        return {};
    }
    if (facts.noSong) {
        return QCoreApplication::translate("relinkor::ui::LinkTexts", "%1 (no song)")
            .arg(linkCodeText(*facts.byte));
    }
    return linkCodeText(*facts.byte);
}

QString summaryLabelText(const LinkTally& tally) {
    if (tally.count <= 0) {
        return QCoreApplication::translate("relinkor::ui::LinkTexts", "None");
    }
    return QCoreApplication::translate("relinkor::ui::LinkTexts", "%n links to %1", nullptr,
                                       tally.count)
        .arg(summaryCodeText(tally.summaryCode));
}

QString summaryBreakdownText(const LinkTally& tally) {
    QStringList lines;
    for (const auto& [code, count] : linkBreakdownByCode(tally)) {
        lines << QCoreApplication::translate("relinkor::ui::LinkTexts", "%1: %2")
                     .arg(linkCodeText(code))
                     .arg(count);
    }
    return lines.join(QLatin1Char('\n'));
}

QString styleCopyingReason(const LinkStatistics& statistics) {
    if (styleCopyingAvailable(statistics)) {
        return {};
    }
    return QCoreApplication::translate("relinkor::ui::LinkTexts",
                                       "Style copying needs every external style on %1; now: %2")
        .arg(linkCodeText(link::kFloppy), summaryLabelText(statistics.styles));
}

} // namespace relinkor::ui
