/*
 * Copies the style files a performance table refers to from one folder to another and reports the
 * outcome. styleFileNames lists the names, copyStyleSet hands them one by one to copyStyleFile,
 * and that checks the name, finds the source, requires a regular file and replaces the
 * destination. A StyleCopyError ends only the file at hand: copyStyleSet records it and goes on.
 * Results count attempts, repeated names included; tallyStyleFiles turns them into counts of
 * distinct files. The copying functions do not call requireTwoFolders, so comparing the folders is
 * up to their caller.
 */
#include "core/styles/StyleCopier.h"

#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsFileGuard.h"
#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"

#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyChunkSize = 64 * 1024;

/// `fileName` as a path of one element, or nothing when joining it to a
/// folder could reach anything but an entry of that folder.
std::optional<fs::path> entryName(const std::string& fileName) {
    if (!isPlainFileName(fileName)) {
        return std::nullopt;
    }
    fs::path name = fs::u8path(fileName);
    // Joining a path that has a root to a folder can drop the folder altogether, and a name such
    // as sub/a.sty has two elements and would reach below it. Both are refused here.
    if (name.has_root_name() || name.has_root_directory() || name.has_parent_path() ||
        std::distance(name.begin(), name.end()) != 1) {
        return std::nullopt;
    }
    return name;
}

std::string quoted(const fs::path& path) {
    return "\"" + path.u8string() + "\"";
}

[[noreturn]] void fail(const std::string& reason) {
    throw StyleCopyError(reason);
}

struct Source {
    fs::path path;
    fs::path name; // the name the copy takes in the To folder
};

/// Finds the source of `name` in `from`: the entry of that exact name, or
/// else the one entry whose name matches it without regard to case. Throws
/// StyleCopyError when there is none.
Source findSource(const fs::path& from, const fs::path& name) {
    const fs::path exact = from / name;
    files::FileInfo exactInfo;
    const auto lookUp = files::fileSystem().linkInfo(exact, exactInfo);
    // lookUp is an error code, so false means the look-up worked. An exact match wins at once,
    // even when other entries differ from it only in case.
    if (!lookUp && exactInfo.type != files::EntryType::Missing) {
        return Source{exact, name};
    }
    // A failed look-up does not show that the file is absent, so it is reported instead of going
    // on to the search without case.
    if (lookUp) {
        fail("cannot look up " + quoted(exact) + ": " + lookUp.message());
    }

    const std::string wanted = name.u8string();
    std::optional<Source> match;
    std::size_t matches = 0;
    std::vector<std::string> entries;
    if (const auto error = files::fileSystem().list(from, entries)) {
        fail("cannot read the folder " + quoted(from) + ": " + error.message());
    }
    for (const std::string& entry : entries) {
        const fs::path candidate = fs::u8path(entry);
        if (sameNameIgnoringCase(candidate.u8string(), wanted)) {
            ++matches;
            // The entry's own spelling is kept for the copy: asked for BALLAD.STY, a folder
            // holding Ballad.sty gives a copy named Ballad.sty. Later matches overwrite this one,
            // which does no harm because the result is used only when there was exactly one.
            match = Source{from / candidate, candidate};
        }
    }
    if (matches == 0) {
        fail("no file " + quoted(exact));
    }
    // With both Ballad.sty and BALLAD.sty present, a request for ballad.sty has no right answer,
    // so neither is picked.
    if (matches > 1) {
        fail(std::to_string(matches) + " files in " + quoted(from) + " match \"" + wanted +
             "\" without regard to case");
    }
    return *match;
}

void requireRegularFile(const fs::path& path) {
    files::FileInfo info;
    if (const auto error = files::fileSystem().info(path, info)) {
        fail("cannot look up " + quoted(path) + ": " + error.message());
    }
    // An absent file can come back as the type Missing without an error code, so the system's
    // usual message is made here.
    if (info.type == files::EntryType::Missing) {
        fail("cannot look up " + quoted(path) + ": " +
             std::make_error_code(std::errc::no_such_file_or_directory).message());
    }
    if (info.type != files::EntryType::Regular) {
        fail(quoted(path) + (info.type == files::EntryType::Folder ? " is a folder, not a file"
                                                                   : " is not a regular file"));
    }
}

/// Copies the bytes of `source` into the new file `output`. Throws
/// ReplaceError (Write) with the reason.
void copyBytes(const fs::path& source, files::File& output) {
    // Failures to read the source are thrown as the Write step too, so replaceWithCopy words them
    // with the destination that was being copied to.
    auto failWrite = [](const std::string& reason) {
        throw ReplaceError(ReplaceError::Step::Write, reason);
    };
    std::error_code error;
    const auto input = files::fileSystem().open(source, files::OpenMode::Read, error);
    if (!input) {
        failWrite("cannot open " + quoted(source) + ": " + error.message());
    }
    std::vector<std::uint8_t> buffer(kCopyChunkSize);
    for (std::uint64_t at = 0;;) {
        std::size_t got = 0;
        if ((error = input->readAt(at, buffer.data(), buffer.size(), got))) {
            failWrite("cannot read " + quoted(source) + ": " + error.message());
        }
        if (got > 0 && (error = output.writeAt(at, buffer.data(), got))) {
            failWrite("cannot write: " + error.message());
        }
        at += got;
        // A chunk that is not full marks the end of the source. A file of 150000 bytes is read as
        // 65536, 65536 and 18928; one of 131072 needs a third read that gets 0 bytes, for which
        // the write above is skipped.
        if (got < buffer.size()) {
            break;
        }
    }
    if ((error = input->close())) {
        failWrite("cannot close " + quoted(source) + ": " + error.message());
    }
}

/// Writes a copy of `source` to `destination`, replacing it whole or leaving
/// it as it was. Throws StyleCopyError.
void replaceWithCopy(const fs::path& source, const fs::path& toFolder,
                     const fs::path& destination) {
    try {
        // A UPS file is never replaced by a copy, also when a link to one is
        // planted while the copy is written.
        requireNoUpsFileAt(destination, {}, kCopyRefusal);
        replaceFileWriting(destination, [&](files::File& temporary) {
            copyBytes(source, temporary);
            // Checked again inside the callback, after the bytes are copied, because the first
            // check says nothing about what has appeared at the destination since.
            requireNoUpsFileAt(destination, {}, kCopyRefusal);
        });
    } catch (const ReplaceError& error) {
        std::string reason;
        switch (error.step()) {
        case ReplaceError::Step::CreateTemporary:
            // fail does not return, so this case cannot run on into the next one. It also skips
            // the note about an unfinished copy, as no temporary file was made.
            fail("cannot create a file in " + quoted(toFolder) + ": " + error.what());
        case ReplaceError::Step::Write:
            reason = std::string(error.what()) + " (copying to " + quoted(destination) + ")";
            break;
        case ReplaceError::Step::Flush:
            reason = "cannot write to " + quoted(toFolder) + ": " + error.what() + " (copying to " +
                     quoted(destination) + ")";
            break;
        case ReplaceError::Step::Rename:
            reason = "cannot replace " + quoted(destination) + ": " + error.what();
            break;
        }
        if (!error.leftBehind().empty()) {
            reason += "; the unfinished copy " + error.leftBehind();
        }
        fail(reason);
    }
}

} // namespace

std::vector<std::string> styleFileNames(const PerformanceTable& table, StyleSet set) {
    std::vector<std::string> names;
    if (set == StyleSet::DiskLinkStyles) {
        for (const std::string& name : table.diskLinkStyleNames) {
            names.push_back(styleFileName(name));
        }
        return names;
    }
    // Goes through the memories in record order and keeps those whose style link is the floppy. A
    // style linked by three memories is listed three times, and is then copied and counted three
    // times.
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        if (table.styleLinks[record] == link::kFloppy) {
            names.push_back(styleFileName(table.styleNames[record]));
        }
    }
    return names;
}

void copyStyleFile(const fs::path& from, const fs::path& to, const std::string& fileName) {
    const auto name = entryName(fileName);
    if (!name) {
        fail("the style file name \"" + fileName +
             "\" holds a folder separator and would lead out of the folders");
    }
    try {
        const Source source = findSource(from, *name);
        requireRegularFile(source.path);
        replaceWithCopy(source.path, to, to / source.name);
    } catch (const StyleCopyError&) {
        throw;
    } catch (const std::exception& error) {
        fail("cannot copy \"" + fileName + "\": " + error.what());
    }
}

StyleCopyResult copyStyleSet(const PerformanceTable& table, StyleSet set, const fs::path& from,
                             const fs::path& to, const StyleCopyProgress& progress) {
    const std::vector<std::string> names = styleFileNames(table, set);
    StyleCopyResult result;
    for (const std::string& name : names) {
        StyleCopyStep step;
        try {
            copyStyleFile(from, to, name);
            step.copied = true;
        } catch (const StyleCopyError& error) {
            step.reason = error.what();
        }
        ++result.attempted;
        if (!step.copied) {
            ++result.notCopied;
            result.notCopiedNames.push_back(name);
        }
        // Called after each attempt, failed ones included, with a number that starts at 1 and
        // reaches total at the last name. An empty list makes no call.
        if (progress) {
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
    // The number is of attempts, not files: one missing style linked by three memories counts as
    // 3. A run with nothing to copy also gets the first message.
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

std::string styleCopyMessage(StyleSet set, const StyleCopyResult& result) {
    return set == StyleSet::DiskLinkStyles ? diskLinkStylesMessage(result)
                                           : performanceLinkStylesMessage(result);
}

// Counts distinct files by their exact name. For the names A, A, B, C with A failing twice, needed
// holds A 2, B 1, C 1; notCopied gets A with 2 and filesCopied becomes 2.
StyleFileTally tallyStyleFiles(const std::vector<std::string>& names,
                               const StyleCopyResult& result) {
    StyleFileTally tally;
    std::map<std::string, std::size_t> needed;
    for (const std::string& name : names) {
        ++needed[name];
    }
    std::set<std::string> missed;
    for (const std::string& name : result.notCopiedNames) {
        // insert reports true only for the first failure of a name, so each name is listed once,
        // in the order of first failures.
        if (missed.insert(name).second) {
            // The number beside the name is how often it was needed, not how often it failed; a
            // name absent from names counts as 1.
            tally.notCopied.emplace_back(name, needed.count(name) ? needed[name] : 1);
        }
    }
    for (const auto& entry : needed) {
        tally.filesCopied += missed.count(entry.first) ? 0 : 1;
    }
    return tally;
}

void requireTwoFolders(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // Equal paths are caught without touching the disk; equivalent also finds one folder behind
    // two spellings or a link. When it cannot compare them, for instance because a folder does not
    // exist, it returns false and nothing is thrown here.
    if (from == to || fs::equivalent(from, to, error)) {
        throw StyleCopyError("From and To are the same folder (" + from.u8string() +
                             "): every style file would be copied onto itself. Choose another "
                             "folder for To.");
    }
}

} // namespace relinkor
