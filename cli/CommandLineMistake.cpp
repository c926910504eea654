/*
 * Walks the words of a refused command line again and turns the first unknown command or option
 * into a sentence, with a suggestion where one name stands out. The walk goes left to right and
 * holds the command reached so far, because that decides which names are valid next. An unknown
 * word goes to a text builder, which gathers those names and has them ranked by edit distance.
 * When the walk finds nothing wrong, the parser's own message is passed on.
 */
#include "cli/CommandLineMistake.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace relinkor::cli {

namespace {

/// Letters added, dropped, changed or two neighbours swapped (optimal string
/// alignment distance).
std::size_t editDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i letters of `a` and the first j of `b`. The extra
    // row and column stand for the empty beginning, so an empty string needs no case of its own.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours cost one slip: "lsit" to "list" is 1 here, where changing
            // both letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

std::vector<std::string> commandNames(const CLI::App& app) {
    std::vector<std::string> names;
    // The filter accepts every command; without a filter, get_subcommands gives the ones that were
    // parsed.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        names.push_back(command->get_name());
    }
    return names;
}

std::vector<std::string> optionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option :
         app.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
        for (const std::string& name : option->get_lnames()) {
            names.push_back("--" + name);
        }
        for (const std::string& name : option->get_snames()) {
            names.push_back("-" + name);
        }
    }
    return names;
}

const CLI::App* findCommand(const CLI::App& app, const std::string& name) {
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (command->get_name() == name) {
            return command;
        }
    }
    return nullptr;
}

/// `text` ending in "; did you mean NAME?" when a name is near `typed`, else
/// in a full stop.
std::string withSuggestion(std::string text, const std::string& typed,
                           const std::vector<std::string>& names) {
    const std::string nearest = nearestName(typed, names);
    return nearest.empty() ? text + '.' : text + "; did you mean " + nearest + '?';
}

std::string unknownOptionText(const CLI::App& command, const std::string& word,
                              const std::string& name) {
    const std::string nearest = nearestName(name, optionNames(command));
    if (!nearest.empty()) {
        return "Unknown option " + word + "; did you mean " + nearest + '?';
    }
    std::error_code ec;
    // The hint needs a parent command to name in its example line. The error_code overload makes a
    // failed look-up count as no such file instead of throwing.
    if (command.get_parent() == nullptr || word.rfind("--", 0) == 0 ||
        !std::filesystem::exists(word, ec)) {
        return "Unknown option " + word + '.';
    }
    // A word with one dash that names a file is most often meant as that file.
    return "Unknown option " + word + "; a FILE whose name begins with \"-\" goes after \"--\" (" +
           command.get_parent()->get_name() + ' ' + command.get_name() + " -- " + word + ").";
}

bool isOption(const std::string& word) {
    // A lone "-" is no option and goes on as a plain word.
    return word.size() > 1 && word[0] == '-';
}

} // namespace

std::string nearestName(const std::string& typed, const std::vector<std::string>& names) {
    // One slip in a short name, two in a longer one: more is another word.
    const std::size_t allowed = typed.size() >= 6 ? 2 : 1;
    std::size_t best = std::numeric_limits<std::size_t>::max();
    std::string nearest;
    bool tie = false;
    for (const std::string& name : names) {
        const std::size_t distance = editDistance(typed, name);
        if (distance < best) {
            best = distance;
            nearest = name;
            // A nearer name ends an earlier tie: distances 2, 2, 1 leave the third name as the
            // clear answer.
            tie = false;
        } else if (distance == best) {
            tie = true;
        }
    }
    // One or two typed letters get no suggestion, since "-x" is one change away from every other
    // one-letter option.
    if (best <= allowed && !tie && typed.size() > 2) {
        return nearest;
    }
    // An unfinished word can be far from its name: "copy" is seven letters short of "copy-styles".
    // This is tried after a tie too, so a word equally near two names can still be settled when it
    // begins just one of them.
    std::vector<std::string> beginning;
    std::copy_if(names.begin(), names.end(), std::back_inserter(beginning),
                 [&](const std::string& name) { return name.rfind(typed, 0) == 0; });
    return typed.size() >= 3 && beginning.size() == 1 ? beginning.front() : std::string();
}

std::string unknownCommandText(const CLI::App& app, const std::string& name) {
    return withSuggestion("Unknown command \"" + name + '"', name, commandNames(app));
}

CommandLineMistake findCommandLineMistake(const CLI::App& app, const std::vector<std::string>& args,
                                          const std::string& parserMessage) {
    const CLI::App* current = &app;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const std::string command = current == &app ? std::string() : current->get_name();
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && isOption(word)) {
            // Only the part before "=" is looked up, so "--from=DIR" is found as "--from"; without
            // "=" the whole word is the name.
            const std::string name = word.substr(0, word.find('='));
            const CLI::Option* option = current->get_option_no_throw(name);
            if (option == nullptr) {
                return {unknownOptionText(*current, word, name), command};
            }
            // With "--to Floppy" the next word is skipped as the value; in "--to=Floppy" the value
            // is in the same word, and skipping would lose an unrelated one.
            if (option->get_expected_min() > 0 && name.size() == word.size()) {
                ++i; // its value, which may begin with a dash ("-3db")
            }
            continue;
        }
        if (current == &app) {
            current = findCommand(app, word);
            if (current == nullptr) {
                return {unknownCommandText(app, word), std::string()};
            }
            // A "--" before the command ended the options of the program only; those of the
            // command are checked again.
            optionsEnded = false;
        }
    }
    std::string message = parserMessage;
    if (!message.empty() && message.back() != '.') {
        message += '.';
    }
    return {message, current == &app ? std::string() : current->get_name()};
}

} // namespace relinkor::cli
