// The index written anew with only what the kept copies need: for each kind
// of history, every kept copy is marked own or other, and a change cut short
// is found, alike before and after the compaction, for every state the kept
// copies and changes name; and the compacted index stays as small as the
// copies kept.

#include "core/backups/BackupIndex.h"
#include "core/backups/BackupStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace relinkor {
namespace {

Digest stateDigest(int state) {
    const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(state & 0xff),
                                          static_cast<std::uint8_t>(state >> 8), 0x5a};
    return Digest::of(bytes);
}

/// Builds an index as the store records a history: a copy of the state
/// before each change, then the change, marked done once written.
class History {
public:
    History() : index_{"/media/zip/GIG.UPS", false, {}, {}} {}

    /// A change from `before` to `after`, saved with a copy unless told not to.
    History& change(int before, int after, bool done = true, bool copy = true,
                    bool damaged = false) {
        std::string name;
        if (copy) {
            name = "c" + std::to_string(10000 + index_.copies.size());
            IndexedCopy saved{name, stateDigest(before), damaged, false};
            saved.changesBefore = index_.changes.size();
            index_.copies.push_back(saved);
        }
        index_.changes.push_back(
            {stateDigest(before), stateDigest(after), name, "Styles relink", done});
        return *this;
    }
    const BackupIndex& index() const { return index_; }

private:
    BackupIndex index_;
};

struct HistoryCase {
    const char* name;
    std::function<History()> make;
};

const HistoryCase kHistories[] = {
    {"Linear",
     [] {
         History h;
         for (int i = 0; i < 180; ++i) {
             h.change(i, i + 1);
         }
         return h;
     }},
    {"TwoDisksAlternatingUnderOnePath",
     [] {
         History h;
         for (int i = 0; i < 90; ++i) {
             h.change(1000 + i, 1001 + i); // disk A
             h.change(2000 + i, 2001 + i); // disk B
         }
         return h;
     }},
    {"ADamagedCopy",
     [] {
         History h;
         for (int i = 0; i < 80; ++i) {
             h.change(i, i + 1);
         }
         h.change(500, 80, true, true, true); // rescued: the damaged bytes saved first
         for (int i = 80; i < 160; ++i) {
             h.change(i, i + 1);
         }
         return h;
     }},
    {"AnInterruptedChange",
     [] {
         History h;
         for (int i = 0; i < 150; ++i) {
             h.change(i, i + 1);
         }
         h.change(150, 151, false);
         return h;
     }},
    {"ThreeThousandChangesBetweenTwoTargets",
     [] {
         History h;
         for (int i = 0; i < 3000; ++i) {
             h.change(1 + i % 2, 2 - i % 2);
         }
         return h;
     }},
    {"ChangesWithoutCopiesBetweenTheCopies",
     [] {
         History h;
         for (int i = 0; i < 300; ++i) {
             h.change(i, i + 1, true, i % 3 == 0);
         }
         return h;
     }},
};

class IndexCompactionTest : public ::testing::TestWithParam<HistoryCase> {};

/// "c10012 own, c10013 other, ...; cut short: c10101" for one file state.
std::string marksOf(const BackupIndex& index, const std::vector<std::string>& kept,
                    const std::optional<Digest>& current, bool whole) {
    const auto own = index.statesOwnedBy(current, whole);
    std::string text;
    for (const std::string& name : kept) {
        const IndexedCopy* copy = index.copyNamed(name);
        text += name + (copy == nullptr                      ? " missing"
                        : own.count(copy->digest.hex()) != 0 ? " own"
                                                             : " other");
        text += copy != nullptr && copy->damaged ? " damaged, " : ", ";
    }
    const IndexedChange* cut = current && whole ? index.interruptedChange(*current) : nullptr;
    return text + "cut short: " + (cut == nullptr ? "-" : cut->copy + " " + cut->name);
}

TEST_P(IndexCompactionTest, MarksAndCutShortChangesStayForEveryStateOfTheFile) {
    const History history = GetParam().make();
    const BackupIndex& full = history.index();
    const auto kept = full.newestCopies(BackupStore::kKeptPerFile);
    const auto compactText = full.compacted(std::set<std::string>(kept.begin(), kept.end())).text();
    const auto compact = BackupIndex::parse(compactText);
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->key, full.key);

    // Every state the kept copies and changes name, one no change made, and
    // none (a missing file). A state older than every kept copy is as unknown
    // to the compacted index as one made elsewhere.
    std::vector<std::optional<Digest>> currents{std::nullopt, stateDigest(9999)};
    for (const std::string& state : compact->knownStates()) {
        currents.push_back(Digest::fromHex(state));
    }
    for (const auto& current : currents) {
        for (const bool whole : {true, false}) {
            SCOPED_TRACE((current ? current->shortHex() : std::string("missing")) +
                         (whole ? " whole" : " damaged"));
            EXPECT_EQ(marksOf(*compact, kept, current, whole), marksOf(full, kept, current, whole));
        }
    }
}

TEST_P(IndexCompactionTest, TheCompactedIndexIsBoundedByTheCopiesKept) {
    const BackupIndex full = GetParam().make().index();
    const auto kept = full.newestCopies(BackupStore::kKeptPerFile);
    const BackupIndex compact = full.compacted(std::set<std::string>(kept.begin(), kept.end()));

    EXPECT_EQ(compact.copies.size(), kept.size());
    EXPECT_LE(compact.changes.size(), 3 * BackupStore::kKeptPerFile + 2);
    // Read back from its text, it is the same index once more.
    const auto again = BackupIndex::parse(compact.text());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), compact.text());
}

INSTANTIATE_TEST_SUITE_P(Histories, IndexCompactionTest, ::testing::ValuesIn(kHistories),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IndexText, AnIndexReadBackFromItsTextKeepsEveryField) {
    const std::string text = "relinkor backups index 2\n"
                             "path\t/media/zip/a\\tb.ups\n"
                             "copy\t20261231-092121-123.ups\t" +
                             stateDigest(1).hex() +
                             "\tfolder=mount\n"
                             "change\t" +
                             stateDigest(1).hex() + "\t" + stateDigest(2).hex() +
                             "\t20261231-092121-123.ups\tStyles relink\n"
                             "copy\t20261231-092122-000.ups\t" +
                             stateDigest(7).hex() +
                             "\tdamaged\tfolder=plain\n"
                             "change\t" +
                             stateDigest(7).hex() + "\t" + stateDigest(2).hex() +
                             "\t20261231-092122-000.ups\tRestore from backup\n"
                             "done\t" +
                             stateDigest(2).hex() + "\n" + "change\t" + stateDigest(2).hex() +
                             "\t" + stateDigest(3).hex() + "\t-\tMidi's relink (cut short)\n";
    const auto index = BackupIndex::parse(text);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->text(), text);
}

} // namespace
} // namespace relinkor
