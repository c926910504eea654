// The edits through the real file functions: the input is written to a
// temporary file, loaded, previewed and edited in place. A file the edit must
// refuse is left exactly as it was; a file it accepts ends up holding exactly
// the bytes of the same edit applied in memory.

#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace relinkor;

/// A file of this process's own in a memory-backed folder where there is one,
/// so that flushing to the device costs little; removed at exit.
class ScratchFile {
public:
    // A TMPDIR that is set but empty counts as unset, since it would otherwise give a path
    // relative to the working folder. The process id in the name keeps fuzzers running side by
    // side from writing over each other's file.
    ScratchFile() {
        const char* tmp = std::getenv("TMPDIR");
        const fs::path folder = tmp != nullptr && *tmp != '\0' ? fs::path(tmp)
                                : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                               : fs::temp_directory_path();
        path_ = folder / ("relinkor-fuzz-" + std::to_string(getpid()) + ".ups");
    }
    ~ScratchFile() {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }

    // Opening with "wb" cuts the file to nothing first, so a short input leaves no tail of a
    // longer one before it. An empty input skips fwrite and leaves a file of zero bytes.
    void write(const std::vector<std::uint8_t>& bytes) const {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        fuzz::require(file != nullptr, "cannot create the scratch file");
        const bool ok =
            bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // fclose stands first so that the file is closed even when fwrite fell short. It also
        // flushes the buffered bytes, so a full device may show up only here.
        fuzz::require(std::fclose(file) == 0 && ok, "cannot write the scratch file");
    }

    std::vector<std::uint8_t> read() const {
        std::vector<std::uint8_t> bytes;
        std::FILE* file = std::fopen(path_.c_str(), "rb");
        fuzz::require(file != nullptr, "cannot open the scratch file");
        std::uint8_t buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
        std::fclose(file);
        return bytes;
    }

private:
    fs::path path_;
};

// The one file is made on the first call and written anew for each input. A broken property ends
// in abort, which runs no destructors, so the file then stays on disk.
const ScratchFile& scratch() {
    static const ScratchFile file;
    return file;
}

bool sameReport(const EditReport& a, const EditReport& b) {
    return a.bytesWritten == b.bytesWritten && a.bytesChanged == b.bytesChanged &&
           a.recordsChanged == b.recordsChanged &&
           a.diskLinkStylesChanged == b.diskLinkStylesChanged;
}

// Runs the preview first and then the real edit, and holds both to the same refusal. The file is
// read back after each attempt, so a change made by the preview is not blamed on the edit.
void checkRefusedEdit(const std::vector<std::uint8_t>& bytes, const GlobalEdit& edit) {
    const auto& file = scratch();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0) {
                previewEdit(file.path(), edit);
            } else {
                applyEdit(file.path(), edit);
            }
            fuzz::require(false, "an edit accepted a file the loader refuses");
        } catch (const UpsError& error) {
            const std::string message = error.what();
            // These are the two kinds checkRefusal accepts from the parser, so the edit has to
            // refuse for what the file holds and not for some other failure.
            if (error.kind() != UpsError::Kind::NotUpsFile &&
                error.kind() != UpsError::Kind::Incomplete) {
                fuzz::fail("an edit refused a file for an unexpected reason: " + message);
            }
            if (message.find("Nothing was written.") == std::string::npos) {
                fuzz::fail("a refused edit does not say that nothing was written: " + message);
            }
        }
        fuzz::require(file.read() == bytes, "a refused edit changed the file");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto& file = scratch();
    file.write(bytes);
    const GlobalEdit edit = fuzz::editChosenBy(bytes, fuzz::editKindChosenBy(bytes));

    UpsData before;
    // A refused input is not the end of the run: the file loader, the preview and the edit must
    // then refuse the same bytes too.
    if (!fuzz::checkLoad(bytes, &before)) {
        try {
            loadUpsFile(file.path());
            fuzz::require(false, "the file loader accepted what the parser refuses");
        } catch (const UpsError& error) {
            fuzz::require(*error.what() != '\0', "a refusal without a message");
        }
        checkRefusedEdit(bytes, edit);
        return 0;
    }
    fuzz::require(loadUpsFile(file.path()) == before, "the file loader and the parser disagree");

    const auto expected = fuzz::checkEditInMemory(bytes, before, edit);
    // Planned from the bytes in memory, before the file is edited, so the preview and the edit are
    // both measured against one report.
    const auto planned = summarisePatches(bytes, edit.plan(bytes));
    fuzz::require(sameReport(previewEdit(file.path(), edit), planned),
                  "the preview does not report what the edit writes");
    // This has to come before applyEdit, the call that is meant to change the file; afterwards a
    // write by the preview could no longer be told apart.
    fuzz::require(file.read() == bytes, "the preview changed the file");
    fuzz::require(sameReport(applyEdit(file.path(), edit).report, planned),
                  "the edit does not report what it wrote");
    fuzz::require(file.read() == expected, "the file does not hold the edit applied in memory");
    return 0;
}
