/*
 * Copies the style files that a performance table names from one folder to another and words the
 * outcome for the user. copyStyleSet gets the names from styleFileNames and hands them one by one
 * to copyStyleFile, which checks the name, finds the source and writes the copy through a
 * temporary file renamed into place. Along that path a failure travels as text and an empty string
 * means success, so a failing step must always leave a reason. One failed file does not stop the
 * others: it is counted and listed in the result, from which the message functions build their
 * text.
 */
#include "core/StyleCopier.h"

#include "core/FileAccess.h"
#include "core/StyleFileName.h"
#include "core/TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

// A file of 150 KiB takes three reads in copyBytes, of 64, 64 and 22 KiB; the short third one ends
// the loop.
constexpr std::size_t kCopyChunkSize = 64 * 1024;

/// `fileName` as a path of one element, or nothing when joining it to a
/// folder could reach anything but an entry of that folder.
std::optional<fs::path> entryName(const std::string& fileName) {
    if (!isPlainFileName(fileName)) {
        return std::nullopt;
    }
    fs::path name = fs::u8path(fileName);
    // Joining a path that has a root can drop the folder on the left altogether. On Windows "C:x"
    // has a root name though it holds no separator. The element count also turns down an empty
    // path, which has none.
    if (name.has_root_name() || name.has_root_directory() || name.has_parent_path() ||
        std::distance(name.begin(), name.end()) != 1) {
        return std::nullopt;
    }
    return name;
}

// Gives UTF-8, the encoding entryName reads names in, so that messages do not depend on the
// platform's narrow encoding.
std::string quoted(const fs::path& path) {
    return "\"" + path.u8string() + "\"";
}

// What findSource found. `name` can differ from the name asked for: if "WALTZ.STY" is wanted and
// "Waltz.sty" is the one match, the copy is called "Waltz.sty" too.
struct Source {
    fs::path path;
    fs::path name; // the name the copy takes in the To folder
};

/// Finds the source of `name` in `from`: the entry of that exact name, or
/// else the one entry whose name matches it without regard to case. Sets
/// `reason` when there is none.
std::optional<Source> findSource(const fs::path& from, const fs::path& name, std::string& reason) {
    const fs::path exact = from / name;
    std::error_code ec;
    // Does not follow links, so a link whose target is gone still counts as the exact entry.
    // isRegularFile then turns it down, and no other file is taken in its place.
    const auto exactStatus = fs::symlink_status(exact, ec);
    if (!ec && exactStatus.type() != fs::file_type::not_found) {
        return Source{exact, name};
    }
    // A library may set an error code for a missing entry as well. That one only means that the
    // exact name is absent, so the search by case goes on.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        reason = "cannot look up " + quoted(exact) + ": " + ec.message();
        return std::nullopt;
    }

    const std::string wanted = name.u8string();
    std::optional<Source> match;
    std::size_t matches = 0;
    fs::directory_iterator entries(from, ec);
    // increment(ec) is used because ++ would throw. After an error the loop ends just as it does
    // at the end of the folder, so `ec` has to be checked before `matches` can be relied on.
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const fs::path candidate = entries->path().filename();
        if (sameNameIgnoringCase(candidate.u8string(), wanted)) {
            ++matches;
            match = Source{entries->path(), candidate};
        }
    }
    if (ec) {
        reason = "cannot read the folder " + quoted(from) + ": " + ec.message();
        return std::nullopt;
    }
    if (matches == 0) {
        reason = "no file " + quoted(exact);
        return std::nullopt;
    }
    // The order of folder entries is unspecified, so picking one would be arbitrary. With "a.sty"
    // and "A.sty" present and "A.STY" wanted, nothing is copied and the reason gives the count, 2.
    if (matches > 1) {
        reason = std::to_string(matches) + " files in " + quoted(from) + " match \"" + wanted +
                 "\" without regard to case";
        return std::nullopt;
    }
    return match;
}

bool isRegularFile(const fs::path& path, std::string& reason) {
    std::error_code ec;
    // Follows links, unlike the lookup in findSource: a link to a regular file is accepted and its
    // target's bytes are copied.
    const auto status = fs::status(path, ec);
    if (ec) {
        reason = "cannot look up " + quoted(path) + ": " + ec.message();
        return false;
    }
    if (status.type() != fs::file_type::regular) {
        reason =
            quoted(path) + (status.type() == fs::file_type::directory ? " is a folder, not a file"
                                                                      : " is not a regular file");
        return false;
    }
    return true;
}

/// Copies the bytes of `source` into the open `target`; sets `reason` on
/// failure.
bool copyBytes(const fs::path& source, detail::StdioFile& target, std::string& reason) {
    detail::StdioFile input(source, "rb");
    if (!input) {
        reason = "cannot open " + quoted(source) + ": " + detail::systemReason();
        return false;
    }
    std::vector<char> buffer(kCopyChunkSize);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), input.get());
        // A short read means either the end of the file or an error, and only ferror tells them
        // apart. Without this test a read error would pass for a complete copy.
        if (got < buffer.size() && std::ferror(input.get())) {
            reason = "cannot read " + quoted(source) + ": " + detail::systemReason();
            return false;
        }
        if (got > 0 && std::fwrite(buffer.data(), 1, got, target.get()) != got) {
            reason = "cannot write: " + detail::systemReason();
            return false;
        }
        // A file of exactly 128 KiB gives two full reads and then one of 0 bytes, which ends the
        // loop here with nothing written.
        if (got < buffer.size()) {
            break;
        }
    }
    if (!input.close()) {
        reason = "cannot close " + quoted(source) + ": " + detail::systemReason();
        return false;
    }
    // `target` is still open: replaceWithCopy has to sync and close it.
    return true;
}

/// Writes a copy of `source` to `destination` through a temporary file in
/// the destination's folder, so that `destination` is either replaced whole
/// or left as it was.
std::string replaceWithCopy(const fs::path& source, const fs::path& toFolder,
                            const fs::path& destination) {
    std::string reason;
    // A file in the same folder is on the same file system, which the final rename needs.
    auto temporary = TemporaryFile::createIn(toFolder, reason);
    if (!temporary) {
        return "cannot create a file in " + quoted(toFolder) + ": " + reason;
    }
    detail::StdioFile target(temporary->path(), "wb");
    bool ok = static_cast<bool>(target);
    if (!ok) {
        reason = "cannot write to " + quoted(toFolder) + ": " + detail::systemReason();
    }
    ok = ok && copyBytes(source, target, reason);
    // Synced before the rename, so that the destination's name does not come to stand for bytes
    // that have not reached the disk.
    if (ok && !detail::syncToDisk(target)) {
        reason = "cannot write to " + quoted(toFolder) + ": " + detail::systemReason();
        ok = false;
    }
    // close() comes first in the condition so that it runs after an earlier failure too, whose
    // reason is then kept. Windows may refuse to rename or remove a file that is still open.
    if (!target.close() && ok) {
        reason = "cannot write to " + quoted(toFolder) + ": " + detail::systemReason();
        ok = false;
    }
    if (ok) {
        if (temporary->renameTo(destination, reason)) {
            return {};
        }
        reason = "cannot replace " + quoted(destination) + ": " + reason;
    } else {
        reason += " (copying to " + quoted(destination) + ")";
    }
    const fs::path unfinished = temporary->path();
    std::string removeReason;
    // Removed here and not left to the destructor, which drops its error, so that the user learns
    // of a leftover file.
    if (!temporary->remove(removeReason)) {
        reason += "; the unfinished copy " + quoted(unfinished) +
                  " could not be removed: " + removeReason;
    }
    return reason;
}

} // namespace

// Names keep the table's order and repeats are not dropped: a style used by two floppy-linked
// records is listed, copied and counted twice.
std::vector<std::string> styleFileNames(const PerformanceTable& table, StyleSet set) {
    std::vector<std::string> names;
    if (set == StyleSet::DiskLinkStyles) {
        for (const std::string& name : table.diskLinkStyleNames) {
            names.push_back(styleFileName(name));
        }
        return names;
    }
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        // styleLinks and styleNames share the record index; a record linked to anything but the
        // floppy gives no name.
        if (table.styleLinks[record] == link::kFloppy) {
            names.push_back(styleFileName(table.styleNames[record]));
        }
    }
    return names;
}

// Exceptions, such as those from path conversion, become a reason too, so that one bad name does
// not end the loop in copyStyleSet.
std::string copyStyleFile(const fs::path& from, const fs::path& to, const std::string& fileName) {
    try {
        const auto name = entryName(fileName);
        if (!name) {
            return "the style file name \"" + fileName +
                   "\" holds a folder separator and would lead out of the folders";
        }
        std::string reason;
        const auto source = findSource(from, *name, reason);
        // isRegularFile runs only when a source was found, so `reason` comes from whichever of the
        // two checks failed.
        if (!source || !isRegularFile(source->path, reason)) {
            return reason;
        }
        return replaceWithCopy(source->path, to, to / source->name);
    } catch (const std::exception& error) {
        return "cannot copy \"" + fileName + "\": " + error.what();
    }
}

StyleCopyResult copyStyleSet(const PerformanceTable& table, StyleSet set, const fs::path& from,
                             const fs::path& to, const StyleCopyProgress& progress) {
    const std::vector<std::string> names = styleFileNames(table, set);
    StyleCopyResult result;
    for (const std::string& name : names) {
        StyleCopyStep step;
        step.reason = copyStyleFile(from, to, name);
        step.copied = step.reason.empty();
        ++result.attempted;
        if (!step.copied) {
            ++result.notCopied;
            result.notCopiedNames.push_back(name);
        }
        if (progress) {
            // `attempted` has already been raised, so steps count from 1: the first of ten names
            // reports 1 of 10.
            step.number = result.attempted;
            step.total = names.size();
            step.fileName = name;
            progress(step);
        }
    }
    return result;
}

StyleCopyResult copyDiskLinkStyles(const PerformanceTable& table, const fs::path& from,
                                   const fs::path& to, const StyleCopyProgress& progress) {
    return copyStyleSet(table, StyleSet::DiskLinkStyles, from, to, progress);
}

StyleCopyResult copyPerformanceLinkStyles(const PerformanceTable& table, const fs::path& from,
                                          const fs::path& to, const StyleCopyProgress& progress) {
    return copyStyleSet(table, StyleSet::PerformanceLinkStyles, from, to, progress);
}

std::string diskLinkStylesMessage(const StyleCopyResult& result) {
    if (result.notCopied == 0) {
        return "All Disk Link Styles copied!";
    }
    return std::to_string(result.notCopied) + " Disk Link Styles NOT copied";
}

std::string performanceLinkStylesMessage(const StyleCopyResult& result) {
    if (result.notCopied == 0) {
        return "All Performance Link Styles in UPS copied!";
    }
    return std::to_string(result.notCopied) + " Performance Link Styles NOT copied";
}

// Splits the sets as styleFileNames does: whatever is not DiskLinkStyles is treated as Performance
// Link Styles, so a new StyleSet value needs a case in both.
std::string styleCopyMessage(StyleSet set, const StyleCopyResult& result) {
    return set == StyleSet::DiskLinkStyles ? diskLinkStylesMessage(result)
                                           : performanceLinkStylesMessage(result);
}

} // namespace relinkor
