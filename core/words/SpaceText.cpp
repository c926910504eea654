/*
 * Words a collect plan in English: the space needed against the space free, then a line for each
 * planned disk. The size and range helpers feed those lines, spaceLines() sets them under their
 * heading, and filesDoNotFitError() joins the whole into one error. The figures come from the
 * plan; nothing is measured here.
 */
#include "core/words/SpaceText.h"

#include "core/text/FilledIn.h"
#include "core/words/SpaceWords.h"

#include <algorithm>
#include <cstdio>

namespace relinkor {

namespace {

std::string rangeText(const std::string& first, const std::string& last) {
    return first == last ? first : first + "\u2013" + last;
}

std::string neededLine(const CollectPlan& plan) {
    std::string line = filledIn(
        spaceWordOf(SpaceWord::Needed),
        {sizeText(plan.bytesNeeded), plan.request.into.u8string(), sizeText(plan.space.freeBytes)});
    if (plan.space.rootEntries) {
        const std::size_t entries = *plan.space.rootEntries;
        // The min keeps the unsigned subtraction from wrapping: 112 entries with 120 taken give
        // 112 - 112 = 0 free, not a huge number.
        line += filledIn(spaceWordOf(SpaceWord::RootEntries),
                         {std::to_string(entries - std::min(entries, plan.space.rootEntriesTaken)),
                          std::to_string(entries), std::to_string(plan.entriesNeeded)});
    }
    return line + ".";
}

} // namespace

std::string sizeText(std::uint64_t bytes) {
    char text[32];
    if (bytes >= kMegabyte) {
        // Rounded to two places: 1,450,000 bytes / 1,024,000 = 1.416, written "1.42 MB".
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / kMegabyte);
    } else if (bytes >= kKilobyte) {
        // Rounded up, so that a size is not understated: 1025 bytes give (1025 + 1023) / 1024 = 2
        // KB.
        std::snprintf(text, sizeof text, "%llu KB",
                      static_cast<unsigned long long>((bytes + kKilobyte - 1) / kKilobyte));
    } else {
        return filledIn(spaceWordOf(SpaceWord::Bytes), {std::to_string(bytes)});
    }
    return text;
}

std::string diskRangesText(const PlannedDisk& disk) {
    std::string ranges;
    if (!disk.firstMemory.empty()) {
        ranges = rangeText(disk.firstMemory, disk.lastMemory);
    }
    if (!disk.firstDiskLinkStyle.empty()) {
        // "DLS 1–40": the second number without its "DLS "
        const std::string& first = disk.firstDiskLinkStyle;
        // The cut falls after the first space. In a name without one, npos + 1 wraps to 0 and the
        // whole name is kept.
        const std::string& last = disk.lastDiskLinkStyle;
        ranges += (ranges.empty() ? "" : ", ") +
                  (first == last ? first : first + "\u2013" + last.substr(last.find(' ') + 1));
    }
    return ranges;
}

std::vector<std::string> diskPlanLines(const std::vector<PlannedDisk>& disks) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const PlannedDisk& disk = disks[i];
        // The file count is settled first, by countedEnglish(), which picks the form for one or
        // many; %1 to %3 are filled in afterwards.
        std::string line =
            filledIn(countedEnglish(diskLineCount(), disk.files.size()),
                     {std::to_string(i + 1), diskRangesText(disk), sizeText(disk.bytes)});
        if (disk.tooLarge) {
            line += spaceWordOf(SpaceWord::TooLarge);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> spaceLines(const CollectPlan& plan) {
    std::vector<std::string> lines{neededLine(plan)};
    lines.push_back(filledIn(spaceWordOf(SpaceWord::PlanHead), {sizeText(plan.space.totalBytes)}));
    for (const std::string& disk : diskPlanLines(plan.disks)) {
        lines.push_back("  " + disk);
    }
    return lines;
}

DriveError filesDoNotFitError(const CollectPlan& plan) {
    std::string lines;
    for (const std::string& line : spaceLines(plan)) {
        // The break goes before each line but the first, so the joined text neither begins nor
        // ends with one.
        lines += (lines.empty() ? "" : "\n") + line;
    }
    return DriveError(ErrorId::FilesDoNotFit,
                      ErrorArgs{"\"" + plan.request.into.u8string() + "\"", {}, {}, {lines}});
}

} // namespace relinkor
