/*
 * Turns the style and song fields of a performance table into one flat list of the files they
 * name, each with its link and its place in the table. For each field the code first decides
 * whether it names anything, then converts the raw text and notes whether the result can be a file
 * name. A name that cannot be one is still listed, with plainName false.
 */
#include "core/drives/FileReferences.h"

#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"
#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"
#include "core/view/GroupLabels.h"

namespace relinkor {

namespace {

bool isBlankStyleName(const std::string& rawName) {
    // Text after the first NUL does not count. Without a NUL, find gives npos and the whole field
    // is trimmed.
    return trimSpaces(std::string_view(rawName).substr(0, rawName.find('\0'))).empty();
}

FileReference styleReference(ItemKind kind, std::size_t index, LinkCode link,
                             const std::string& rawName) {
    FileReference reference{kind, index, link, styleFileName(rawName), true};
    // The true given above is a placeholder, since the test needs the converted name.
    reference.plainName = isPlainFileName(reference.name);
    return reference;
}

FileReference songReference(std::size_t record, LinkCode link, const std::string& rawName) {
    FileReference reference{ItemKind::MidiSong, record, link,
                            windows1252ToUtf8(trimSpaces(rawName)), true};
    reference.plainName = isPlainFileName(reference.name);
    return reference;
}

} // namespace

std::vector<FileReference> fileReferences(const PerformanceTable& table) {
    std::vector<FileReference> references;
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        // The link is tested as well as the name, so text in the name field of an internal style
        // is not taken for a file.
        if (table.styleLinks[record] != link::kInternalStyle &&
            !isBlankStyleName(table.styleNames[record])) {
            references.push_back(styleReference(ItemKind::Style, record, table.styleLinks[record],
                                                table.styleNames[record]));
        }
        if (!songNameMeansNoSong(table.songNames[record])) {
            references.push_back(
                songReference(record, table.midiLinks[record], table.songNames[record]));
        }
    }
    for (std::size_t entry = 0; entry < layout::kDiskLinkStyleCount; ++entry) {
        if (!isBlankStyleName(table.diskLinkStyleNames[entry])) {
            references.push_back(styleReference(ItemKind::DiskLinkStyle, entry,
                                                table.diskLinkStyleLinks[entry],
                                                table.diskLinkStyleNames[entry]));
        }
    }
    return references;
}

std::string referenceLabel(const FileReference& reference) {
    if (reference.kind == ItemKind::DiskLinkStyle) {
        return "DLS " + std::to_string(reference.index + 1);
    }
    // Styles and songs both carry a record index, so one table of labels serves both.
    return groupLabels()[reference.index];
}

} // namespace relinkor
