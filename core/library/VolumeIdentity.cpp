#include "core/library/VolumeIdentity.h"

#include "core/files/FileSystem.h"
#include "core/files/MountTable.h"
#include "core/library/LibraryDatabase.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

constexpr std::array<std::string_view, 4> kIdentityWords{"uuid", "label", "fingerprint", "path"};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string_view identityWord(IdentityKind kind) {
    return kIdentityWords[static_cast<std::size_t>(kind)];
}

std::optional<IdentityKind> identityOfWord(std::string_view word) {
    for (std::size_t i = 0; i < kIdentityWords.size(); ++i) {
        if (kIdentityWords[i] == word) {
            return static_cast<IdentityKind>(i);
        }
    }
    return std::nullopt;
}

std::vector<MountedVolume> mountedVolumes(std::error_code& error) {
    std::string table;
    error = files::fileSystem().mountTable(table);
    std::vector<MountedVolume> volumes;
    if (error) {
        return volumes;
    }
    for (auto& entry : files::parseMountTable(table)) {
        MountedVolume volume;
        volume.identity = IdentityKind::Path;
        volume.key = "path:" + entry.mountPoint.string();
        volume.fsType = entry.type;
        volume.mountPoint = std::move(entry.mountPoint);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::optional<MountedVolume> volumeHolding(const std::vector<MountedVolume>& volumes,
                                           const fs::path& path) {
    const fs::path wanted = files::comparablePath(fs::absolute(path));
    const MountedVolume* best = nullptr;
    for (const auto& volume : volumes) {
        const fs::path point = files::comparablePath(volume.mountPoint);
        auto [end, _] = std::mismatch(point.begin(), point.end(), wanted.begin(), wanted.end());
        if (end == point.end() && (best == nullptr || std::distance(point.begin(), point.end()) >=
                                                          std::distance(best->mountPoint.begin(),
                                                                        best->mountPoint.end()))) {
            best = &volume;
        }
    }
    return best != nullptr ? std::optional<MountedVolume>(*best) : std::nullopt;
}

Recognised recognise(const MountedVolume& volume, const std::vector<KnownVolume>& known) {
    for (const auto& candidate : known) {
        if (candidate.seen.key == volume.key) {
            return {candidate.id, Recognition::Same};
        }
    }
    return {};
}

std::vector<KnownVolume> knownVolumes(Database& db) {
    std::vector<KnownVolume> known;
    auto rows = db.prepare("SELECT id, identity, key, uuid, label, fs_type, source, fingerprint, "
                           "top_entries, last_mount FROM volume ORDER BY id");
    while (rows.step()) {
        KnownVolume volume;
        volume.id = rows.integer(0);
        volume.seen.identity = identityOfWord(rows.text(1)).value_or(IdentityKind::Path);
        volume.seen.key = rows.text(2);
        volume.seen.uuid = rows.text(3);
        volume.seen.label = rows.text(4);
        volume.seen.fsType = rows.text(5);
        volume.seen.source = rows.text(6);
        volume.seen.fingerprint = rows.text(7);
        volume.seen.topEntries = split(rows.bytes(8));
        volume.seen.mountPoint = rows.bytes(9);
        known.push_back(std::move(volume));
    }
    return known;
}

Recognised rememberVolume(Database& db, const MountedVolume& volume, std::int64_t now) {
    Recognised recognised = recognise(volume, knownVolumes(db));
    const std::string sql =
        recognised.id != 0
            ? "UPDATE volume SET identity = ?1, key = ?2, uuid = ?3, label = ?4, fs_type = ?5, "
              "source = ?6, fingerprint = ?7, top_entries = ?8, last_mount = ?9, "
              "last_seen_at = ?10 WHERE id = ?11"
            : "INSERT INTO volume (identity, key, uuid, label, fs_type, source, fingerprint, "
              "top_entries, last_mount, last_seen_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
              "?9, ?10)";
    auto write = db.prepare(sql);
    write.bind(1, identityWord(volume.identity))
        .bind(2, volume.key)
        .bind(3, volume.uuid)
        .bind(4, volume.label)
        .bind(5, volume.fsType)
        .bind(6, volume.source)
        .bind(7, volume.fingerprint)
        .bindBlob(8, joined(volume.topEntries))
        .bindBlob(9, volume.mountPoint.string())
        .bind(10, now);
    if (recognised.id != 0) {
        write.bind(11, recognised.id);
    }
    write.run();
    if (recognised.id == 0) {
        recognised.id = db.lastInsertId();
    }
    return recognised;
}

} // namespace relinkor::library
