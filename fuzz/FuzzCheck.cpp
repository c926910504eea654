/*
 * Checks what the parser and the global edits promise by working out each expected result from the
 * raw bytes and aborting on the first difference. checkLoad parses an input twice and compares
 * either the refusal or the loaded tables, link tallies and equalizer with those bytes. For an
 * edit, the input's own bytes choose the kind and the values; checkEditInMemory then compares the
 * plan with a separately built list of patches, applies it to a copy, parses the copy again and
 * compares it with the first load. The choice is derived afresh wherever it is needed, so the same
 * input has to be passed to each step.
 */
#include "fuzz/FuzzCheck.h"

#include "core/format/LinkCode.h"
#include "core/format/TextCodec.h"
#include "core/format/UpsError.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"
#include "core/view/LinkSummary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace relinkor::fuzz {

namespace L = layout;

namespace {

// checkRefusal looks for this name in the message of a short file, so the parses in this file have
// to be given the same one.
constexpr const char* kFileName = "fuzz.ups";

// Zeros inside the name are kept, because the length is given and not searched for. The whole name
// must lie inside `bytes`; checkTable, which calls this, runs only once the minimum size has been
// checked.
std::string rawName(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset), L::kNameSize);
}

bool startsWithSignature(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= L::kSignatureSize &&
           std::memcmp(bytes.data(), L::kSignature.data(), L::kSignatureSize) == 0;
}

/// Number of code points in `text`, or -1 when it is not well-formed UTF-8.
int utf8Length(const std::string& text) {
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        // 0xC0 and 0xC1 could only open an overlong form, so the range starts at 0xC2. The
        // Windows-1252 byte 0xE9, for example, becomes C3 A9 and counts as one character.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // Three bytes are the longest form needed here: the Windows-1252 euro sign 0x80
            // becomes E2 82 AC. Stray continuation bytes and four-byte leads fall through to the
            // refusal below.
            extra = 2;
        } else if (lead >= 0x80) {
            return -1;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) {
                return -1;
            }
        }
        i += extra + 1;
        ++count;
    }
    return count;
}

/// Every name decodes for display to one character a byte.
void checkDisplayTexts(const std::string& allNames) {
    // Joining the names lets one conversion cover the whole table. A malformed result gives -1,
    // which no size equals, so it fails here as well.
    require(utf8Length(windows1252ToUtf8(allNames)) == static_cast<int>(allNames.size()),
            "a name does not decode to one character a byte");
}

// The signature is judged before the size, so a short file without it, the empty input included,
// must be called no UPS file rather than an incomplete one.
void checkRefusal(const std::vector<std::uint8_t>& bytes, const UpsError& error) {
    const std::string message = error.what();
    require(!message.empty(), "a refusal without a message");
    if (!startsWithSignature(bytes)) {
        if (error.kind() != UpsError::Kind::NotUpsFile || message != kNotUpsFileMessage) {
            fail("a file without the signature refused as something else: " + message);
        }
        return;
    }
    // Once the signature is there, being too short is the only reason left to refuse a file.
    if (bytes.size() >= L::kMinimumFileSize || error.kind() != UpsError::Kind::Incomplete) {
        fail("a file with the signature refused as: " + message);
    }
    if (message.find(kFileName) == std::string::npos ||
        message.find(std::to_string(bytes.size()) + " bytes") == std::string::npos) {
        fail("the message of a short file names neither the file nor its size: " + message);
    }
}

// `counted` holds the links checkTable collected from the stored bytes. For links 3, 3 and 5 the
// tally must have a count of 3, two under code 3, one under code 5, and the mixed summary code
// 250.
void checkTally(const LinkTally& tally, const std::vector<LinkCode>& counted, const char* what) {
    auto check = [what](bool condition, const char* broken) {
        if (!condition) {
            fail(std::string(what) + broken);
        }
    };
    check(tally.count == static_cast<int>(counted.size()), " count differs from the records");
    std::array<int, 256> perCode{};
    bool shared = true;
    for (LinkCode code : counted) {
        ++perCode[code];
        shared = shared && code == counted.front();
    }
    check(tally.perCode == perCode, " per-code counts differ from the records");
    if (counted.empty()) {
        // With nothing counted there is no shared code to show, and `shared` is still true, so
        // this case has to be tested before the next one.
        check(tally.summaryCode == 0, " summary code set without a counted record");
    } else if (shared) {
        check(tally.summaryCode == counted.front(), " summary code is not the shared code");
    } else {
        check(tally.summaryCode == link::kMixed, " summary code of differing links is not 250");
    }
    int breakdownTotal = 0;
    for (const auto& line : linkBreakdown(tally)) {
        check(!line.first.empty() && line.second > 0, " breakdown has an empty line");
        breakdownTotal += line.second;
    }
    check(breakdownTotal == tally.count, " breakdown does not add up to the count");
    check(!summaryCodeText(tally.summaryCode).empty(), " summary text is empty");
}

// The equalizer shown for the whole file is that of record 0; the bytes of the other records are
// compared in checkTable.
void checkEqualizer(const std::vector<std::uint8_t>& bytes, const UpsData& data) {
    const std::size_t offsets[] = {
        fieldOffset(FieldId::LowFreq, 0), fieldOffset(FieldId::LowGain, 0),
        fieldOffset(FieldId::HighFreq, 0), fieldOffset(FieldId::HighGain, 0)};
    for (std::size_t i = 0; i < kEqBandCount; ++i) {
        const std::uint8_t byte = bytes[offsets[i]];
        const bool gain = i == 1 || i == 3;
        require(data.equalizerBytes[i] == byte, "equalizer byte not kept as stored");
        const auto& position = data.equalizer[kEqBands[i]];
        // A gain byte from 52 to 76 stands for position 0 to 24, so 64 is position 12 and 77 has
        // none. A frequency byte is its own position, 0 or 1. Other bytes are still kept as stored
        // but must leave the position unset.
        const bool encodable = gain ? byte >= 52 && byte <= 76 : byte <= 1;
        require(position.has_value() == encodable,
                "equalizer position set for a byte no entry encodes, or missing");
        if (position) {
            require(*position == (gain ? byte - 52 : byte),
                    "equalizer position does not match its byte");
            require(equalizerByteOfPosition(kEqBands[i], *position) == byte,
                    "equalizer position does not encode back to its byte");
        }
    }
}

// Needs bytes that have passed the signature and minimum size checks, since it reads at fixed
// offsets without testing them. It gathers the links that should count while it compares the
// records, then hands them to checkTally.
void checkTable(const std::vector<std::uint8_t>& bytes, const UpsData& data) {
    const auto& t = data.table;
    std::vector<LinkCode> countedStyles;
    std::vector<LinkCode> countedMidis;
    std::string allNames;
    allNames.reserve((3 * L::kRecordCount + L::kDiskLinkStyleCount) * L::kNameSize);
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        const std::string perf = rawName(bytes, fieldOffset(FieldId::Performance, r));
        const std::string song = rawName(bytes, fieldOffset(FieldId::MidiSong, r));
        std::string style;
        // Zeros are dropped wherever they stand, not only at the end: A, B, zero, C is expected as
        // "ABC". The performance and song names keep theirs.
        for (char c : rawName(bytes, fieldOffset(FieldId::Style, r))) {
            if (c != '\0') {
                style.push_back(c);
            }
        }
        require(t.performanceNames[r] == perf, "performance name is not the 8 stored bytes");
        require(t.songNames[r] == song, "song name is not the 8 stored bytes");
        require(t.styleNames[r] == style && style.size() <= L::kNameSize &&
                    style.find('\0') == std::string::npos,
                "style name is not the stored bytes without zeros");
        require(t.tempos[r] == bytes[fieldOffset(FieldId::Tempo, r)], "tempo not as stored");
        for (std::size_t i = 0; i < 4; ++i) {
            require(t.equalizerBytes[r][i] == bytes[fieldOffset(FieldId::LowFreq, r) + i],
                    "a record's equalizer byte not as stored");
        }
        const LinkCode styleLink = bytes[fieldOffset(FieldId::StyleLink, r)];
        require(t.styleLinks[r] == styleLink, "style link not as stored");
        // A record with an internal style leads to no disk, so its link stays out of the style
        // tally.
        if (styleLink != link::kInternalStyle) {
            countedStyles.push_back(styleLink);
        }
        const bool noSong = song[0] == '?';
        require(songNameMeansNoSong(t.songNames[r]) == noSong,
                "song test disagrees with the first byte");
        if (noSong) {
            // The stored byte is ignored here: a record whose song name starts with '?' must load
            // with link 0 even if the file holds 7, and it is left out of the midi tally.
            require(t.midiLinks[r] == 0, "midi link of a record without a song is not 0");
        } else {
            require(t.midiLinks[r] == bytes[fieldOffset(FieldId::MidiLink, r)],
                    "midi link not as stored");
            countedMidis.push_back(t.midiLinks[r]);
        }
        allNames += perf;
        allNames += song;
        allNames += style;
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        const std::string name = rawName(bytes, fieldOffset(FieldId::DiskLinkStyleName, k));
        require(t.diskLinkStyleNames[k] == name, "Disk Link Style name is not the 8 stored bytes");
        require(t.diskLinkStyleLinks[k] == bytes[fieldOffset(FieldId::DiskLinkStyleLink, k)],
                "Disk Link Style link not as stored");
        allNames += name;
    }
    checkDisplayTexts(allNames);
    checkTally(data.statistics.styles, countedStyles, "style");
    checkTally(data.statistics.midis, countedMidis, "midi");
    require(!linkSummaryText(data.statistics.styles).empty() &&
                !linkSummaryText(data.statistics.midis).empty(),
            "empty summary text");
    checkEqualizer(bytes, data);
}

/// The offsets the edit names for this file, each with the value it writes.
std::vector<BytePatch> namedBytes(const std::vector<std::uint8_t>& bytes, const GlobalEdit& edit,
                                  const EqualizerBytes& eqBytes, LinkCode code) {
    // Built from the layout alone, without asking the edit for its plan. The order matters too,
    // because checkEditInMemory compares the two lists element by element.
    std::vector<BytePatch> named;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        switch (edit.kind()) {
        case GlobalEdit::Kind::Equalizer:
            named.push_back({fieldOffset(FieldId::LowFreq, r), eqBytes[0]});
            named.push_back({fieldOffset(FieldId::LowGain, r), eqBytes[1]});
            named.push_back({fieldOffset(FieldId::HighFreq, r), eqBytes[2]});
            named.push_back({fieldOffset(FieldId::HighGain, r), eqBytes[3]});
            break;
        case GlobalEdit::Kind::StyleRelink:
            if (bytes[fieldOffset(FieldId::StyleLink, r)] != link::kInternalStyle) {
                named.push_back({fieldOffset(FieldId::StyleLink, r), code});
            }
            break;
        case GlobalEdit::Kind::MidiRelink:
            // The stored byte decides, not the song name, so a record without a song is patched
            // too when its byte is not 0. The reload still shows 0 for it.
            if (bytes[fieldOffset(FieldId::MidiLink, r)] != 0) {
                named.push_back({fieldOffset(FieldId::MidiLink, r), code});
            }
            break;
        }
    }
    // These entries come after the patches of all records, and their links are written whatever
    // they held before.
    if (edit.kind() == GlobalEdit::Kind::StyleRelink) {
        for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
            named.push_back({fieldOffset(FieldId::DiskLinkStyleLink, k), code});
        }
    }
    return named;
}

// The bytes are taken by value, so the caller's buffer stays as it was for the comparison
// afterwards.
std::vector<std::uint8_t> applyInMemory(std::vector<std::uint8_t> bytes,
                                        const std::vector<BytePatch>& patches) {
    for (const auto& patch : patches) {
        require(patch.offset <= L::kLastWrittenOffset && patch.offset < bytes.size(),
                "a patch beyond the last byte an edit may write");
        bytes[patch.offset] = patch.value;
    }
    return bytes;
}

// The values an edit is built from, whatever its kind; `eqBytes` is `positions` in the form the
// file stores.
struct EditChoice {
    LinkCode code;
    EqualizerPositions positions;
    EqualizerBytes eqBytes;
};

// Depends on nothing but the input, so editChosenBy and checkEditInMemory reach the same choice
// without passing it along. An edit checked here must therefore have been chosen from the same
// bytes.
EditChoice choiceOf(const std::vector<std::uint8_t>& bytes) {
    // Bytes past the end read as 0, because an edit is also chosen for inputs too short to load.
    auto at = [&](std::size_t i) -> std::uint8_t { return i < bytes.size() ? bytes[i] : 0; };
    EditChoice choice;
    choice.code = linkTargets()[at(12) % linkTargets().size()].code;
    // The remainders keep to the positions that have a stored byte: 0 or 1 for a frequency, 0 to
    // 24 for a gain. An input byte of 30 gives gain position 5, stored as 57.
    choice.positions = {at(13) % 2, at(14) % 25, at(15) % 2, at(16) % 25};
    for (std::size_t i = 0; i < kEqBandCount; ++i) {
        choice.eqBytes[i] = equalizerByteOfPosition(kEqBands[i], *choice.positions[kEqBands[i]]);
    }
    return choice;
}

// Each kind of edit is checked both ways: the fields it names must hold the chosen values, and the
// fields of the other kinds must equal those loaded before.
void checkReload(const UpsData& before, const UpsData& after, const GlobalEdit& edit,
                 const EditChoice& choice) {
    const auto& b = before.table;
    const auto& a = after.table;
    require(a.performanceNames == b.performanceNames && a.songNames == b.songNames &&
                a.styleNames == b.styleNames && a.tempos == b.tempos &&
                a.diskLinkStyleNames == b.diskLinkStyleNames,
            "an edit changed a name or a tempo");
    switch (edit.kind()) {
    case GlobalEdit::Kind::Equalizer:
        require(a.styleLinks == b.styleLinks && a.midiLinks == b.midiLinks &&
                    a.diskLinkStyleLinks == b.diskLinkStyleLinks &&
                    after.statistics == before.statistics,
                "the equalizer edit changed a link");
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            require(a.equalizerBytes[r] == choice.eqBytes, "a record's equalizer not set as asked");
        }
        require(after.equalizerBytes == choice.eqBytes && after.equalizer == choice.positions,
                "the reload does not show the equalizer just written");
        break;
    case GlobalEdit::Kind::StyleRelink:
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            const LinkCode expected =
                b.styleLinks[r] == link::kInternalStyle ? link::kInternalStyle : choice.code;
            require(a.styleLinks[r] == expected, "a style link not relinked as asked");
        }
        for (LinkCode entryLink : a.diskLinkStyleLinks) {
            require(entryLink == choice.code, "a Disk Link Style link not relinked as asked");
        }
        require(a.midiLinks == b.midiLinks && after.statistics.midis == before.statistics.midis &&
                    after.equalizerBytes == before.equalizerBytes &&
                    a.equalizerBytes == b.equalizerBytes,
                "the style relink changed a midi link or the equalizer");
        // An external style must stay external, so the new target can never be the code that marks
        // an internal style.
        require(after.statistics.styles.count == before.statistics.styles.count,
                "the style relink changed how many styles are external");
        // Without external styles the summary code is 0 and not the target, which is why an empty
        // tally is let through.
        require(after.statistics.styles.count == 0 ||
                    after.statistics.styles.summaryCode == choice.code,
                "after a style relink the styles do not all lead to the new target");
        break;
    case GlobalEdit::Kind::MidiRelink:
        for (std::size_t r = 0; r < L::kRecordCount; ++r) {
            const LinkCode expected = b.midiLinks[r] == 0 ? 0 : choice.code;
            require(a.midiLinks[r] == expected, "a midi link not relinked as asked");
        }
        require(a.styleLinks == b.styleLinks &&
                    after.statistics.styles == before.statistics.styles &&
                    after.equalizerBytes == before.equalizerBytes &&
                    a.equalizerBytes == b.equalizerBytes &&
                    a.diskLinkStyleLinks == b.diskLinkStyleLinks,
                "the midi relink changed a style link or the equalizer");
        // The summary code is not compared with the target here: a record with a song but link 0
        // counts in the tally and keeps its 0, so the links may still differ after the relink.
        require(after.statistics.midis.count == before.statistics.midis.count,
                "the midi relink changed how many records have a song");
        break;
    }
}

} // namespace

// abort is what libFuzzer takes as a crash, upon which it keeps the input. stderr is flushed first
// because abort need not do so.
void fail(const std::string& what) {
    std::fprintf(stderr, "broken property: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Returns false for an input that is properly refused; a broken property does not return at all.
// `loaded` may be null when only the checks are wanted, and it is left untouched on a refusal.
bool checkLoad(const std::vector<std::uint8_t>& bytes, UpsData* loaded) {
    UpsData data;
    try {
        data = parseUpsData(bytes.data(), bytes.size(), kFileName);
    } catch (const UpsError& error) {
        checkRefusal(bytes, error);
        try {
            parseUpsData(bytes.data(), bytes.size(), kFileName);
        } catch (const UpsError& again) {
            require(std::string(again.what()) == error.what() && again.kind() == error.kind(),
                    "a second load refused differently");
            return false;
        }
        // Reached only when the second parse returned normally, since its refusal leaves through
        // the return above.
        require(false, "a second load accepted what the first refused");
    }
    require(startsWithSignature(bytes) && bytes.size() >= L::kMinimumFileSize,
            "a file without the signature or too short was loaded");
    // Has to follow the size check above, which makes the fixed offsets readable.
    checkTable(bytes, data);
    // The second load reads only the bytes up to the last field, so it also
    // shows that nothing after them counts.
    require(parseUpsData(bytes.data(), L::kMinimumFileSize, kFileName) == data,
            "loading twice gave different tables");
    if (loaded != nullptr) {
        *loaded = data;
    }
    return true;
}

// Uses the byte after those choiceOf reads, so the kind varies independently of the values. A byte
// of 7 gives kind 1; an input of 17 bytes or fewer gives kind 0.
GlobalEdit::Kind editKindChosenBy(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t b = bytes.size() > 17 ? bytes[17] : 0;
    return static_cast<GlobalEdit::Kind>(b % 3);
}

GlobalEdit editChosenBy(const std::vector<std::uint8_t>& bytes, GlobalEdit::Kind kind) {
    const EditChoice choice = choiceOf(bytes);
    switch (kind) {
    case GlobalEdit::Kind::Equalizer:
        return GlobalEdit::equalizer(choice.positions);
    case GlobalEdit::Kind::StyleRelink:
        return GlobalEdit::styleRelink(choice.code);
    case GlobalEdit::Kind::MidiRelink:
        break;
    }
    return GlobalEdit::midiRelink(choice.code);
}

// `before` must be the load of these same `bytes`, and `edit` must come from editChosenBy on them.
// Returns the edited copy, which the caller can compare with a file edited on disk.
std::vector<std::uint8_t> checkEditInMemory(const std::vector<std::uint8_t>& bytes,
                                            const UpsData& before, const GlobalEdit& edit) {
    const EditChoice choice = choiceOf(bytes);
    const auto patches = edit.plan(bytes);
    const auto named = namedBytes(bytes, edit, choice.eqBytes, choice.code);
    require(patches == named, "the edit plans other bytes than the ones it names");

    const auto after = applyInMemory(bytes, patches);
    require(after.size() == bytes.size(), "the edit changed the length");
    std::vector<std::size_t> offsets;
    offsets.reserve(named.size());
    for (const auto& patch : named) {
        offsets.push_back(patch.offset);
    }
    // In rising order, the named offsets split the buffer into gaps that one pass can compare.
    // With offsets 5 and 9 it compares bytes 0 to 4, 6 to 8, and 10 to the end.
    std::sort(offsets.begin(), offsets.end());
    std::size_t changed = 0;
    std::size_t unnamedFrom = 0;
    for (std::size_t offset : offsets) {
        // `unnamedFrom` is one past the previous named offset, so a repeated offset falls below
        // it.
        require(offset >= unnamedFrom, "the edit writes one byte twice");
        require(std::memcmp(after.data() + unnamedFrom, bytes.data() + unnamedFrom,
                            offset - unnamedFrom) == 0,
                "a byte the edit does not name changed");
        // A patch may write the value already there. It then counts as written but not as changed,
        // and the report has to keep the two numbers apart.
        changed += after[offset] != bytes[offset] ? 1 : 0;
        unnamedFrom = offset + 1;
    }
    // The loop stops at the last named byte, so the rest of the file is compared here; with no
    // patches at all, that is the whole file.
    require(std::memcmp(after.data() + unnamedFrom, bytes.data() + unnamedFrom,
                        after.size() - unnamedFrom) == 0,
            "a byte the edit does not name changed");
    const auto report = summarisePatches(bytes, patches);
    require(report.bytesWritten == patches.size() && report.bytesChanged == changed,
            "the edit report does not match the bytes written and changed");

    // The reload is compared with the load before the edit, field by field;
    // the layout rules of a load in general are the loader target's job.
    UpsData reloaded;
    try {
        reloaded = parseUpsData(after.data(), after.size(), kFileName);
    } catch (const UpsError& error) {
        fail(std::string("the edited file no longer loads: ") + error.what());
    }
    checkReload(before, reloaded, edit, choice);

    // Planned anew from the edited bytes, since what a relink names depends on the links stored
    // there. The second plan may still hold patches, but each must write the value already in
    // place.
    for (const auto& patch : edit.plan(after)) {
        require(after[patch.offset] == patch.value,
                "running the same edit twice would change the file again");
    }
    return after;
}

} // namespace relinkor::fuzz
