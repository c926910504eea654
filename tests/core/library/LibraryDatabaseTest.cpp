// The library's database: where it lives, how it is made and opened, and
// how a content is kept once with each name once.

#include "core/library/LibraryDatabase.h"

#include "core/files/Digest.h"
#include "core/format/UpsParser.h"
#include "core/library/ContentStore.h"
#include "core/library/LibraryCheck.h"
#include "core/library/LibrarySchema.h"
#include "tests/support/ThrownKind.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;

namespace {

// The table name is pasted into the SQL because SQLite cannot bind an identifier. A result of -1
// means that no row came back, so it differs from the 0 of an empty table.
std::int64_t countOf(Database& db, const std::string& table) {
    auto count = db.prepare("SELECT count(*) FROM " + table);
    return count.step() ? count.integer(0) : -1;
}

// The mask 07777 drops the file type and keeps the set-id and sticky bits, so 0600 is an exact
// match. A failed stat gives 0, which fails the comparisons too.
unsigned permissionsOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

std::int64_t store(Database& db, const relinkor::testing::UpsFixture& fixture) {
    const auto& bytes = fixture.bytes();
    const auto data = parseUpsData(bytes.data(), bytes.size(), "gig.ups");
    return storeContent(db, Digest::of(bytes), bytes.size(), data);
}

} // namespace

TEST(LibraryFile, LivesInTheDataHome) {
    EXPECT_EQ(libraryFileOf("/x/data", "/home/u"), fs::path("/x/data/relinkor/library.sqlite"));
    // As the XDG base directory rules have it, a data home that is not absolute counts as unset,
    // so this gives the same path as the null one below.
    EXPECT_EQ(libraryFileOf("relative", "/home/u"),
              fs::path("/home/u/.local/share/relinkor/library.sqlite"));
    EXPECT_EQ(libraryFileOf(nullptr, "/home/u"),
              fs::path("/home/u/.local/share/relinkor/library.sqlite"));
    EXPECT_EQ(libraryFileOf(nullptr, ""), std::nullopt);
}

TEST(LibraryOpen, MakesAPrivateDatabaseWithTheSchemaAndAWriteAheadLog) {
    relinkor::testing::TempDir dir;
    const auto file = dir / "data/relinkor/library.sqlite";
    {
        auto db = Database::open(file);
        EXPECT_EQ(db.schemaVersion(), kSchemaVersion);
        auto mode = db.prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode.step());
        EXPECT_EQ(mode.text(0), "wal");
        EXPECT_TRUE(db.check().empty());
        db.execute("CREATE TABLE scratch (x)");
    }
    EXPECT_EQ(permissionsOf(file), 0600u);
    EXPECT_EQ(permissionsOf(file.parent_path()), 0700u);
    // Opened again: the schema is there and not made twice.
    auto again = Database::open(file);
    EXPECT_EQ(again.schemaVersion(), kSchemaVersion);
    EXPECT_EQ(countOf(again, "volume"), 0);
}

TEST(LibraryOpen, RefusesADatabaseOfANewerSchemaAndLeavesItAlone) {
    relinkor::testing::TempDir dir;
    const auto file = dir / "library.sqlite";
    {
        auto db = Database::open(file);
        db.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1));
    }
    try {
        Database::open(file);
        FAIL() << "a newer schema was opened";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.id(), ErrorId::LibraryNewer);
        EXPECT_NE(std::string(error.what()).find(std::to_string(kSchemaVersion + 1)),
                  std::string::npos)
            << error.what();
    }
    // Database::open refuses this file, so its version is read by attaching it to a database in
    // memory, past the schema check. It must still be one above kSchemaVersion: a refusal that
    // reset the number would show here.
    auto raw = Database::inMemory();
    raw.execute("ATTACH '" + file.string() + "' AS old");
    auto version = raw.prepare("PRAGMA old.user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), kSchemaVersion + 1);
}

TEST(LibraryOpen, SaysWhichFileCannotBeOpened) {
    relinkor::testing::TempDir dir;
    const auto file = dir / "library.sqlite";
    fs::create_directory(file); // a folder where the database should be
    try {
        Database::open(file);
        FAIL() << "a folder was opened as the library";
    } catch (const LibraryError& error) {
        EXPECT_EQ(error.id(), ErrorId::LibraryFailed);
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

TEST(ContentStoreTest, KeepsEachContentOnceAndEachNameOnce) {
    auto db = Database::inMemory();
    relinkor::testing::UpsFixture gig;
    gig.performanceName(0, "OPENER").externalStyle(0, "POP1", 5).song(0, "INTRO", 6);
    gig.performanceName(1, "BALLAD").externalStyle(1, "POP1", 5);

    const auto first = store(db, gig);
    // The second call must give back the first id. The counts below are those of one content: a
    // second set of rows would make them 2, 384 and 222.
    EXPECT_EQ(store(db, gig), first) << "a copy adds no content";
    EXPECT_EQ(countOf(db, "content"), 1);
    EXPECT_EQ(countOf(db, "memory"), 192);
    EXPECT_EQ(countOf(db, "dls"), 111);

    // Memories 0 and 1 both name POP1, so two memory rows join to the name, while the next query
    // finds the name itself stored once. The key is in lower case; the text keeps its letters as
    // written.
    auto pop = db.prepare("SELECT count(*) FROM memory JOIN name ON name.id = memory.style "
                          "WHERE name.key = 'pop1'");
    ASSERT_TRUE(pop.step());
    EXPECT_EQ(pop.integer(0), 2);
    auto names = db.prepare("SELECT count(*) FROM name WHERE text = 'POP1'");
    ASSERT_TRUE(names.step());
    EXPECT_EQ(names.integer(0), 1);
}

TEST(ContentStoreTest, TellsANearCopyByItsNamesAndACopyByItsBytes) {
    relinkor::testing::UpsFixture gig;
    gig.performanceName(0, "OPENER").externalStyle(0, "POP1", 5);
    // One copy differs from gig in a style link alone, the other in a performance name alone, so
    // each print is seen to change while the other one stays the same.
    auto relinked = gig;
    relinked.styleLink(0, 2);
    auto renamed = gig;
    renamed.performanceName(0, "CLOSER");

    const auto table = [](const relinkor::testing::UpsFixture& f) {
        return parseUpsData(f.bytes().data(), f.bytes().size(), "gig.ups").table;
    };
    const auto base = contentPrintsOf(table(gig));
    const auto other = contentPrintsOf(table(relinked));
    const auto moved = contentPrintsOf(table(renamed));
    EXPECT_EQ(base.names, other.names);
    EXPECT_NE(base.links, other.links);
    EXPECT_NE(base.names, moved.names);
    EXPECT_EQ(base.links, moved.links);
}

namespace {

/// A library whose pages of a table of its own are overwritten (as a disk
/// that lost a write leaves them): it opens, and fails quick_check.
void damageLibrary(const std::filesystem::path& file) {
    {
        // The block must end the connection before the file is read as bytes below: SQLite brings
        // the write-ahead log into the main file when the last connection closes, and until then
        // the filler rows may be in the log alone.
        auto db = relinkor::library::Database::open(file);
        db.execute("CREATE TABLE filler (id INTEGER PRIMARY KEY, text TEXT);"
                   "CREATE INDEX filler_text ON filler (text);");
        // The text of these rows comes to 106890 bytes, about 26 pages of 4096, and the index
        // holds it once more. That puts filler pages, not those of the schema, at the end of the
        // file.
        for (int row = 0; row < 2000; ++row) {
            db.prepare("INSERT INTO filler (text) VALUES (?1)")
                .bind(1, std::string(50, 'x') + std::to_string(row))
                .run();
        }
    }
    auto bytes = relinkor::testing::readAllBytes(file);
    constexpr std::size_t kPage = 4096;
    const std::size_t last = bytes.size() / kPage;
    for (std::size_t page = last - 6; page < last; ++page) {
        // The first 8 bytes of a page, its b-tree header, stay whole; the 192 after them become
        // 0xff, which turns the cell offsets of a leaf page into 65535, far outside the page. In a
        // file of 100 pages this hits pages 94 to 99, counted from 0, the first write starting at
        // byte 385032.
        std::fill_n(bytes.begin() + static_cast<long>(page * kPage + 8), 192, 0xff);
    }
    relinkor::testing::writeAllBytes(file, bytes);
}

} // namespace

TEST(LibraryCheckAtOpen, LeavesASoundLibraryAsItIs) {
    relinkor::testing::TempDir dir;
    // The database sits in an optional because checkAtOpen may have to put another one in its
    // place, as the next test shows.
    std::optional<relinkor::library::Database> db(
        relinkor::library::Database::open(dir / "library.sqlite"));
    EXPECT_FALSE(relinkor::library::checkAtOpen(db).has_value());
    EXPECT_EQ(db->file(), dir / "library.sqlite");
}

TEST(LibraryCheckAtOpen, MovesADamagedLibraryAsideAndOpensANewOne) {
    relinkor::testing::TempDir dir;
    const auto file = dir / "library.sqlite";
    damageLibrary(file);
    std::optional<relinkor::library::Database> db(relinkor::library::Database::open(file));
    const auto message = relinkor::library::checkAtOpen(db);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->id(), relinkor::ErrorId::LibraryMovedAsideAtOpen);
    const std::string aside = message->args().values.at(0);
    // With a start position of 0, rfind tries the front of the text alone, so 0 means that the
    // path begins with this prefix.
    EXPECT_EQ(aside.rfind(file.string() + ".broken-", 0), 0u) << aside;
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_TRUE(db->check().empty());
    EXPECT_EQ(db->schemaVersion(), relinkor::library::kSchemaVersion);
}
