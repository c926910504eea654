/*
 * Checks how planDisks spreads the files of memories and Disk Link Styles over disks of limited
 * size. Units are taken in the order given, and a file that several units share is stored once on
 * each disk that needs it. Two limits can open a new disk: the bytes, rounded up to blocks, and
 * the number of root folder entries. The last tests check the rounding, the size texts and the
 * entry counts these limits rest on.
 */
#include "core/drives/DiskPlan.h"

#include "core/drives/DriveFiles.h"
#include "core/words/SpaceText.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

PlanUnit memory(const std::string& label, std::vector<PlanUnit::File> files) {
    return PlanUnit{label, false, std::move(files)};
}

TEST(DiskPlan, FillsDisksInMemoryOrderAndRepeatsSharedFiles) {
    // ROCK.STL opens disk 2 because 2560 + 1024 = 3584 exceeds 3000.
    const DiskCapacity disk{3000, 512, std::nullopt};
    const std::vector<PlanUnit> units{
        memory("A11", {{"POP1.STL", 1000}}),     // 1024
        memory("A12", {{"POP1.STL", 1000}}),     // already on disk 1
        memory("A13", {{"BALLAD.STL", 1500}}),   // 1536: 2560 in all
        memory("A14", {{"ROCK.STL", 600}}),      // 1024 more: disk 2
        memory("A15", {}),                       // needs nothing
        memory("A16", {{"POP1.STL", 1000}}),     // again on disk 2
        PlanUnit{"DLS 1", true, {{"D.STL", 10}}} // 512: 2560 on disk 2
    };
    const auto disks = planDisks(units, disk);
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_EQ(disks[0].files, (std::vector<std::string>{"POP1.STL", "BALLAD.STL"}));
    EXPECT_EQ(disks[1].files, (std::vector<std::string>{"ROCK.STL", "POP1.STL", "D.STL"}));
    EXPECT_EQ(diskPlanLines(disks),
              (std::vector<std::string>{"disk 1: A11\u2013A13, 2 files, 3 KB",
                                        "disk 2: A14\u2013A16, DLS 1, 3 files, 3 KB"}));
}

TEST(DiskPlan, CountsRootEntriesOfAFixedRootFolder) {
    // With 1 GiB of space, only the three root entries can fill a disk.
    const DiskCapacity disk{1u << 30, 512, std::size_t{3}};
    std::vector<PlanUnit> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(
            memory("A1" + std::to_string(i + 1), {{"S" + std::to_string(i) + ".STL", 1}}));
    }
    // The 26 characters need two long-name entries of 13 each besides the short one; with S3.STL
    // on disk 2 that would be four.
    units.push_back(memory("A15", {{"a long lower case name.stl", 1}})); // 1 + 2 entries
    const auto disks = planDisks(units, disk);
    ASSERT_EQ(disks.size(), 3u);
    EXPECT_EQ(disks[0].files.size(), 3u);
    EXPECT_EQ(disks[1].files.size(), 1u);
    EXPECT_EQ(disks[2].files.size(), 1u);
}

TEST(DiskPlan, SizesRoundUpToBlocksAndReadAsOnAFloppy) {
    EXPECT_EQ(roundUpToBlocks(0, 512), 0u);
    EXPECT_EQ(roundUpToBlocks(1, 512), 512u);
    EXPECT_EQ(roundUpToBlocks(1024, 512), 1024u);
    // A floppy's megabyte is 1000 * 1024 bytes: 1474560 / 1024000 = 1.44.
    EXPECT_EQ(sizeText(1474560), "1.44 MB");
    EXPECT_EQ(sizeText(700), "700 bytes");
}

TEST(FatEntries, FloppyRootAndLongNames) {
    EXPECT_EQ(fatFixedRootEntries(1457664), std::optional<std::size_t>(224));
    EXPECT_EQ(fatFixedRootEntries(730112), std::optional<std::size_t>(112));
    EXPECT_EQ(fatFixedRootEntries(std::uint64_t{8} << 30), std::nullopt);
    EXPECT_EQ(fatEntriesOf("POP1.STL"), 1u);
    // Lower case alone already costs a long-name entry.
    EXPECT_EQ(fatEntriesOf("pop1.stl"), 2u);
    EXPECT_EQ(fatEntriesOf("A VERY LONG NAME.STL"), 3u);
}

} // namespace
} // namespace relinkor
