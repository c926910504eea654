/*
 * Checks a finished zip archive, or rewrites one member of it, from a copy read whole into memory.
 * Both paths begin with readArchive, where listMembers walks from the end record through the
 * directory to each local header and checks the bounds that the later unchecked reads rely on.
 * From there checkMember unpacks and tests one member after another, while rewritePart builds a
 * new archive in a second buffer and writes it out last. Inner functions return a fault as text,
 * empty for success, and the two public ones turn it into an ExportError.
 */
#include "export/WorkbookArchiveCheck.h"

#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"

#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>
#include <zlib.h>

namespace relinkor {

namespace {

constexpr std::uint32_t kEndRecordSignature = 0x06054b50;
constexpr std::uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// Where the fields sit in a member's local header...
constexpr std::size_t kLocalFlags = 6;
constexpr std::size_t kLocalCrc = 14;
constexpr std::size_t kLocalPackedSize = 18;
constexpr std::size_t kLocalSize = 22;
constexpr std::size_t kLocalNameLength = 26;
constexpr std::size_t kLocalExtraLength = 28;
// ... in its entry of the archive's directory ...
constexpr std::size_t kEntryMethod = 10;
constexpr std::size_t kEntryCrc = 16;
constexpr std::size_t kEntryPackedSize = 20;
constexpr std::size_t kEntrySize = 24;
constexpr std::size_t kEntryNameLength = 28;
constexpr std::size_t kEntryExtraLength = 30;
constexpr std::size_t kEntryCommentLength = 32;
constexpr std::size_t kEntryLocalOffset = 42;
// ... and in the archive's end record.
constexpr std::size_t kEndMemberCount = 10;
constexpr std::size_t kEndDirectorySize = 12;
constexpr std::size_t kEndDirectoryOffset = 16;

/// The flag of a local header whose sizes follow the data instead.
constexpr std::uint16_t kDataDescriptorFlag = 0x08;

using Bytes = std::vector<unsigned char>;

/// Little-endian fields of a byte buffer, with bounds checked.
class Reader {
public:
    // Keeps a reference, so the buffer must outlive the reader. Only has() checks bounds; the
    // other methods read straight away and need has(), or a size check like the first one in
    // listMembers, to have passed before.
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    // Subtracts instead of adding offset and count, so that a huge count cannot wrap round: with
    // 100 bytes, offset 90 and count 20 give 20 <= 10, which is false.
    bool has(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    // Goes from the highest byte down, shifting what it has by 8 each time: the bytes 2c 01 give
    // 0x01, then 0x012c, which is 300. Widths above 4 would push the upper bytes out of the
    // result.
    std::uint32_t number(std::size_t offset, std::size_t width) const {
        std::uint32_t value = 0;
        for (std::size_t i = width; i-- > 0;) {
            value = (value << 8) | bytes_[offset + i];
        }
        return value;
    }
    std::uint16_t u16(std::size_t offset) const {
        return static_cast<std::uint16_t>(number(offset, 2));
    }
    std::uint32_t u32(std::size_t offset) const { return number(offset, 4); }
    std::string text(std::size_t offset, std::size_t count) const {
        return {bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes_.begin() + static_cast<std::ptrdiff_t>(offset + count)};
    }
    const unsigned char* at(std::size_t offset) const { return bytes_.data() + offset; }

private:
    const Bytes& bytes_;
};

struct Member {
    std::string name;
    std::uint16_t method;
    std::uint32_t crc;
    std::uint32_t packedSize;
    std::uint32_t size;
    std::uint32_t localOffset;
};

// Unpacks in a single call into `out`, which the caller must already have sized to the recorded
// length; that size is both the limit for zlib and the measure of success.
bool inflateMember(const unsigned char* packed, std::size_t packedSize, std::string& out) {
    z_stream stream{};
    // Negative window bits select raw deflate data, since a zip member carries no zlib header or
    // trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<unsigned char*>(packed);
    stream.avail_in = static_cast<uInt>(packedSize);
    stream.next_out = reinterpret_cast<unsigned char*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // Both tests are needed. With 100 bytes recorded, a stream of 90 reaches its end but leaves
    // total_out at 90, and one of 110 fills the buffer before Z_STREAM_END.
    const bool complete = result == Z_STREAM_END && stream.total_out == out.size();
    inflateEnd(&stream);
    return complete;
}

/// The name of the first element of an XML text.
std::string_view rootElement(std::string_view xml) {
    std::size_t at = 0;
    while ((at = xml.find('<', at)) != std::string_view::npos) {
        // A '<' before '?' or '!' opens a declaration, comment or doctype, so the search moves on
        // to the next one.
        if (at + 1 < xml.size() && xml[at + 1] != '?' && xml[at + 1] != '!') {
            const std::size_t end = xml.find_first_of(" \t\r\n/>", at + 1);
            // The result is a view into `xml` and lives no longer than that text.
            return xml.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        }
        ++at;
    }
    return {};
}

bool endsWithRootEndTag(std::string_view xml) {
    const std::string_view root = rootElement(xml);
    const std::size_t last = xml.find_last_not_of(" \t\r\n");
    if (root.empty() || last == std::string_view::npos) {
        return false;
    }
    const std::string endTag = "</" + std::string(root) + ">";
    const std::string_view body = xml.substr(0, last + 1);
    // Comparing sizes first keeps the subtraction from wrapping when the text is shorter than the
    // end tag.
    return body.size() >= endTag.size() && body.substr(body.size() - endTag.size()) == endTag;
}

bool isXmlPart(const std::string& name) {
    auto endsWith = [&name](std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

/// Whether the member whose data begins at `data` (its headers already
/// checked by listMembers) unpacks whole, with its checksum.
std::string checkMember(const Reader& reader, const Member& member, std::size_t data) {
    std::string content(member.size, '\0');
    // A stored member whose two sizes differ falls to the next branch, where its method is not
    // kDeflated, and is reported as not unpacking.
    if (member.method == kStored && member.packedSize == member.size) {
        content.assign(reinterpret_cast<const char*>(reader.at(data)), member.size);
    } else if (member.method != kDeflated ||
               !inflateMember(reader.at(data), member.packedSize, content)) {
        return member.name + " does not unpack";
    }
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(content.data()),
                           static_cast<uInt>(content.size()));
    if (crc != member.crc) {
        return member.name + " has a wrong checksum";
    }
    // A part that was already short when it was packed has a matching size and checksum, so only
    // its missing end tag gives it away.
    if (isXmlPart(member.name) && !endsWithRootEndTag(content)) {
        return member.name + " is cut short";
    }
    return {};
}

bool deflateMember(const std::string& content, Bytes& packed) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    // deflateBound gives room for the worst case, so one call with Z_FINISH can end the stream;
    // the buffer is cut to the real length afterwards.
    packed.resize(deflateBound(&stream, static_cast<uLong>(content.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

// Overwrites four bytes that must already exist, lowest first: 300 becomes 2c 01 00 00.
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

/// One member as it stands in the archive: its directory entry and the span
/// of its local header and packed data.
struct MemberSpan {
    Member member;
    std::size_t directoryEntry;
    std::size_t directoryEntrySize;
    std::size_t dataOffset;
};

/// The archive's members in directory order, or a fault.
std::string listMembers(const Reader& reader, std::size_t size, std::vector<MemberSpan>& spans,
                        std::size_t& endRecord) {
    // The end record is expected in the last 22 bytes, so an archive with a comment after it is
    // reported as having none. The size test comes first, or the subtraction would wrap on a
    // shorter file.
    if (size < kEndRecordSize || reader.u32(size - kEndRecordSize) != kEndRecordSignature) {
        return "the archive has no end record";
    }
    endRecord = size - kEndRecordSize;
    const std::size_t memberCount = reader.u16(endRecord + kEndMemberCount);
    const std::size_t directorySize = reader.u32(endRecord + kEndDirectorySize);
    const std::size_t directoryOffset = reader.u32(endRecord + kEndDirectoryOffset);
    // The directory must end exactly where the end record begins: offset 5000 and size 400 need it
    // at 5400. An archive without members is a fault as well.
    if (directoryOffset + directorySize != endRecord || memberCount == 0) {
        return "the archive's directory is not where its end record says";
    }
    std::size_t at = directoryOffset;
    for (std::size_t i = 0; i < memberCount; ++i) {
        if (!reader.has(at, kDirectoryEntrySize) || reader.u32(at) != kDirectoryEntrySignature) {
            return "the archive's directory is damaged";
        }
        const std::size_t nameLength = reader.u16(at + kEntryNameLength);
        const std::size_t entrySize = kDirectoryEntrySize + nameLength +
                                      reader.u16(at + kEntryExtraLength) +
                                      reader.u16(at + kEntryCommentLength);
        // A second check, as the entry's full length is known only now: a 15-letter name without
        // extra field or comment makes 46 + 15 = 61 bytes.
        if (!reader.has(at, entrySize)) {
            return "the archive's directory is damaged";
        }
        const Member member{reader.text(at + kDirectoryEntrySize, nameLength),
                            reader.u16(at + kEntryMethod),
                            reader.u32(at + kEntryCrc),
                            reader.u32(at + kEntryPackedSize),
                            reader.u32(at + kEntrySize),
                            reader.u32(at + kEntryLocalOffset)};
        const std::size_t local = member.localOffset;
        if (!reader.has(local, kLocalHeaderSize) || reader.u32(local) != kLocalHeaderSignature) {
            return member.name + " has no local header";
        }
        // Uses the local header's own lengths, because its extra field may differ from the
        // directory's. A header at 1000 with a 15-letter name and no extra field puts the data at
        // 1045.
        const std::size_t data = local + kLocalHeaderSize + reader.u16(local + kLocalNameLength) +
                                 reader.u16(local + kLocalExtraLength);
        // checkMember and rewritePart read the packed data without another check and depend on
        // this one.
        if (!reader.has(data, member.packedSize)) {
            return member.name + " is cut short";
        }
        spans.push_back({member, at, entrySize, data});
        at += entrySize;
    }
    return {};
}

/// A workbook read back whole, with its members listed.
struct Archive {
    Bytes bytes;
    std::vector<MemberSpan> spans;
    std::size_t endRecord = 0;
};

/// Reads `file` into `archive` and lists its members; a fault, or empty.
std::string readArchive(const std::filesystem::path& file, Archive& archive) {
    try {
        archive.bytes = files::readFileBytes(file);
    } catch (const FileError&) {
        return "the archive cannot be read back";
    }
    return listMembers(Reader(archive.bytes), archive.bytes.size(), archive.spans,
                       archive.endRecord);
}

/// Writes `bytes` as the whole of `file`, through the file layer; the
/// system's reason, or empty.
std::string writeArchive(const std::filesystem::path& file, const Bytes& bytes) {
    std::error_code error;
    const auto written = files::fileSystem().open(file, files::OpenMode::Create, error);
    if (!written) {
        return error.message();
    }
    error = written->writeAt(0, bytes.data(), bytes.size());
    // Closes after a failed write too, and then reports the write's error first; a failed close
    // counts as a fault because a delayed write error can show up there.
    const std::error_code closed = written->close();
    return error ? error.message() : closed ? closed.message() : std::string();
}

/// What rewriteWorkbookPart does; the fault, or empty.
std::string rewritePart(const std::filesystem::path& file, const std::string& part,
                        const std::function<std::string(const std::string&)>& edit) {
    Archive archive;
    if (std::string fault = readArchive(file, archive); !fault.empty()) {
        return fault;
    }
    const Bytes& bytes = archive.bytes;
    const std::vector<MemberSpan>& spans = archive.spans;
    const Reader reader(bytes);
    Bytes out;
    out.reserve(bytes.size() + 1024);
    std::vector<std::uint32_t> newOffsets;
    bool changed = false;
    for (const MemberSpan& span : spans) {
        const std::size_t local = span.member.localOffset;
        // Such a member has more bytes after its packed data, which the copy up to dataEnd would
        // drop, so the flag on any member reached here stops the rewrite.
        if ((reader.u16(local + kLocalFlags) & kDataDescriptorFlag) != 0) {
            return span.member.name + " has a data descriptor, which cannot be rewritten";
        }
        newOffsets.push_back(static_cast<std::uint32_t>(out.size()));
        const std::size_t headerEnd = span.dataOffset;
        const std::size_t dataEnd = span.dataOffset + span.member.packedSize;
        if (span.member.name != part) {
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(local),
                       bytes.begin() + static_cast<std::ptrdiff_t>(dataEnd));
            continue;
        }
        std::string content(span.member.size, '\0');
        // The old header is reused with its method field, so the part must be deflated already.
        if (span.member.method != kDeflated ||
            !inflateMember(reader.at(span.dataOffset), span.member.packedSize, content)) {
            return part + " does not unpack";
        }
        const std::string edited = edit(content);
        // Nothing has been written yet, so the file stays as it is.
        if (edited == content) {
            return {};
        }
        Bytes packed;
        if (!deflateMember(edited, packed)) {
            return part + " cannot be packed";
        }
        changed = true;
        // Name, extra field and method are kept with the old header; only the checksum and the two
        // sizes are patched in it.
        const std::size_t header = out.size();
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(local),
                   bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd));
        const auto crc = static_cast<std::uint32_t>(crc32(
            0L, reinterpret_cast<const Bytef*>(edited.data()), static_cast<uInt>(edited.size())));
        putU32(out, header + kLocalCrc, crc);
        putU32(out, header + kLocalPackedSize, static_cast<std::uint32_t>(packed.size()));
        putU32(out, header + kLocalSize, static_cast<std::uint32_t>(edited.size()));
        out.insert(out.end(), packed.begin(), packed.end());
    }
    if (!changed) {
        return {};
    }
    const std::size_t directoryOffset = out.size();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const MemberSpan& span = spans[i];
        const std::size_t entry = out.size();
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(span.directoryEntry),
                   bytes.begin() +
                       static_cast<std::ptrdiff_t>(span.directoryEntry + span.directoryEntrySize));
        if (span.member.name == part) {
            // the new local header already holds the new checksum and sizes
            const std::size_t header = newOffsets[i];
            const std::pair<std::size_t, std::size_t> copied[] = {
                {kLocalCrc, kEntryCrc},
                {kLocalPackedSize, kEntryPackedSize},
                {kLocalSize, kEntrySize}};
            for (const auto& [inHeader, inEntry] : copied) {
                putU32(out, entry + inEntry, Reader(out).u32(header + inHeader));
            }
        }
        // Needed for each entry, not just the edited one: if the part packs 50 bytes smaller, the
        // members after it move 50 bytes down.
        putU32(out, entry + kEntryLocalOffset, newOffsets[i]);
    }
    const std::size_t directorySize = out.size() - directoryOffset;
    const std::size_t end = out.size();
    // The member count in the end record still holds, as no member was added or removed; only the
    // directory's size and place change.
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(archive.endRecord),
               bytes.end());
    putU32(out, end + kEndDirectorySize, static_cast<std::uint32_t>(directorySize));
    putU32(out, end + kEndDirectoryOffset, static_cast<std::uint32_t>(directoryOffset));

    // The first write to `file`: a fault before this point leaves it untouched, one during it can
    // leave it partly written.
    return writeArchive(file, out);
}

/// The first fault of the workbook `file`, or empty.
std::string findIncompletePart(const std::filesystem::path& file) {
    Archive archive;
    if (std::string fault = readArchive(file, archive); !fault.empty()) {
        return fault;
    }
    const Reader reader(archive.bytes);
    for (const MemberSpan& span : archive.spans) {
        if (std::string fault = checkMember(reader, span.member, span.dataOffset); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

} // namespace

void requireCompleteWorkbook(const std::filesystem::path& file, const std::string& name) {
    if (const std::string fault = findIncompletePart(file); !fault.empty()) {
        // A full disk can leave parts of the workbook short without any error
        // from libxlsxwriter, and without a reason left in errno.
        throw ExportError::cannotWrite(name, "the workbook came out incomplete (" + fault +
                                                 "); the disk may be full");
    }
}

void rewriteWorkbookPart(const std::filesystem::path& file, const std::string& name,
                         const std::string& part,
                         const std::function<std::string(const std::string&)>& edit) {
    // An exception thrown by `edit` is not caught here and reaches the caller as it is, with the
    // file unchanged.
    if (const std::string fault = rewritePart(file, part, edit); !fault.empty()) {
        throw ExportError::cannotWrite(name, fault);
    }
}

} // namespace relinkor
