// No new file replaces a UPS file: the guard itself against every way a path
// can name one, and the two writers of the core that save copies of style
// and song files (copy-styles and collect), also when a link to the UPS file
// is planted while the copy is being written.
#include "core/format/UpsFileGuard.h"

#include "core/drives/Collect.h"
#include "core/format/UpsParser.h"
#include "core/styles/StyleCopier.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFileAliases.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::AliasOfUpsFile;
using testing::FileCall;
using testing::kUpsFileAliases;
using testing::NamedAlias;
using testing::readAllBytes;
using testing::RecordingFileSystem;
using testing::TempDir;
using testing::UpsFileAlias;
using testing::UpsFixture;

constexpr LinkCode kFloppy = 255;
constexpr LinkCode kZip = 5;

/// Whether `message` refuses a path as a UPS file.
bool refusesUpsFile(const std::string& message) {
    return message.find("is the UPS file itself") != std::string::npos ||
           message.find("is a UPS file") != std::string::npos;
}

class UpsFileGuard : public ::testing::TestWithParam<NamedAlias> {
protected:
    void SetUp() override {
        fs::create_directories(zip_);
        fs::create_directories(floppy_);
        for (std::size_t entry = 0; entry < 111; ++entry) {
            fixture_.diskLinkStyleName(entry, " ");
        }
        // The UPS file stands where a style file would go: named as one, in
        // the folder the copies are made in.
        fixture_.writeTo(ups_);
        before_ = readAllBytes(ups_);
    }

    /// A style file in the drive folder for the memory that names `stem`.
    void styleToCopy(const std::string& stem) {
        fixture_.externalStyle(0, stem, kZip);
        std::ofstream(zip_ / (stem + ".STL"), std::ios::binary) << "style " << stem;
    }

    void expectUpsFileKept(const fs::path& alias, const std::vector<std::uint8_t>& aliasBytes) {
        EXPECT_EQ(readAllBytes(ups_), before_) << "the UPS file was written";
        EXPECT_EQ(readAllBytes(alias), aliasBytes) << alias << " was replaced";
    }

    TempDir dir_;
    fs::path zip_ = dir_ / "zip";
    fs::path floppy_ = dir_ / "floppy";
    fs::path ups_ = floppy_ / "POP1.STL";
    UpsFixture fixture_;
    std::vector<std::uint8_t> before_;
};

TEST_P(UpsFileGuard, RefusesEveryNameOfAUpsFile) {
    const AliasOfUpsFile alias(ups_, GetParam().alias, "POP2.STL");
    if (!alias.path()) {
        GTEST_SKIP() << "no right to mount here";
    }
    const bool other = GetParam().alias == UpsFileAlias::OtherUpsFile;
    try {
        requireNoUpsFileAt(*alias.path(), ups_, kPdfRefusal);
        FAIL() << "not refused";
    } catch (const UpsFileTargetError& error) {
        EXPECT_EQ(error.id(), other ? ErrorId::PdfHoldsUpsFile : ErrorId::PdfIsUpsFile);
        EXPECT_EQ(error.written(), Written::Nothing);
    }
}

TEST_P(UpsFileGuard, StyleCopyingReplacesNoUpsFile) {
    const AliasOfUpsFile alias(ups_, GetParam().alias, "POP2.STL");
    if (!alias.path()) {
        GTEST_SKIP() << "no right to mount here";
    }
    const fs::path destination = *alias.path();
    const std::string stem = destination.stem().string();
    styleToCopy(stem);
    const auto aliasBytes = readAllBytes(destination);

    try {
        copyStyleFile(zip_, destination.parent_path(), stem + ".STL");
        FAIL() << "copied over " << destination;
    } catch (const StyleCopyError& error) {
        EXPECT_TRUE(refusesUpsFile(error.what())) << error.what();
    }
    expectUpsFileKept(destination, aliasBytes);
}

INSTANTIATE_TEST_SUITE_P(Aliases, UpsFileGuard, ::testing::ValuesIn(kUpsFileAliases),
                         [](const auto& row) {
                             std::string name;
                             for (const char c : std::string(row.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

/// The two copiers, each with a link to the UPS file planted beside the new
/// file as soon as it is begun, after every check made before the copy.
enum class Copier { StyleCopying, Collect };

class PlantedDuringTheCopy : public ::testing::TestWithParam<Copier> {};

TEST_P(PlantedDuringTheCopy, IsRefusedBeforeTheRename) {
    TempDir dir;
    const fs::path zip = dir / "zip";
    const fs::path floppy = dir / "floppy";
    fs::create_directories(zip);
    fs::create_directories(floppy);
    const fs::path ups = dir / "gig.ups";
    UpsFixture fixture;
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    fixture.externalStyle(0, "POP1", kZip);
    fixture.writeTo(ups);
    std::ofstream(zip / "POP1.STL", std::ios::binary) << "style POP1";
    const auto before = readAllBytes(ups);
    const fs::path destination = floppy / "POP1.STL";

    RecordingFileSystem recording;
    bool planted = false;
    recording.setHook([&](const FileCall& call) {
        if (call.op == FileCall::Op::CreateTemporary && !planted) {
            fs::create_symlink(ups, destination);
            planted = true;
        }
        return std::error_code();
    });

    std::string refusal;
    if (GetParam() == Copier::StyleCopying) {
        try {
            copyStyleFile(zip, floppy, "POP1.STL");
        } catch (const StyleCopyError& error) {
            refusal = error.what();
        }
    } else {
        const PerformanceTable table =
            parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "gig.ups").table;
        const CollectPlan plan =
            planCollect(table, {{kZip, zip}, {kFloppy, floppy}}, CollectRequest{kFloppy, floppy});
        const CollectOutcome outcome = runCollect(plan);
        EXPECT_TRUE(outcome.copied.empty());
        refusal = outcome.failures.empty() ? "" : outcome.failures.front();
    }

    ASSERT_TRUE(planted) << "no new file was begun";
    EXPECT_TRUE(refusesUpsFile(refusal)) << refusal;
    EXPECT_TRUE(fs::is_symlink(destination)) << "the planted link was replaced";
    EXPECT_EQ(readAllBytes(ups), before);
}

INSTANTIATE_TEST_SUITE_P(Copiers, PlantedDuringTheCopy,
                         ::testing::Values(Copier::StyleCopying, Copier::Collect),
                         [](const auto& row) {
                             return row.param == Copier::StyleCopying ? "StyleCopying" : "Collect";
                         });

} // namespace
} // namespace relinkor
