#include "cli/JsonHolders.h"

#include "cli/JsonValue.h"
#include "cli/TextRun.h"
#include "cli/Windows1252Json.h"
#include "core/format/RecordFields.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace relinkor::cli {

namespace {

/// ", " and the member of a one-byte field holding one value.
struct ByteMember {
    static constexpr std::size_t kRoom = 64;
    PaddedText<kRoom> padded;
    std::string whole; // the member when it is longer than kRoom
};
/// A field's members by value, each made when first met: a file meets a
/// few values of each field, so the table stays small.
using ByteMembers = std::array<std::unique_ptr<const ByteMember>, 256>;

std::unique_ptr<const ByteMember> makeByteMember(FieldId field, std::uint8_t value) {
    auto member = std::make_unique<ByteMember>();
    std::string text = ", ";
    text += jsonMemberStart(field);
    text += jsonByte(field, value);
    if (!member->padded.keep(text)) {
        member->whole = std::move(text);
    }
    return member;
}

/// The member of one-byte field `field` when it holds `value`, written once
/// for each field and value met: a file's list has some 2,500 of them, of a
/// few hundred kinds. A table a thread, so that no lock is needed.
const ByteMember& byteMember(FieldId field, std::uint8_t value) {
    thread_local std::array<std::unique_ptr<ByteMembers>, kFields.size()> kept;
    std::unique_ptr<ByteMembers>& ofField = kept[fieldIndex(field)];
    if (!ofField) {
        ofField = std::make_unique<ByteMembers>();
    }
    std::unique_ptr<const ByteMember>& member = (*ofField)[value];
    if (!member) {
        member = makeByteMember(field, value);
    }
    return *member;
}

void putByteMember(TextRun& run, const ByteMember& member, bool first) {
    if (!member.whole.empty()) {
        run.put(std::string_view(member.whole).substr(first ? 2 : 0));
    } else if (first) { // without the ", " before it
        run.putPadded<ByteMember::kRoom - 2>(member.padded.bytes.data() + 2,
                                             member.padded.length - 2);
    } else {
        run.putPadded<ByteMember::kRoom>(member.padded.bytes.data(), member.padded.length);
    }
}

bool allPlainJson(const std::uint8_t* bytes, std::size_t count) {
    bool plain = true;
    for (std::size_t i = 0; i < count; ++i) {
        plain &= isPlainJson(bytes[i]);
    }
    return plain;
}

void putHex(TextRun& run, const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char* digit = run.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        *digit++ = kDigits[bytes[i] >> 4];
        *digit++ = kDigits[bytes[i] & 0x0F];
    }
    run.advance(2 * count);
}

/// The member of a name field, as jsonName writes its value.
void putNameMember(TextRun& run, FieldId field, const std::uint8_t* bytes, bool first) {
    static const std::array<std::string, kFields.size()> starts = [] {
        std::array<std::string, kFields.size()> each;
        for (const FieldRow& row : kFields) {
            each[fieldIndex(row.id)] =
                ", " + std::string(jsonMemberStart(row.id)) + "{\"text\": \"";
        }
        return each;
    }();
    const std::size_t width = fieldRow(field).width;
    run.put(std::string_view(starts[fieldIndex(field)]).substr(first ? 2 : 0));
    if (width == layout::kNameSize && allPlainJson(bytes, layout::kNameSize)) {
        run.putPadded<layout::kNameSize>(reinterpret_cast<const char*>(bytes), layout::kNameSize);
    } else {
        const auto& texts = windows1252JsonTexts();
        for (std::size_t i = 0; i < width; ++i) {
            const Windows1252JsonText& text = texts[bytes[i]];
            run.putPadded<sizeof text.bytes>(text.bytes.data(), text.length);
        }
    }
    run.put("\", \"hex\": \"");
    putHex(run, bytes, width);
    run.put("\"}");
}

/// ", " and the label member of record or entry `index` of `place`.
std::string_view labelMember(FieldPlace place, std::size_t index) {
    using Starts = std::vector<std::string>;
    static const std::array<Starts, 2> starts = [] {
        std::array<Starts, 2> each;
        for (const FieldRow& row : kFields) {
            if (row.kind != FieldKind::Label) {
                continue;
            }
            Starts& ofPlace = each[row.place == FieldPlace::Record ? 0 : 1];
            for (std::size_t i = 0; i < placeCount(row.place); ++i) {
                ofPlace.push_back(", " + std::string(jsonMemberStart(row.id)));
                appendJsonField(ofPlace.back(), {}, row.id, i);
            }
        }
        return each;
    }();
    return starts[place == FieldPlace::Record ? 0 : 1].at(index);
}

/// The `width` bytes of `fileBytes` from `offset`; throws std::out_of_range
/// when it holds fewer.
const std::uint8_t* fieldBytes(const std::vector<std::uint8_t>& fileBytes, std::size_t offset,
                               std::size_t width) {
    if (offset + width > fileBytes.size()) {
        throw std::out_of_range("a field lies beyond the end of the file's bytes");
    }
    return fileBytes.data() + offset;
}

/// Every field of `place` of record or entry `index`, under its key.
void putHolder(TextRun& run, const std::vector<std::uint8_t>& fileBytes, FieldPlace place,
               std::size_t index) {
    run.put('{');
    bool first = true;
    for (const FieldRow& row : kFields) {
        if (row.place != place) {
            continue;
        }
        const std::size_t offset = fieldOffset(row.id, index);
        switch (row.kind) {
        case FieldKind::Label:
            run.put(labelMember(place, index).substr(first ? 2 : 0));
            break;
        case FieldKind::Name:
            putNameMember(run, row.id, fieldBytes(fileBytes, offset, row.width), first);
            break;
        case FieldKind::Link:
        case FieldKind::Tempo:
        case FieldKind::EqualizerBand:
            putByteMember(run, byteMember(row.id, *fieldBytes(fileBytes, offset, 1)), first);
            break;
        }
        first = false;
    }
    run.put('}');
}

void appendHolders(std::string& text, const std::vector<std::uint8_t>& fileBytes,
                   FieldPlace place) {
    // One holder a line: a file's list stays readable line by line.
    TextRun run(text);
    run.put('[');
    for (std::size_t index = 0; index < placeCount(place); ++index) {
        run.put(index == 0 ? "\n    " : ",\n    ");
        putHolder(run, fileBytes, place, index);
    }
    run.put("\n  ]");
}

} // namespace

void appendJsonMemories(std::string& out, const std::vector<std::uint8_t>& fileBytes) {
    appendHolders(out, fileBytes, FieldPlace::Record);
}

void appendJsonDiskLinkStyles(std::string& out, const std::vector<std::uint8_t>& fileBytes) {
    appendHolders(out, fileBytes, FieldPlace::DiskLinkStyle);
}

} // namespace relinkor::cli
