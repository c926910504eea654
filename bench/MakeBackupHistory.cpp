// relinkor_make_backup_history DIR CHANGES: writes DIR/gig.ups and makes
// CHANGES backed-up style relinks of it, alternating between two drives,
// into the store of the data folder DIR/data (XDG_DATA_HOME=DIR/data), for
// bench/cli-backups.sh.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "tests/support/UpsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: relinkor_make_backup_history DIR CHANGES\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const int changes = std::stoi(argv[2]);
        std::filesystem::create_directories(folder);
        relinkor::testing::UpsFixture fixture;
        for (std::size_t r = 0; r < 192; r += 2) {
            fixture.externalStyle(r, "STYLE", 5).song(r, "SONG", 5);
        }
        const std::filesystem::path file = folder / "gig.ups";
        fixture.writeTo(file);
        const relinkor::BackupStore store(folder / "data" / "relinkor" / "backups");
        relinkor::EditOptions options;
        options.backups = &store;
        for (int i = 0; i < changes; ++i) {
            relinkor::applyEdit(file, relinkor::GlobalEdit::styleRelink(1 + i % 2), options);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "relinkor_make_backup_history: %s\n", error.what());
        return 1;
    }
    return 0;
}
