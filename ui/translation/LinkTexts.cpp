// The links' facts in the user's language: the core's own words
// (core/format/LinkWords), translated in their context and filled in.

#include "ui/translation/LinkTexts.h"

#include "core/format/LinkCode.h"
#include "core/format/LinkWords.h"

#include <QCoreApplication>

namespace relinkor::ui {

namespace {

QString caption(const LinkTarget& target) {
    // The caption is read by its length, so it needs no closing NUL.
    return QString::fromUtf8(target.caption.data(), static_cast<qsizetype>(target.caption.size()));
}

// A count of -1, Qt's own default, means no plural; from 0 up it picks the plural form and fills
// "%n".
QString translated(LinkWord word, int count = -1) {
    return QCoreApplication::translate(kLinkContext, linkWordOf(word), nullptr, count);
}

} // namespace

QString linkCodeText(LinkCode code) {
    for (const LinkTarget& target : linkTargets()) {
        if (target.code == code) {
            return caption(target);
        }
    }
    return translated(LinkWord::Internal);
}

QString summaryCodeText(LinkCode code) {
    // linkCodeText answers "Internal" for any code outside linkTargets(), so the mixed code has to
    // be caught before it.
    if (code == link::kMixed) {
        return translated(LinkWord::Mixed);
    }
    return linkCodeText(code);
}

QString driveText(LinkCode code) {
    if (isLinkTarget(code)) {
        return linkCodeText(code);
    }
    // Unlike linkCodeText, this keeps an unknown code visible: 7 reads "code 7" and not
    // "Internal".
    return translated(LinkWord::Code).arg(code);
}

QString linkCellText(const CellFacts& facts) {
    // Both returns below dereference the byte, so a cell without one must leave here, whatever
    // noSong says.
    if (!facts.byte) {
        return {};
    }
    if (facts.noSong) {
        return translated(LinkWord::NoSong).arg(linkCodeText(*facts.byte));
    }
    return linkCodeText(*facts.byte);
}

QString summaryLabelText(const LinkTally& tally) {
    if (tally.count <= 0) {
        return translated(LinkWord::NoLinks);
    }
    // The count goes in during translation, the drive after it: 12 and ZIP give "12 links to ZIP
    // (ID5)".
    return translated(LinkWord::LinksTo, tally.count).arg(summaryCodeText(tally.summaryCode));
}

QString summaryBreakdownText(const LinkTally& tally) {
    QStringList lines;
    for (const auto& [code, count] : linkBreakdownByCode(tally)) {
        lines << translated(LinkWord::BreakdownLine).arg(linkCodeText(code)).arg(count);
    }
    return lines.join(QLatin1Char('\n'));
}

QString styleCopyingReason(const LinkStatistics& statistics) {
    if (styleCopyingAvailable(statistics)) {
        return {};
    }
    return translated(LinkWord::StyleCopying)
        .arg(linkCodeText(link::kFloppy), summaryLabelText(statistics.styles));
}

} // namespace relinkor::ui
