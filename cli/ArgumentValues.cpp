#include "cli/ArgumentValues.h"

#include "core/errors/Error.h"
#include "core/text/TextMatch.h"

#include <algorithm>
#include <stdexcept>

namespace relinkor::cli {

namespace {

std::string joinChoices(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            text += i + 1 == choices.size() ? " or " : ", ";
        }
        text += choices[i];
    }
    return text;
}

std::string entryChoices(EqBand band) {
    const auto& entries = equalizerEntries(band);
    if (entries.size() == 2) {
        return joinChoices(entries);
    }
    return "one of " + entries.front() + ", " + entries[1] + " ... " + entries.back();
}

} // namespace

std::string linkTargetChoices() {
    std::vector<std::string> names;
    for (const auto& target : linkTargets()) {
        names.emplace_back(target.name);
    }
    return joinChoices(names);
}

CLI::Validator linkTargetValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (linkTargetByName(value)) {
                return {};
            }
            return "\"" + value + "\" is not a link target; use " + linkTargetChoices();
        },
        "", "link target");
}

LinkCode linkTargetCode(const std::string& name) {
    const auto code = linkTargetByName(name);
    if (!code) {
        throw std::invalid_argument("\"" + name + "\" is not a link target");
    }
    return *code;
}

CLI::Validator equalizerEntryValidator(EqBand band) {
    return CLI::Validator(
        [band](std::string& value) -> std::string {
            for (const auto& entry : equalizerEntries(band)) {
                if (sameNameIgnoringCase(entry, value)) {
                    value = entry;
                    return {};
                }
            }
            return "\"" + value + "\" is not an " + equalizerBandCaption(band) + " setting; use " +
                   entryChoices(band);
        },
        "", equalizerBandCaption(band));
}

int equalizerPositionOfEntry(EqBand band, const std::string& entry) {
    const auto& entries = equalizerEntries(band);
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end()) {
        throw std::invalid_argument("\"" + entry + "\" is not an " + equalizerBandCaption(band) +
                                    " setting");
    }
    return static_cast<int>(found - entries.begin());
}

CLI::Validator nameGiven(const std::string& message) {
    return CLI::Validator(
        [message](std::string& value) { return value.empty() ? message : std::string(); }, "");
}

CLI::Validator upsFileNameGiven() {
    return nameGiven(kNoUpsFileNameMessage);
}

} // namespace relinkor::cli
