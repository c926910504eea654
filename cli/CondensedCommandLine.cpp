#include "cli/CondensedCommandLine.h"

#include <algorithm>
#include <cstring>

namespace relinkor::cli {

namespace {

/// What every stand-in begins with, followed by its run's number.
constexpr std::string_view kStandInStart = "\x01relinkor names ";

bool isPlain(const char* word, const std::vector<std::string>& reserved) {
    return word[0] != '\0' && word[0] != '-' &&
           std::find(reserved.begin(), reserved.end(), word) == reserved.end();
}

bool beginsAsStandIn(const char* word) {
    return std::strncmp(word, kStandInStart.data(), kStandInStart.size()) == 0;
}

} // namespace

CondensedCommandLine CondensedCommandLine::whole(int argc, const char* const* argv) {
    CondensedCommandLine line(argv);
    // With no runs recorded, expanded gives back the values as they are.
    line.words_.assign(argv, argv + argc);
    return line;
}

CondensedCommandLine::CondensedCommandLine(int argc, const char* const* argv,
                                           const std::vector<std::string>& reserved)
    : original_(argv) {
    const auto count = static_cast<std::size_t>(std::max(argc, 0));
    if (!std::any_of(argv, argv + count, beginsAsStandIn)) {
        // The program's name is never part of a run; a run's first word stays.
        for (std::size_t at = 1; at < count;) {
            std::size_t end = at;
            while (end < count && isPlain(argv[end], reserved)) {
                ++end;
            }
            if (end - at >= kLeastRun) {
                // With 40 names from index 2, end is 42 and the run is {3, 39}: the line shrinks
                // from 42 words to 4.
                runs_.push_back({at + 1, end - at - 1});
            }
            // At a word that is not plain, end equals at, and the step of one keeps the loop
            // moving.
            at = std::max(end, at + 1);
        }
    }
    // words_ keeps pointers into these strings, so all of them must be in place before the loop
    // below takes the first.
    standIns_.reserve(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        standIns_.push_back(std::string(kStandInStart) + std::to_string(i));
    }
    std::size_t run = 0;
    for (std::size_t at = 0; at < count;) {
        if (run < runs_.size() && at == runs_[run].first) {
            words_.push_back(standIns_[run].c_str());
            at += runs_[run].count;
            ++run;
        } else {
            words_.push_back(argv[at]);
            ++at;
        }
    }
}

std::optional<std::size_t> CondensedCommandLine::runOf(const std::string& value) const {
    if (value.compare(0, kStandInStart.size(), kStandInStart) != 0) {
        return std::nullopt;
    }
    const auto found = std::find(standIns_.begin(), standIns_.end(), value);
    if (found == standIns_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - standIns_.begin());
}

std::optional<std::vector<std::string_view>>
CondensedCommandLine::expanded(const std::vector<std::string>& values) const {
    std::vector<bool> met(runs_.size(), false);
    std::size_t names = values.size();
    for (const std::string& value : values) {
        if (const auto run = runOf(value)) {
            if (met[*run]) {
                return std::nullopt;
            }
            met[*run] = true;
            names += runs_[*run].count - 1;
        }
    }
    if (std::find(met.begin(), met.end(), false) != met.end()) {
        return std::nullopt;
    }
    std::vector<std::string_view> all;
    all.reserve(names);
    for (const std::string& value : values) {
        if (const auto run = runOf(value)) {
            const char* const* first = original_ + runs_[*run].first;
            all.insert(all.end(), first, first + runs_[*run].count);
        } else {
            // This view points into `values`, which must therefore outlive the result, as argv
            // must.
            all.emplace_back(value);
        }
    }
    return all;
}

} // namespace relinkor::cli
