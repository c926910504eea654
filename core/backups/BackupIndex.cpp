/*
 * Converts a backup index to and from its text and works out from the records which states belong
 * to the file. parse hands each complete line after the path to readRecord, which fills `copies`
 * and `changes`; text() and the line builders write the same format. The two lists are separate
 * and only changesBefore ties their order together, so code that drops changes must recompute it,
 * as compacted does. Ownership is found by walking the changes from newest to oldest and comparing
 * digests, with statesOwnedBy choosing where the walk starts.
 */
#include "core/backups/BackupIndex.h"

#include "core/backups/CopySummary.h"

#include <algorithm>
#include <map>
#include <utility>

namespace relinkor {

namespace {

// parse takes any non-empty text that does not begin with this exact line for the older form that
// holds only a path.
constexpr const char* kHeader = "relinkor backups index 2";
constexpr const char* kDamaged = "damaged";
constexpr const char* kMountFolder = "folder=mount";
constexpr const char* kPlainFolder = "folder=plain";

// Tabs separate fields and line breaks separate records, so neither may appear raw in a path or a
// change name. The backslash is doubled so that a literal backslash followed by "n" is not read
// back as a line break.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // Any character other than "n" and "t" stands for itself, which is how a doubled backslash
        // becomes a single one.
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

/// The tab-separated fields of `line`; none for an empty line.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    // Gives one field more than there are tabs, empty ones included: "a", two tabs and "b" give
    // "a", "" and "b".
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find('\t', at);
        if (end == std::string::npos) {
            fields.emplace_back(line, at);
            return fields;
        }
        fields.emplace_back(line, at, end - at);
        at = end + 1;
    }
}

/// Marks the newest change to `after` that is not yet done as done.
void markDone(const std::optional<Digest>& after, BackupIndex& index) {
    if (!after) {
        return;
    }
    // The same digest can be reached more than once, as in A to B, B to A, A to B. Searching from
    // the newest end makes a done line for B mark the third change, not the first.
    for (auto change = index.changes.rbegin(); change != index.changes.rend(); ++change) {
        if (change->after == *after && !change->done) {
            change->done = true;
            return;
        }
    }
}

/// Reads one record line into `index`; a line that is no record is skipped.
void readRecord(const std::string& line, BackupIndex& index) {
    const auto fields = fieldsOf(line);
    // Fields after the third are optional and may come in any order; one that is not recognised is
    // passed over.
    if (fields.size() >= 3 && fields[0] == "copy") {
        const auto digest = Digest::fromHex(fields[2]);
        if (digest && !fields[1].empty()) {
            IndexedCopy copy{fields[1], *digest};
            // The count of changes read so far is the copy's place among them, so the order of
            // lines in the file matters: copy, change, copy gives 0 and 1.
            copy.changesBefore = index.changes.size();
            for (std::size_t i = 3; i < fields.size(); ++i) {
                copy.damaged = copy.damaged || fields[i] == kDamaged;
                // Set only by one of the two exact values, so a line without the field leaves it
                // unknown and not false.
                if (fields[i] == kMountFolder || fields[i] == kPlainFolder) {
                    copy.folderWasMountPoint = fields[i] == kMountFolder;
                } else if (isCopySummaryField(fields[i])) {
                    copy.summary = fields[i];
                }
            }
            index.copies.push_back(copy);
        }
    } else if (fields.size() == 5 && fields[0] == "change") {
        // Tabs in the change's name are escaped, so a change line has exactly five fields whatever
        // the name holds.
        const auto before = Digest::fromHex(fields[1]);
        const auto after = Digest::fromHex(fields[2]);
        if (before && after) {
            index.changes.push_back(
                {*before, *after, fields[3] == "-" ? "" : fields[3], unescaped(fields[4])});
        }
    } else if (fields.size() == 2 && fields[0] == "done") {
        markDone(Digest::fromHex(fields[1]), index);
    }
}

} // namespace

std::optional<BackupIndex> BackupIndex::parse(const std::string& text) {
    BackupIndex index;
    if (text.rfind(std::string(kHeader) + '\n', 0) != 0) {
        // Written before digests were recorded: the path and a line break.
        if (text.empty()) {
            return std::nullopt;
        }
        index.key = text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
        index.legacy = true;
        return index;
    }
    // The scan starts at the header line, which passes without effect: it is no path line, and
    // records are read only once the path is known.
    std::size_t at = 0;
    bool keyRead = false;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            break; // cut short by a crash
        }
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!keyRead && line.rfind("path\t", 0) == 0) {
            index.key = unescaped(line.substr(5));
            keyRead = true;
        } else if (keyRead) {
            readRecord(line, index);
        }
    }
    // Without a path line nothing tells which file the copies belong to, so the text is no index.
    if (!keyRead) {
        return std::nullopt;
    }
    return index;
}

std::string BackupIndex::headerFor(const std::string& key) {
    return std::string(kHeader) + "\npath\t" + escaped(key) + '\n';
}

// The copy's name and summary are written unescaped and read back the same way, so neither may
// hold a tab or a line break.
std::string BackupIndex::copyLine(const IndexedCopy& copy) {
    std::string line = "copy\t" + copy.name + '\t' + copy.digest.hex();
    if (copy.damaged) {
        line += std::string("\t") + kDamaged;
    }
    if (copy.folderWasMountPoint) {
        line += std::string("\t") + (*copy.folderWasMountPoint ? kMountFolder : kPlainFolder);
    }
    if (!copy.summary.empty()) {
        line += '\t' + copy.summary;
    }
    return line + '\n';
}

// Names the change by digest alone, so the line has to come after the change it marks.
std::string BackupIndex::doneLine(const Digest& after) {
    return "done\t" + after.hex() + '\n';
}

std::string BackupIndex::changeLine(const IndexedChange& change) {
    return "change\t" + change.before.hex() + '\t' + change.after.hex() + '\t' +
           (change.copy.empty() ? std::string("-") : change.copy) + '\t' + escaped(change.name) +
           '\n';
}

std::string BackupIndex::text() const {
    std::string out = headerFor(key);
    std::size_t copy = 0;
    // Writes the copies recorded before the change at that position. With one change and copies
    // whose changesBefore are 0 and 1, the text runs copy, change, copy, and parse counts the same
    // values again.
    const auto copiesUpTo = [&](std::size_t changesBefore) {
        for (; copy < copies.size() && copies[copy].changesBefore <= changesBefore; ++copy) {
            out += copyLine(copies[copy]);
        }
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        copiesUpTo(i);
        out += changeLine(changes[i]);
        if (changes[i].done) {
            // Written before any later change, so that markDone finds this very change as the
            // newest one with that digest.
            out += doneLine(changes[i].after);
        }
    }
    copiesUpTo(changes.size());
    // Copies whose changesBefore lies beyond the last change are still unwritten here; they go at
    // the end so that none is lost.
    for (; copy < copies.size(); ++copy) {
        out += copyLine(copies[copy]);
    }
    return out;
}

namespace {

/// The position from which every change stays: the first change recorded
/// after the oldest kept copy; at least the newest change stays.
std::size_t firstKeptChange(const BackupIndex& index, const std::set<std::string>& kept) {
    // With five changes and kept copies at changesBefore 2 and 4, this starts at 4 and falls to 2,
    // so changes 2, 3 and 4 stay. A copy saved after all five would leave it at 4.
    std::size_t first = index.changes.empty() ? 0 : index.changes.size() - 1;
    for (const IndexedCopy& copy : index.copies) {
        if (kept.count(copy.name) != 0) {
            first = std::min(first, copy.changesBefore);
        }
    }
    return first;
}

/// Whether change `i` is to stay: recorded since the oldest kept copy, or
/// the last step of its kind before it that touches a state still named.
std::vector<bool> changesToKeep(const BackupIndex& index, const std::set<std::string>& kept) {
    const std::size_t first = firstKeptChange(index, kept);
    std::set<std::string> named;
    for (const IndexedCopy& copy : index.copies) {
        if (kept.count(copy.name) != 0) {
            named.insert(copy.digest.hex());
        }
    }
    std::vector<bool> keep(index.changes.size(), false);
    for (std::size_t i = first; i < index.changes.size(); ++i) {
        keep[i] = true;
        named.insert(index.changes[i].before.hex());
        named.insert(index.changes[i].after.hex());
    }
    std::set<std::pair<std::string, std::string>> steps;
    // Runs from first - 1 down to 0, and not at all when `first` is 0. Going backwards, the newest
    // of several equal steps is the one kept: of A to B, B to A, A to B with A named, the oldest
    // is dropped. `named` does not grow here, so one old step does not draw in others.
    for (std::size_t i = first; i-- > 0;) {
        const IndexedChange& change = index.changes[i];
        const std::string before = change.before.hex();
        const std::string after = change.after.hex();
        if ((named.count(before) != 0 || named.count(after) != 0) &&
            steps.insert({before, after}).second) {
            keep[i] = true;
        }
    }
    return keep;
}

} // namespace

BackupIndex BackupIndex::compacted(const std::set<std::string>& kept) const {
    const std::vector<bool> keep = changesToKeep(*this, kept);
    BackupIndex out{key, legacy, {}, {}};
    // Maps old positions to new ones, with one extra entry for copies saved after the last change.
    // If only the first of three changes is dropped, it holds 0, 0, 1, 2, and a copy at 2 moves to
    // 1.
    std::vector<std::size_t> keptBefore(changes.size() + 1, 0); // kept changes before position i
    for (std::size_t i = 0; i < changes.size(); ++i) {
        keptBefore[i + 1] = keptBefore[i] + (keep[i] ? 1 : 0);
        if (keep[i]) {
            out.changes.push_back(changes[i]);
        }
    }
    for (const IndexedCopy& copy : copies) {
        if (kept.count(copy.name) != 0) {
            IndexedCopy moved = copy;
            // The min keeps a changesBefore larger than the number of changes inside the table.
            moved.changesBefore = keptBefore[std::min(copy.changesBefore, changes.size())];
            out.copies.push_back(moved);
        }
    }
    return out;
}

// For 10 kept copies the limits are 20 copy records and 40 changes; exactly that many is still
// within them.
bool BackupIndex::outgrows(std::size_t keptCopies) const {
    return copies.size() > 2 * keptCopies || changes.size() > 4 * keptCopies;
}

std::vector<std::string> BackupIndex::newestCopies(std::size_t count) const {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (auto copy = copies.rbegin(); copy != copies.rend() && names.size() < count; ++copy) {
        // A name recorded twice counts once, at its newest place: for a, b, a and a count of 2 the
        // result is a, b.
        if (seen.insert(copy->name).second) {
            names.push_back(copy->name);
        }
    }
    return names;
}

std::map<std::string, std::string> BackupIndex::followingChanges() const {
    std::map<std::string, std::string> following;
    for (const IndexedChange& change : changes) {
        if (!change.copy.empty()) {
            following[change.copy] = change.name; // the newest stays
        }
    }
    return following;
}

// The pointer leads into `copies` and is good only until that list changes. If a name was recorded
// twice, the older record is returned.
const IndexedCopy* BackupIndex::copyNamed(const std::string& name) const {
    for (const auto& copy : copies) {
        if (copy.name == name) {
            return &copy;
        }
    }
    return nullptr;
}

std::set<std::string> BackupIndex::ownStates(const Digest& current) const {
    std::set<std::string> states{current.hex()};
    Digest state = current;
    // One pass from the newest change back: each step can only reach older
    // changes, so a file that went back and forth never loops.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        // With changes A to B, C to D, B to E and a current state of E, the walk collects E, B and
        // A. C and D belong to another file's chain and stay out.
        if (change->after == state) {
            state = change->before;
            states.insert(state.hex());
        }
    }
    return states;
}

std::set<std::string> BackupIndex::knownStates() const {
    std::set<std::string> states;
    for (const auto& copy : copies) {
        states.insert(copy.digest.hex());
    }
    for (const auto& change : changes) {
        states.insert(change.before.hex());
        states.insert(change.after.hex());
    }
    return states;
}

std::set<std::string> BackupIndex::lastChain() const {
    return changes.empty() ? std::set<std::string>{} : ownStates(changes.back().after);
}

const IndexedChange* BackupIndex::interruptedChange(const Digest& current) const {
    if (changes.empty()) {
        return nullptr;
    }
    const IndexedChange& last = changes.back();
    // An index written before changes were marked done marks none of them:
    // there a missing mark tells nothing.
    bool marksDone = changes.size() == 1;
    for (std::size_t i = 0; i + 1 < changes.size() && !marksDone; ++i) {
        marksDone = changes[i].done;
    }
    // A file that still holds `before`, or already holds `after` without its mark, has a known
    // digest and so is not half changed.
    if (last.done || last.copy.empty() || !marksDone || knownStates().count(current.hex()) != 0) {
        return nullptr;
    }
    return &last;
}

std::set<std::string> BackupIndex::statesOwnedBy(const std::optional<Digest>& current,
                                                 bool whole) const {
    // The digest of a missing or damaged file says nothing about its past, so the newest recorded
    // change is the starting point.
    if (!current || !whole) {
        return lastChain();
    }
    if (knownStates().count(current->hex()) != 0) {
        return ownStates(*current);
    }
    // A half-written file can still pass as whole, so an unknown digest is checked against an
    // interrupted change before the file is taken for a foreign one.
    return interruptedChange(*current) != nullptr ? lastChain() : std::set<std::string>{};
}

// An empty `name` would match changes made without a copy; followingChanges leaves those out.
std::string BackupIndex::changeFollowing(const std::string& name) const {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->copy == name) {
            return change->name;
        }
    }
    return {};
}

} // namespace relinkor
