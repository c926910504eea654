#pragma once
// The values of relinkor-cli's JSON output, written as text: an object
// built field by field, a list, numbers, a name of the file both as text and
// as its bytes, a one-byte field as its byte and its text, a path. Every
// output of --json is made of these, so that each kind of value has one shape.

#include "core/format/RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::cli {

/// A JSON object written one member at a time, in the order added.
class JsonObject {
public:
    /// Adds `key` with `json`, a value already written as JSON.
    JsonObject& add(std::string_view key, const std::string& json);
    JsonObject& addText(std::string_view key, std::string_view text);
    JsonObject& addNumber(std::string_view key, std::size_t number);
    JsonObject& addBool(std::string_view key, bool value);
    /// Adds `key` with the value that `write(std::string&)` appends to the
    /// object's text: a long value is then written once, in its place.
    template <typename Write> JsonObject& addWritten(std::string_view key, const Write& write) {
        beginMember(key);
        write(text_);
        return *this;
    }
    /// Room for `size` bytes of text, so that a long object is not copied as it grows.
    void reserve(std::size_t size) { text_.reserve(size); }
    /// The object, braces included.
    std::string str() const& { return text_ + '}'; }
    /// The object, braces included, its text taken rather than copied.
    std::string str() && {
        text_ += '}';
        return std::move(text_);
    }

private:
    void beginMember(std::string_view key);

    std::string text_ = "{";
};

/// `elements`, each already JSON, as one JSON array.
std::string jsonArray(const std::vector<std::string>& elements);

/// `texts` as a JSON array of strings.
std::string jsonTextArray(const std::vector<std::string>& texts);

/// `number` as JSON, or null.
std::string jsonNumber(std::optional<std::size_t> number);

/// A name as stored: {"text": its bytes decoded from Windows-1252, control
/// characters kept; "hex": its bytes}.
std::string jsonName(std::string_view bytes);

/// A path: a JSON string when its bytes are UTF-8; else {"text": the path
/// with U+FFFD for each byte that is no UTF-8, "hex": its bytes}, so that a
/// script can still open the file.
std::string jsonPath(std::string_view bytes);
std::string jsonPath(const std::string& bytes);
std::string jsonPath(const std::filesystem::path& path);
/// jsonPath(path), or null for an empty path.
std::string jsonPathOrNull(const std::filesystem::path& path);
/// `paths` as a JSON array of paths.
std::string jsonPaths(const std::vector<std::filesystem::path>& paths);

/// A one-byte field holding `value`: {"byte": value, "text": what the
/// program shows for it ("ZIP (ID5)", "-3db", "120 bps")}.
std::string jsonByte(FieldId field, std::uint8_t value);

/// Field `field` of record or entry `index` of `fileBytes` (at least a
/// complete UPS file): its label, its name or its byte, as above.
std::string jsonField(const std::vector<std::uint8_t>& fileBytes, FieldId field, std::size_t index);
/// Appends jsonField(fileBytes, field, index) to `out`.
void appendJsonField(std::string& out, const std::vector<std::uint8_t>& fileBytes, FieldId field,
                     std::size_t index);

/// The key of field `field` in the output: "style_link", "low_gain", "song".
std::string_view jsonKey(FieldId field);
/// jsonKey(field) as a JSON string followed by ": ", as its member begins.
std::string_view jsonMemberStart(FieldId field);

/// Whose field it is, as two members every holder has: "memory" (its group
/// label, or null) and "disk_link_style" (the entry's number from 1, or null).
void addHolder(JsonObject& object, const FieldAddress& address);

} // namespace relinkor::cli
