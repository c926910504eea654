/*
 * Gives titles and cell texts for the memory and Disk Link Style tables, working from the parsed
 * PerformanceTable. A column enumerator both picks the title by its position and selects the array
 * that the cell reads. Names are made printable on the way, and the four equalizer columns share
 * one path through equalizerBandOf.
 */
#include "core/view/MemoryColumns.h"

#include "core/view/CellText.h"
#include "core/view/GroupLabels.h"
#include "core/format/LinkCode.h"
#include "core/view/PrintableText.h"

namespace relinkor {

std::string memoryColumnTitle(MemoryColumn column) {
    // The titles must stand in the order of the MemoryColumn enumerators. One title too few would
    // still compile and leave a null pointer at the end, which cannot be made into a std::string.
    static const std::array<const char*, kMemoryColumnCount> titles{
        "Memory", "Performance", "Style",  "Style link", "Midi song", "Midi link",
        "Tempo",  "L-Freq",      "L-Gain", "H-Freq",     "H-Gain"};
    return titles.at(static_cast<std::size_t>(column));
}

std::optional<EqBand> equalizerBandOf(MemoryColumn column) {
    switch (column) {
    case MemoryColumn::LowFreq:
        return EqBand::LowFreq;
    case MemoryColumn::LowGain:
        return EqBand::LowGain;
    case MemoryColumn::HighFreq:
        return EqBand::HighFreq;
    case MemoryColumn::HighGain:
        return EqBand::HighGain;
    default:
        // An empty result is how callers tell an equalizer column from the others.
        return std::nullopt;
    }
}

std::string memoryByteText(MemoryColumn column, std::uint8_t value) {
    if (const auto band = equalizerBandOf(column)) {
        return equalizerByteText(*band, value);
    }
    // Every column without a band ends here, so pass link or equalizer columns: a Tempo value
    // would be read as a link code.
    return linkCodeText(value);
}

std::string memoryCellText(const PerformanceTable& table, std::size_t record, MemoryColumn column) {
    switch (column) {
    case MemoryColumn::Memory:
        return groupLabels().at(record);
    case MemoryColumn::Performance:
        // Names can hold control characters, so the three name columns pass through printableText;
        // the other texts are not names.
        return printableText(nameCellText(table.performanceNames.at(record)));
    case MemoryColumn::Style:
        return printableText(nameCellText(table.styleNames.at(record)));
    case MemoryColumn::StyleLink:
        return linkCodeText(table.styleLinks.at(record));
    case MemoryColumn::MidiSong:
        return printableText(songNameCellText(table.songNames.at(record)));
    case MemoryColumn::MidiLink:
        // The stored link is shown whether or not the record has a song.
        return linkCodeText(table.midiLinks.at(record));
    case MemoryColumn::Tempo:
        return tempoCellText(table.tempos.at(record));
    default:
        break;
    }
    // Only the four equalizer columns should reach this point, which is why the band is used
    // unchecked. A new MemoryColumn needs its own case above or a band in equalizerBandOf, or an
    // empty optional is read here.
    const auto band = equalizerBandOf(column);
    // The band's enumerator value is also its position among the record's equalizer bytes, so the
    // order of EqBand matters.
    const std::size_t byte = static_cast<std::size_t>(*band);
    return equalizerByteText(*band, table.equalizerBytes.at(record).at(byte));
}

std::string diskLinkStyleColumnTitle(DiskLinkStyleColumn column) {
    static const std::array<const char*, kDiskLinkStyleColumnCount> titles{"No.", "Style", "Link"};
    return titles.at(static_cast<std::size_t>(column));
}

std::string diskLinkStyleCellText(const PerformanceTable& table, std::size_t entry,
                                  DiskLinkStyleColumn column) {
    switch (column) {
    case DiskLinkStyleColumn::Number:
        return std::to_string(entry + 1);
    case DiskLinkStyleColumn::Style:
        return printableText(nameCellText(table.diskLinkStyleNames.at(entry)));
    case DiskLinkStyleColumn::Link:
        break;
    }
    // The link is returned after the switch so that every path through the function returns a
    // text.
    return linkCodeText(table.diskLinkStyleLinks.at(entry));
}

} // namespace relinkor
