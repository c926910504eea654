/*
 * Builds JSON directly as text. JsonObject holds an object that stays open until str() supplies
 * the closing brace, and the free functions turn file bytes, paths and numbers into values to put
 * in it. Values of file fields go through appendJsonField, which picks the shape from the field's
 * row. Nothing parses the result again, so whatever is handed to add() or jsonArray() must already
 * be valid JSON.
 */
#include "cli/JsonValue.h"

#include "cli/JsonText.h"
#include "cli/Windows1252Json.h"
#include "core/text/HexDigits.h"
#include "core/text/Utf8Sequence.h"
#include "core/view/FieldText.h"
#include "core/view/GroupLabels.h"

#include <algorithm>
#include <array>

namespace relinkor::cli {

namespace {

// clang-format off
struct KeyRow {
    FieldId field;
    std::string_view key;
};
constexpr KeyRow kKeys[] = {
    {FieldId::Memory,              "memory"},
    {FieldId::LowFreq,             "low_freq"},
    {FieldId::LowGain,             "low_gain"},
    {FieldId::HighFreq,            "high_freq"},
    {FieldId::HighGain,            "high_gain"},
    {FieldId::Tempo,               "tempo"},
    {FieldId::Style,               "style"},
    {FieldId::Performance,         "performance"},
    {FieldId::MidiLink,            "midi_link"},
    {FieldId::StyleLink,           "style_link"},
    {FieldId::MidiSong,            "song"},
    {FieldId::DiskLinkStyleNumber, "number"},
    {FieldId::DiskLinkStyleLink,   "link"},
    {FieldId::DiskLinkStyleName,   "name"},
};
// clang-format on
constexpr bool keysStandAtTheirFields() {
    // jsonKey indexes kKeys by fieldIndex without searching, so a row out of order would give a
    // field another one's key. Here that stops the build, as does a missing row.
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (fieldIndex(kKeys[i].field) != i) {
            return false;
        }
    }
    return std::size(kKeys) == kFields.size();
}
static_assert(keysStandAtTheirFields(), "kKeys gives every field its key, in the order of FieldId");

std::string_view bytesOfField(const std::vector<std::uint8_t>& fileBytes, FieldId field,
                              std::size_t index) {
    // The view points into fileBytes and must not outlive it. No bounds are checked, so the file
    // has to be long enough to hold the whole field.
    const char* start = reinterpret_cast<const char*>(fileBytes.data());
    return std::string_view(start + fieldOffset(field, index), fieldRow(field).width);
}

} // namespace

void JsonObject::beginMember(std::string_view key) {
    // text_ starts as the opening brace alone, so a size above 1 means a member is already there
    // and needs a comma after it.
    if (text_.size() > 1) {
        text_ += ", ";
    }
    appendJsonString(text_, key);
    text_ += ": ";
}

JsonObject& JsonObject::add(std::string_view key, const std::string& json) {
    beginMember(key);
    text_ += json;
    return *this;
}

JsonObject& JsonObject::addText(std::string_view key, std::string_view text) {
    beginMember(key);
    appendJsonString(text_, text);
    return *this;
}

JsonObject& JsonObject::addNumber(std::string_view key, std::size_t number) {
    return add(key, std::to_string(number));
}

JsonObject& JsonObject::addBool(std::string_view key, bool value) {
    return add(key, value ? "true" : "false");
}

std::string jsonArray(const std::vector<std::string>& elements) {
    std::string text = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        text += (i == 0 ? "" : ", ") + elements[i];
    }
    return text + ']';
}

std::string jsonTextArray(const std::vector<std::string>& texts) {
    std::vector<std::string> elements;
    elements.reserve(texts.size());
    for (const std::string& text : texts) {
        elements.push_back(jsonString(text));
    }
    return jsonArray(elements);
}

std::string jsonNumber(std::optional<std::size_t> number) {
    return number ? std::to_string(*number) : "null";
}

namespace {

/// Appends the characters of the JSON string of `bytes` decoded from
/// Windows-1252: a name of plain ASCII as it is, in one piece.
void appendWindows1252Json(std::string& out, std::string_view bytes) {
    const auto plain = [](char c) { return isPlainJson(static_cast<std::uint8_t>(c)); };
    // A single byte that is not plain sends the whole name through the table below.
    if (std::all_of(bytes.begin(), bytes.end(), plain)) {
        out += bytes;
        return;
    }
    const auto& texts = windows1252JsonTexts();
    for (const char c : bytes) {
        // The cast keeps the index in 0 to 255: where char is signed, bytes from 0x80 would
        // otherwise index before the table. Each entry is ready-made JSON text, of which only the
        // first `length` bytes count.
        const Windows1252JsonText& text = texts[static_cast<unsigned char>(c)];
        out.append(text.bytes.data(), text.length);
    }
}

void appendJsonName(std::string& out, std::string_view bytes) {
    out += "{\"text\": \"";
    appendWindows1252Json(out, bytes);
    out += "\", \"hex\": \"";
    appendHexDigits(out, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    out += "\"}";
}

void appendJsonByte(std::string& out, FieldId field, std::uint8_t value) {
    out += "{\"byte\": ";
    out += std::to_string(value);
    out += ", \"text\": ";
    appendJsonString(out, fieldValueText(field, value));
    out += '}';
}

} // namespace

namespace {

bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            // A length of 0 marks a byte that begins no valid sequence, and one such byte is
            // enough to give the path its object form.
            ++at;
        } else if (const std::size_t length = utf8SequenceAt(bytes, at); length > 0) {
            at += length;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

std::string jsonPath(std::string_view bytes) {
    if (isUtf8(bytes)) {
        return jsonString(bytes);
    }
    // The text alone would be ambiguous here: names that differ only in a lone byte FE or FF both
    // show U+FFFD, and the hex digits tell them apart.
    std::string text = "{\"text\": ";
    appendJsonString(text, bytes);
    text += ", \"hex\": \"";
    appendHexDigits(text, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return text + "\"}";
}

// A std::string converts equally well to string_view and to filesystem::path, so without this
// overload such a call would be ambiguous.
std::string jsonPath(const std::string& bytes) {
    return jsonPath(std::string_view(bytes));
}

std::string jsonPath(const std::filesystem::path& path) {
    // Relies on native() being a string of char, as on POSIX systems, so the bytes reach the
    // output without conversion.
    return jsonPath(std::string_view(path.native()));
}

std::string jsonPathOrNull(const std::filesystem::path& path) {
    return path.empty() ? "null" : jsonPath(path);
}

std::string jsonPaths(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> elements;
    elements.reserve(paths.size());
    for (const std::filesystem::path& path : paths) {
        elements.push_back(jsonPath(path));
    }
    return jsonArray(elements);
}

std::string jsonName(std::string_view bytes) {
    std::string text;
    appendJsonName(text, bytes);
    return text;
}

std::string jsonByte(FieldId field, std::uint8_t value) {
    std::string text;
    appendJsonByte(text, field, value);
    return text;
}

std::string jsonField(const std::vector<std::uint8_t>& fileBytes, FieldId field,
                      std::size_t index) {
    std::string text;
    appendJsonField(text, fileBytes, field, index);
    return text;
}

void appendJsonField(std::string& out, const std::vector<std::uint8_t>& fileBytes, FieldId field,
                     std::size_t index) {
    const FieldRow& row = fieldRow(field);
    switch (row.kind) {
    case FieldKind::Label:
        // Labels are not read from fileBytes. A record takes its group label, and at() throws for
        // an index out of range; an entry is numbered from 1, so index 0 prints 1 and index 110
        // prints 111.
        if (row.place == FieldPlace::Record) {
            appendJsonString(out, groupLabels().at(index));
        } else {
            out += std::to_string(index + 1);
        }
        return;
    case FieldKind::Name:
        appendJsonName(out, bytesOfField(fileBytes, field, index));
        return;
    // These kinds share the one-byte form after the switch. Naming them instead of writing a
    // default lets a compiler that warns about switches point out a newly added kind.
    case FieldKind::Link:
    case FieldKind::Tempo:
    case FieldKind::EqualizerBand:
        break;
    }
    // Unlike the name case, this read is checked: at() throws when the offset lies past the end of
    // fileBytes.
    appendJsonByte(out, field, fileBytes.at(fieldOffset(field, index)));
}

std::string_view jsonKey(FieldId field) {
    return kKeys[fieldIndex(field)].key;
}

std::string_view jsonMemberStart(FieldId field) {
    // Filled on the first call and kept until the program ends, so the returned views stay valid.
    // The entry for FieldId::Tempo is "tempo" in its quotes, then a colon and a space.
    static const std::array<std::string, kFields.size()> starts = [] {
        std::array<std::string, kFields.size()> each;
        for (const FieldRow& row : kFields) {
            each[fieldIndex(row.id)] = jsonString(jsonKey(row.id)) + ": ";
        }
        return each;
    }();
    return starts[fieldIndex(field)];
}

void addHolder(JsonObject& object, const FieldAddress& address) {
    // Both keys are written whichever holder it is, and exactly one is null: entry index 4 gives a
    // null memory and disk_link_style 5.
    const bool record = fieldRow(address.field).place == FieldPlace::Record;
    object.add("memory", record ? jsonString(groupLabels().at(address.index)) : "null");
    object.add("disk_link_style", record ? "null" : std::to_string(address.index + 1));
}

} // namespace relinkor::cli
