// An edit whose every planned byte already holds its value writes nothing
// into the file, saves no copy and records no change; one byte that differs
// is written, with its backup.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

/// A file on which each edit below finds every byte as it would write it.
UpsFixture settledFile() {
    // The links are set to 3 because both relinks below aim at 3. The equalizer is left as the
    // fixture gives it, which the default positions must match for the equalizer case to find
    // nothing to do.
    UpsFixture f;
    for (std::size_t r = 0; r < 192; r += 3) {
        f.externalStyle(r, "STYLE", 3).song(r, "SONG", 3);
    }
    // A style relink without a scope covers the 111 Disk Link Styles too, so they must already be
    // on 3 as well.
    for (std::size_t e = 0; e < 111; ++e) {
        f.diskLinkStyleLink(e, 3);
    }
    return f;
}

struct NoChangeCase {
    const char* name;
    GlobalEdit edit;
    // It must touch a byte the edit plans, and just one, since the test expects a count of exactly
    // 1. Record 9 is one of the multiples of 3 given a style and a song above; for the equalizer
    // the last record, 191, gets a first value of 1.
    std::function<void(UpsFixture&)> oneByteOff; // makes one planned byte differ
};

const NoChangeCase kEdits[] = {
    {"StyleRelink", GlobalEdit::styleRelink(3), [](UpsFixture& f) { f.styleLink(9, 4); }},
    {"StyleRelinkOfADiskLinkStyle", GlobalEdit::styleRelink(3),
     [](UpsFixture& f) { f.diskLinkStyleLink(110, 5); }},
    {"MidiRelink", GlobalEdit::midiRelink(3), [](UpsFixture& f) { f.midiLink(9, 6); }},
    {"Equalizer", GlobalEdit::equalizer(defaultEqualizerPositions()),
     [](UpsFixture& f) { f.equalizer(191, 1, 64, 0, 64); }},
};

class NoChangeEditTest : public ::testing::TestWithParam<std::tuple<NoChangeCase, bool>> {};

// Each edit runs twice, once on the settled file and once with one byte off, so a run that writes
// nothing is matched by one proving that the same edit can write.
TEST_P(NoChangeEditTest, WritesOnlyWhenAByteDiffers) {
    const auto& [c, oneDiffers] = GetParam();
    TempDir dir;
    const fs::path file = dir / "gig.ups";
    UpsFixture fixture = settledFile();
    // The byte has to be changed before writeTo, as the edit reads the file and not the fixture.
    if (oneDiffers) {
        c.oneByteOff(fixture);
    }
    fixture.writeTo(file);
    const BackupStore store(dir / "backups");
    EditOptions options;
    options.backups = &store;

    // Created after the fixture is on disk, so that the calls counted below are those of applyEdit
    // and not those of the setup.
    RecordingFileSystem recording;
    const EditOutcome outcome = applyEdit(file, c.edit, options);

    std::size_t writes = 0;
    for (const FileCall& call : recording.callsOn(file)) {
        writes += call.op == FileCall::Op::Write ? 1 : 0;
    }
    std::size_t storeCalls = 0;
    for (const FileCall& call : recording.calls()) {
        // rfind with a start of 0 can only match at the front, so this asks whether the path
        // begins with the store's directory.
        const bool inStore = call.path.string().rfind((dir / "backups").string(), 0) == 0;
        storeCalls += inStore ? 1 : 0;
    }
    EXPECT_EQ(outcome.report.bytesChanged, oneDiffers ? 1u : 0u);
    EXPECT_EQ(outcome.change.changes.size(), oneDiffers ? 1u : 0u);
    EXPECT_EQ(outcome.change.backup.has_value(), oneDiffers);
    if (oneDiffers) {
        EXPECT_GT(writes, 0u);
        // Listing the store comes after the calls were counted, so it can't add to storeCalls.
        EXPECT_EQ(store.list(file).size(), 1u);
    } else {
        EXPECT_EQ(writes, 0u);
        EXPECT_EQ(storeCalls, 0u) << "the store was touched by an edit that changes nothing";
        EXPECT_EQ(outcome.report.bytesWritten, 0u);
    }
    // Holds in both runs: an edit replaces bytes in place and never changes the length.
    EXPECT_EQ(readAllBytes(file).size(), fixture.bytes().size());
}

INSTANTIATE_TEST_SUITE_P(Edits, NoChangeEditTest,
                         ::testing::Combine(::testing::ValuesIn(kEdits), ::testing::Bool()),
                         [](const auto& row) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // or underscores; the edit's name plus the flag gives, for example,
                             // MidiRelinkOneByteDiffers.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "OneByteDiffers"
                                                            : "EveryByteHoldsItsValue");
                         });

} // namespace
} // namespace relinkor::testing
