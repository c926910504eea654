/*
 * Turns the raw bytes of a UPS file into a UpsData. parseUpsData checks signature and length once,
 * and the read helpers then index the buffer with no bounds checks of their own, so they may run
 * only after it has done so. They all fill the same UpsData, first the equalizer, then the disk
 * link styles and the records, whose links are also added to the statistics.
 */
#include "core/format/UpsParser.h"

#include "core/format/UpsError.h"
#include "core/format/UpsLayout.h"

#include <algorithm>

namespace relinkor {

namespace L = layout;

namespace {

// The length is given explicitly, so a zero byte does not end the string and the result has
// kNameSize characters.
std::string readName(const std::uint8_t* data, std::size_t offset) {
    return std::string(reinterpret_cast<const char*>(data + offset), L::kNameSize);
}

// Drops zero bytes wherever they stand and closes the gap: 'A', 0, 'B' gives "AB". A position in
// the result therefore need not match its offset in the file.
std::string readNameWithoutZeros(const std::uint8_t* data, std::size_t offset) {
    std::string name;
    for (std::size_t i = 0; i < L::kNameSize; ++i) {
        if (data[offset + i] != 0) {
            name.push_back(static_cast<char>(data[offset + i]));
        }
    }
    return name;
}

void readEqualizer(const std::uint8_t* data, UpsData& out) {
    for (const EqBandInfo& band : equalizerBands()) {
        // The file's one equalizer setting comes from record 0; the bytes of every record, this
        // one included, go to the table in readRecord.
        const std::uint8_t byte = data[fieldOffset(band.field, 0)];
        out.equalizerBytes[bandIndex(band.band)] = byte;
        out.equalizer[band.band] = equalizerPositionOfByte(band.band, byte);
    }
}

void readRecord(const std::uint8_t* data, std::size_t r, UpsData& out) {
    auto& t = out.table;
    for (const EqBandInfo& band : equalizerBands()) {
        t.equalizerBytes[r][bandIndex(band.band)] = data[fieldOffset(band.field, r)];
    }
    t.styleNames[r] = readNameWithoutZeros(data, fieldOffset(FieldId::Style, r));
    t.songNames[r] = readName(data, fieldOffset(FieldId::MidiSong, r));
    t.performanceNames[r] = readName(data, fieldOffset(FieldId::Performance, r));

    // With '?' as the first byte of the song name, the link byte is ignored: a stored 7 becomes 0
    // and is not counted. Otherwise 7 is kept and counted.
    if (data[fieldOffset(FieldId::MidiSong, r)] == '?') {
        t.midiLinks[r] = 0;
    } else {
        t.midiLinks[r] = data[fieldOffset(FieldId::MidiLink, r)];
        out.statistics.midis.add(t.midiLinks[r]);
    }
    t.styleLinks[r] = data[fieldOffset(FieldId::StyleLink, r)];
    if (t.styleLinks[r] != link::kInternalStyle) {
        out.statistics.styles.add(t.styleLinks[r]);
    }
    t.tempos[r] = data[fieldOffset(FieldId::Tempo, r)];
}

} // namespace

// The size is tested first, so a short or empty buffer is never dereferenced.
bool hasUpsSignature(const std::uint8_t* data, std::size_t size) {
    return size >= L::kSignatureSize &&
           std::equal(L::kSignature.begin(), L::kSignature.end(), data + L::kSignatureOffset,
                      [](char expected, std::uint8_t actual) {
                          return static_cast<std::uint8_t>(expected) == actual;
                      });
}

UpsData parseUpsData(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
    if (!hasUpsSignature(data, size)) {
        throw UpsError(ErrorId::NotUpsFile, {fileName, {}, {}});
    }
    // 89468 bytes that begin with the signature are refused here, 89469 pass.
    if (size < L::kMinimumFileSize) {
        throw UpsError(
            ErrorId::Incomplete,
            {fileName, {}, {}, {std::to_string(size), std::to_string(L::kMinimumFileSize)}});
    }
    UpsData out;
    out.fileBytes.assign(data, data + L::kMinimumFileSize);
    readEqualizer(data, out);
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        out.table.diskLinkStyleNames[k] =
            readName(data, fieldOffset(FieldId::DiskLinkStyleName, k));
        out.table.diskLinkStyleLinks[k] = data[fieldOffset(FieldId::DiskLinkStyleLink, k)];
    }
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        readRecord(data, r, out);
    }
    return out;
}

} // namespace relinkor
