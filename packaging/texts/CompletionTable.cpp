/*
 * Reads the rows that describe the command line into a CompletionTable, then matches that table
 * against the program's own help. parseCompletionTable must run first; describeCompletionTable
 * fills in short names, texts and exclusions and refuses any difference in commands or long
 * options. The order of rows matters, because a group's command and a row of values are both
 * checked against the commands read so far. The lookups return pointers into the table, which stay
 * valid only while its lists are not changed. Errors are thrown as std::runtime_error.
 */
#include "CompletionTable.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace relinkor {
namespace {

// Runs of blanks and tabs count as one break, and a blank text gives no words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

/// The items of a list apart by commas, empty ones too.
std::vector<std::string> itemsOf(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos;
         start = comma + 1) {
        items.push_back(list.substr(start, comma - start));
    }
    // What follows the last comma, or the whole text if there is none: "a,,b" gives "a", "" and
    // "b". The empty item is kept so that requirePlain can refuse it.
    items.push_back(list.substr(start));
    return items;
}

/// Every word goes into shell code in single quotes, or none at all: only
/// letters, digits and . _ + - are taken.
void requirePlain(const std::string& word) {
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '+' || c == '-';
    });
    // all_of holds for an empty word, so emptiness needs its own test.
    if (!plain || word.empty()) {
        throw std::runtime_error("\"" + word + "\" is not a plain word");
    }
}

void requireOption(const std::string& word) {
    // rfind with position 0 looks at the start alone, which makes it a prefix test. The size test
    // refuses a bare "--".
    if (word.rfind("--", 0) != 0 || word.size() < 3) {
        throw std::runtime_error("\"" + word + "\" is no long option");
    }
}

CompletionKind argumentKind(const std::string& word) {
    if (word == "ups") {
        return CompletionKind::UpsFile;
    }
    if (word == "file") {
        return CompletionKind::AnyFile;
    }
    if (word == "command") {
        return CompletionKind::CommandName;
    }
    if (word == "dir") {
        return CompletionKind::Folder;
    }
    throw std::runtime_error("\"" + word + "\" is no kind of argument (ups, file, dir or command)");
}

/// "COMMAND ARGUMENT...: OPTION..."
CompletionCommand commandRow(const std::string& row, CompletionTable& table) {
    // The caller has already found a colon in the row, so the position is valid here.
    const std::size_t colon = row.find(':');
    std::vector<std::string> head = wordsOf(row.substr(0, colon));
    CompletionCommand command;
    for (const std::string& option : wordsOf(row.substr(colon + 1))) {
        requireOption(option);
        // Just the long name is known at this point; describeOptions fills in the other members.
        command.options.push_back(CompletionOption{option, {}, {}, false, {}});
    }
    if (head.empty()) {
        throw std::runtime_error("the row names no command");
    }
    command.name = head.front();
    requirePlain(command.name);
    std::size_t first = 1;
    // "GROUP COMMAND ARGUMENT...": a command of a group whose row came before.
    const auto named = [&](const std::string& name) {
        return std::any_of(table.commands.begin(), table.commands.end(),
                           [&](const CompletionCommand& other) { return other.name == name; });
    };
    // With a row for "library" read before, "library add dir:" becomes the command "library add"
    // with one folder argument. A second word that is a kind of argument or has dots stays an
    // argument. If the group's row has not come yet, "add" goes to argumentKind, which throws.
    if (head.size() > 1 && named(command.name) && head[1].find("...") == std::string::npos &&
        head[1] != "ups" && head[1] != "file" && head[1] != "dir" && head[1] != "command") {
        requirePlain(head[1]);
        command.name += " " + head[1];
        first = 2;
    }
    for (std::size_t i = first; i < head.size(); ++i) {
        std::string word = head[i];
        const std::string more = "...";
        // The word must be longer than the dots: "file..." becomes "file" with moreArguments set,
        // while "..." alone is left whole and refused by argumentKind.
        if (word.size() > more.size() &&
            word.compare(word.size() - more.size(), more.size(), more) == 0) {
            if (i + 1 != head.size()) {
                throw std::runtime_error("only the last argument can be \"...\"");
            }
            command.moreArguments = true;
            word.erase(word.size() - more.size());
        }
        command.arguments.push_back(argumentKind(word));
    }
    // Compares full names, group included, so two groups may each have a command of the same own
    // name.
    const auto same = [&](const CompletionCommand& other) { return other.name == command.name; };
    if (std::any_of(table.commands.begin(), table.commands.end(), same)) {
        throw std::runtime_error("the command " + command.name + " has a row already");
    }
    return command;
}

/// "COMMAND OPTION = VALUE..."
CompletionValues valuesRow(const std::string& row, const CompletionTable& table) {
    // The caller has checked that the separator is there; its three characters are skipped again
    // where the values are read.
    const std::size_t equals = row.find(" = ");
    const std::vector<std::string> head = wordsOf(row.substr(0, equals));
    if (head.size() != 2 && head.size() != 3) {
        throw std::runtime_error("a row of values begins with COMMAND OPTION");
    }
    CompletionValues values;
    // Three words mean a command of a group: "library add --to" gives the command "library add"
    // and the option "--to".
    values.command = head.size() == 3 ? head[0] + " " + head[1] : head[0];
    values.option = head.back();
    requireOption(values.option);
    values.words = wordsOf(row.substr(equals + 3));
    if (values.words.empty()) {
        throw std::runtime_error("the option " + values.option + " has no values");
    }
    // The marker counts only after at least one other word. It is removed before the check for
    // plain words, which would refuse its equals sign.
    if (values.words.size() > 1 && values.words.back() == "=dir") {
        values.kind = CompletionKind::WordAndFolder;
        values.words.pop_back();
    } else if (values.words.size() == 1 && values.words.front().find(',') != std::string::npos) {
        // A list is one word with commas, such as "a,b". Commas in a row of several words are not
        // split and fail the check below.
        values.kind = CompletionKind::WordList;
        values.words = itemsOf(values.words.front());
    }
    for (const std::string& word : values.words) {
        requirePlain(word);
    }
    // The keywords count only when they stand alone: "dir" means a folder, "dir file" means two
    // literal words. The test of the kind leaves "dir =dir" as a literal word or a folder.
    if (values.kind == CompletionKind::Words && values.words.size() == 1) {
        const std::string& word = values.words.front();
        if (word == "dir") {
            values.kind = CompletionKind::Folder;
        } else if (word == "file") {
            values.kind = CompletionKind::AnyFile;
        } else if (word == "ups") {
            values.kind = CompletionKind::UpsFile;
        } else if (word == "backup") {
            values.kind = CompletionKind::Backup;
        } else if (word == "text") {
            values.kind = CompletionKind::Text;
        }
        if (values.kind != CompletionKind::Words) {
            // Once the keyword has become a kind it must not also be offered as a value. Clearing
            // ends the life of the string that word refers to, so it comes last.
            values.words.clear();
        }
    }
    // With "*" one command that has the option is enough. Commands are looked up among the rows
    // read so far, so a row of values must follow the row of its command.
    const auto hasOption = [&](const CompletionCommand& command) {
        return (values.command == "*" || command.name == values.command) &&
               command.option(values.option) != nullptr;
    };
    if (std::none_of(table.commands.begin(), table.commands.end(), hasOption)) {
        throw std::runtime_error(values.option + " is an option of no command " + values.command);
    }
    return values;
}

// One entry of the input can hold several rows, separated by line breaks; an empty entry gives
// none.
std::vector<std::string> rowsOf(const std::string& line) {
    std::vector<std::string> rows;
    std::istringstream in(line);
    for (std::string row; std::getline(in, row);) {
        rows.push_back(row);
    }
    return rows;
}

const OptionHelp* helpOf(const std::vector<OptionHelp>& help, const std::string& name) {
    const auto same = [&](const OptionHelp& option) { return option.name == name; };
    const auto found = std::find_if(help.begin(), help.end(), same);
    // The pointer leads into the caller's list and is null when no option has that name.
    return found == help.end() ? nullptr : &*found;
}

/// The options of one command (`where`: "relinkor-cli show") as its help has
/// them; both must name the same long options.
void describeOptions(std::vector<CompletionOption>& options, const std::vector<OptionHelp>& help,
                     const std::string& where) {
    // Two passes make the comparison work both ways: this one finds options that the help does not
    // know, the next one finds options that the table forgot.
    for (CompletionOption& option : options) {
        const OptionHelp* found = helpOf(help, option.name);
        if (found == nullptr) {
            throw std::runtime_error(where + " has no option " + option.name);
        }
        // The short names matter beyond the output: CompletionCommand::option finds an option by
        // them only after this step.
        option.shortNames = found->shortNames;
        option.help = found->help;
        option.repeatable = found->repeatable;
        option.excludes = found->excludes;
    }
    for (const OptionHelp& option : help) {
        const auto same = [&](const CompletionOption& o) { return o.name == option.name; };
        if (std::none_of(options.begin(), options.end(), same)) {
            throw std::runtime_error("the table lacks the option " + option.name + " of " + where);
        }
    }
}

} // namespace

std::vector<std::string> CompletionOption::names() const {
    // The long name always comes first, followed by the short ones in the order of the help.
    std::vector<std::string> all{name};
    all.insert(all.end(), shortNames.begin(), shortNames.end());
    return all;
}

const CompletionOption* CompletionCommand::option(const std::string& optionName) const {
    for (const CompletionOption& candidate : options) {
        // Either spelling leads to the same option: if "--dry-run" has the short name "-n", both
        // return it. An unknown name gives null.
        const std::vector<std::string> names = candidate.names();
        if (std::find(names.begin(), names.end(), optionName) != names.end()) {
            return &candidate;
        }
    }
    return nullptr;
}

std::string CompletionCommand::group() const {
    const std::size_t space = name.find(' ');
    // "library add" gives "library", and "show" gives an empty string, which is how top commands
    // are told apart.
    return space == std::string::npos ? std::string() : name.substr(0, space);
}

std::string CompletionCommand::ownName() const {
    const std::size_t space = name.find(' ');
    // The part after the first blank, "add" for "library add", or the whole name of a top command.
    return space == std::string::npos ? name : name.substr(space + 1);
}

// Matches the group exactly and keeps the table's order. The group's own row is not among the
// results, as its name has no blank. Adding to commands afterwards can move them and leave these
// pointers dangling.
std::vector<const CompletionCommand*> CompletionTable::commandsOf(const std::string& group) const {
    std::vector<const CompletionCommand*> found;
    for (const CompletionCommand& command : commands) {
        if (command.group() == group) {
            found.push_back(&command);
        }
    }
    return found;
}

std::vector<const CompletionCommand*> CompletionTable::topCommands() const {
    // A command outside any group has an empty group, so asking for the empty one finds the top
    // commands, the groups' own rows included.
    return commandsOf(std::string());
}

const CompletionValues* CompletionTable::valuesOf(const CompletionCommand& command,
                                                  const std::string& name) const {
    const CompletionOption* found = command.option(name);
    if (found == nullptr) {
        return nullptr;
    }
    // Rows of values are stored under the long name, so a short name must be turned into it before
    // comparing.
    const std::string& option = found->name;
    const CompletionValues* everyCommand = nullptr;
    for (const CompletionValues& row : values) {
        // A row for this very command wins at once, wherever it stands. A "*" row is only
        // remembered, since a more exact one may still follow; of several, the first is kept.
        if (row.option == option && row.command == command.name) {
            return &row;
        }
        if (row.option == option && row.command == "*" && everyCommand == nullptr) {
            everyCommand = &row;
        }
    }
    return everyCommand;
}

CompletionTable parseCompletionTable(const std::vector<std::string>& lines) {
    CompletionTable table;
    // Counts from 1 for the error message. Rows that share an entry share its number.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        try {
            for (const std::string& row : rowsOf(lines[number - 1])) {
                const std::size_t start = row.find_first_not_of(" \t");
                // Blank rows and rows whose first visible character is # are skipped.
                if (start == std::string::npos || row[start] == '#') {
                    continue;
                }
                // This test comes before the one for a colon, so a row that has both is read as a
                // row of values.
                if (row.find(" = ") != std::string::npos) {
                    table.values.push_back(valuesRow(row, table));
                } else if (row.find(':') != std::string::npos) {
                    CompletionCommand command = commandRow(row, table);
                    // The program's own row gives the options that belong to no command. It stays
                    // out of commands, where the comparison with the help would look for a command
                    // of that name.
                    if (command.name == "relinkor-cli") {
                        table.programOptions = command.options;
                    } else {
                        table.commands.push_back(std::move(command));
                    }
                } else {
                    throw std::runtime_error("a row is \"COMMAND ARGUMENT...: OPTION...\" or "
                                             "\"COMMAND OPTION = VALUE...\"");
                }
            }
        } catch (const std::runtime_error& error) {
            // Puts the entry's number in front of any message from the row parsers or from the
            // check just above. Being thrown from the handler, it is not caught here again.
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // Checked after the loop, as it concerns the whole table, so the message has no line number.
    if (table.commands.empty()) {
        throw std::runtime_error("the table has no commands");
    }
    return table;
}

// Fills in the table in place, so a throw can leave the earlier commands described and the later
// ones not.
void describeCompletionTable(CompletionTable& table, const CommandLineHelp& help) {
    describeOptions(table.programOptions, help.programOptions, "relinkor-cli");
    for (CompletionCommand& command : table.commands) {
        // Names are compared in full, and both sides write a group's command as the two names with
        // one blank between.
        const auto same = [&](const CommandHelp& c) { return c.name == command.name; };
        const auto found = std::find_if(help.commands.begin(), help.commands.end(), same);
        if (found == help.commands.end()) {
            throw std::runtime_error("relinkor-cli has no command " + command.name);
        }
        command.help = found->help;
        describeOptions(command.options, found->options, "relinkor-cli " + command.name);
    }
    // The reverse check: a command added to the program without a row in the table is an error
    // here instead of a silent gap in the completions.
    for (const CommandHelp& command : help.commands) {
        const auto same = [&](const CompletionCommand& c) { return c.name == command.name; };
        if (std::none_of(table.commands.begin(), table.commands.end(), same)) {
            throw std::runtime_error("the table has no row for the command " + command.name);
        }
    }
}

} // namespace relinkor
