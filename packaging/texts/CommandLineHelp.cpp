/*
 * Builds the same CLI11 definitions that the command line uses and reads names, texts and rules
 * back out of them, without parsing any arguments. relinkorCliHelp lets each command add itself to
 * a scratch app, then walks the resulting subcommands and one level of commands below them.
 * optionsOf picks out the options with a long name, and optionHelp relies on that choice.
 */
#include "CommandLineHelp.h"

#include "cli/CommandList.h"
#include "core/compare/FieldGroups.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace relinkor {
namespace {

/// The groups of fields that every check of `option` takes.
std::vector<std::string> fieldGroupsOf(CLI::Option& option) {
    // CLI11 offers no count here, so the loop asks for validator after validator until the
    // exception says there are no more.
    std::vector<CLI::Validator*> checks;
    for (int index = 0;; ++index) {
        try {
            checks.push_back(option.get_validator(index));
        } catch (const CLI::OptionNotFound&) {
            break;
        }
    }
    std::vector<std::string> groups;
    for (const FieldGroupInfo& info : kFieldGroups) {
        // A copy that can be changed, because a validator takes the string by reference and may
        // rewrite it. What is stored is the name as the checks left it.
        std::string name(info.name);
        // A validator returns an error text, so empty means accepted. An option without validators
        // takes every group.
        const auto takes = [&](CLI::Validator* check) { return (*check)(name).empty(); };
        if (std::all_of(checks.begin(), checks.end(), takes)) {
            groups.push_back(name);
        }
    }
    return groups;
}

OptionHelp optionHelp(const CLI::Option& option) {
    OptionHelp help;
    // Needs at least one long name, as front() on an empty list is undefined.
    help.name = "--" + option.get_lnames().front();
    for (const std::string& name : option.get_snames()) {
        help.shortNames.push_back("-" + name);
    }
    help.help = option.get_description();
    help.repeatable = option.get_expected_max() > 1;
    for (const CLI::Option* excluded : option.get_excludes()) {
        // An argument it excludes (forget's PATH) has no name to complete.
        if (!excluded->get_lnames().empty()) {
            help.excludes.push_back("--" + excluded->get_lnames().front());
        }
    }
    // CLI11 keeps the exclusions in a set of pointers, whose order depends on addresses. Sorting
    // makes the output the same from run to run.
    std::sort(help.excludes.begin(), help.excludes.end());
    return help;
}

/// The named options of `app`: those with a long name.
std::vector<OptionHelp> optionsOf(CLI::App& app) {
    std::vector<OptionHelp> options;
    for (const CLI::Option* option :
         app.get_options([](const CLI::Option* o) { return !o->get_lnames().empty(); })) {
        options.push_back(optionHelp(*option));
    }
    return options;
}

} // namespace

CommandLineHelp relinkorCliHelp() {
    // The program's own options are CLI11's --help and the version flag
    // relinkor-cli sets, with their standard texts.
    CLI::App app;
    // The version text may be empty, since only the flag's names and description are read.
    app.set_version_flag("--version", std::string());
    const auto commands = cli::makeCommands();
    CommandLineHelp help;
    help.programOptions = optionsOf(app);
    for (const auto& command : commands) {
        CLI::App& sub = command->addTo(app);
        CommandHelp commandHelp{sub.get_name(), sub.get_description(), optionsOf(sub), {}};
        for (CLI::Option* option : sub.get_options()) {
            // Positional arguments have no long name, so the emptiness test must come before
            // front().
            if (!option->get_lnames().empty() && option->get_lnames().front() == "fields") {
                commandHelp.fieldGroups = fieldGroupsOf(*option);
            }
        }
        help.commands.push_back(std::move(commandHelp));
        // A command group's commands ("library add") follow the group.
        for (CLI::App* group : sub.get_subcommands([](CLI::App*) { return true; })) {
            // The full name, group and own name with one blank between, is what the completion
            // table uses as well. The field groups stay empty for these commands.
            help.commands.push_back(CommandHelp{sub.get_name() + " " + group->get_name(),
                                                group->get_description(),
                                                optionsOf(*group),
                                                {}});
        }
    }
    return help;
}

std::string shortHelp(const std::string& help) {
    // npos is the largest value, so a separator that is missing loses the comparison. "Sort: a; b"
    // has them at 7 and 4 and gives "Sort"; with neither present the whole text is kept.
    const std::size_t end = std::min(help.find("; "), help.find(": "));
    return help.substr(0, end);
}

} // namespace relinkor
