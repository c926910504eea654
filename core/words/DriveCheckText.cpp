/*
 * Puts the results of a drive check into English sentences. checkSummary() joins one part per kind
 * from kindSummaryText(), which asks resultCount() for the words of each count; checkDetail()
 * fills a Sentence by way of detailPart(). Counted texts get their %n from countedEnglish() before
 * filledIn() puts in names, so a file name that holds %n does not have it replaced by the count.
 */
#include "core/words/DriveCheckText.h"

#include "core/text/FilledIn.h"
#include "core/text/JoinedText.h"
#include "core/words/DriveCheckWords.h"

namespace relinkor {

namespace fs = std::filesystem;

namespace {

std::string detailPart(char part, const CheckedItem& item) {
    switch (part) {
    case 'p':
        return item.found;
    case 'l':
        return joinedPaths(item.lookedIn);
    case 'c':
        return joinedPaths(item.candidates);
    case 'd':
        return driveText(item.reference.link);
    case 'k':
        return std::to_string(item.reference.link);
    // Serves 'r' and also any letter not listed above.
    default:
        return item.reason;
    }
}

std::string filled(CheckText text, const std::vector<std::string>& values) {
    return filledIn(checkTextOf(text), values);
}

/// "3 missing", "not checked (no folder for ZIP (ID5))", ...
std::string resultCount(const KindSummary& summary, CheckResult result, std::size_t count) {
    const std::string number = std::to_string(count);
    switch (result) {
    case CheckResult::Found:
        return filled(CheckText::FoundCount, {number});
    case CheckResult::NotChecked: {
        std::vector<std::string> drives;
        for (LinkCode code : summary.unchecked) {
            drives.push_back(driveText(code));
        }
        // KindUsed has already given the total, so the number is left out when it is the whole: 12
        // of 12 read "not checked (no folder for ...)", 5 of 12 read "5 not checked (...)".
        return count == summary.used
                   ? filled(CheckText::AllNotChecked, {joinedText(drives)})
                   : filled(CheckText::SomeNotChecked, {number, joinedText(drives)});
    }
    default:
        return filled(CheckText::ResultCount, {number, checkResultText(result)});
    }
}

std::string kindSummaryText(const KindSummary& summary) {
    std::string text =
        filled(CheckText::KindUsed, {kindPluralOf(summary.kind), std::to_string(summary.used)});
    for (const auto& [result, count] : summary.counts) {
        text += ", " + resultCount(summary, result, count);
    }
    return text;
}

} // namespace

std::string checkResultText(CheckResult result) {
    return resultWordOf(result);
}

std::string itemKindText(ItemKind kind) {
    return kindWordOf(kind);
}

std::string checkDetail(const CheckedItem& item) {
    const Sentence sentence = detailOf(item.result);
    std::vector<std::string> values;
    // The first letter gives the value of %1, the second that of %2: "looked in %1" with "l" gets
    // the joined folders. Empty parts give no values.
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        values.push_back(detailPart(*part, item));
    }
    return filledIn(sentence.text, values);
}

std::string checkSummary(const DriveCheckReport& report) {
    std::string text;
    for (const KindSummary& summary : kindSummaries(report)) {
        // The separator goes in front of every part but the first.
        text += (text.empty() ? "" : "; ") + kindSummaryText(summary);
    }
    return text.empty() ? std::string(checkTextOf(CheckText::NoDriveUsed)) : text;
}

std::string targetCountsText(const DriveCheckReport& report, LinkCode target) {
    const TargetCounts counts = targetCounts(report, target);
    const std::string caption = linkCodeText(target);
    if (counts.folders == 0) {
        return filled(CheckText::NoFolder, {caption});
    }
    // The caption and the folder count become %1 of DriveCounts as one piece, as in "Floppy (FDD):
    // 2 folders".
    const std::string folders =
        filledIn(countedEnglish(folderCountOf(), counts.folders), {caption});
    return filled(CheckText::DriveCounts,
                  {folders, std::to_string(counts.found), std::to_string(counts.missing)});
}

std::string shortfallText(const TargetShortfall& shortfall, LinkCode target, RelinkFiles files,
                          std::size_t shown) {
    const std::size_t count = shortfall.names.size();
    std::vector<std::string> names;
    // Only the list is cut: with 5 names and shown 3, the sentence still says 5 and ", ..."
    // follows the third name. With 3 of 3 there is no such ending.
    for (std::size_t at = 0; at < count && at < shown; ++at) {
        names.push_back(shortfall.names[at]);
    }
    const std::string sentence = countedEnglish(shortfallOf(files == RelinkFiles::Styles), count);
    return filledIn(sentence,
                    {driveText(target), joinedText(names) + (count > shown ? ", ..." : "")});
}

} // namespace relinkor
